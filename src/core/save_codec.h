// The text form of the save record: an indented JSON object whose members are the record's fields in
// field order. The same writer produces the file and the text the integrity hash is taken over.
#pragma once

#include <string>
#include <string_view>

#include "core/save_data.h"

namespace core {

std::string WriteSaveText(const SaveData& record);

// Overwrites `record` in place from save text: each member replaces the field of the same name, a field
// without a member keeps its value, unknown members are ignored. A member of the wrong JSON type (or an
// integer outside the int32 range) keeps the field's value too, with a log line, and the rest still loads;
// a list entry that cannot be read takes a new entry's value and the rest of the list loads. How many
// members and entries could not be read goes to `unreadMembers`.
// Returns false, leaving `record` untouched and saying why in `problem`, when the text is not a JSON object.
bool ReadSaveText(std::string_view text, SaveData& record, std::string& problem, int* unreadMembers = nullptr);

}  // namespace core

// Driver command {"cmd":"save"}: the held save record as it would be written, as "value".
#include "core/save_codec.h"
#include "core/save_data.h"
#include "engine/automation/driver_commands.h"

namespace core {

namespace {
const automation::DriverCommand save{"save", [](const nlohmann::json&) {
    // Through the text form, so the answer shows exactly what a save writes (invalid UTF-8 replaced).
    return nlohmann::json{{"value", nlohmann::json::parse(WriteSaveText(SaveData::Instance()))}};
}};
}  // namespace

}  // namespace core

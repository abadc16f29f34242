// The property the save loader must keep for any bytes at all: it returns (no crash, no hang), and whatever
// it accepted writes out as text that reads back to the very same record. Shared by the fuzz target and
// the corpus replay test.
#pragma once

#include <cstdlib>
#include <string_view>

#include "core/save_codec.h"
#include "engine/log.h"

inline void CheckSaveTextInput(std::string_view bytes) {
    engine::ClearLog();  // mismatch lines would pile up over millions of inputs
    core::SaveData record;
    std::string problem;
    if (!core::ReadSaveText(bytes, record, problem)) return;
    const std::string written = core::WriteSaveText(record);
    core::SaveData again;
    if (!core::ReadSaveText(written, again, problem) || core::WriteSaveText(again) != written) std::abort();
}

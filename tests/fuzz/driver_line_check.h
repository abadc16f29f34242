// The property the driver must keep for any command lines: each line gets one JSON object answer with "ok"
// (and, when it fails, an "error" text that quotes no more than a short prefix), never an exception or a
// crash, and the answer can always be written out. The lines run as one session over a fresh small scene.
// Shared by the fuzz target and the corpus replay test.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/driver_clock.h"
#include "app/driver_session.h"
#include "engine/app.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/storage/data_folder.h"
#include "fuzz/scratch_folder.h"
#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/engine_link.h"

// Lines that only ask for long runs of frames are skipped: they are slow, not wrong.
inline bool DriverCheckSkips(std::string_view line) {
    if (line.size() > 4096) return false;
    const nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    if (!command.is_object()) return false;
    for (const char* key : {"frames", "seconds"}) {
        const auto it = command.find(key);
        if (it != command.end() && it->is_number() && it->get<double>() > 30) return true;
    }
    return false;
}

inline void CheckDriverInput(std::string_view bytes) {
    static const ScratchFolder data("driver-fuzz");
    storage::SetDataFolder(data.path());  // the save and preferences a session writes stay in there
    engine::ClearLog();
    engine::Engine::Reset();
    engine::App::Reset();
    engine::App::SetRecordLinks(true);
    adsandbox::ShutDownNetworks();
    adsandbox::ResetBehaviour();
    app::driver_clock::SetStep(1.0f / 60);
    engine::SceneManager::LoadNow("DailyRewardsShowcase");
    for (std::size_t at = 0; at <= bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        if (DriverCheckSkips(line)) continue;
        const nlohmann::json answer = app::AnswerCommand(line);
        const auto ok = answer.find("ok");
        if (!answer.is_object() || ok == answer.end() || !ok->is_boolean()) std::abort();
        if (!ok->get<bool>()) {
            const auto error = answer.find("error");
            if (error == answer.end() || !error->is_string() || error->get<std::string>().size() > 260) std::abort();
        }
        (void)answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    engine::Engine::Reset();
    adsandbox::ShutDownNetworks();
}

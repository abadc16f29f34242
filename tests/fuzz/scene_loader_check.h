// The property the scene loader must keep for any bytes: the bytes, cut at NUL bytes into a scene file and
// up to three files it may include ("a.json", "b.json", "c.json"), load into problem lines or objects and
// never an exception, a crash or a hang; a copy of each template at run time does the same. Shared by the
// fuzz target and the corpus replay test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "fuzz/scratch_folder.h"

// The asset root the check writes its files to.
inline const std::filesystem::path& SceneCheckRoot() {
    static const ScratchFolder root("scene-fuzz");
    static const bool made = std::filesystem::create_directories(root.path() / "scenes");
    (void)made;
    return root.path();
}

inline void CheckSceneInput(std::string_view bytes) {
    const auto& root = SceneCheckRoot();
    static const char* const kFiles[] = {"scenes/Fuzz.json", "a.json", "b.json", "c.json"};
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; parts.size() < 4;) {
        const std::size_t nul = bytes.find('\0', at);
        parts.push_back(bytes.substr(at, nul == std::string_view::npos ? std::string_view::npos : nul - at));
        if (nul == std::string_view::npos) break;
        at = nul + 1;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        std::ofstream out(root / kFiles[i], std::ios::binary | std::ios::trunc);
        if (i < parts.size()) out.write(parts[i].data(), static_cast<std::streamsize>(parts[i].size()));
    }
    engine::Resources::SetRoots({root});
    engine::ClearLog();
    try {
        (void)engine::SceneLoader::Check("Fuzz");
        nlohmann::json document;
        std::vector<std::string> problems;
        if (engine::SceneLoader::ReadDocument("Fuzz", document, problems)) {
            const auto templates = document.find("templates");
            if (templates != document.end() && templates->is_object())
                for (const auto& [name, body] : templates->items())
                    engine::SceneLoader::Clone(nlohmann::json{{"template", name}}, nullptr, *templates);
        }
    } catch (...) {
        std::abort();  // every malformed value must become a problem line
    }
    engine::Engine::Reset();
}

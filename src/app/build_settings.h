// The build's settings file, assets/build.json: the scenes of the build in order; the first is where the
// game starts. {"scenes": ["Consent", "MySplashScreen", ...]}
#pragma once

#include <string>
#include <vector>

namespace app {

struct BuildSettings {
    std::vector<std::string> scenes;
};

// Reads the settings file under the asset roots; false (with `error`) when it is missing or wrong.
bool ReadBuildSettings(BuildSettings& out, std::string& error);

}  // namespace app

// The game's command line: window or headless, the automation driver, where assets and the data folder
// are, the start scene, the random seed, the fixed step, the analytics file and the frame size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool drive = false;  // implies headless
    bool help = false;
    std::string dataDir;      // empty: the platform's per-user folder
    std::string assetsDir;    // empty: the source assets folder of this build
    std::string scene;        // empty: the first scene of the build
    std::optional<std::uint32_t> seed;
    float dt = 1.0f / 60;     // fixed step of headless runs and of the driver, in seconds
    std::string analyticsFile;
    std::string promoServer;  // where the promotion feed and icons come from; empty: the scene's setting
    std::string storeAccount;  // the store account's file; empty: "StoreAccount.json" in the data folder
    std::optional<int> width, height;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

// Parses the arguments after the program name.
ParseResult ParseCommandLine(const std::vector<std::string_view>& args);
ParseResult ParseCommandLine(int argc, char** argv);

// The usage text printed for --help and after an error.
std::string Usage();

}  // namespace app

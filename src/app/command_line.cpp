// Command-line parsing: every option is checked here, so the rest of the game gets only valid values.
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace app {

namespace {

constexpr int kMinFrameSide = 16, kMaxFrameSide = 8192;
constexpr float kMaxStep = 1.0f;

// Handles the whole-number options. from_chars skips no spaces and takes no plus sign, and it
// reports a value too large for T instead of wrapping it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12px" stops at the "p" and is refused.
    return ec == std::errc{} && ptr == end;
}

// Plain decimal notation (digits, a point, an exponent; a leading minus), nothing out of range.
bool ParseNumber(std::string_view text, float& out) {
    // A longer text is refused before it is scanned or copied.
    constexpr std::size_t kMaxDigits = 64;
    if (text.empty() || text.size() > kMaxDigits || text.front() == '+') return false;
    // strtof alone would also take leading spaces, hexadecimal, "inf" and "nan"; this character
    // filter keeps them out. It does not check the order of the characters, so something like
    // "1-2" passes here and is refused by the end check below.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
    if (!plain) return false;
    // A string_view need not end in a zero byte, which strtof relies on, so it gets a copy.
    const std::string copy(text);
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    out = std::strtof(copy.c_str(), &end);
    return errno != ERANGE && end == copy.c_str() + copy.size();
}

using Setter = std::function<std::string(std::string_view value, Options&)>;  // returns an error or ""

// Maps each option that takes a value to the function that checks and stores it. The table is
// built on the first call and shared afterwards. A new option of this kind needs an entry here and
// a line in Usage; the parsing loop stays as it is.
const std::map<std::string_view, Setter>& ValueOptions() {
    static const std::map<std::string_view, Setter> options = {
        {"--data-dir", [](std::string_view v, Options& o) { o.dataDir = v; return std::string(); }},
        {"--assets", [](std::string_view v, Options& o) { o.assetsDir = v; return std::string(); }},
        {"--scene", [](std::string_view v, Options& o) { o.scene = v; return std::string(); }},
        {"--analytics", [](std::string_view v, Options& o) { o.analyticsFile = v; return std::string(); }},
        {"--store-account", [](std::string_view v, Options& o) { o.storeAccount = v; return std::string(); }},
        {"--promo-server",
         [](std::string_view v, Options& o) {
             // Only the scheme is checked here, not the rest of the address.
             if (!v.starts_with("http://") && !v.starts_with("https://"))
                 return std::string("--promo-server needs an http:// or https:// address");
             o.promoServer = v;
             return std::string();
         }},
        {"--seed",
         [](std::string_view v, Options& o) {
             std::uint32_t seed = 0;
             // The range is that of the 32-bit type: 4294967296 overflows it and "-1" has a sign,
             // so ParseNumber refuses both.
             if (!ParseNumber(v, seed)) return std::string("--seed needs a whole number from 0 to 4294967295");
             o.seed = seed;
             return std::string();
         }},
        {"--dt",
         [](std::string_view v, Options& o) {
             float dt = 0;
             // Zero is refused because a headless run would then never advance. A step of exactly
             // 1 is still accepted.
             if (!ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0 || dt > kMaxStep)
                 return std::string("--dt needs a number of seconds above 0 and at most 1");
             o.dt = dt;
             return std::string();
         }},
        {"--width",
         [](std::string_view v, Options& o) {
             int w = 0;
             // Both limits are allowed: 16 and 8192 pass, 15 and 8193 do not.
             if (!ParseNumber(v, w) || w < kMinFrameSide || w > kMaxFrameSide)
                 return "--width needs a whole number of pixels from " + std::to_string(kMinFrameSide) + " to " +
                        std::to_string(kMaxFrameSide);
             o.width = w;
             return std::string();
         }},
        {"--height",
         [](std::string_view v, Options& o) {
             int h = 0;
             if (!ParseNumber(v, h) || h < kMinFrameSide || h > kMaxFrameSide)
                 return "--height needs a whole number of pixels from " + std::to_string(kMinFrameSide) + " to " +
                        std::to_string(kMaxFrameSide);
             o.height = h;
             return std::string();
         }},
    };
    return options;
}

}  // namespace

// Reads the arguments from left to right and stops at the first error. The options set before that
// point stay in the result, so check `error` before using them. An option given twice keeps its
// last value.
ParseResult ParseCommandLine(const std::vector<std::string_view>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool inlineValue = false;
        // --name=value is read like --name value.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            // Splits at the first "=", so the value may contain more of them: "--scene=a=b" gives
            // "a=b".
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Flags are handled before the table lookup, so they never take the next argument as their
        // value. Help does not end the parsing, and a mistake after it is still reported.
        if (arg == "--headless" || arg == "--drive" || arg == "--help" || arg == "-h") {
            if (inlineValue) {
                result.error = std::string(arg) + " takes no value";
                return result;
            }
            // Sets both fields, so later code can test headless alone and cover the driver too.
            if (arg == "--headless") o.headless = true;
            else if (arg == "--drive") o.drive = o.headless = true;
            else o.help = true;
            continue;
        }
        auto option = ValueOptions().find(arg);
        if (option == ValueOptions().end()) {
            // Quotes the argument as typed, with any "=value" part that was cut from `arg`.
            result.error = "unknown argument: " + std::string(args[i]);
            return result;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string(arg) + " needs a value";
                return result;
            }
            // Takes the next argument whatever it looks like and moves the index past it, so the
            // loop does not read it again as an option.
            value = args[++i];
        }
        // Covers "--scene=" as well as an empty separate argument. An empty string in Options
        // means the default, so it cannot also be a given value.
        if (value.empty()) {
            result.error = std::string(arg) + " needs a value";
            return result;
        }
        if (std::string error = option->second(value, o); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    return result;
}

// Skips argv[0], the program name. The views point into argv only while parsing; the setters copy
// text into the strings of Options.
ParseResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

// The limits and defaults are written out here as plain text, so a changed default in Options,
// such as the 1/60 step, must be changed here as well.
std::string Usage() {
    return "usage: styleduel [--headless] [--drive] [--data-dir DIR] [--assets DIR] [--scene NAME] [--seed N]\n"
           "                 [--dt SECONDS] [--analytics FILE] [--width W --height H] [--promo-server URL]\n"
           "                 [--store-account FILE]\n"
           "  --headless        no window and no audio device; frames advance in fixed steps of --dt\n"
           "  --drive           the automation driver: JSON commands on standard input, one answer per line\n"
           "                    on standard output (implies --headless)\n"
           "  --data-dir DIR    the folder for the save file and preferences (default: the per-user folder)\n"
           "  --assets DIR      read source assets from DIR instead of this build's assets folder\n"
           "  --scene NAME      start in scene NAME (default: the first scene of the build)\n"
           "  --seed N          seed the game's random numbers, so a run repeats exactly\n"
           "  --dt SECONDS      the fixed step of headless runs (default 1/60)\n"
           "  --analytics FILE  append every analytics event to FILE as JSON lines\n"
           "  --width W, --height H  window size (default 540x960) or headless frame size (default 1080x1920)\n"
           "  --promo-server URL    fetch the promotion feed (URL Links/LinksForVelmora.json) and icons (URL Icons/)\n"
           "                    from URL instead of the game's own server; also STYLEDUEL_PROMO_SERVER\n"
           "  --store-account FILE  keep the store account (what was bought) in FILE (default: StoreAccount.json\n"
           "                    in the data folder), so a new data folder can restore the same purchases\n";
}

}  // namespace app

// Readable names for table test cases: a case's description turned into a name CTest lists and GoogleTest
// accepts ("--seed -1" reads "SeedMinus1", "a 1/60 s step" reads "A1Per60SStep").
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace support {

// Words of `text` joined in CamelCase; a minus before a digit reads "Minus", a dot between digits "Point",
// a slash between digits "Per"; every other character that is not a letter or digit separates words.
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool newWord = true;
    auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            name += newWord ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            newWord = false;
            continue;
        }
        const bool betweenDigits = i > 0 && digit(i - 1) && digit(i + 1);
        if (c == '-' && digit(i + 1) && !(i > 0 && digit(i - 1))) name += "Minus";
        else if (c == '.' && betweenDigits) name += "Point";
        else if (c == '/' && betweenDigits) name += "Per";
        newWord = true;
    }
    return name.empty() ? "Empty" : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P over cases with a `name` member.
struct ByName {
    template <typename Info>
    std::string operator()(const Info& info) const { return CaseName(info.param.name); }
};

}  // namespace support

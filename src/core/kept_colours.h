// The colours the player chose for her items, per style mode, category and entry, kept across starts in
// "ItemColours.json" beside the save file (the save record and its hash know nothing of them). The file
// is read once per data folder, on first use, with limits on its size, depth and counts; every change
// is written at once through the atomic text-file writer. A file that cannot be used is set aside under
// a damaged-copy name with a log line, and every item shows its own colours; a single unusable entry is
// dropped with a log line and the rest is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace core {

// An opaque colour as 0xRRGGBB, the form the file writes as "#rrggbb".
using Rgb = std::uint32_t;

std::optional<Rgb> ParseRgb(std::string_view text);  // "#rrggbb" (either case), nothing else
std::string RgbText(Rgb colour);                       // "#rrggbb", lower case
Rgb RgbOf(const engine::Color& colour);                // its alpha left out
engine::Color ColorOf(Rgb colour);                     // opaque

// mode -> category -> entry index -> colour.
using ColourBook = std::map<std::string, std::map<std::string, std::map<std::size_t, Rgb>, std::less<>>, std::less<>>;

}  // namespace core

namespace kept_colours {
// What the file may hold: more is not a colours file.
inline constexpr std::size_t kMaxFileBytes = 256 * 1024;
inline constexpr std::size_t kMaxModes = 16;
inline constexpr std::size_t kMaxCategories = 64;
inline constexpr std::size_t kMaxEntry = 999;
inline constexpr std::size_t kMaxNameBytes = 64;
}  // namespace kept_colours

namespace core {

// The text form: {"version": 1, "modes": {"FashionStyle": {"LongDress": {"3": "#ff4f9a"}}}}.
std::string WriteColoursText(const ColourBook& book);
// Fills `book` from the text. False (with the reason in `problem`, `book` untouched) when the text is not a
// colours file at all; entries that cannot be used are left out and counted in `dropped`.
bool ReadColoursText(std::string_view text, ColourBook& book, std::string& problem, int* dropped = nullptr);

class KeptColours {
public:
    // The colours of the data folder in use, read from its file the first time they are asked for there.
    static KeptColours& Instance();

    std::optional<Rgb> Get(std::string_view mode, std::string_view category, std::size_t entry) const;
    // Keeps a colour (none: the item's own colours again) and writes the file; false when the write failed
    // (logged; the choice stays held and the next change writes it again).
    bool Set(std::string_view mode, std::string_view category, std::size_t entry, std::optional<Rgb> colour);
    const ColourBook& Book() const { return book_; }

    // "ItemColours.json" in the data folder.
    static std::filesystem::path FilePath();

private:
    explicit KeptColours(std::filesystem::path file);
    void Load();

    std::filesystem::path file_;
    ColourBook book_;
};

}  // namespace core

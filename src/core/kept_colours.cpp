/*
 * Keeps chosen item colours in a nested map and mirrors that map in a JSON file. Instance builds
 * the object for the current data folder, and its constructor loads the file through
 * ReadColoursText. Get looks only at the map, while Set changes the map first and then writes the
 * whole of it out through WriteColoursText. The small converters at the top translate between the
 * "#rrggbb" text, the packed number and the engine's float colour.
 */
#include "core/kept_colours.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/text_file.h"

namespace core {

namespace {
using Json = nlohmann::ordered_json;
using namespace kept_colours;

// {"version", "modes": {mode: {category: {entry: colour}}}}: four levels of objects.
constexpr int kMaxDepth = 4;
// The writer stores this number and the reader accepts no other, so raising it makes Load set
// existing files aside. The reader's message spells the number out and has to change with it.
constexpr int kVersion = 1;

// A list index written plainly: decimal digits, no sign, no leading zero, within the lists.
std::optional<std::size_t> ParseEntry(std::string_view key) {
    // Refusing leading zeros gives each index one spelling, so "7" and "07" cannot both name entry
    // 7. The length limit keeps the sum below from overflowing.
    if (key.empty() || key.size() > 6 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
    std::size_t value = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        // For "42" the value goes from 0 to 4 to 42.
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    if (value > kMaxEntry) return std::nullopt;
    return value;
}

bool UsableName(std::string_view name) { return !name.empty() && name.size() <= kMaxNameBytes; }
}  // namespace

// Each hex digit moves the value up four bits, so "#ff4f9a" ends as 0xff4f9a and the top eight
// bits stay zero.
std::optional<Rgb> ParseRgb(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    Rgb value = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<Rgb>(digit);
    }
    return value;
}

std::string RgbText(Rgb colour) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    // Six digits are written from the highest down, so leading zeros stay: 10 becomes "#00000a".
    for (int shift = 20; shift >= 0; shift -= 4) text += kHex[(colour >> shift) & 0xf];
    return text;
}

Rgb RgbOf(const engine::Color& c) {
    // Without the clamp a channel of 1.2 would give 306, which needs more than eight bits and
    // would spill into the neighbouring channel. Rounding turns 0.5, which is 127.5 on this scale,
    // into 128.
    auto byte = [](float channel) { return static_cast<Rgb>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

engine::Color ColorOf(Rgb rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

// Categories and modes without entries are left out here, since Set erases an entry but leaves its
// emptied maps in the book. The maps are sorted and the JSON keeps insertion order, so equal books
// give equal text, with entry 2 before entry 10.
std::string WriteColoursText(const ColourBook& book) {
    Json modes = Json::object();
    for (const auto& [mode, categories] : book) {
        Json byCategory = Json::object();
        for (const auto& [category, entries] : categories) {
            Json byEntry = Json::object();
            for (const auto& [entry, colour] : entries) byEntry[std::to_string(entry)] = RgbText(colour);
            if (!byEntry.empty()) byCategory[category] = std::move(byEntry);
        }
        if (!byCategory.empty()) modes[mode] = std::move(byCategory);
    }
    // With the replace handler, a name that is not valid UTF-8 gets replacement characters; the
    // default handler would throw.
    return Json{{"version", kVersion}, {"modes", std::move(modes)}}.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool ReadColoursText(std::string_view text, ColourBook& book, std::string& problem, int* dropped) {
    auto parsed = storage::ParseBoundedJson(text, kMaxDepth);
    if (!parsed.value) {
        problem = parsed.problem;
        return false;
    }
    const Json& root = *parsed.value;
    if (!root.is_object()) return problem = "not a JSON object", false;
    const auto version = root.find("version");
    // A version of 1.0 is refused because it is not an integer. Comparing as long long keeps
    // 4294967297 from being cut down to 1.
    if (version == root.end() || !version->is_number_integer() || version->get<long long>() != kVersion)
        return problem = "no version 1", false;
    const auto modes = root.find("modes");
    if (modes == root.end() || !modes->is_object()) return problem = "no modes object", false;
    if (modes->size() > kMaxModes) return problem = "more than " + std::to_string(kMaxModes) + " modes", false;
    // Everything is gathered here and moved into the book at the end, so the early returns leave
    // the caller's book as it was.
    ColourBook read;
    int unusable = 0;
    for (const auto& [mode, categories] : modes->items()) {
        // A refused mode counts as one dropped item, however many colours it holds; a refused
        // category below counts the same way.
        if (!UsableName(mode) || !categories.is_object() || categories.size() > kMaxCategories) {
            ++unusable;
            continue;
        }
        for (const auto& [category, entries] : categories.items()) {
            // Indexes run from 0 to kMaxEntry, hence the one extra.
            if (!UsableName(category) || !entries.is_object() || entries.size() > kMaxEntry + 1) {
                ++unusable;
                continue;
            }
            for (const auto& [key, value] : entries.items()) {
                const auto entry = ParseEntry(key);
                const auto colour = value.is_string() ? ParseRgb(value.get_ref<const std::string&>()) : std::nullopt;
                if (!entry || !colour) {
                    ++unusable;
                    continue;
                }
                // The maps are created only here, so a mode whose entries were all refused leaves
                // no empty map behind.
                read[mode][category][*entry] = *colour;
            }
        }
    }
    book = std::move(read);
    if (dropped) *dropped = unusable;
    return true;
}

KeptColours::KeptColours(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path KeptColours::FilePath() { return storage::DataFolder() / "ItemColours.json"; }

KeptColours& KeptColours::Instance() {
    static std::unique_ptr<KeptColours> kept;
    auto file = FilePath();
    // A changed data folder replaces the object, which ends the life of references handed out
    // before. The constructor is private, so make_unique could not call it.
    if (!kept || kept->file_ != file) kept.reset(new KeptColours(std::move(file)));
    return *kept;
}

void KeptColours::Load() {
    // No file is the normal first start: the book stays empty and nothing is logged.
    if (!storage::FileExists(file_)) return;
    auto read = storage::ReadTextFile(file_, kMaxFileBytes);
    std::string problem;
    int dropped = 0;
    if (!read.failure && ReadColoursText(read.text, book_, problem, &dropped)) {
        if (dropped > 0)
            engine::Log("Item colours: " + std::to_string(dropped) + (dropped == 1 ? " entry" : " entries") + " of " +
                        file_.string() + " could not be used; left out");
        return;
    }
    if (read.failure) problem = *read.failure;
    std::string error;
    // The file is moved away because the next Set writes to the same path and would replace its
    // contents.
    const auto copy = storage::MoveAsideAsDamaged(file_, error);
    engine::Log("Item colours unreadable (" + problem + ") --> " + file_.string() +
                (copy ? "; kept as " + copy->string() : "; " + error) + "; every item shows its own colours");
}

// The lookups use find because indexing would insert empty maps. The maps' transparent comparison
// lets string views be searched without building strings.
std::optional<Rgb> KeptColours::Get(std::string_view mode, std::string_view category, std::size_t entry) const {
    const auto m = book_.find(mode);
    if (m == book_.end()) return std::nullopt;
    const auto c = m->second.find(category);
    if (c == m->second.end()) return std::nullopt;
    const auto e = c->second.find(entry);
    if (e == c->second.end()) return std::nullopt;
    return e->second;
}

bool KeptColours::Set(std::string_view mode, std::string_view category, std::size_t entry, std::optional<Rgb> colour) {
    if (colour) {
        book_[std::string(mode)][std::string(category)][entry] = *colour;
    } else if (auto m = book_.find(mode); m != book_.end()) {
        // Clearing a colour that was never set creates nothing, but the file is still written
        // below.
        if (auto c = m->second.find(category); c != m->second.end()) c->second.erase(entry);
    }
    if (auto failure = storage::WriteTextFile(file_, WriteColoursText(book_))) {
        engine::Log("Item colours not saved --> " + file_.string() + " (" + *failure + ")");
        return false;
    }
    return true;
}

}  // namespace core

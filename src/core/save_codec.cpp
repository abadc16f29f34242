#include "core/save_codec.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>

#include "engine/log.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/json_int32.h"

namespace core {

namespace {
using Json = nlohmann::ordered_json;

// The record holds nothing deeper than four levels; anything far deeper is not a save file.
constexpr int kMaxDepth = 32;

template <class T, class U>
concept Is = std::same_as<std::remove_const_t<T>, U>;

// Each record's members, in file order. Writing and reading both walk these lists, so the two can never
// disagree about a name or the order.
template <class V>
void VisitFields(Is<PlayerProps> auto& r, V&& v) {
    v("isLocked", r.isLocked);
}
template <class V>
void VisitFields(Is<CommonItems> auto& r, V&& v) {
    v("crownUnlocked", r.crownUnlocked);
    v("eyeShadesUnlocked", r.eyeShadesUnlocked);
    v("glassesUnlocked", r.glassesUnlocked);
    v("purseUnlocked", r.purseUnlocked);
    v("shoesUnlocked", r.shoesUnlocked);
    v("petsUnlocked", r.petsUnlocked);
}
// The fashion and red-carpet modes keep the same seven lists.
template <class R, class V>
    requires Is<R, FashionStyleItems> || Is<R, RedCarpetStyleItems>
void VisitFields(R& r, V&& v) {
    v("hairsUnlocked", r.hairsUnlocked);
    v("earringsUnlocked", r.earringsUnlocked);
    v("necklessUnlocked", r.necklessUnlocked);
    v("longDressUnlocked", r.longDressUnlocked);
    v("shortDressUnlocked", r.shortDressUnlocked);
    v("longJeansUnlocked", r.longJeansUnlocked);
    v("shortJeansUnlocked", r.shortJeansUnlocked);
}
template <class V>
void VisitFields(Is<IndianStyleItems> auto& r, V&& v) {
    v("hairsUnlocked", r.hairsUnlocked);
    v("earringsUnlocked", r.earringsUnlocked);
    v("necklessUnlocked", r.necklessUnlocked);
    v("longDressUnlocked", r.longDressUnlocked);
}
template <class V>
void VisitFields(Is<SaveData> auto& r, V&& v) {
    v("RemoveAds", r.RemoveAds);
    v("LevelsUnlocked", r.LevelsUnlocked);
    v("EventsUnlocked", r.EventsUnlocked);
    v("SelectedAvatar", r.SelectedAvatar);
    v("ProfileName", r.ProfileName);
    v("ProfileCreated", r.ProfileCreated);
    v("purchasedEverything", r.purchasedEverything);
    v("isSound", r.isSound);
    v("isMusic", r.isMusic);
    v("isVibration", r.isVibration);
    v("isRightControls", r.isRightControls);
    v("Coins", r.Coins);
    v("Players", *r.Players);
    v("commonItems", *r.commonItems);
    v("fashionStyleItems", *r.fashionStyleItems);
    v("indianStyleItems", *r.indianStyleItems);
    v("redCarpetStyleItems", *r.redCarpetStyleItems);
    v("LevelStars", r.LevelStars);
    v("grantedPurchases", r.grantedPurchases);
    v("hashOfSaveData", r.hashOfSaveData);
}

template <class T>
concept Record = requires(T& r) { VisitFields(r, [](const char*, auto&) {}); };

// --- writing ---

Json ToJson(bool value) { return value; }
Json ToJson(std::int32_t value) { return value; }
Json ToJson(const std::string& value) { return value; }
Json ToJson(const Record auto& record);
template <class T>
Json ToJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& entry : list) array.push_back(ToJson(entry));
    return array;
}
Json ToJson(const Record auto& record) {
    Json object = Json::object();
    VisitFields(record, [&object](const char* name, const auto& field) {
        // The only list of texts is the purchase ledger, left out while empty (see SaveData).
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::vector<std::string>>)
            if (field.empty()) return;
        object[name] = ToJson(field);
    });
    return object;
}

// --- reading ---

// Each Read fills `field` from `json` and returns nothing, or says why the member does not fit the field
// (the field is then left as it was). `unread` counts the members and entries that could not be read.
using Mismatch = std::optional<std::string>;

Mismatch Read(const Json& json, bool& field, const std::string&, int&) {
    if (!json.is_boolean()) return "is not true or false";
    field = json.get<bool>();
    return std::nullopt;
}
Mismatch Read(const Json& json, std::int32_t& field, const std::string&, int&) {
    if (!json.is_number_integer()) return "is not a whole number";
    // Kept rather than clamped or wrapped: a wrapped coin balance would be a worse loss than the old value.
    const auto number = storage::AsInt32(json);
    if (!number) return "is outside the 32-bit range";
    field = *number;
    return std::nullopt;
}
Mismatch Read(const Json& json, std::string& field, const std::string&, int&) {
    if (!json.is_string()) return "is not a string";
    field = json.get<std::string>();
    return std::nullopt;
}
Mismatch Read(const Json& json, Record auto& record, const std::string& path, int& unread);
// A list takes the file's entries, so it never holds a mix of old and new entries; an entry that cannot
// be read takes a new entry's value (locked) and the entries around it still load.
template <class T>
Mismatch Read(const Json& json, std::vector<T>& list, const std::string& path, int& unread) {
    if (!json.is_array()) return "is not a list";
    std::vector<T> entries;
    entries.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        T entry{};
        const std::string entryPath = path + "[" + std::to_string(i) + "]";
        if (auto mismatch = Read(json[i], entry, entryPath, unread)) {
            engine::Log("Save member \"" + entryPath + "\" " + *mismatch + "; it takes a new entry's value");
            ++unread;
            entry = T{};
        }
        entries.push_back(entry);
    }
    list = std::move(entries);
    return std::nullopt;
}
// Members of a sub-record load one by one, like those of the record itself.
Mismatch Read(const Json& json, Record auto& record, const std::string& path, int& unread) {
    if (!json.is_object()) return "is not an object";
    VisitFields(record, [&json, &path, &unread](const char* name, auto& field) {
        auto member = json.find(name);
        if (member == json.end()) return;
        const std::string memberPath = path.empty() ? name : path + "." + name;
        if (auto mismatch = Read(*member, field, memberPath, unread)) {
            engine::Log("Save member \"" + memberPath + "\" " + *mismatch + "; it keeps its current value");
            ++unread;
        }
    });
    return std::nullopt;
}
}  // namespace

std::string WriteSaveText(const SaveData& record) {
    return ToJson(record).dump(4, ' ', false, Json::error_handler_t::replace);
}

bool ReadSaveText(std::string_view text, SaveData& record, std::string& problem, int* unreadMembers) {
    auto parsed = storage::ParseBoundedJson(text, kMaxDepth);
    if (!parsed.value) {
        problem = parsed.problem;
        return false;
    }
    if (!parsed.value->is_object()) {
        problem = "the text is not a JSON object";
        return false;
    }
    int unread = 0;
    Read(*parsed.value, record, "", unread);
    if (unreadMembers) *unreadMembers = unread;
    return true;
}

}  // namespace core

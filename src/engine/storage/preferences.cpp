/*
 * Holds settings in a map that is filled from a JSON file once, at construction, and written back
 * only by Save. Each value is held as an int, a float or a string, and a typed getter answers only
 * for its own kind. Preferences() hands out one shared store tied to the data folder's path and
 * builds another when that path differs.
 */
#include "engine/storage/preferences.h"

#include <memory>

#include "engine/log.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_int32.h"
#include "engine/storage/text_file.h"

namespace storage {
namespace {
using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
// Save writes one flat object, depth 1. A value nested within this limit costs just its own key;
// deeper nesting sets the whole file aside.
constexpr int kMaxDepth = 8;

// Moving the file away keeps its content, as the next Save would put a new file over it. The error
// text is used when the move gives no copy.
void SetAsideDamaged(const std::filesystem::path& file, const std::string& reason) {
    std::string error;
    auto copy = MoveAsideAsDamaged(file, error);
    engine::Log("Preferences unreadable (" + reason + ") --> " + file.string() +
                (copy ? "; kept as " + copy->string() : "; " + error));
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    if (!FileExists(file_)) return;
    auto read = ReadTextFile(file_, kMaxFileBytes);
    if (read.failure) return SetAsideDamaged(file_, *read.failure);
    auto parsed = ParseBoundedJson(read.text, kMaxDepth);
    if (!parsed.value) return SetAsideDamaged(file_, parsed.problem);
    if (!parsed.value->is_object()) return SetAsideDamaged(file_, "not a JSON object");
    for (const auto& [key, value] : parsed.value->items()) {
        // A whole number must fit: 3000000000 is outside int32, and the is_number_float test keeps
        // it from becoming a rounded float, so it is logged and dropped.
        if (auto number = AsInt32(value))
            values_[key] = *number;
        else if (const auto fraction = engine::JsonFinite<float>(value); fraction && value.is_number_float())
            values_[key] = *fraction;
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            engine::Log("Preference \"" + key + "\" in " + file_.string() + " holds no int, float or string; dropped");
    }
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Kinds are not converted: after SetInt("volume", 1), GetFloat("volume", 0.5f) finds an int and
// gives 0.5.
template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const { return Get(key, fallback); }
float PreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { values_.insert_or_assign(std::string(key), value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
void PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}
void PreferenceStore::DeleteAll() { values_.clear(); }

bool PreferenceStore::Save() {
    Json out = Json::object();
    for (const auto& entry : values_)
        std::visit([&out, &entry](const auto& v) { out[entry.first] = v; }, entry.second);
    // Bytes that are not valid UTF-8 are written as the replacement character; the default handler
    // would throw out of Save.
    if (auto failure = WriteTextFile(file_, out.dump(4, ' ', false, Json::error_handler_t::replace) + "\n")) {
        engine::Log("Preferences Save Failed --> " + *failure);
        return false;
    }
    return true;
}

namespace {
std::unique_ptr<PreferenceStore>& HeldStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& Preferences() {
    auto& store = HeldStore();
    auto file = DataFolder() / "Preferences.json";
    // Replacing the store destroys the old one with its unsaved changes and ends references handed
    // out earlier, so call Preferences() afresh after a folder change.
    if (!store || store->File() != file) store = std::make_unique<PreferenceStore>(std::move(file));
    return *store;
}

void ReopenPreferences() { HeldStore().reset(); }

}  // namespace storage

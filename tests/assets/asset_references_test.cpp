// The game's files are all there: every sprite, sound and font a scene names (its objects and its
// templates, includes expanded) resolves under the asset roots, and the baked wardrobe holds every
// category of every mode with its ten entries, each at the size of its slot canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"

namespace {

using nlohmann::json;

// Sets the game's own asset roots for a test and puts back what was there.
class GameRoots : public ::testing::Test {
protected:
    // The roots are held behind static calls rather than in the fixture, so the old list must be
    // read before it is replaced; otherwise TearDown would have nothing of the earlier state to
    // put back.
    void SetUp() override {
        saved_ = engine::Resources::Roots();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    }
    // GoogleTest runs this even after a failed ASSERT in the test body, so an aborted test does
    // not leave its roots to the next one.
    void TearDown() override { engine::Resources::SetRoots(saved_); }

private:
    std::vector<std::filesystem::path> saved_;
};

// Judges by the ending alone, in lower case. The strict size comparison means a text that is only
// ".png" does not count as a file, while "a.png" does.
bool NamesAFile(const std::string& text) {
    static const std::array<std::string_view, 7> kExtensions{".png", ".jpg", ".wav", ".ogg", ".mp3", ".ttf", ".otf"};
    for (std::string_view ext : kExtensions)
        if (text.size() > ext.size() && text.compare(text.size() - ext.size(), ext.size(), ext) == 0) return true;
    return false;
}

// Every text inside a JSON value.
void Texts(const json& value, const std::function<void(const std::string&)>& found) {
    // Recurses through arrays and objects, handing over object values but not their keys. Numbers,
    // booleans and nulls are passed by in silence.
    if (value.is_string()) found(value.get<std::string>());
    else if (value.is_structured())
        for (const auto& v : value) Texts(v, found);
}

// The files a component's fields name: every sprite and sound field (also in lists), and any text
// naming a picture, sound or font (fonts are texts; records hold sprites of their own).
void FilesOf(const engine::Component& component, const std::string& where, std::map<std::string, std::string>& out) {
    // Reads the fields through their own JSON writer, so one walk with Texts copes with single
    // values, lists and nested records alike.
    for (const engine::FieldInfo& field : component.typeInfo()->fields) {
        // A substring search rather than an equality test, so a type name that merely contains
        // "Sprite" or "AudioClip", such as a list of them, counts too.
        const bool assetField = field.type.find("Sprite") != std::string::npos || field.type.find("AudioClip") != std::string::npos;
        // In an asset field any non-empty text is collected, even one without a known extension;
        // in other fields the extension decides. An empty text is skipped, and emplace keeps the
        // first place recorded for a path.
        Texts(field.write(component), [&](const std::string& text) {
            if (!text.empty() && (assetField || NamesAFile(text))) out.emplace(text, where + "." + field.name);
        });
    }
}

// Goes down the whole tree without asking whether an object is shown, so files named by hidden
// objects are collected as well.
void FilesOf(const engine::SceneObject& object, const std::string& scene, std::map<std::string, std::string>& out) {
    for (const auto& c : object.components()) FilesOf(*c, scene + ": " + object.Path() + ":" + c->TypeName(), out);
    for (const auto& child : object.children()) FilesOf(*child, scene, out);
}

TEST_F(GameRoots, EveryFileASceneNamesExists) {
    const std::filesystem::path scenes = std::filesystem::path(STYLEDUEL_ASSETS_DIR) / "scenes";
    std::map<std::string, std::string> files;  // path -> first place that names it
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        json doc;
        std::vector<std::string> problems;
        // An unreadable scene ends the test here, since there is no document to build; reported
        // problems only mark a failure and the scene is still walked.
        ASSERT_TRUE(engine::SceneLoader::ReadDocument(name, doc, problems)) << name;
        EXPECT_TRUE(problems.empty()) << name << ": " << ::testing::PrintToString(problems);
        // The scene's objects, then one copy of each template (run-time copies may show what no object does).
        std::vector<json> builds{doc};
        // A named copy, because items() only refers to the object it iterates. A scene without
        // templates gives an empty object and adds no builds.
        const json templates = doc.value("templates", json::object());
        for (const auto& [templateName, body] : templates.items())
            builds.push_back({{"templates", templates}, {"objects", json::array({{{"template", templateName}}})}});
        // Binding to the roots member keeps the whole temporary build alive until the loop ends,
        // so the objects exist while FilesOf walks them.
        for (const json& d : builds)
            for (const auto& root : engine::SceneLoader::Build(d).roots) FilesOf(*root, name, files);
    }
    // With nothing collected the loop below would pass without checking a single file.
    ASSERT_FALSE(files.empty()) << "no scene under " << scenes << " names a file";
    for (const auto& [file, where] : files)
        EXPECT_TRUE(engine::Resources::Resolve(file)) << where << " names " << file << ", which is not under any asset root";
}

// Reads just the first 24 bytes: 8 of signature, 8 of chunk length and type, then 4 each of width
// and height. A shorter file or another signature gives nullopt.
std::optional<std::array<int, 2>> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 4, 56 give 4 * 256 + 56 =
    // 1080.
    auto be32 = [&](int at) { return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | int(head[at + 3]); };
    return std::array<int, 2>{be32(16), be32(20)};
}

// A missing file gives a null value and malformed text a discarded one instead of an exception, so
// callers check is_object() or is_array() before relying on the content.
json ReadJson(std::string_view relative) {
    const auto text = engine::Resources::ReadText(relative, 16 << 20);
    EXPECT_TRUE(text) << relative << " is not under any asset root";
    return text ? json::parse(*text, nullptr, false) : json();
}

// What the game needs of its wardrobe: each mode's categories, with the shared accessories and the
// purse's separate button icons.
const std::map<std::string, std::vector<std::string>> kWardrobe = {
    {"fashion", {"hair", "earrings", "necklace", "long_dress", "short_dress", "long_jeans", "short_jeans"}},
    {"indian", {"hair", "earrings", "necklace", "long_dress"}},
    {"redcarpet", {"hair", "earrings", "necklace", "long_dress", "short_dress", "long_jeans", "short_jeans"}},
    {"shared", {"crown", "eye_shade", "glasses", "purse", "purse_icon", "shoes", "pet"}},
};
constexpr int kEntries = 10;
// Width and height. The purse icon has its size here because the test does not look up a slot for
// it.
constexpr std::array<int, 2> kPurseIcon{200, 200};

TEST_F(GameRoots, EveryCategoryHasItsEntriesAtItsSlotSize) {
    const json manifest = ReadJson("art/manifest.json");
    const json slots = ReadJson("art/style.json")["slots"];
    ASSERT_TRUE(manifest.is_object() && slots.is_object());
    std::set<std::string> expected;
    for (const auto& [mode, categories] : kWardrobe)
        for (const std::string& category : categories) {
            const std::string key = mode + "/" + category;
            expected.insert(key);
            const json& entry = manifest["categories"][key];
            ASSERT_TRUE(entry.is_object()) << "the manifest has no category " << key;
            EXPECT_EQ(entry.value("count", 0), kEntries) << key;
            ASSERT_EQ(entry["sprites"].size(), static_cast<std::size_t>(kEntries)) << key;
            std::array<int, 2> size = kPurseIcon;
            if (category != "purse_icon") {
                ASSERT_TRUE(slots.contains(category)) << "no slot for " << category;
                // Elements 2 and 3 of a slot are its width and height.
                size = {slots[category][2].get<int>(), slots[category][3].get<int>()};
            }
            for (int i = 0; i < kEntries; ++i) {
                const std::string sprite = entry["sprites"][i].get<std::string>();
                // Files count from 01 while the list counts from 0: entry 0 ends in "/01.png" and
                // entry 9 in "/10.png".
                const std::string number = (i + 1 < 10 ? "/0" : "/") + std::to_string(i + 1) + ".png";
                EXPECT_EQ(sprite, "sprites/" + key + number) << "entry " << i << " of " << key;
                const auto file = engine::Resources::Resolve(sprite);
                // Moves on to the next entry, so one run names every missing sprite of the
                // category.
                if (!file) { ADD_FAILURE() << sprite << " is missing"; continue; }
                // PngSize gives an optional, and an empty one equals no size, so a file that is
                // not a PNG fails here too.
                EXPECT_EQ(PngSize(*file), size) << sprite << " is not drawn on its slot canvas";
            }
        }
    std::set<std::string> listed;
    // The loop above finds categories that are absent; comparing the sets also catches ones the
    // manifest has in excess.
    for (const auto& [key, entry] : manifest["categories"].items()) listed.insert(key);
    EXPECT_EQ(listed, expected) << "the manifest lists other categories than the game has";
}

TEST_F(GameRoots, EveryFileTheManifestListsExists) {
    const json manifest = ReadJson("art/manifest.json");
    ASSERT_TRUE(manifest.is_object());
    int files = 0;
    // Walks every section of the manifest; the extension test drops texts that are not file names.
    Texts(manifest, [&](const std::string& text) {
        if (!NamesAFile(text)) return;
        ++files;
        EXPECT_TRUE(engine::Resources::Resolve(text)) << text << " is listed but missing";
    });
    EXPECT_GT(files, 0);
    // The sounds the screens play, by name.
    for (const char* sound : {"click", "category_open", "item_select", "item_on", "purchase", "coin_count", "chest",
                              "win", "lose", "countdown_tick", "music_menu", "music_dressing"})
        EXPECT_EQ(manifest["audio"].value(sound, ""), std::string("audio/") + sound + ".wav") << sound;
    const json figure = ReadJson("art/style.json")["figure"];
    ASSERT_TRUE(figure.is_array() && figure.size() == 2);
    for (const auto& [name, look] : manifest["girls"].items()) {
        const auto file = engine::Resources::Resolve(look.get<std::string>());
        ASSERT_TRUE(file) << look;
        // The parentheses around the array keep the macro from splitting it at its comma.
        EXPECT_EQ(PngSize(*file), (std::array<int, 2>{figure[0].get<int>(), figure[1].get<int>()}))
            << name << " is not drawn on the figure frame";
    }
}

// Scenes and tools read the committed manifest without a build; it must say what the bake made.
TEST_F(GameRoots, CommittedManifestMatchesTheBake) {
    const auto baked = engine::Resources::Resolve("art/manifest.json");
    ASSERT_TRUE(baked);
    const std::filesystem::path committed = std::filesystem::path(STYLEDUEL_ASSETS_DIR) / "art" / "manifest.json";
    // If the roots led to the committed file itself, the comparison below would hold trivially.
    // Canonical paths see through links and relative parts.
    ASSERT_NE(std::filesystem::canonical(*baked), std::filesystem::canonical(committed)) << "no baked manifest";
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Compared byte for byte, so a change of spacing or key order alone counts as out of date.
    EXPECT_EQ(read(*baked), read(committed))
        << "assets/art/manifest.json is out of date; refresh it with: python3 tools/art/generate.py --out build/art-svg "
           "--manifest assets/art/manifest.json";
}

}  // namespace

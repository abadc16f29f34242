// What makes one dress-up mode different from another, as data: its category table (one row per
// clothing or accessory category, bound to the controller's own views, sprites, list and rank fields)
// and its rules (labels, sounds, the garment kind, the opponent's draw order, the opponent's accumulator
// start, the pet tap past its sprites). StyleMode runs every mode from these; a new mode is a new table and a scene file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/item_list.h"
#include "core/save_data.h"
#include "engine/asset_ref.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace styles {

// Which slot of the outfit a category fills; the garment rules work on the four garment slots.
enum class Slot { Accessory, LongDress, ShortDress, LongJeans, ShortJeans };

// How the zoom frames the girl while a category is open.
enum class View { WholeFigure, CloseUp };

// The save list (true = locked) of a category, looked up in the held record each time it is needed,
// since a load replaces the record's lists.
using SaveListOf = std::vector<bool>& (*)(core::SaveData&);

// The save list `List` of the sub-record `Record` of the held record, as a SaveListOf:
// SaveListAt<&SaveData::commonItems, &CommonItems::crownUnlocked>.
template <auto Record, auto List>
std::vector<bool>& SaveListAt(core::SaveData& save) {
    return (*(save.*Record)).*List;
}

struct CategoryRow {
    int value = 0;               // the mode's SelectedItem value
    std::string_view name;       // the SelectedItem name, for log lines and the judge's breakdown
    int button = 0;              // the index the category button passes to SelectCategory
    View view = View::WholeFigure;
    Slot slot = Slot::Accessory;
    engine::Handle<engine::SceneObject>* scroller = nullptr;  // carries the ItemList
    engine::Handle<catalogue::ItemList>* list = nullptr;                 // found at start; empty = category absent
    SaveListOf saveList = nullptr;
    std::vector<engine::Sprite>* icons = nullptr;  // shown on the buttons
    std::vector<engine::Sprite>* worn = nullptr;   // worn by either girl, by entry index
    engine::Handle<ui::Image>* playerImage = nullptr;
    engine::Handle<ui::Image>* opponentImage = nullptr;
    std::int32_t* rank = nullptr;  // rank the player wears here; -1 = nothing
    // A tap at an index past the worn sprites skips the interstitial check (the fashion pet row).
    bool noAdCheckPastSprites = false;
};

// How the garment categories combine into a complete outfit.
enum class Garments {
    DressOrJeans,   // a long dress alone, or a short dress over long or short jeans (fashion, red carpet)
    LongDressOnly,  // one long dress, nothing else to combine (Indian)
};

struct ModeRules {
    std::string_view startedLabel;    // analytics scene name and identifier when the screen starts
    std::string_view completedLabel;  // ... and when it is left by home or replay
    std::string_view adSceneName;     // the placement name of the mode's interstitials
    bool clickSoundOnOpen = true;     // opening a category plays itemClickSFX
    Garments garments = Garments::DressOrJeans;
    // Before the opponent is dressed her long dress and both jeans are taken off (full wardrobes).
    bool undressOpponentGarments = true;
    // Category values in the order the opponent is dressed.
    std::span<const int> opponentOrder;
    // Where the opponent's rank accumulator (and the player's score) starts: 1 lets the opponent win
    // equal sums (fashion, Indian); 0 scores both girls alike (red carpet).
    std::int32_t rankStart = 1;
    // A pet tapped at an index past the pet sprites skips the interstitial check (fashion); elsewhere
    // such a tap checks it like any tap whose sprite is missing.
    bool petPastSpritesSkipsAdCheck = false;
};

// The garment flags of the controller; a wardrobe without a slot leaves its pointer empty.
struct GarmentFlags {
    bool* longDressDone = nullptr;
    bool* shortDressDone = nullptr;
    bool* longJeansDone = nullptr;
    bool* shortJeansDone = nullptr;
};

}  // namespace styles

// ItemColours: the colour swatches of the dressing screen. With a category open, a swatch recolours the
// item the girl wears there at once, on her and on its entry's icon, and the choice is kept per mode and
// item (core/kept_colours.h); the first swatch gives the item its own colours back. An item is recoloured
// by showing its base layer with its fabric layer over it in the chosen colour (both baked with the art,
// listed in the recolour table art/recolour.json), so its shading, outline and trims stay as drawn; its
// own colours show the baked sprite itself. The opponent wears her items in colours drawn at random.
// Colour never changes a rank: the mode judges as before, and only asks here what to show.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/kept_colours.h"
#include "engine/asset_ref.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/string_hash.h"
#include "styles/style_table.h"
#include "styles/style_views.h"

namespace styles {

// One recolourable picture (a worn sprite or a button icon) as the art tool bakes it.
struct RecolourArt {
    std::string sprite;  // the picture in its own colours
    std::string base;    // what stays as drawn
    std::string fabric;  // white where the main colour shows, tinted with the chosen colour
    engine::Color own;   // the main colour it is drawn in
};
void Describe(engine::RecordBuilder<RecolourArt>& r);

// One swatch button of the row: the disc that shows its colour and the ring that marks the chosen one.
struct SwatchView {
    engine::Handle<ui::Button> button;
    ImageRef fill;
    ObjectRef chosen;
};
void Describe(engine::RecordBuilder<SwatchView>& r);

// What a girl wears in one category, and in which colour.
struct WornColour {
    std::size_t entry = 0;
    core::Rgb colour = 0;  // as shown: the chosen colour, or the item's own
    core::Rgb own = 0;
    bool recoloured = false;
};

class ItemColours : public engine::Component {
public:
    std::vector<RecolourArt> art;          // the recolour table baked with the art
    std::vector<engine::Color> swatches;   // the row's colours, after the item's own
    std::vector<SwatchView> swatchViews;   // the item's own colours first, then one per swatch colour

    // Called by the mode: once at start (after its lists are found) with its name and category table,
    // when a category opens (none: the category panel is back), and when a girl puts an entry on.
    void Attach(std::string mode, std::span<const CategoryRow> rows);
    void Opened(const CategoryRow* row);
    void PlayerWears(const CategoryRow& row, std::size_t entry);
    void OpponentWears(const CategoryRow& row, std::size_t entry);

    // The swatch at this place in the row (0: the item's own colours) for the open category's worn item.
    void Choose(int swatch);
    // The colour of the item the player wears in a category (none: own colours); false when she wears
    // nothing there. For the driver and tests; kept like a swatch tap.
    bool SetPlayerColour(const CategoryRow& row, std::optional<core::Rgb> colour);

    std::optional<WornColour> PlayerWorn(const CategoryRow& row) const;
    std::optional<WornColour> OpponentWorn(const CategoryRow& row) const;
    const CategoryRow* OpenRow() const { return open_; }
    std::span<const CategoryRow> Rows() const { return rows_; }
    const std::string& Mode() const { return mode_; }

    // The style scene's colours, if one is running (the driver's "colours" command).
    static ItemColours* Live();
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Worn {
        std::optional<std::size_t> entry;
        std::optional<core::Rgb> colour;  // none: own colours
    };
    const RecolourArt* ArtOf(const engine::Sprite& sprite) const;
    std::size_t IndexOf(const CategoryRow& row) const;
    std::optional<WornColour> Shown(const CategoryRow& row, const Worn& worn) const;
    void Dress(const ImageRef& image, const engine::Sprite& sprite, std::optional<core::Rgb> colour) const;
    void DressPlayer(const CategoryRow& row);
    void DressIcon(const CategoryRow& row, std::size_t entry) const;
    void ShowSwatches();

    std::string mode_;
    std::span<const CategoryRow> rows_;
    std::unordered_map<std::string, std::size_t, engine::StringHash, std::equal_to<>> artIndex_;
    std::vector<Worn> player_, opponent_;  // by row
    const CategoryRow* open_ = nullptr;
};

}  // namespace styles

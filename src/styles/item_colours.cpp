// The dressing screen's colour swatches.
#include "styles/item_colours.h"

#include <string>

#include "catalogue/item_info.h"
#include "catalogue/item_list.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/registry.h"

namespace styles {

namespace {
// Recolours the item the player wears in the open category, keeps that choice, and gives the
// opponent's items random colours. Attach has to run first: it sizes the per-row records and
// indexes the art by sprite path. The wear, open and tap calls then update those records and draw
// them through Dress, after which ShowSwatches brings the row of buttons into line. A tapped or
// drawn colour that equals the item's own is stored as none. The pointer below leads to the
// component enabled last.
ItemColours* live = nullptr;

// Null covers a missing vector, an entry past its end and an empty sprite, so callers need one
// test before they draw.
const engine::Sprite* SpriteAt(const std::vector<engine::Sprite>* sprites, std::size_t entry) {
    return sprites && entry < sprites->size() && !(*sprites)[entry].empty() ? &(*sprites)[entry] : nullptr;
}
}  // namespace

void Describe(engine::RecordBuilder<RecolourArt>& r) {
    r.Field("sprite", &RecolourArt::sprite).Field("base", &RecolourArt::base).Field("fabric", &RecolourArt::fabric);
    r.Field("own", &RecolourArt::own);
}

void Describe(engine::RecordBuilder<SwatchView>& r) {
    r.Field("button", &SwatchView::button).Field("fill", &SwatchView::fill).Field("chosen", &SwatchView::chosen);
}

ItemColours* ItemColours::Live() { return live; }
void ItemColours::OnEnabled() { live = this; }
void ItemColours::OnDisabled() {
    // When a second component is enabled before the first is disabled, this test keeps the first
    // from clearing the second's pointer.
    if (live == this) live = nullptr;
}

void ItemColours::Attach(std::string mode, std::span<const CategoryRow> rows) {
    mode_ = std::move(mode);
    // This is a view of the caller's table, and IndexOf and open_ work with the addresses of its
    // rows, so the table must neither move nor be resized while this component uses it.
    rows_ = rows;
    // One blank record per row: nothing counts as worn until a wear call sets its entry.
    player_.assign(rows.size(), {});
    opponent_.assign(rows.size(), {});
    artIndex_.clear();
    // The map stores positions in art, so art must keep its order from here on. If two records
    // share a sprite path, emplace keeps the first.
    for (std::size_t i = 0; i < art.size(); ++i) artIndex_.emplace(art[i].sprite, i);
    for (std::size_t k = 0; k < swatchViews.size(); ++k) {
        const SwatchView& view = swatchViews[k];
        // View 0 stands for the item's own colours, so the others are shifted by one: view 3 shows
        // swatches[2]. ShowSwatches fills the disc of view 0.
        if (view.fill && k > 0 && k - 1 < swatches.size()) view.fill->color = swatches[k - 1];
        if (view.button)
            view.button->onClick.AddListener([this, k] { Choose(static_cast<int>(k)); },
                                             "ItemColours.Choose(" + std::to_string(k) + ")");
    }
    // Every entry shows on its button in the colour it was last given.
    const core::KeptColours& kept = core::KeptColours::Instance();
    // The row's list pointer must be filled before Attach; a list that is still null skips its
    // row. Entries without a kept colour keep the icon they have.
    for (const CategoryRow& row : rows_)
        if (const catalogue::ItemList* list = row.list ? row.list->get() : nullptr)
            for (std::size_t entry = 0; entry < list->itemValues.size(); ++entry)
                if (kept.Get(mode_, row.name, entry)) DressIcon(row, entry);
    ShowSwatches();
}

// The index comes from the row's address, so the argument must be an element of rows_ itself. A
// copy of a row would give a meaningless index.
std::size_t ItemColours::IndexOf(const CategoryRow& row) const {
    return static_cast<std::size_t>(&row - rows_.data());
}

// Null means the sprite has no layers, and Dress then shows it as baked whatever colour is asked
// for.
const RecolourArt* ItemColours::ArtOf(const engine::Sprite& sprite) const {
    const auto it = artIndex_.find(sprite.path);
    return it == artIndex_.end() ? nullptr : &art[it->second];
}

// Its own colours show the sprite as baked; any other colour its two layers.
void ItemColours::Dress(const ImageRef& image, const engine::Sprite& sprite, std::optional<core::Rgb> colour) const {
    if (!image) return;
    const RecolourArt* layers = ArtOf(sprite);
    if (colour && layers && *colour != core::RgbOf(layers->own)) {
        image->sprite = {layers->base};
        image->overlay = {layers->fabric};
        image->overlayColor = core::ColorOf(*colour);
    } else {
        image->sprite = sprite;
        // Without this, the fabric layer of an item recoloured earlier would stay on top of the
        // new sprite.
        image->overlay = {};
    }
}

// Draws from the record in player_, so callers update that first. With no entry or no sprite the
// image stays as it is.
void ItemColours::DressPlayer(const CategoryRow& row) {
    const Worn& worn = player_[IndexOf(row)];
    if (const engine::Sprite* sprite = worn.entry ? SpriteAt(row.worn, *worn.entry) : nullptr; sprite && row.playerImage)
        Dress(*row.playerImage, *sprite, worn.colour);
}

// The colour is read from the kept colours, not passed in; when none is kept the icon goes back to
// its baked sprite.
void ItemColours::DressIcon(const CategoryRow& row, std::size_t entry) const {
    const catalogue::ItemList* list = row.list ? row.list->get() : nullptr;
    const engine::Sprite* icon = SpriteAt(row.icons, entry);
    if (!list || !icon || entry >= list->itemValues.size()) return;
    if (const catalogue::ItemInfo* info = list->itemValues[entry].itemInfo.get())
        Dress(info->item_UI.itemIcon, *icon, core::KeptColours::Instance().Get(mode_, row.name, entry));
}

void ItemColours::PlayerWears(const CategoryRow& row, std::size_t entry) {
    // Looking up the kept colour here gives an item back its last colour when it is put on again.
    player_[IndexOf(row)] = {entry, core::KeptColours::Instance().Get(mode_, row.name, entry)};
    DressPlayer(row);
    // ShowSwatches asks PlayerWorn, which reads the row's rank, so the mode has to set the rank
    // before it calls here.
    if (open_ == &row) ShowSwatches();
}

void ItemColours::OpponentWears(const CategoryRow& row, std::size_t entry) {
    // The item's own colours are one of the draws, as they are one of the player's swatches.
    const int drawn = engine::Random::Below(static_cast<int>(swatches.size()) + 1);
    Worn& worn = opponent_[IndexOf(row)];
    // With 4 swatches the draw runs from 0 to 4: 0 gives the item's own colours and 3 gives
    // swatches[2].
    worn = {entry, drawn == 0 ? std::nullopt : std::optional<core::Rgb>(core::RgbOf(swatches[drawn - 1]))};
    const engine::Sprite* sprite = SpriteAt(row.worn, entry);
    // A draw that matches the item's own main colour becomes none, so it is not reported as
    // recoloured.
    if (const RecolourArt* layers = sprite ? ArtOf(*sprite) : nullptr; layers && worn.colour == core::RgbOf(layers->own))
        worn.colour.reset();
    if (sprite && row.opponentImage) Dress(*row.opponentImage, *sprite, worn.colour);
}

// Null means no category is open; the swatches then take no taps and show no ring.
void ItemColours::Opened(const CategoryRow* row) {
    open_ = row;
    ShowSwatches();
}

void ItemColours::Choose(int swatch) {
    // Places run from 0 to swatches.size() inclusive, hence the test with > here: with 4 swatches,
    // place 4 is valid and means swatches[3].
    if (!open_ || swatch < 0 || static_cast<std::size_t>(swatch) > swatches.size()) return;
    SetPlayerColour(*open_, swatch == 0 ? std::nullopt : std::optional<core::Rgb>(core::RgbOf(swatches[swatch - 1])));
}

bool ItemColours::SetPlayerColour(const CategoryRow& row, std::optional<core::Rgb> colour) {
    Worn& worn = player_[IndexOf(row)];
    // Past this line worn.entry is set, since PlayerWorn gives nothing for an empty record; the
    // dereferences below depend on it.
    if (!PlayerWorn(row)) return false;
    const RecolourArt* layers = SpriteAt(row.worn, *worn.entry) ? ArtOf(*SpriteAt(row.worn, *worn.entry)) : nullptr;
    if (colour && layers && *colour == core::RgbOf(layers->own)) colour.reset();
    worn.colour = colour;
    // Stored before DressIcon runs, because that reads the colour back from here.
    core::KeptColours::Instance().Set(mode_, row.name, *worn.entry, colour);
    DressPlayer(row);
    DressIcon(row, *worn.entry);
    if (open_ == &row) ShowSwatches();
    return true;
}

std::optional<WornColour> ItemColours::Shown(const CategoryRow& row, const Worn& worn) const {
    if (!worn.entry) return std::nullopt;
    const engine::Sprite* sprite = SpriteAt(row.worn, *worn.entry);
    const RecolourArt* layers = sprite ? ArtOf(*sprite) : nullptr;
    // An item without layers has no known colour of its own, so white is reported and shown on the
    // first disc.
    const core::Rgb own = layers ? core::RgbOf(layers->own) : 0xffffff;
    return WornColour{*worn.entry, worn.colour.value_or(own), own, worn.colour.has_value()};
}

// A garment the rules took off (a long dress over a top) is no longer worn, though its entry is remembered.
std::optional<WornColour> ItemColours::PlayerWorn(const CategoryRow& row) const {
    // A row without a rank pointer goes by its record alone.
    if (row.rank && *row.rank < 0) return std::nullopt;
    return Shown(row, player_[IndexOf(row)]);
}
std::optional<WornColour> ItemColours::OpponentWorn(const CategoryRow& row) const {
    return Shown(row, opponent_[IndexOf(row)]);
}

// The row shows the open category's worn item: its own colour on the first swatch, a ring on the colour it
// wears; with nothing worn there the swatches take no taps.
void ItemColours::ShowSwatches() {
    const std::optional<WornColour> worn = open_ ? PlayerWorn(*open_) : std::nullopt;
    // The swatch the worn item shows: 0 for its own colours, none for a colour no swatch has (the driver's).
    std::optional<std::size_t> shown;
    if (worn && !worn->recoloured) shown = 0;
    // The loop runs to the end, so of two swatches with the same colour the later one gets the
    // ring.
    for (std::size_t k = 0; worn && worn->recoloured && k < swatches.size(); ++k)
        if (core::RgbOf(swatches[k]) == worn->colour) shown = k + 1;
    for (std::size_t k = 0; k < swatchViews.size(); ++k) {
        const SwatchView& view = swatchViews[k];
        if (view.button) view.button->SetInteractable(worn.has_value());
        // An empty optional equals no index, so with nothing to mark every ring is hidden.
        if (view.chosen) view.chosen->SetShown(shown == k);
    }
    if (!swatchViews.empty() && swatchViews[0].fill)
        swatchViews[0].fill->color = worn ? core::ColorOf(worn->own) : engine::Color{};
}

STYLEDUEL_COMPONENT(ItemColours) {
    t.Field("art", &ItemColours::art);
    t.Field("swatches", &ItemColours::swatches);
    t.Field("swatchViews", &ItemColours::swatchViews);
    t.Method("Choose", &ItemColours::Choose);
}

}  // namespace styles

// Driver command "colours": what each girl wears in every category of the running style mode and in which
// colour; with "category" and "colour" ("#rrggbb", or "own" for the item's own colours) it first recolours
// the item the player wears there, as a swatch tap would (and keeps the choice).
#include "engine/automation/driver_commands.h"
#include "styles/item_colours.h"

namespace styles {

namespace {
using nlohmann::json;

json WornJson(const std::optional<WornColour>& worn) {
    if (!worn) return nullptr;
    return {{"entry", worn->entry}, {"colour", core::RgbText(worn->colour)}, {"own", core::RgbText(worn->own)},
            {"recoloured", worn->recoloured}};
}

json Answer(const ItemColours& colours) {
    json items = json::array();
    for (const CategoryRow& row : colours.Rows())
        items.push_back({{"category", row.name}, {"player", WornJson(colours.PlayerWorn(row))},
                         {"opponent", WornJson(colours.OpponentWorn(row))}});
    json swatches = json::array();
    for (const engine::Color& c : colours.swatches) swatches.push_back(core::RgbText(core::RgbOf(c)));
    return {{"mode", colours.Mode()}, {"open", colours.OpenRow() ? json(colours.OpenRow()->name) : json(nullptr)},
            {"swatches", swatches}, {"items", items}};
}

const automation::DriverCommand colours{"colours", [](const json& command) {
    ItemColours* live = ItemColours::Live();
    if (!live) throw automation::CommandError("no style mode with colour swatches is running");
    if (!command.contains("category")) return Answer(*live);
    const json& category = command["category"];
    const json& colour = command.contains("colour") ? command["colour"] : json();
    if (!category.is_string() || !colour.is_string())
        throw automation::CommandError("\"category\" and \"colour\" must be strings");
    const CategoryRow* row = nullptr;
    for (const CategoryRow& r : live->Rows())
        if (r.name == category.get_ref<const std::string&>()) row = &r;
    if (!row) throw automation::CommandError("no category " + category.dump() + " in " + live->Mode());
    std::optional<core::Rgb> rgb;
    if (colour != "own") {
        rgb = core::ParseRgb(colour.get_ref<const std::string&>());
        if (!rgb) throw automation::CommandError("\"colour\" must be \"#rrggbb\" or \"own\"");
    }
    if (!live->SetPlayerColour(*row, rgb))
        throw automation::CommandError("the player wears nothing in " + std::string(row->name));
    return Answer(*live);
}};
}  // namespace

}  // namespace styles

// JudgeBreakdown: the judges' reasons on the result screen - for every category the player wore, the
// rank stars of her item beside those of the opponent's, so she sees why she won or lost. It reads the
// mode's last judging and fills its rows (top to bottom, in category order) whenever a new result is
// shown; rows past the categories worn are hidden. The filled values are fields too, for the driver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "styles/style_mode.h"
#include "styles/style_views.h"

namespace styles {

// The views of one line of the breakdown.
struct BreakdownRow {
    ObjectRef root;                         // shown for a judged category, hidden otherwise
    TextRef label;                          // the category's name
    std::vector<ObjectRef> playerStars;     // her item's rank
    std::vector<ObjectRef> opponentStars;   // the opponent's item's rank
    ImageRef playerColour, opponentColour;  // dots in the colours the two items were worn in
};
void Describe(engine::RecordBuilder<BreakdownRow>& r);

class JudgeBreakdown : public engine::Component {
public:
    engine::Handle<StyleMode> mode;
    std::vector<BreakdownRow> rows;
    // The name shown for each category, by its SelectedItem value; a missing or empty one shows the
    // value's own name.
    std::vector<std::string> labels;

    // What the rows show now, line by line.
    std::vector<std::string> categories;
    std::vector<std::int32_t> playerRanks;
    std::vector<std::int32_t> opponentRanks;
    std::vector<std::string> playerColours, opponentColours;  // "#rrggbb", empty where none was shown

    void OnEnabled() override { Refresh(); }
    void Update() override;
    // Fills the rows from the mode's last judging (nothing before one).
    void Refresh();

private:
    int shownResult_ = 0;
};

}  // namespace styles

// The judges' breakdown of the result screen.
#include "styles/judge_breakdown.h"

#include "catalogue/star_row.h"
#include "engine/registry.h"

namespace styles {

// Fills the result rows with category names, rank stars and worn colours from the mode's latest
// judging. Update compares the mode's count of results with the one last shown and calls Refresh
// when they differ, so a result is drawn once and not on every frame. Refresh first copies the
// judging into parallel vectors, one element per category, and then draws the rows from them.
void Describe(engine::RecordBuilder<BreakdownRow>& r) {
    r.Field("root", &BreakdownRow::root).Field("label", &BreakdownRow::label);
    r.Field("playerStars", &BreakdownRow::playerStars).Field("opponentStars", &BreakdownRow::opponentStars);
    r.Field("playerColour", &BreakdownRow::playerColour).Field("opponentColour", &BreakdownRow::opponentColour);
}

namespace {
// Text that does not parse as a colour hides the dot's whole object and leaves its last colour
// untouched.
void ShowColour(const ImageRef& dot, const std::string& colour) {
    if (!dot) return;
    const std::optional<core::Rgb> rgb = core::ParseRgb(colour);
    dot->sceneObject().SetShown(rgb.has_value());
    if (rgb) dot->color = core::ColorOf(*rgb);
}
}  // namespace

void JudgeBreakdown::Update() {
    if (mode && mode->ResultsShown() != shownResult_) Refresh();
}

void JudgeBreakdown::Refresh() {
    // The count is 0 until the first verdict, so before that the rows stay as the scene has them.
    if (!mode || mode->ResultsShown() == 0) return;
    shownResult_ = mode->ResultsShown();
    categories.clear();
    playerRanks.clear();
    opponentRanks.clear();
    playerColours.clear();
    opponentColours.clear();
    for (const JudgedCategory& judged : mode->Judged()) {
        // A negative value turns into a huge index in this cast, fails the size test below and so
        // falls back to the judged name.
        const auto value = static_cast<std::size_t>(judged.value);
        categories.push_back(value < labels.size() && !labels[value].empty() ? labels[value] : std::string(judged.name));
        playerRanks.push_back(judged.playerRank);
        opponentRanks.push_back(judged.opponentRank);
        playerColours.push_back(judged.playerColour ? core::RgbText(*judged.playerColour) : "");
        opponentColours.push_back(judged.opponentColour ? core::RgbText(*judged.opponentColour) : "");
    }
    // Row i shows category i. With 3 categories and 8 rows, rows 3 to 7 are hidden and skipped
    // before the vectors are indexed.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BreakdownRow& row = rows[i];
        const bool used = i < categories.size();
        if (row.root) row.root->SetShown(used);
        if (!used) continue;
        if (row.label) row.label->SetText(categories[i]);
        catalogue::ShowStars(row.playerStars, playerRanks[i]);
        catalogue::ShowStars(row.opponentStars, opponentRanks[i]);
        ShowColour(row.playerColour, playerColours[i]);
        ShowColour(row.opponentColour, opponentColours[i]);
    }
}

STYLEDUEL_COMPONENT(JudgeBreakdown) {
    t.Field("mode", &JudgeBreakdown::mode);
    t.Field("rows", &JudgeBreakdown::rows);
    t.Field("labels", &JudgeBreakdown::labels);
    t.Field("categories", &JudgeBreakdown::categories);
    t.Field("playerRanks", &JudgeBreakdown::playerRanks);
    t.Field("opponentRanks", &JudgeBreakdown::opponentRanks);
    t.Field("playerColours", &JudgeBreakdown::playerColours);
    t.Field("opponentColours", &JudgeBreakdown::opponentColours);
    t.Method("Refresh", &JudgeBreakdown::Refresh);
}

}  // namespace styles

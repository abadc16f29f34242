/*
 * Shows one game of the shared feed record as an icon, and opens links on a tap. Enabling hides
 * the icon first, then ManageIconAd looks the entry up, keeps its link for OpenLink and shows the
 * icon through HandleIcon. GameLinks needs no feed, as its link is a plain field.
 */
#include "promo/icon_ad.h"

#include "core/games_info.h"
#include "engine/app.h"
#include "engine/registry.h"

namespace promo {

STYLEDUEL_COMPONENT(IconAd) {
    t.Field("adIcon", &IconAd::adIcon);
    t.Field("iconImage", &IconAd::iconImage);
    t.Field("iconBtn", &IconAd::iconBtn);
    t.Field("iconIndex", &IconAd::iconIndex);
    t.Method("HandleIcon", &IconAd::HandleIcon);
    t.Method("ManageIconAd", &IconAd::ManageIconAd);
    t.Method("OpenLink", &IconAd::OpenLink);
}

STYLEDUEL_COMPONENT(GameLinks) {
    t.Field("gameLink", &GameLinks::gameLink);
    t.Method("OpenLink", &GameLinks::OpenLink);
}

void IconAd::OnEnabled() {
    HandleIcon(false);
    if (iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < core::GamesInfo::Instance().gamesData.size()) ManageIconAd();
}

// Checks the index again because this method is also registered by name and can run without
// OnEnabled's check.
void IconAd::ManageIconAd() {
    const auto& games = core::GamesInfo::Instance().gamesData;
    if (iconIndex < 0 || static_cast<std::size_t>(iconIndex) >= games.size()) return HandleIcon(false);
    const core::GamesData& game = games[static_cast<std::size_t>(iconIndex)];
    if (game.appLink.empty() || game.appIcon.empty()) return HandleIcon(false);
    appLink = game.appLink;
    // The picture is set before HandleIcon turns the image on, so an earlier sprite is not shown
    // for this game.
    if (iconImage) iconImage->sprite = game.appIcon;
    HandleIcon(true);
}

void IconAd::HandleIcon(bool ready) {
    if (iconBtn) iconBtn->SetInteractable(ready);
    if (iconImage) iconImage->SetEnabled(ready);
    if (adIcon) adIcon->SetShown(ready);
}

void IconAd::OpenLink() {
    if (!appLink.empty()) engine::App::OpenURL(appLink);
}

void GameLinks::OpenLink() {
    if (!gameLink.empty()) engine::App::OpenURL(gameLink);
}

}  // namespace promo

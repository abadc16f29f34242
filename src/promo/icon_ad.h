// One promoted game of the remote feed as a tappable icon: entry `iconIndex` of GamesInfo's list. Decided
// each time the component is enabled: hidden, then shown when that entry has both a store link and an
// icon that has arrived (an icon arriving later shows on the next enabling). A tap opens the link.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace promo {

class IconAd : public engine::Component {
public:
    engine::Handle<engine::SceneObject> adIcon;  // the icon's container, shown only when the icon is ready
    engine::Handle<ui::Image> iconImage;         // receives the game's icon
    engine::Handle<ui::Button> iconBtn;          // tappable only when the icon is ready
    std::int32_t iconIndex = 0;

    void OnEnabled() override;
    void HandleIcon(bool ready);
    void ManageIconAd();
    void OpenLink();

private:
    std::string appLink;
};

// A button target that opens one fixed link (this game's store page, the maker's page of games).
class GameLinks : public engine::Component {
public:
    std::string gameLink;
    void OpenLink();
};

}  // namespace promo

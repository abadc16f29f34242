// Downloads the promotion feed on its first frame, applies it to the shared record GamesInfo, and fetches
// the icons of the first `maxLoads` promoted games, all at once. Sits in the splash scene, so the feed's
// quit switch can be read when the splash bar is full; it survives scene loads so icons still arriving
// after the splash land in the record (one manager per run: a later scene's copy leaves at once).
// Failures are logged and leave the record as it was: no games, the scene's ad identifiers, no quit.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/net/web_request.h"
#include "engine/routine.h"

namespace promo {

class CrossPromotionManager : public engine::Component {
public:
    std::int32_t maxLoads = 2;  // how many icons are fetched
    std::string iconName;       // the name of the last icon requested
    std::string serverPath;     // the address of the last icon requested
    // Where the feed ("Links/LinksForVelmora.json") and the icon folder ("Icons/") live, unless the
    // command line or STYLEDUEL_PROMO_SERVER names another server for both.
    std::string feedServer = "https://promo.styleduel.invalid/";
    std::string iconServer = "https://promo.styleduel.invalid/";
    float requestTimeout = 20;  // seconds for a whole download

    void OnCreate() override;
    void Start() override;

    engine::Routine GetText();
    engine::Routine GetTexture(std::int32_t index);

private:
    net::Limits RequestLimits(std::size_t maxBody) const;
    static engine::Handle<CrossPromotionManager> running;
};

}  // namespace promo

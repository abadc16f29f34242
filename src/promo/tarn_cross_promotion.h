// The offline promotion panel: reads the maker's games from a developer file packed with the game
// ("CrossPromotion/Developers/<Developer>.xml", icons at "CrossPromotion/Icons/<Developer>/<bundleid>.png")
// and shows them one after another in a banner or a frame, every RepeatRate seconds from one second after
// its first frame; a tap opens the store page of the game shown last. The list is read once per run by
// the first panel that starts and shared by every later one, whatever developer it names. A file that
// cannot be read, or holds no game, leaves the panel hidden with one log line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace promo {

struct Games {
    Games(std::string name, engine::Sprite icon, std::string bundleId, std::string appId)
        : Name(std::move(name)), Icon(std::move(icon)), BundleID(std::move(bundleId)), AppID(std::move(appId)) {}
    std::string Name;
    engine::Sprite Icon;  // empty when the game's icon is not packed
    std::string BundleID;
    std::string AppID;
};

enum class Promo : std::int32_t { Banner, Frame };
constexpr std::array<std::string_view, 2> EnumNames(Promo) { return {"Banner", "Frame"}; }

// The maker's five developer brands; each name is its file and folder name.
enum class Developers : std::int32_t { Velmora, VelmoraKids, PetalPlay, GlamForge, TinyAtelier };
constexpr std::array<std::string_view, 5> EnumNames(Developers) {
    return {"Velmora", "VelmoraKids", "PetalPlay", "GlamForge", "TinyAtelier"};
}

class Tarn_CrossPromotion : public engine::Component {
public:
    bool EnabePromotion = false;
    Developers Developr = Developers::Velmora;
    Promo PromoType = Promo::Banner;
    float RepeatRate = 5;
    engine::Handle<engine::SceneObject> PromotionPanel;
    engine::Handle<engine::SceneObject> BannerPanel;
    engine::Handle<engine::SceneObject> FramePanel;
    engine::Handle<ui::Image> Icon_banner;
    engine::Handle<ui::Image> Icon_frame;
    engine::Handle<ui::Text> Name_banner;
    // What precedes a bundle id in a store page's address.
    std::string storePagePrefix = "https://play.google.com/store/apps/details?id=";

    static inline bool Initialized = false;
    static inline std::vector<Games> PromoGames;

    void Start() override;
    void GetGames();
    void RepeatPromo();
    void OpenPromoGame();

    const std::string& PromoLink() const { return promoLink; }
    const std::string& PromoName() const { return promoName; }

private:
    engine::Routine Rotate();
    static void ShowIcon(ui::Image* image, const engine::Sprite& icon);

    std::string DeveloperFile;
    std::string promoLink;
    std::string promoName;
    std::int32_t index = 0;
    bool toldEmpty = false;
};

}  // namespace promo

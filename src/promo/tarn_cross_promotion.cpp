#include "promo/tarn_cross_promotion.h"

#include "engine/app.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "promo/developer_file.h"

namespace promo {

STYLEDUEL_COMPONENT(Tarn_CrossPromotion) {
    t.Field("EnabePromotion", &Tarn_CrossPromotion::EnabePromotion);
    t.Field("Developr", &Tarn_CrossPromotion::Developr);
    t.Field("PromoType", &Tarn_CrossPromotion::PromoType);
    t.Field("RepeatRate", &Tarn_CrossPromotion::RepeatRate);
    t.Field("PromotionPanel", &Tarn_CrossPromotion::PromotionPanel);
    t.Field("BannerPanel", &Tarn_CrossPromotion::BannerPanel);
    t.Field("FramePanel", &Tarn_CrossPromotion::FramePanel);
    t.Field("Icon_banner", &Tarn_CrossPromotion::Icon_banner);
    t.Field("Icon_frame", &Tarn_CrossPromotion::Icon_frame);
    t.Field("Name_banner", &Tarn_CrossPromotion::Name_banner);
    t.Field("storePagePrefix", &Tarn_CrossPromotion::storePagePrefix);
    t.Method("GetGames", &Tarn_CrossPromotion::GetGames);
    t.Method("RepeatPromo", &Tarn_CrossPromotion::RepeatPromo);
    t.Method("OpenPromoGame", &Tarn_CrossPromotion::OpenPromoGame);
}

namespace {
constexpr float kFirstTurn = 1;
constexpr float kDefaultRepeatRate = 5;

std::string DeveloperName(Developers developer) {
    const auto names = EnumNames(developer);
    const auto i = static_cast<std::size_t>(developer);
    return i < names.size() ? std::string(names[i]) : std::to_string(static_cast<int>(developer));
}
}  // namespace

void Tarn_CrossPromotion::Start() {
    if (!Initialized) GetGames();
    if (!EnabePromotion || PromoGames.empty()) {
        // An empty list was already reported by the read that found it.
        if (PromotionPanel) PromotionPanel->SetShown(false);
        return;
    }
    StartRoutine(Rotate());
    // Until the first turn there is no game to picture: no blank box where its icon will be.
    ShowIcon(Icon_banner.get(), {});
    ShowIcon(Icon_frame.get(), {});
    if (PromotionPanel) PromotionPanel->SetShown(true);
    if (FramePanel) FramePanel->SetShown(PromoType == Promo::Frame);
    if (BannerPanel) BannerPanel->SetShown(PromoType == Promo::Banner);
}

// Turns fall due at fixed game times (one second after the first frame, then every RepeatRate seconds),
// so the frames' overshoot never adds up; after a long stall the missed turns are skipped, not replayed.
engine::Routine Tarn_CrossPromotion::Rotate() {
    double due = engine::Time::time() + kFirstTurn;
    while (true) {
        co_await engine::WaitUntil([&due] { return engine::Time::time() >= due; });
        RepeatPromo();
        // A period of zero or less would turn every frame; the panel keeps its usual pace instead.
        const double period = RepeatRate > 0 ? RepeatRate : kDefaultRepeatRate;
        due += period;
        while (due <= engine::Time::time()) due += period;
    }
}

void Tarn_CrossPromotion::GetGames() {
    const std::string developer = DeveloperName(Developr);
    const std::string path = "CrossPromotion/Developers/" + developer + ".xml";
    std::string unread;
    const auto text = engine::Resources::ReadText(path, promo::kDeveloperFileMaxBytes, &unread);
    DeveloperFile = text.value_or("");
    promo::DeveloperFile file = text ? promo::ReadDeveloperFile(DeveloperFile) : promo::DeveloperFile{{}, unread};
    if (!file.problem.empty()) engine::Log("Developer file " + path + ": " + file.problem);
    if (file.games.empty()) return;  // read again by the next panel that starts
    PromoGames.clear();
    for (promo::DeveloperGame& game : file.games) {
        const std::string iconPath = "CrossPromotion/Icons/" + developer + "/" + game.bundleId + ".png";
        engine::Sprite icon;
        if (engine::Resources::Resolve(iconPath)) icon.path = iconPath;
        PromoGames.emplace_back(std::move(game.name), std::move(icon), std::move(game.bundleId), std::move(game.appId));
    }
    Initialized = true;
}

void Tarn_CrossPromotion::ShowIcon(ui::Image* image, const engine::Sprite& icon) {
    if (!image) return;
    image->sprite = icon;
    image->SetEnabled(!icon.empty());  // a game without a packed icon shows no picture
}

void Tarn_CrossPromotion::RepeatPromo() {
    if (PromoGames.empty()) {
        if (PromotionPanel) PromotionPanel->SetShown(false);
        if (!toldEmpty) engine::Log("Promotion panel has no games to show; it stays hidden");
        toldEmpty = true;
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= PromoGames.size()) index = 0;
    const Games& g = PromoGames[static_cast<std::size_t>(index)];
    if (PromoType == Promo::Frame) {
        ShowIcon(Icon_frame.get(), g.Icon);
        promoName = g.Name;
    } else if (PromoType == Promo::Banner) {
        ShowIcon(Icon_banner.get(), g.Icon);
        promoName = g.Name;
        if (Name_banner) Name_banner->SetText(promoName);
    }
    promoLink = storePagePrefix + g.BundleID;
    index = static_cast<std::size_t>(index) + 1 >= PromoGames.size() ? 0 : index + 1;
}

void Tarn_CrossPromotion::OpenPromoGame() {
    if (!promoLink.empty()) engine::App::OpenURL(promoLink);
}

}  // namespace promo

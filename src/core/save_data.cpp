/*
 * Builds the save record and hands out the one shared instance that the unlocking and payment code
 * changes in place.
 */
#include "core/save_data.h"

namespace core {

SaveData& SaveData::Instance() {
    static SaveData held;
    return held;
}

// Each part starts as an empty object, not a null pointer, so the save codec can follow the
// pointers of a new record.
SaveData::SaveData()
    : Players(std::make_shared<std::vector<PlayerProps>>()),
      commonItems(std::make_shared<CommonItems>()),
      fashionStyleItems(std::make_shared<FashionStyleItems>()),
      indianStyleItems(std::make_shared<IndianStyleItems>()),
      redCarpetStyleItems(std::make_shared<RedCarpetStyleItems>()) {}

// Delegating first gives the fields without a parameter their defaults; the passed pointers then
// replace the empty parts, null ones included.
SaveData::SaveData(bool ads, std::int32_t coins, std::shared_ptr<std::vector<PlayerProps>> _players,
                   std::shared_ptr<CommonItems> _commonItems, std::shared_ptr<FashionStyleItems> _fashionStyleItems,
                   std::shared_ptr<IndianStyleItems> _indianStyleItems,
                   std::shared_ptr<RedCarpetStyleItems> _redCarpetStyleItems, bool _purchasedEverything)
    : SaveData() {
    Coins = coins;
    Players = std::move(_players);
    commonItems = std::move(_commonItems);
    fashionStyleItems = std::move(_fashionStyleItems);
    indianStyleItems = std::move(_indianStyleItems);
    redCarpetStyleItems = std::move(_redCarpetStyleItems);
    RemoveAds = ads;
    purchasedEverything = _purchasedEverything;
}

}  // namespace core

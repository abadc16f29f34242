// The player's progress: coins, the ad-free flag, level counters and the lock flag of every mode, character
// and dress-up item. One record is held for the whole process (SaveData::Instance()); screens change it in
// place and ask the save file store to write it. In every save list entry i is the lock flag of entry i of
// one on-screen list, and true means locked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

struct PlayerProps {
    PlayerProps() = default;
    explicit PlayerProps(bool locked) : isLocked(locked) {}
    bool isLocked = true;
    friend bool operator==(const PlayerProps&, const PlayerProps&) = default;
};

// Accessory lists shared by the three style modes.
struct CommonItems {
    std::vector<bool> crownUnlocked;
    std::vector<bool> eyeShadesUnlocked;
    std::vector<bool> glassesUnlocked;
    std::vector<bool> purseUnlocked;
    std::vector<bool> shoesUnlocked;
    std::vector<bool> petsUnlocked;
    friend bool operator==(const CommonItems&, const CommonItems&) = default;
};

struct FashionStyleItems {
    std::vector<bool> hairsUnlocked;
    std::vector<bool> earringsUnlocked;
    std::vector<bool> necklessUnlocked;
    std::vector<bool> longDressUnlocked;
    std::vector<bool> shortDressUnlocked;
    std::vector<bool> longJeansUnlocked;
    std::vector<bool> shortJeansUnlocked;
    friend bool operator==(const FashionStyleItems&, const FashionStyleItems&) = default;
};

struct IndianStyleItems {
    std::vector<bool> hairsUnlocked;
    std::vector<bool> earringsUnlocked;
    std::vector<bool> necklessUnlocked;
    std::vector<bool> longDressUnlocked;
    friend bool operator==(const IndianStyleItems&, const IndianStyleItems&) = default;
};

struct RedCarpetStyleItems {
    std::vector<bool> hairsUnlocked;
    std::vector<bool> earringsUnlocked;
    std::vector<bool> necklessUnlocked;
    std::vector<bool> longDressUnlocked;
    std::vector<bool> shortDressUnlocked;
    std::vector<bool> longJeansUnlocked;
    std::vector<bool> shortJeansUnlocked;
    friend bool operator==(const RedCarpetStyleItems&, const RedCarpetStyleItems&) = default;
};

// The lists and sub-records are held by shared pointers because two records may share them: the save
// store's hash copy refers to the held record's lists without copying them. A record is never copied
// (a silent copy would either alias or split the lists); it can be moved.
class SaveData {
public:
    // The held record, created with the defaults on first use.
    static SaveData& Instance();

    SaveData();
    // Defaults, then these eight fields from the arguments; the list and the sub-records are shared.
    SaveData(bool ads, std::int32_t coins, std::shared_ptr<std::vector<PlayerProps>> _players,
             std::shared_ptr<CommonItems> _commonItems, std::shared_ptr<FashionStyleItems> _fashionStyleItems,
             std::shared_ptr<IndianStyleItems> _indianStyleItems,
             std::shared_ptr<RedCarpetStyleItems> _redCarpetStyleItems, bool _purchasedEverything);
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;
    SaveData(SaveData&&) = default;
    SaveData& operator=(SaveData&&) = default;

    // Field order is the member order of the save file.
    bool RemoveAds = false;
    std::int32_t LevelsUnlocked = 1;
    std::int32_t EventsUnlocked = 0;
    std::int32_t SelectedAvatar = 0;
    std::string ProfileName;
    bool ProfileCreated = false;
    bool purchasedEverything = false;
    bool isSound = true;
    bool isMusic = true;
    bool isVibration = true;
    bool isRightControls = true;
    std::int32_t Coins = 2000;
    std::shared_ptr<std::vector<PlayerProps>> Players;
    std::shared_ptr<CommonItems> commonItems;
    std::shared_ptr<FashionStyleItems> fashionStyleItems;
    std::shared_ptr<IndianStyleItems> indianStyleItems;
    std::shared_ptr<RedCarpetStyleItems> redCarpetStyleItems;
    std::vector<std::int32_t> LevelStars;  // our game: best stars (0-3) per level, by gameplay level index
    // The store transactions whose unlock this record holds, so a purchase delivered again after a kill is
    // never granted twice. Written only when not empty, so a record without purchases reads as before.
    std::vector<std::string> grantedPurchases;
    std::string hashOfSaveData;
};

}  // namespace core

// A process killed at a random moment while it saves over and over: every time, the file that is left
// loads as one whole record the process wrote, never a mix of two and never a damaged file.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/save_codec.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/log.h"
#include "support/temp_data_folder.h"

namespace {

// Record number k, large enough (a few hundred kilobytes at most) that kills often land inside a write.
core::SaveData Record(int k) {
    core::SaveData r;
    r.Coins = k;
    r.LevelsUnlocked = k % 13;
    r.Players->assign(static_cast<std::size_t>(k % 97), core::PlayerProps(k % 2 == 0));
    r.commonItems->crownUnlocked.assign(static_cast<std::size_t>(k * 31 % 4001), k % 3 == 0);
    r.fashionStyleItems->hairsUnlocked.assign(static_cast<std::size_t>(k * 17 % 3001), true);
    return r;
}

std::string ContentWithoutHash(const core::SaveData& r) {
    core::SaveData copy(r.RemoveAds, r.Coins, r.Players, r.commonItems, r.fashionStyleItems, r.indianStyleItems,
                  r.redCarpetStyleItems, r.purchasedEverything);
    copy.LevelsUnlocked = r.LevelsUnlocked;
    return core::WriteSaveText(copy);
}

// Saves record k, k + 1, ... until killed, telling `done` after each save.
[[noreturn]] void SaveForeverFrom(int k, int done) {
    for (;; ++k) {
        core::SaveData::Instance() = Record(k);
        core::Tarn_SaveLoad::SaveProgress();
        const char saved = 's';
        (void)!write(done, &saved, 1);  // a full pipe blocks the child: it is killed soon anyway
    }
}

TEST(SaveCrash, AKilledSaverAlwaysLeavesTheOldOrTheNewRecord) {
    TempDataFolder folder;
    core::SaveData::Instance() = Record(0);
    core::Tarn_SaveLoad::SaveProgress();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int last = 0;
    int advanced = 0;
    for (int iteration = 0; iteration < 250; ++iteration) {
        int saves[2];
        ASSERT_EQ(pipe(saves), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saves[0]);
            SaveForeverFrom(last + 1, saves[1]);
        }
        close(saves[1]);
        // The kill lands at a random moment once the child is saving: on a busy machine a child can take
        // longer than any fixed delay to make its first save.
        pollfd first{saves[0], POLLIN, 0};
        ASSERT_EQ(poll(&first, 1, 60'000), 1) << "the child never finished a save";
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(saves[0]);

        engine::ClearLog();
        core::SaveData::Instance() = core::SaveData();
        core::Tarn_SaveLoad::LoadProgress();
        ASSERT_TRUE(LogHasLineStartingWith("Game Load Successful")) << "iteration " << iteration;
        const core::SaveData& loaded = core::SaveData::Instance();
        ASSERT_GE(loaded.Coins, last) << "iteration " << iteration;
        ASSERT_EQ(ContentWithoutHash(loaded), ContentWithoutHash(Record(loaded.Coins))) << "iteration " << iteration;
        if (loaded.Coins > last) ++advanced;
        last = loaded.Coins;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedGame.damaged-1.json"));
    EXPECT_GT(advanced, 0) << "the children never finished a save, so nothing was tested";
    // What the killed savers left beside the file goes with the next save.
    core::Tarn_SaveLoad::SaveProgress();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("SavedGame.json.tmp"), std::string::npos) << entry.path();
}

}  // namespace

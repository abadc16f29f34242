// A game killed at a random moment after the player pressed Buy, then started again: every time, a payment
// the store recorded ends with its unlock in the save, granted exactly once, and the transaction finished;
// a kill before the payment was recorded leaves nothing paid and nothing unlocked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "core/helper.h"
#include "core/save_codec.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "flow/game_manager.h"
#include "flow/paid_unlock.h"
#include "engine/engine.h"
#include "engine/world.h"
#include "standins/store/account.h"
#include "standins/store/product.h"
#include "standins/store/store.h"
#include "support/temp_data_folder.h"

namespace {

constexpr char kProduct[] = "com.test.unlock_everything";

// One start of the game: a screen that sells the product, whose unlock saves three times over (as the
// unlock-everything operations do). Returns how often the unlock ran, after `frames` frames, unless the
// Buy is pressed first, in which case it reports on `ready` just before and never returns.
int RunGame(int frames, int ready = -1) {
    engine::Engine::Reset();
    store::Store::Shutdown();
    core::SaveData::Instance() = core::SaveData();
    flow::GameManager::Instance() = flow::GameManager();
    int grants = 0;
    engine::SceneObject* screen = engine::World::Get().CreateObject("Screen");
    auto* offer = screen->AddComponent<flow::PaidUnlock>();
    offer->productId = kProduct;
    offer->title = "Unlock everything";
    offer->priceText = "$4.99";
    offer->onPurchased.AddListener([&grants] {
        ++grants;
        core::SaveData::Instance().purchasedEverything = true;
        core::Helper::UnlockAllPlayers();
        core::Helper::RemoveAds();
    });
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(1.0f / 60);
    if (ready >= 0) {
        offer->Buy();
        engine::Engine::Frame(1.0f / 60);
        const char byte = 1;
        if (write(ready, &byte, 1) != 1) _exit(3);
        store::PurchaseSheet::Buy();
        for (;;) engine::Engine::Frame(1.0f / 60);
    }
    for (int i = 0; i < frames; ++i) engine::Engine::Frame(1.0f / 60);
    return grants;
}

struct Files {
    bool paid = false, finished = false;
    std::string transaction;
    int marks = 0;  // how often the save names the transaction as granted
    bool unlocked = false;
};

Files Read(const std::filesystem::path& accountFile) {
    Files f;
    if (std::filesystem::exists(accountFile)) {
        std::string problem;
        auto account = store::Account::FromText(ReadFile(accountFile), problem);
        EXPECT_TRUE(account) << problem;
        for (const auto& t : account ? account->Transactions() : std::vector<store::Transaction>{}) {
            f.paid = t.state == store::PaymentState::Purchased;
            f.finished = t.finished;
            f.transaction = t.id;
        }
    }
    core::SaveData record;
    std::string problem;
    if (std::filesystem::exists(core::Tarn_SaveLoad::FilePath())) {
        EXPECT_TRUE(core::ReadSaveText(ReadFile(core::Tarn_SaveLoad::FilePath()), record, problem)) << problem;
    }
    f.marks = static_cast<int>(std::count(record.grantedPurchases.begin(), record.grantedPurchases.end(), f.transaction));
    f.unlocked = record.purchasedEverything && record.RemoveAds;
    return f;
}

int GrantsOnRestart() {
    const pid_t child = fork();
    if (child == 0) _exit(RunGame(10));
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts the game up to its Buy and gives the child's id once the press is about to happen.
pid_t StartBuying() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        RunGame(0, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    char byte = 0;
    const bool ready = read(pipeEnds[0], &byte, 1) == 1;
    close(pipeEnds[0]);
    return ready ? child : -1;
}

void Kill(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

// How long a purchase takes from the press to its finished transaction on this machine (the disk's
// flushes are most of it), so the kills spread over the whole of it.
std::chrono::microseconds TimeOfAPurchase(const std::filesystem::path& accountFile) {
    const pid_t child = StartBuying();
    const auto start = std::chrono::steady_clock::now();
    while (!Read(accountFile).finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        usleep(200);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    Kill(child);
    return took;
}

TEST(PurchaseKill, AKillAnyMomentAfterBuyNeverLosesTheUnlockNorGrantsItTwice) {
    std::chrono::microseconds span{};
    {
        TempDataFolder folder;
        store::Store::SetAccountFile(folder / "StoreAccount.json");
        span = TimeOfAPurchase(folder / "StoreAccount.json");
        ASSERT_TRUE(Read(folder / "StoreAccount.json").finished) << "an undisturbed purchase finishes";
    }
    std::mt19937 random(2026);
    std::uniform_int_distribution<long> delayMicros(0, span.count() * 13 / 10);
    int beforePayment = 0, paidNotGranted = 0, grantedNotFinished = 0, finished = 0;
    for (int iteration = 0; iteration < 300; ++iteration) {
        TempDataFolder folder;
        store::Store::SetAccountFile(folder / "StoreAccount.json");
        const pid_t child = StartBuying();
        ASSERT_GT(child, 0) << "iteration " << iteration;
        usleep(static_cast<useconds_t>(delayMicros(random)));
        Kill(child);

        const Files killed = Read(folder / "StoreAccount.json");
        if (!killed.paid) ++beforePayment;
        else if (killed.marks == 0) ++paidNotGranted;
        else if (!killed.finished) ++grantedNotFinished;
        else ++finished;
        ASSERT_LE(killed.marks, 1) << "iteration " << iteration;
        ASSERT_TRUE(killed.marks == 0 || killed.unlocked) << "the mark and the unlock are one write; iteration " << iteration;

        const int grants = GrantsOnRestart();
        const Files after = Read(folder / "StoreAccount.json");
        ASSERT_EQ(after.paid, killed.paid) << "iteration " << iteration;
        ASSERT_EQ(grants, killed.paid && killed.marks == 0 ? 1 : 0) << "iteration " << iteration;
        ASSERT_EQ(after.unlocked, killed.paid) << "iteration " << iteration;
        if (!killed.paid) continue;
        ASSERT_EQ(after.marks, 1) << "iteration " << iteration;
        ASSERT_TRUE(after.finished) << "iteration " << iteration;
    }
    std::cout << "kills: " << beforePayment << " before the payment was recorded, " << paidNotGranted
              << " paid and not granted, " << grantedNotFinished << " granted and not finished, " << finished
              << " finished\n";
    EXPECT_GT(paidNotGranted, 0) << "no kill landed between the payment and its unlock";
    EXPECT_GT(grantedNotFinished + finished, 0) << "no kill landed after the unlock";
    store::Store::Shutdown();
    store::Store::SetAccountFile({});
    engine::Engine::Reset();
}

}  // namespace

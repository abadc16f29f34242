// Replays the fuzz corpora of the scene loader, the preference store, the driver's command lines, the
// sound-length reader, the kept-colours reader and the store account reader in the normal test run.
#include <gtest/gtest.h>

#include "engine/resources.h"
#include "fuzz/colours_text_check.h"
#include "fuzz/driver_line_check.h"
#include "fuzz/preferences_check.h"
#include "fuzz/scene_loader_check.h"
#include "fuzz/sound_length_check.h"
#include "fuzz/store_account_check.h"
#include "support/engine_fixture.h"
#include "support/fuzz_corpus.h"

namespace {

class FuzzCorpus : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        roots_ = engine::Resources::Roots();
    }
    void TearDown() override {
        engine::Resources::SetRoots(roots_);
        EngineTest::TearDown();
    }
    std::vector<std::filesystem::path> roots_;
};

TEST_F(FuzzCorpus, EverySceneInputIsHandled) { ReplayFuzzCorpus("scene_loader", CheckSceneInput); }
TEST_F(FuzzCorpus, EveryPreferencesInputIsHandled) { ReplayFuzzCorpus("preferences", CheckPreferencesInput); }
TEST_F(FuzzCorpus, EverySoundInputIsHandled) { ReplayFuzzCorpus("sound_length", CheckSoundLengthInput); }
TEST_F(FuzzCorpus, EveryDriverInputIsHandled) { ReplayFuzzCorpus("driver_line", CheckDriverInput); }
TEST_F(FuzzCorpus, EveryColoursInputIsHandled) { ReplayFuzzCorpus("colours_text", CheckColoursInput); }
TEST_F(FuzzCorpus, EveryStoreAccountInputIsHandled) { ReplayFuzzCorpus("store_account", CheckStoreAccountInput); }

}  // namespace

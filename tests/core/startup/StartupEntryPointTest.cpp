/*
 * Checks two parts of start-up by their visible effects: how the loading bar grows while managers
 * initialise, and when the AB cache is cleaned. The bar test builds its own small hierarchy and
 * steps frames by hand, so that each expected width can be worked out. The cache test carries
 * state from one run to the next through PlayerPrefs, which is why its fixture moves the
 * persistent data path to a temporary directory before the component runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/CacheCleaner.h"
#include "core/startup/EntryPoint.h"
#include "core/startup/StartManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/StartupTestKit.h"
#include "tests/engine/platform/TempDir.h"

using namespace startup_test;

namespace {

class EntryPointBarTest : public StartupFixture {};

TEST_F(EntryPointBarTest, FillEasesAFifthOfTheWayTowardTheShareEachFrame) {
    // Four of ten managers get Initialized, all in the same frame; the other six never do.
    ManagerDirector* director = MakeDirector();
    // The start manager and the three quick ones make four of ten, so the bar's target settles at
    // 0.4 of its full width.
    ManagerInitGroup group{"All", {Make<StartManager>("StartManager")}};
    const std::vector<ScriptedManager*> quick = {Make<TestMgr<1>>("A"), Make<TestMgr<2>>("B"), Make<TestMgr<3>>("C")};
    const std::vector<ScriptedManager*> stuck = {Make<TestMgr<4>>("D"), Make<TestMgr<5>>("E"), Make<TestMgr<6>>("F"),
                                                 Make<TestMgr<7>>("G"), Make<TestMgr<8>>("H"), Make<TestMgr<9>>("I")};
    for (ScriptedManager* m : quick) {
        m->InitFrames = 1;  // as long as the start manager takes
        group.Managers.emplace_back(m);
    }
    for (ScriptedManager* m : stuck) {
        m->InitFrames = -1;
        group.Managers.emplace_back(m);
    }
    director->InitializationSequence.Groups = {group};

    engine::GameObject* root = engine::GameObject::Create("EntryPoint");
    // The object stays inactive until Loading and LoadingFill are assigned, so that activation
    // finds both in place.
    root->SetActive(false);
    auto* entry = root->AddComponent<EntryPoint>();
    entry->Loading = engine::GameObject::Create("Loading", root->transform());
    entry->LoadingFill = engine::RectTransform::Create("Fill", entry->Loading->transform());
    root->SetActive(true);
    entry->SplashComplete(nullptr);
    ASSERT_TRUE(entry->Loading->activeSelf());
    EXPECT_FLOAT_EQ(entry->LoadingFillSize().x, 0.0f);
    EXPECT_FLOAT_EQ(entry->LoadingFillSize().y, 60.0f);

    // Starts at a value no bar width matches: ending at 0 proves that an empty bar was seen first,
    // so the 128 below comes from a single step.
    float before = -1.0f;
    ASSERT_TRUE(StepUntil([&] {
        if (entry->LoadingFillSize().x > 0.0f) return true;
        before = entry->LoadingFillSize().x;
        return false;
    }));
    EXPECT_FLOAT_EQ(director->InitializationPercentComplete(), 0.4f);
    EXPECT_FLOAT_EQ(before, 0.0f);
    // With a full width of 1600 the target is 0.4 * 1600 = 640. A fifth of that gap is 128; the
    // next frame adds (640 - 128) / 5 = 102.4 and reaches 230.4.
    EXPECT_FLOAT_EQ(entry->LoadingFillSize().x, 128.0f);
    eng->Step();
    EXPECT_FLOAT_EQ(entry->LoadingFill->sizeDelta().x, 230.4f);
    EXPECT_FLOAT_EQ(entry->LoadingFill->sizeDelta().y, 60.0f);
}

class CacheCleanerTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        engine::Application::SetPersistentDataPath(dir.Path());
    }
    // Creating the component performs the whole check, so the test reads the log without stepping
    // a frame.
    void Run() { Make<CacheCleaner>("CacheCleaner"); }

    platform_test::TempDir dir;
};

TEST_F(CacheCleanerTest, ClearsOnlyWhenTheEngineVersionIsNewOrChanged) {
    const std::string version = engine::Application::Version();
    Run();
    EXPECT_EQ(log.Count("Cleaned AB Cache. No key found."), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(CacheCleaner::Last_Engine_Version), version);

    log.Clear();
    engine::PlayerPrefs::Reset();  // a second run reads the stored file
    Run();
    EXPECT_FALSE(log.Contains("Cleaned AB Cache"));

    engine::PlayerPrefs::SetString(CacheCleaner::Last_Engine_Version, "1999.1.0");
    Run();
    EXPECT_TRUE(log.Contains("Cleaned AB Cache. Last version: 1999.1.0"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(CacheCleaner::Last_Engine_Version), version);
}

}  // namespace

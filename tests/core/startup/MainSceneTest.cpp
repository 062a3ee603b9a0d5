/*
 * Loads the main scene by its name in a bare test engine and checks that the input manager it
 * contains is switched on and has usable settings.
 */
#include <gtest/gtest.h>

#include "core/input/InputManager.h"
#include "core/startup/MainScene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/core/StartupTestKit.h"
#include "tests/engine/platform/TempDir.h"

namespace {

class InputMainSceneTest : public startup_test::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The data path points to a temporary folder before the scene is registered and loaded, so
        // anything kept there stays out of the real one.
        engine::Application::SetPersistentDataPath(dir.Path());
        RegisterMainScene();
    }
    platform_test::TempDir dir;
};

TEST_F(InputMainSceneTest, MainSceneSwitchesInputOnWithItsThresholds) {
    engine::SceneManager::LoadScene("Main");
    eng->Step();
    auto* main = engine::Object::FindObjectOfType<InputManager>(true);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Active);
    EXPECT_TRUE(main->UpdateWhenStationary);
    // The exact thresholds are left open to tuning; the test asks only that none was left at zero
    // or below.
    for (float setting : {main->TapTimeDelta, main->TapDistanceTolerance, main->DoubleTapTimeDelta,
                          main->DragDeltaThreshold, main->SwipeTimeDelta, main->SwipeDistDelta,
                          main->PinchDeltaThreshold, main->RotationDeltaThreshold})
        EXPECT_GT(setting, 0.0f);
    EXPECT_FALSE(main->MultiActive());
}

}  // namespace

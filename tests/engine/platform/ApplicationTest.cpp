/*
 * Exercises the process-wide state behind Application: paths and settings, the quit request,
 * logged platform calls, and listeners for pause, focus and quit. Listeners are registered for an
 * id, are called when their event is raised, and are removed by that id. The tests fix what
 * happens at the edges of that cycle: unchanged values, removal in the middle of a delivery, and
 * ids that outlive a reset.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::Application;

class ApplicationTest : public ::testing::Test {
protected:
    // The state is static and shared by every test in the process, so it is cleared before a test
    // as well as after it.
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, StartsWithItsDefaultsAndResetRestoresThem) {
    platform_test::TempDir dir;
    // Each value is first moved off its default; otherwise the checks after the reset would pass
    // even if it did nothing.
    Application::SetPersistentDataPath(dir / "new/data");
    EXPECT_TRUE(engine::Files::DirectoryExists(dir / "new/data"));  // created when chosen
    Application::SetStreamingAssetsPath(dir.Path());
    Application::SetTargetFrameRate(60);
    Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Application::Quit(3);
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetEditor(true);

    Application::Reset();
    EXPECT_EQ(Application::PersistentDataPath(), PETAPP_DEFAULT_DATA_DIR);
    EXPECT_EQ(Application::StreamingAssetsPath(), PETAPP_ASSETS_DIR);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Application::InternetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_EQ(Application::Version(), "2026.1.0");
    EXPECT_EQ(Application::Platform(), "LinuxPlayer");
    EXPECT_EQ(Application::PlatformCode(), 11);
    EXPECT_FALSE(Application::IsMobile());
    EXPECT_FALSE(Application::IsEditor());
}

TEST_F(ApplicationTest, TheFirstQuitRequestDecidesTheExitCode) {
    Application::Quit(2);
    // The later request with code 0 must not replace the 2.
    Application::Quit(0);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 2);
}

TEST_F(ApplicationTest, UrlsAndVibrationAreRecordedAndLogged) {
    engine::LogCapture log;
    Application::OpenURL("https://example.com/privacy");
    Application::Vibrate();
    // The whole list is compared, so an extra log line fails as surely as a missing one.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[Application] OpenURL: https://example.com/privacy",
                                                     "[Application] Vibrate"}));
    EXPECT_EQ(Application::OpenedURLs(), std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_EQ(Application::VibrateCount(), 1);
}

TEST_F(ApplicationTest, PauseListenersHearChangesInOrderUntilRemoved) {
    std::vector<std::string> heard;
    int first = Application::AddPauseListener([&](bool p) { heard.push_back(p ? "1:pause" : "1:resume"); });
    int second = Application::AddPauseListener([&](bool p) { heard.push_back(p ? "2:pause" : "2:resume"); });
    EXPECT_NE(first, second);

    Application::SetPaused(true);
    Application::SetPaused(true);  // no change, no call
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_TRUE(Application::RemovePauseListener(first));
    // An id works once; removing it again, or removing one that was never given, returns false and
    // changes nothing.
    EXPECT_FALSE(Application::RemovePauseListener(first));
    EXPECT_FALSE(Application::RemovePauseListener(9999));
    Application::SetPaused(false);
    // The first listener was removed before the resume, so only the second hears it.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:pause", "2:pause", "2:resume"}));
    EXPECT_TRUE(Application::RemovePauseListener(second));
}

TEST_F(ApplicationTest, ListenerChangesDuringADeliveryCountFromTheNextOne) {
    int lateCalls = 0, selfCalls = 0;
    int self = 0;
    // The lambda holds self by reference because the id is known only after this call returns; by
    // the time of the first delivery it is set.
    self = Application::AddFocusListener([&](bool) {
        ++selfCalls;
        Application::RemoveFocusListener(self);
        Application::AddFocusListener([&](bool) { ++lateCalls; });
    });
    // Focus starts as true, so this is a real change. The listener removes itself and adds another
    // during the delivery, and the new one must wait.
    Application::SetFocused(false);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 0);
    // Now only the listener added last time is called.
    Application::SetFocused(true);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(ApplicationTest, QuitListenersRunOnEveryRequestAndResetDropsAllListeners) {
    int quits = 0, pauses = 0;
    int id = Application::AddQuitListener([&] { ++quits; });
    Application::AddPauseListener([&](bool) { ++pauses; });
    // Raises the event on each call, with no check for a repeat; only Quit sets the flag tested
    // below.
    Application::RequestQuit();
    Application::RequestQuit();
    EXPECT_EQ(quits, 2);
    EXPECT_FALSE(Application::IsQuitRequested());  // the event alone does not ask to end

    Application::Reset();
    Application::RequestQuit();
    Application::SetPaused(true);
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(pauses, 0);

    // A stale id from before the reset cannot remove a newer listener.
    int fresh = 0;
    Application::AddQuitListener([&] { ++fresh; });
    // Ids are not handed out again after a reset, or this call would remove the new listener.
    EXPECT_FALSE(Application::RemoveQuitListener(id));
    Application::RequestQuit();
    EXPECT_EQ(fresh, 1);
}

}  // namespace

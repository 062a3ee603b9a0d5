// Play-time sessions and tracked activities: the first-run setting, the reporting thresholds,
// and the pause, focus and quit rules. Frames last exactly 0.25 s.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/content/SaveTestKit.h"

namespace {

using Strings = std::vector<std::string>;

// Starts each test with the session and mini-game managers initialised directly, without the
// director, so a session is already running when the test body begins.
class SessionManagerTest : public SaveTestKit {
protected:
    void SetUp() override {
        // The base builds the scene first; until then session_ and miniGames_ are null.
        SaveTestKit::SetUp();
        ASSERT_TRUE(Run(session_, session_->Initialize()));
        ASSERT_TRUE(Run(miniGames_, miniGames_->Initialize()));
    }

    // Runs frames so that exactly `seconds` have passed since the session (re)started.
    void PlaySession(float seconds) {
        // Time that the session has already run is taken off, such as frames stepped while SetUp
        // initialised the managers. With 0.25 s gone and 61 s wanted, 60.75 * 4 = 243 frames are
        // stepped. The added 0.5 rounds to the nearest frame.
        float toGo = seconds - session_->SessionTime();
        engine_->StepFrames(static_cast<int>(toGo * 4.0f + 0.5f));
        // A failed ASSERT returns only from this helper, so the calling test goes on.
        ASSERT_FLOAT_EQ(session_->SessionTime(), seconds);
    }

    static int CountEvents(const std::vector<nlohmann::json>& events, const std::string& name) {
        int n = 0;
        for (const auto& e : events) n += e["event"] == name;
        return n;
    }
};

TEST_F(SessionManagerTest, FirstRunIsStoredSoTheNextRunIsNot) {
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("First Session"));
    // The default of -1 tells a stored 0 from a missing setting.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("First Session", -1), 0);
    // The setting is already stored as 0, but the running session keeps the flag it was started
    // with.
    EXPECT_TRUE(session_->CurrentSession().IsFirstSession);
    EXPECT_EQ(session_->CurrentSession().SessionId.size(), 36u);

    MakeScene();  // the next run reads the stored settings again
    ASSERT_TRUE(Run(session_, session_->Initialize()));
    EXPECT_FALSE(session_->CurrentSession().IsFirstSession);
}

TEST_F(SessionManagerTest, OnlySessionsLongerThanAMinuteAreReported) {
    // These counts belong to a stretch that is too short to be reported. The event checked at the
    // end must not contain them.
    session_->IncreaseHabitatActivitiesCompleted();
    session_->IncreasePetActivitiesCompleted();
    session_->IncreasePetActivitiesCompleted();
    session_->IncreasePetUnlocks();
    // Exactly 60 s is still too short: the limit itself does not count as longer.
    PlaySession(60.0f);
    engine::Application::SetPaused(true);
    EXPECT_TRUE(ServiceEvents().empty());
    EXPECT_EQ(session_->SessionTime(), 0.0f);

    engine::Application::SetPaused(false);  // a new session: counters from 0
    EXPECT_EQ(session_->CurrentSession().PetActivitiesCompleted, 0);
    session_->IncreasePetUnlocks();
    // The id is read after the resume, because the new session has an id of its own.
    const std::string id = session_->CurrentSession().SessionId;
    PlaySession(61.0f);
    engine::Application::SetPaused(true);
    auto events = ServiceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "Session");
    // The session is not the first one, although this is the app's first run: only the session
    // begun at start-up has that flag. The activity counts are 0 and the unlocks 1, so only what
    // happened after the resume is included.
    EXPECT_EQ(ParamsOf(events[0]),
              (Strings{"Session_ID=string:" + id, "Is_First_Session=string:False", "Session_Length=double:61.0",
                       "Habitat_Activities_Completed=int64:0", "Pet_Activities_Completed=int64:0",
                       "Pet_Unlocks=int64:1"}));
}

TEST_F(SessionManagerTest, PauseFocusAndQuitEndTheStretchOnce) {
    const std::string first = session_->CurrentSession().SessionId;
    PlaySession(61.0f);
    // The runner's pause: focus lost, then paused; only the first reports.
    engine::Application::SetFocused(false);
    engine::Application::SetPaused(true);
    EXPECT_EQ(CountEvents(ServiceEvents(), "Session"), 1);
    // Parameter 1 is Is_First_Session, by the order checked in the test above.
    EXPECT_EQ(ServiceEvents()[0]["parameters"][1]["value"], "True");

    // Resume and regained focus each start a session; the second replaces the first.
    engine::Application::SetPaused(false);
    // Kept so that the next check can show that the regained focus replaced this session as well.
    const std::string resumed = session_->CurrentSession().SessionId;
    engine::Application::SetFocused(true);
    EXPECT_NE(session_->CurrentSession().SessionId, resumed);
    EXPECT_NE(resumed, first);
    EXPECT_FALSE(session_->CurrentSession().IsFirstSession);

    PlaySession(70.0f);
    // Quitting reports the running session within this call, as no frame is stepped before the
    // count. The total rises from 1 to 2.
    engine::Application::RequestQuit();
    EXPECT_EQ(CountEvents(ServiceEvents(), "Session"), 2);
}

TEST_F(SessionManagerTest, TrackedActivitiesAreReportedWhenCompletedOrLongerThanFiveSeconds) {
    struct Case {
        const char* name;
        const char* started;
        const char* ended;
        int frames;
        bool completed;
        const char* logLine;
        bool sent;
    };
    // At 0.25 s a frame, 20 frames are exactly 5 s and are not sent, while 21 frames are 5.25 s
    // and are. Four frames are only 1 s, but a completed activity is sent however short. The first
    // case lasts 10 s and is completed, so the differing name alone keeps it back.
    const std::vector<Case> cases = {
        {"other name", "Groom", "Wash", 40, true,
         "[MiniGameManger] Mini Game IDs do not match! Tracked: Groom, Ended: Wash", false},
        {"exactly 5 s", "Wash", "Wash", 20, false, "[MiniGameManager] End Tracking for Wash threshold not met.", false},
        {"over 5 s", "Wash", "Wash", 21, false, "[MiniGameManager] End Tracking - Wash", true},
        {"completed early", "Feed", "Feed", 4, true, "[MiniGameManager] End Tracking - Feed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = ServiceEvents().size();
        engine::LogCapture log;
        miniGames_->StartTracking(c.started);
        EXPECT_TRUE(log.Contains(std::string("[MiniGameManager] Start Tracking - ") + c.started));
        engine_->StepFrames(c.frames);
        miniGames_->EndTracking(c.ended, c.completed);
        EXPECT_TRUE(log.Contains(c.logLine));
        // Tracking ends in every case, including a wrong name and a time that is too short.
        EXPECT_FALSE(miniGames_->IsTracking());
        auto events = ServiceEvents();
        ASSERT_EQ(events.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(ParamsOf(events.back()),
                      (Strings{std::string("Activity_Name=string:") + c.ended,
                               "Time_Spent=double:" + nlohmann::json(c.frames * 0.25).dump(),
                               std::string("Completed=string:") + (c.completed ? "True" : "False")}));
        }
        // A second end does nothing.
        log.Clear();
        // Passes true for completed, so a short time cannot be the reason why nothing is reported.
        miniGames_->EndTracking(c.ended, true);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(ServiceEvents().size(), events.size());
    }
}

TEST_F(SessionManagerTest, TrackingAddsToTheCallersParametersAndWarnsOnARestart) {
    engine::LogCapture log;
    miniGames_->StartTracking("Wash");
    // The second start takes over from the first, which is why ending "Groom" below matches.
    miniGames_->StartTracking("Groom");
    EXPECT_TRUE(log.Contains("[MiniGameManger] Start Tracking called with Groom while already tracking Wash!"));
    AnalyticsParameters params{{"Activity_Name", "Groom"}, {"Pet_Name", "Terrier"}, {"Points_Awarded", 10}};
    // The parameters are added to the caller's own object: 3 + 2 = 5. Activity_Name is already
    // there and is not added a second time, or there would be 6.
    miniGames_->EndTracking("Groom", true, &params);
    EXPECT_EQ(params.size(), 5u);
    EXPECT_TRUE(params.Contains("Time_Spent"));
    EXPECT_EQ(ParamsOf(ServiceEvents().back()),
              (Strings{"Activity_Name=string:Groom", "Pet_Name=string:Terrier", "Points_Awarded=int64:10",
                       "Time_Spent=double:0.0", "Completed=string:True"}));
}

}  // namespace

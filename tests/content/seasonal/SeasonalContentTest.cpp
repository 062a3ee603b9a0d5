// The seasonal calendar: windows in local wall-clock time, entries that never count, the
// viewed-season history, and the controller that dresses a scene once.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/saves/SaveManager.h"
#include "content/seasonal/SeasonalContentCalendar.h"
#include "content/seasonal/SeasonalContentController.h"
#include "content/seasonal/SeasonalContentManager.h"
#include "content/tables/DataManager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "tests/content/ContentLocator.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Records the clips it is asked to play instead of playing them.
class ListeningSeasonalController : public SeasonalContentController {
public:
    // Season names in the order of the calls, so a test can check both the order and that nothing
    // played twice.
    std::vector<std::string> Played;
    void PlaySeasonalSoundClips(const SeasonalSoundClipData& entry) override { Played.push_back(entry.Season); }
};

// A template making an empty object of that name.
engine::ContentCatalog::TemplateBuilder Named(const std::string& name) {
    // The name is captured by value because the builder is stored and runs later, when the string
    // passed in may be gone.
    return [name](engine::Transform* parent) { return engine::GameObject::Create(name, parent); };
}

// Gives each test an engine, a scratch save folder and the managers that the seasonal code needs.
// A test first fills the calendar with SetCalendar and then calls ActiveAt, which sets the clock
// and initialises the seasonal manager. That order matters, because the active seasons are worked
// out from the calendar and the clock during Initialize.
class SeasonalContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        WireContentLocator();
        // The process id and the test name keep tests that run at the same time out of each
        // other's save folders.
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_seasons_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        // A folder left behind by an earlier run could hold a player save whose viewed seasons
        // would leak into this test.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine_ = std::make_unique<engine::Engine>();
        // The path is set before the save manager initialises, so its files land in the scratch
        // folder.
        engine::Application::SetPersistentDataPath(root_);
        engine::Clock::SetStart(DateTime(2026, 12, 24, 3, 0, 0, 0, DateTimeKind::Utc));
        engine::GameObject* main = engine::GameObject::Create("Main");
        auto* director = main->AddComponent<ManagerDirector>();
        data_ = main->AddComponent<DataManager>();
        saves_ = main->AddComponent<SaveManager>();
        seasons_ = main->AddComponent<SeasonalContentManager>();
        director->InitializationSequence.Groups = {{"All", {data_, saves_, seasons_}}};
        director->RegisterManagers();
        engine::LogCapture quiet;
        // Only the save manager is initialised here. The seasonal manager waits for ActiveAt, and
        // one test relies on finding it uninitialised.
        ASSERT_TRUE(Run(saves_, saves_->Initialize()));
    }

    void TearDown() override {
        // The engine goes first, so nothing of it is still running when its save folder is
        // deleted. The raw manager pointers must not be used after this.
        engine_.reset();
        std::filesystem::remove_all(root_);
    }

    // Steps the engine until the routine ends, at most 60 times, so a routine that never finishes
    // gives false instead of hanging the test.
    bool Run(engine::Component* owner, engine::Routine routine) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        for (int i = 0; i < 60 && !handle.IsDone(); ++i) engine_->Step();
        return handle.IsDone();
    }

    // The calendar table from (EventID, Instance, StartDay, Duration) rows.
    void SetCalendar(const std::vector<EventSchedule>& entries) {
        // Starting from an explicit array makes an empty list come out as [] and not as null. The
        // rows go through JSON and ParseData, so the dates and durations are parsed from text as
        // in a real table.
        nlohmann::json calendar = nlohmann::json::array();
        for (const EventSchedule& e : entries)
            calendar.push_back({{"EventID", e.EventID}, {"Instance", e.Instance}, {"StartDay", e.StartDay},
                                {"Duration", e.Duration}});
        const nlohmann::json table = {{"Id", "SeasonalContentCalendar"}, {"Calendar", calendar}};
        data_->ParseData<SeasonalContentCalendar>(
            "SeasonalContentCalendar", std::make_shared<engine::TextAsset>("SeasonalContentCalendar", table.dump()));
    }

    // The seasons active at that UTC instant with that local offset.
    std::vector<std::string> ActiveAt(const char* utc, int offsetMinutes) {
        // The offset and the time are set before Initialize, which reads them to decide what is
        // active. Every call initialises the manager again, so one test can step through many
        // instants. The UTC text must be valid ISO 8601, because the parse result is dereferenced
        // unchecked.
        engine::Clock::SetLocalOffsetMinutes(offsetMinutes);
        engine::Clock::SetStart(*DateTime::ParseIso8601(utc));
        EXPECT_TRUE(Run(seasons_, seasons_->Initialize()));
        return seasons_->ActiveSeasonIds();
    }

    std::string root_;
    // Owns the engine; the manager pointers below only borrow components living in it.
    std::unique_ptr<engine::Engine> engine_;
    DataManager* data_ = nullptr;
    SaveManager* saves_ = nullptr;
    SeasonalContentManager* seasons_ = nullptr;
};

TEST_F(SeasonalContentTest, ASeasonRunsFromItsFirstLocalMidnightUpToItsLast) {
    SetCalendar({{"Halloween", 2026, "2026-10-17", "7.00:00:00"}});
    struct Case {
        const char* utc;
        int offset;
        bool active;
    };
    // Each edge of the window is tested one second before and exactly on it: the first midnight
    // belongs to the season and the last one does not. At UTC-5, 17 October starts at 05:00 UTC,
    // and seven days later the season ends at 05:00 UTC on the 24th.
    const Case cases[] = {
        {"2026-10-16T21:59:59Z", 120, false}, {"2026-10-16T22:00:00Z", 120, true},   // UTC+2: midnight at 22:00
        {"2026-10-23T21:59:59Z", 120, true},  {"2026-10-23T22:00:00Z", 120, false},  // seven days later
        {"2026-10-17T04:59:59Z", -300, false}, {"2026-10-17T05:00:00Z", -300, true},  // UTC-5: at 05:00
        {"2026-10-24T04:59:59Z", -300, true},  {"2026-10-24T05:00:00Z", -300, false},
    };
    for (const Case& c : cases) {
        // A new capture for each case, opened before ActiveAt, so a message from the previous case
        // cannot satisfy this one.
        engine::LogCapture log;
        const bool active = !ActiveAt(c.utc, c.offset).empty();
        EXPECT_EQ(active, c.active) << c.utc << " at " << c.offset;
        EXPECT_EQ(log.Contains("[Seasonal] Active season: [EventID=Halloween, Instance=2026, StartDay=2026-10-17, "
                               "Duration=7.00:00:00]"),
                  c.active)
            << c.utc;
        EXPECT_EQ(log.Contains("[EpisodeMgr] - No active season found"), !c.active) << c.utc;
        EXPECT_EQ(seasons_->IsActive("Halloween"), c.active) << c.utc;
    }
    EXPECT_TRUE(seasons_->Initialized());
}

TEST_F(SeasonalContentTest, EntriesCountInListOrderAndUnreadableOnesNever) {
    // At 03:00 on 24 December the first Winter (1 December plus 37 days, up to 7 January), Gifts
    // and the second Winter are running. Frost has a length of zero, so its window is empty, and
    // Snow starts at tick 0, so its ten days ended long ago.
    SetCalendar({
        {"Winter", 2026, "2026-12-01", "37.00:00:00"},
        {"Frost", 2026, "2026-12-20", "a week"},          // span that does not parse: zero
        {"Snow", 2026, "the first snowy day", "10.00:00:00"},  // date that does not parse: the earliest
        {"Gifts", 2026, "12/24/2026 12:00 AM", "1.00:00:00"},       // the culture's own form
        {"Winter", 2027, "2026-12-20", "10.00:00:00"},    // overlaps its own season
    });
    // The list keeps calendar order and names Winter twice, once per matching entry, while the set
    // below holds each name once.
    EXPECT_EQ(ActiveAt("2026-12-24T03:00:00Z", 0), (std::vector<std::string>{"Winter", "Gifts", "Winter"}));
    EXPECT_EQ(seasons_->ActiveSeasons(), (std::set<std::string>{"Gifts", "Winter"}));
    EXPECT_FALSE(seasons_->IsActive("Frost"));
    EXPECT_FALSE(seasons_->IsActive(""));

    // Unreadable text becomes zero ticks without an error, and ToString still prints the text as
    // it was given.
    EventSchedule unreadable{"Snow", 1, "the first snowy day", "soon"};
    EXPECT_EQ(unreadable.Start().Ticks(), 0);
    EXPECT_EQ(unreadable.Length().Ticks(), 0);
    EXPECT_EQ(unreadable.ToString(), "[EventID=Snow, Instance=1, StartDay=the first snowy day, Duration=soon]");
}

// Initialisation has to finish even without a table, because controllers wait for the manager to
// be initialised before they check.
TEST_F(SeasonalContentTest, NoCalendarMeansNoSeasonAndStillInitialized) {
    engine::LogCapture log;
    EXPECT_TRUE(ActiveAt("2026-12-24T03:00:00Z", 0).empty());
    EXPECT_TRUE(log.Contains("There is no Seasonal Content Calendar."));
    EXPECT_TRUE(seasons_->Initialized());
}

TEST_F(SeasonalContentTest, TheViewedSeasonsComeFromThePlayerSave) {
    saves_->SaveSeasonalContentViewed("Halloween", 2026, true);
    saves_->SaveSeasonalContentViewed("Halloween", 2027, true);
    saves_->SaveSeasonalContentViewed("Easter", 2027, true);
    // The calendar is empty on purpose: the history also covers seasons that the calendar does not
    // list.
    SetCalendar({});
    ActiveAt("2026-12-24T03:00:00Z", 0);
    const std::map<std::string, std::set<int32_t>> viewed = {{"Easter", {2027}}, {"Halloween", {2026, 2027}}};
    EXPECT_EQ(seasons_->ViewedSeasons(), viewed);
}

// Content and replacements of the active seasons in list order, the others left alone; one
// check only; the clips of the active seasons once, at the first place entry.
TEST_F(SeasonalContentTest, TheControllerDressesItsSceneOnceAndPlaysItsClipsOnce) {
    // Winter and Gifts are both active at the instant below, and Summer has no entry, so
    // everything marked Summer must be left alone.
    SetCalendar({{"Winter", 2026, "2026-12-01", "37.00:00:00"}, {"Gifts", 2026, "2026-12-24", "1.00:00:00"}});
    ActiveAt("2026-12-24T03:00:00Z", 0);

    engine::GameObject* room = engine::GameObject::Create("Room");
    engine::GameObject* lamp = engine::GameObject::Create("Lamp", room->transform());
    engine::GameObject* rug = engine::GameObject::Create("Rug", room->transform());
    engine::GameObject* holder = engine::GameObject::Create("Seasonal");
    holder->SetActive(false);  // filled like scene data, before it wakes
    auto* controller = holder->AddComponent<ListeningSeasonalController>();
    // Gifts comes before Winter here but after it in the calendar, so the child order Presents,
    // Snowman shows that this list decides the order.
    controller->Content = {{"Gifts", Named("Presents")}, {"Summer", Named("Parasol")}, {"Winter", Named("Snowman")}};
    // A replacement does not destroy the original: Lamp is switched off and stays a child of Room,
    // and Lantern is added behind Rug. Rug stays on because Summer is not active.
    controller->Replacements = {{"Winter", engine::Ref<engine::GameObject>(lamp), Named("Lantern")},
                                {"Summer", engine::Ref<engine::GameObject>(rug), Named("Towel")}};
    controller->SoundClips = {{"Summer", nullptr, 1.0f, 0.0f}, {"Winter", nullptr, 0.8f, 0.0f},
                              {"Gifts", nullptr, 0.5f, 0.0f}};
    holder->SetActive(true);  // created after the manager initialised: checks at once

    auto names = [](engine::GameObject* object) {
        std::vector<std::string> out;
        for (int i = 0; i < object->transform()->childCount(); ++i)
            out.push_back(object->transform()->GetChild(i)->gameObject()->name());
        return out;
    };
    EXPECT_TRUE(controller->HasChecked());
    EXPECT_EQ(names(holder), (std::vector<std::string>{"Presents", "Snowman"}));
    EXPECT_EQ(names(room), (std::vector<std::string>{"Lamp", "Rug", "Lantern"}));
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(rug->activeSelf());
    EXPECT_EQ(controller->SeasonContent->name(), "Lantern");

    controller->ForceCheck();  // a second check would make everything twice
    EXPECT_EQ(names(holder).size(), 2u);
    EXPECT_EQ(names(room).size(), 3u);

    // Dressing the scene plays nothing. The clips wait for the first LocationEnterComplete, and
    // the second signal adds none.
    EXPECT_TRUE(controller->Played.empty());
    Signal::Send<SignalType::LocationEnterComplete>();
    Signal::Send<SignalType::LocationEnterComplete>();
    EXPECT_EQ(controller->Played, (std::vector<std::string>{"Winter", "Gifts"}));
}

TEST_F(SeasonalContentTest, AControllerMadeBeforeTheCalendarWaitsForForceCheck) {
    SetCalendar({{"Winter", 2026, "2026-12-01", "37.00:00:00"}});
    // The holder is active, so the controller comes to life before the manager has initialised and
    // cannot check yet.
    auto* controller = engine::GameObject::Create("Seasonal")->AddComponent<ListeningSeasonalController>();
    controller->Content = {{"Winter", Named("Snowman")}};
    EXPECT_FALSE(controller->HasChecked());
    controller->ForceCheck();
    EXPECT_FALSE(controller->HasChecked());  // the manager has not initialised yet

    ActiveAt("2026-12-24T03:00:00Z", 0);
    controller->ForceCheck();
    EXPECT_TRUE(controller->HasChecked());
    // One child shows that the ForceCheck made too early built nothing that the later one then
    // doubled.
    EXPECT_EQ(controller->transform()->childCount(), 1);
    // Destroyed before any place entry: its listener goes with it.
    engine::Object::DestroyImmediate(controller->gameObject());
    // Nothing is asserted after this: the test passes if the signal does not reach the destroyed
    // controller.
    Signal::Send<SignalType::LocationEnterComplete>();
}

}  // namespace

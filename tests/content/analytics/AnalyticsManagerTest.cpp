// The analytics manager: name cutting, parameter types per sink, sink flags and the
// new-user properties.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/analytics/UserPropertyValues.h"
#include "content/saves/PetUnlockRecord.h"
#include "engine/core/Log.h"
#include "tests/content/SaveTestKit.h"

namespace {

using Strings = std::vector<std::string>;

class AnalyticsManagerTest : public SaveTestKit {};

TEST_F(AnalyticsManagerTest, EventNamesAreCutAtFortyUtf16Units) {
    // 39 letters leave room for exactly one more unit. "é" fills it (39 + 1 = 40), while an emoji
    // would need 41, so it is dropped whole and the result has only 39 units.
    const std::string a39(39, 'a');
    struct Case {
        std::string name;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(41, 'a'), std::string(40, 'a')},
        {a39 + "\xC3\xA9", a39 + "\xC3\xA9"},                    // é: one unit in two bytes
        {a39 + "\xC3\xA9" + "b", a39 + "\xC3\xA9"},
        {a39 + "\xF0\x9F\x98\x80", a39},                         // an emoji is two units: not split
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that the counts below start from zero.
        engine::LogCapture log;
        EXPECT_EQ(AnalyticsManager::MakeValidEventName(c.name), c.expected);
        // Whether an error is due follows from the expected name: 40 letters come back unchanged
        // and log nothing, 41 letters come back as 40 and log one error.
        const bool cut = c.name != c.expected;
        EXPECT_EQ(log.Count("is longer than 40 characters and is truncated"), cut ? 1 : 0);
        if (cut) {
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        }
    }
}

TEST_F(AnalyticsManagerTest, EngineGetsTheWholeNameAndTheServiceTheCutOne) {
    const std::string name = std::string(41, 'e');
    engine::LogCapture log;
    analytics_->LogEvent(name, {{"Activity_Name", "Wash"}}, AnalyticsFlags::ALL);
    EXPECT_TRUE(log.Contains("[EngineAnalytics] CustomEvent: " + name + R"( {"Activity_Name":"Wash"})"));
    // This check alone would also pass for the whole name, which contains its own first 40
    // letters. The comparison with the stored event below proves the cut.
    EXPECT_TRUE(log.Contains("[ANALYTICS] Log Event: " + name.substr(0, 40)));
    auto events = ServiceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], name.substr(0, 40));
}

TEST_F(AnalyticsManagerTest, ServiceParametersAreTypedByTheValuesExactType) {
    // The type that a value is stored with decides, not whether it would fit: 7 is an int and goes
    // out as int64, but 5u is an unsigned int and goes out as the text "<unknown>". The value 1 <<
    // 40 does not fit in 32 bits, so it shows that a long is not narrowed. 2.5 and 0.25 are exact
    // in binary and print without extra digits.
    AnalyticsParameters params{
        {"int", 7},
        {"float", 2.5f},
        {"bool", true},
        {"record", PetUnlockRecord()},
        {"text", "True"},
        {"long", int64_t{1} << 40},
        {"short", int16_t{-3}},
        {"double", 0.25},
        {"unsigned", 5u},
        {"none", std::any()},
        {"null text", static_cast<const char*>(nullptr)},
    };
    // A null text can also come in through Set. It must end as "<unknown>" as well, since building
    // a std::string from a null pointer is undefined.
    params.Set("null set", static_cast<const char*>(nullptr));
    engine::LogCapture log;
    analytics_->LogEvent("Types", params, AnalyticsFlags::SERVICE);
    auto events = ServiceEvents();
    ASSERT_EQ(events.size(), 1u);
    // The parameters keep the order in which they were added, so the one added by Set comes last.
    EXPECT_EQ(ParamsOf(events[0]),
              (Strings{"int=int64:7", "float=double:2.5", "bool=int64:1", "record=string:<unknown>",
                       "text=string:True", "long=int64:1099511627776", "short=int64:-3", "double=double:0.25",
                       "unsigned=string:<unknown>", "none=string:<unknown>", "null text=string:<unknown>",
                       "null set=string:<unknown>"}));
    // The log names the type that was found, not the one that is sent: these four types all go out
    // as int64, yet each has its own line.
    EXPECT_EQ(log.Count("### Int32"), 1);
    EXPECT_EQ(log.Count("### Boolean"), 1);
    EXPECT_EQ(log.Count("### Int64"), 1);
    EXPECT_EQ(log.Count("### Int16"), 1);
    EXPECT_FALSE(log.Contains("[EngineAnalytics]"));
}

TEST_F(AnalyticsManagerTest, FlagsChooseTheSinks) {
    struct Case {
        AnalyticsFlags flags;
        bool engine;
        bool service;
    };
    const std::vector<Case> cases = {
        {AnalyticsFlags::NONE, false, false},
        {AnalyticsFlags::ENGINE, true, false},
        {AnalyticsFlags::SERVICE, false, true},
        {AnalyticsFlags::ALL, true, true},
    };
    // The event file is not emptied between the cases, so the expected number is a running total:
    // 0 after NONE and ENGINE, 2 after SERVICE and 4 after ALL.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        // LogEvent has one overload with parameters and one without. Both must obey the flags.
        for (bool withParams : {true, false}) {
            engine::LogCapture log;
            if (withParams)
                analytics_->LogEvent("Rate", {{"Source", "Parent_Portal"}}, c.flags);
            else
                analytics_->LogEvent("Rate", c.flags);
            EXPECT_EQ(log.Contains("[EngineAnalytics] CustomEvent: Rate"), c.engine);
            EXPECT_EQ(log.Contains("[ANALYTICS] Log Event: Rate"), c.service);
            sent += c.service;
            EXPECT_EQ(ServiceEvents().size(), sent);
        }
    }
}

TEST_F(AnalyticsManagerTest, NewUserPropertiesOnlyOnTheFirstRun) {
    // MakeScene has already switched collection on. Resetting the client here lets the check after
    // Initialize show the manager's own doing and not the kit's setting.
    AnalyticsServiceClient::Reset();
    engine::LogCapture log;
    ASSERT_TRUE(Run(analytics_, analytics_->Initialize()));
    EXPECT_TRUE(AnalyticsServiceClient::AnalyticsCollectionEnabled());
    EXPECT_TRUE(log.Contains("[ANALYTICS] First session detected, initializing user properties"));
    Strings sets;
    // Keeps the lines that begin with this prefix and cuts it off; it is 33 characters long. The
    // order of the lines is the order in which the properties were set.
    for (const std::string& line : log.Texts())
        if (line.rfind("[ANALYTICS] Set User Properties: ", 0) == 0) sets.push_back(line.substr(33));
    // Year and month come from the kit's fixed clock, 24 December 2026 with offset 0.
    EXPECT_EQ(sets, (Strings{"PROPERTY: Installation_Year VALUE: 2026", "PROPERTY: Installation_Month VALUE: December",
                             "PROPERTY: Debug_User VALUE: No", "PROPERTY: Progression VALUE: New",
                             "PROPERTY: Scanner VALUE: Non_Scanner", "PROPERTY: Store VALUE: Google"}));
    // Stored in one file in the order of the names; setting them again rewrites nothing.
    const std::string stored = root_ + "/Analytics/userProperties.json";
    EXPECT_EQ(ReadText(stored), R"({"Debug_User":"No","Installation_Month":"December","Installation_Year":"2026",)"
                                R"("Progression":"New","Scanner":"Non_Scanner","Store":"Google"})");
    const std::string link = root_ + "/userProperties.held";
    // A hard link is a second name for the same file. If a new file were put in place of the
    // stored one, the two names would no longer be equivalent, which a comparison of the text
    // could not show.
    std::filesystem::create_hard_link(stored, link);
    analytics_->InitUserPropertiesForNewUsers();
    EXPECT_TRUE(std::filesystem::equivalent(stored, link));
    // Kept by the service for later events.
    analytics_->LogEvent("Rate", {}, AnalyticsFlags::SERVICE);
    EXPECT_EQ(ServiceEvents().back()["userProperties"]["Store"], "Google");

    // Once the play-time tracker has stored "First Session", later starts set nothing.
    ASSERT_TRUE(Run(session_, session_->Initialize()));
    // Plays the next start of the app: new managers on the old files. From here session_ and
    // analytics_ point to the new ones.
    MakeScene();
    // Resets the client again, so that the property checked at the end has to come from the stored
    // file and not from memory.
    AnalyticsServiceClient::Reset();
    // The capture spans both runs, so the lines of the first run must go before the checks for
    // missing lines.
    log.Clear();
    ASSERT_TRUE(Run(analytics_, analytics_->Initialize()));
    EXPECT_FALSE(log.Contains("First session detected"));
    EXPECT_FALSE(log.Contains("Set User Properties"));
    EXPECT_EQ(AnalyticsServiceClient::UserProperties().at("Progression"), "New");  // read back from the file
}

TEST_F(AnalyticsManagerTest, InstallationDateIsTheLocalYearAndMonth) {
    struct Case {
        engine::DateTime utc;
        int offsetMinutes;
        const char* year;
        const char* month;
    };
    // In the first case 23:30 UTC plus 60 minutes is 00:30 on 1 January 2027. In the second, 00:30
    // UTC minus 60 minutes is 23:30 on 31 December 2026. Both year and month change, so using UTC
    // by mistake would fail in either direction.
    const std::vector<Case> cases = {
        {engine::DateTime(2026, 12, 31, 23, 30, 0, 0, engine::DateTimeKind::Utc), 60, "2027", "January"},
        {engine::DateTime(2027, 1, 1, 0, 30, 0, 0, engine::DateTimeKind::Utc), -60, "2026", "December"},
        {engine::DateTime(2026, 6, 15, 12, 0, 0, 0, engine::DateTimeKind::Utc), 0, "2026", "June"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.month);
        engine::Clock::SetLocalOffsetMinutes(c.offsetMinutes);
        engine::Clock::SetStart(c.utc);
        EXPECT_EQ(UserPropertyValues::Install_Year(), c.year);
        EXPECT_EQ(UserPropertyValues::Install_Month(), c.month);
    }
}

TEST_F(AnalyticsManagerTest, FirstRunThroughTheStartUpGroupSetsTheNewUserProperties) {
    // The play-time tracker stores "First Session" in the same group; the analytics manager
    // must still see the first run.
    for (bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun);
        engine::LogCapture log;
        bool done = false;
        // Starts the managers through the director, as one group, and not one after another as Run
        // would. That makes the order of reading and storing "First Session" matter. The
        // callback's result is not looked at, only that it came.
        director_->StartRoutine(director_->InitializeManagers([&](InitResult, const std::string&) { done = true; }));
        for (int i = 0; i < 60 && !done; ++i) engine_->Step();
        ASSERT_TRUE(done);
        EXPECT_EQ(log.Contains("[ANALYTICS] First session detected, initializing user properties"), firstRun);
        // Six is the number of new-user properties, as listed in
        // NewUserPropertiesOnlyOnTheFirstRun.
        EXPECT_EQ(log.Count("[ANALYTICS] Set User Properties: "), firstRun ? 6 : 0);
        EXPECT_EQ(session_->CurrentSession().IsFirstSession, firstRun);
        // The second pass needs a restart on the same files, so that it finds the setting that the
        // first pass stored.
        MakeScene();
    }
}

TEST_F(AnalyticsManagerTest, ServiceEventsStayOnLinesOfTheirOwn) {
    // A last line cut short (a crash mid-write) is closed before the next event.
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/Analytics/events.jsonl", "{\"event\":\"Se"));
    analytics_->LogEvent("Rate", {}, AnalyticsFlags::SERVICE);
    // Read as plain text, because ServiceEvents would throw on the line that was cut short.
    std::string text = ReadText(root_ + "/Analytics/events.jsonl");
    // Compares everything after the first line break, so it also proves that the new event ends
    // with a line break of its own and that nothing follows it.
    EXPECT_EQ(text.substr(text.find('\n') + 1), R"({"event":"Rate","parameters":[],"userProperties":{}})" "\n");

    // Nothing is sent while collection is off.
    AnalyticsServiceClient::SetAnalyticsCollectionEnabled(false);
    analytics_->LogEvent("Rate", {}, AnalyticsFlags::SERVICE);
    // The whole file is compared with the text read before, so not even a line break may have been
    // added.
    EXPECT_EQ(ReadText(root_ + "/Analytics/events.jsonl"), text);
}

}  // namespace

// petapp around the first local midnight of a season: the title is dressed from that moment on,
// at the local offset given.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Halloween begins on 2026-10-17; at UTC+2 its first local midnight is 22:00 UTC the day before.
// The calendar is read once the managers start, a few seconds into the run.
TEST(SeasonalRunner, TheTitleIsDressedFromTheSeasonsFirstLocalMidnight) {
    const std::string script = "until \"[StartMgr] StartUp Successful.\" 20\nframes 2\ntree\n";
    const std::string line =
        "[Seasonal] Active season: [EventID=Halloween, Instance=2026, StartDay=2026-10-17, Duration=15.00:00:00]";
    struct Case {
        const char* now;
        bool dressed;
    };
    for (const Case& c : {Case{"2026-10-16T22:00:00Z", true}, Case{"2026-10-16T21:59:30Z", false}}) {
        ProcessResult run = RunPetapp(std::string("--utc-offset 120 --now ") + c.now + " --data '" +
                                          MakeTempDir("seasons") + "' --script -",
                                      script);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Has(run, line), c.dressed) << c.now;
        EXPECT_EQ(Has(run, "[EpisodeMgr] - No active season found"), !c.dressed) << c.now;
        EXPECT_EQ(Has(run, "Halloween [active] RectTransform"), c.dressed) << c.now;
        EXPECT_EQ(Has(run, "Pumpkin [active] RectTransform, Image"), c.dressed) << c.now;
    }
    // Without the offset the same instant is still the day before in local time.
    ProcessResult utc = RunPetapp("--now 2026-10-16T22:00:00Z --data '" + MakeTempDir("seasons") + "' --script -",
                                  script);
    ASSERT_EQ(utc.status, 0) << utc.output;
    EXPECT_FALSE(Has(utc, line));

    for (const char* bad : {"90m", "", "2000", "1.5"}) {
        ProcessResult refused = RunPetapp(std::string("--utc-offset '") + bad + "' --frames 1");
        EXPECT_EQ(refused.status, 2) << bad << ": " << refused.output;
    }
}

}  // namespace

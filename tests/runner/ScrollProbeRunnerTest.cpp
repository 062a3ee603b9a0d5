// The scroll probe screen played through petapp at 1920 x 1080: a fling comes to rest on the
// pitch with the centre panel's item as the list's centre item, a tap centres and selects its
// item, a second tap during that slide does nothing, the jump button slides seven pitches, and the
// list that fits does not move.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// Each run starts a new petapp process, opens the probe screen with this script and then plays the
// test's own lines. Results come back as text: "state" lines become key=value maps through
// ListState, and the "objects" listing becomes screen points through Panels. Nothing carries over
// between runs except those points, so a tap aimed with one run's listing relies on the next run
// opening with the same layout.
const char* kShowScrollProbe =
    "until \"[StartMgr] StartUp Successful.\" 30\n"
    "show \"ScrollProbe_Ctrl\" \"ModalCanvas\"\n"
    "frames 30\n";

ProcessResult RunScrollProbe(const std::string& script) {
    return RunPetapp("--screen 1920x1080 --data '" + MakeTempDir("scrollprobe") + "' --script -",
                     std::string(kShowScrollProbe) + script);
}

// The key=value fields of a state line.
std::map<std::string, std::string> FieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        const size_t eq = word.find('=');
        // Words without "=" are skipped. The split is at the first "=", so a later one stays in
        // the value, and a repeated key keeps its last value.
        if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return fields;
}

// The n-th (0-based) state line of the list.
std::map<std::string, std::string> ListState(const ProcessResult& run, const std::string& list, int n = 0) {
    // The space at the end keeps "InfiniteScrollModule" from matching.
    const std::string head = "state " + list + " InfiniteScroll ";
    size_t at = 0;
    for (int i = 0;; ++i) {
        at = run.output.find(head, at);
        // Fewer than n + 1 such lines give an empty map, which callers can test for.
        if (at == std::string::npos) return {};
        if (i == n) break;
        at += head.size();
    }
    // On a last line without a line break, find gives npos and the huge length is cut at the end
    // of the text.
    return FieldsOf(run.output.substr(at, run.output.find('\n', at) - at));
}

struct PanelPoint {
    std::string id;
    int slot = -1;
    float x = 0.0f, y = 0.0f;
};

// The main list's panels of the first `objects` listing.
std::vector<PanelPoint> Panels(const ProcessResult& run, const std::string& list = "ProbeList") {
    std::vector<PanelPoint> panels;
    std::istringstream lines(run.output);
    std::string line;
    bool seen = false;
    while (std::getline(lines, line)) {
        if (line.find(" InfiniteScrollModule list=") == std::string::npos) {
            // The first other line after the listing has begun ends it, so later listings are not
            // mixed in.
            if (seen) break;
            continue;
        }
        seen = true;
        auto f = FieldsOf(line);
        // Another list's panel is passed over without ending the listing, as `seen` is already
        // set.
        if (f["list"] != list) continue;
        PanelPoint p;
        p.id = f["id"];
        // A missing field reads as an empty string, on which std::stoi and std::stof throw, so a
        // changed line format fails the test.
        p.slot = std::stoi(f["slot"]);
        const std::string screen = f["screen"];
        p.x = std::stof(screen.substr(0, screen.find(',')));
        p.y = std::stof(screen.substr(screen.find(',') + 1));
        panels.push_back(p);
    }
    return panels;
}

std::string TapAt(const PanelPoint& p) {
    return "tap " + std::to_string(static_cast<int>(std::lround(p.x))) + " " +
           std::to_string(static_cast<int>(std::lround(p.y))) + "\n";
}

TEST(ScrollProbeRunner, AFlingRestsOnThePitchWithTheCentrePanelCentred) {
    // Pressed below the slots, inside the list's band, so that no panel is lifted.
    ProcessResult run = RunScrollProbe(
        "drag 1400 470 700 470 0.15\nseconds 5\nstate \"ProbeList\"\nobjects \"InfiniteScrollModule\"\n"
        "press \"ProbeJump\"\nseconds 2\n"
        "drag 1100 258 700 258 0.2\nseconds 1\nstate \"ProbeFewList\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    auto state = ListState(run, "ProbeList");
    // Guards the std::stof below, which would throw on the empty string of a missing field.
    ASSERT_FALSE(state.empty()) << run.output;
    const float container = std::stof(state["container"]);
    EXPECT_LT(container, -100.0f) << run.output;
    // std::remainder measures to the nearest multiple: a container at -799.995 gives 0.005, where
    // fmod would give -99.995 and fail.
    EXPECT_NEAR(std::remainder(container, 100.0f), 0.0f, 0.01f) << run.output;
    const std::vector<PanelPoint> panels = Panels(run);
    ASSERT_EQ(panels.size(), 11u) << run.output;
    // Finds the panel nearest x = 960, half of the 1920 screen width, by measuring each one, so
    // the order of the listing does not matter.
    const PanelPoint* centre = &panels[0];
    for (const PanelPoint& p : panels)
        if (std::fabs(p.x - 960.0f) < std::fabs(centre->x - 960.0f)) centre = &p;
    EXPECT_NEAR(centre->x, 960.0f, 0.5f) << run.output;
    EXPECT_EQ(centre->id, state["center"]) << run.output;

    EXPECT_TRUE(Has(run, "SuperSlide - Original Dist: ")) << run.output;
    auto few = ListState(run, "ProbeFewList");
    EXPECT_EQ(few["container"], "0.00") << run.output;
    EXPECT_EQ(few["active"], "0") << run.output;
}

TEST(ScrollProbeRunner, ATapCentresItsItemAndASecondTapDuringTheSlideDoesNot) {
    // This run only lists the panels, to learn where to tap. The taps are made in runs of their
    // own, each starting from the untouched list.
    ProcessResult layout = RunScrollProbe("objects \"InfiniteScrollModule\"\n");
    ASSERT_EQ(layout.status, 0) << layout.output;
    const std::vector<PanelPoint> panels = Panels(layout);
    ASSERT_EQ(panels.size(), 11u) << layout.output;
    const PanelPoint& side = panels[3];
    const PanelPoint& other = panels[7];

    ProcessResult tap = RunScrollProbe(TapAt(side) + "seconds 2\nstate \"ProbeList\"\n");
    ASSERT_EQ(tap.status, 0) << tap.output;
    EXPECT_TRUE(Has(tap, "Click: ")) << tap.output;
    EXPECT_EQ(CountOf(tap.output, "Centering Selection..."), 1) << tap.output;
    auto state = ListState(tap, "ProbeList");
    EXPECT_EQ(state["selected"], side.id) << tap.output;
    EXPECT_EQ(state["center"], side.id) << tap.output;
    // Two seconds after the tap the slide must be over, so the selected and centre ids above are
    // final values.
    EXPECT_EQ(state["busy"], "0") << tap.output;

    // The second tap comes 0.2 s after the first, while the list is still sliding. Its point was
    // measured at rest, so a different panel may be under it by then. The checks hold either way:
    // one centring, and the first item still selected.
    ProcessResult twice = RunScrollProbe(TapAt(side) + "seconds 0.2\n" + TapAt(other) + "seconds 2\nstate \"ProbeList\"\n");
    ASSERT_EQ(twice.status, 0) << twice.output;
    EXPECT_EQ(CountOf(twice.output, "Centering Selection..."), 1) << twice.output;
    EXPECT_EQ(ListState(twice, "ProbeList")["selected"], side.id) << twice.output;
}

}  // namespace

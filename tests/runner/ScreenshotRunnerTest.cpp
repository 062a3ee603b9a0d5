// petapp draws on request: screenshots of the start-up screen, a run whose log does not change
// when it takes them, failed writes, and the desktop window's option.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/runner/RunnerProcess.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace {

// A day in no season of the shipped calendar, so the title carries no decorations.
const char* kArgs = " --screen 1334x750 --now 2026-09-24T03:00:00Z --seed 5";


bool Near(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && a.a == b.a;
}

engine::Texture2D ReadPng(const std::string& path) {
    engine::Texture2D tex(0, 0);
    auto bytes = engine::Files::ReadAllBytes(path);
    EXPECT_TRUE(bytes) << path;
    if (bytes) {
        EXPECT_TRUE(tex.LoadImage(*bytes)) << path;
    }
    return tex;
}

TEST(ScreenshotRunner, StartUpScreenShowsTheSplashCanvasAndLeavesTheLogAlone) {
    const std::string dir = MakeTempDir("shots");
    const std::string script = "until \"Initializing Group: Data\" 20\n"
                               "screenshot \"" + dir + "/loading.png\"\n"
                               "until \"[StartMgr] StartUp Successful.\" 20\n"
                               "screenshot \"" + dir + "/started.png\"\n"
                               "frames 3\n";
    ProcessResult shot = RunPetapp(std::string("--log-frames --data '") + MakeTempDir("data") + "' --script -" + kArgs, script);
    ASSERT_EQ(shot.status, 0) << shot.output;
    // The same run without the screenshots (on a fresh data folder of the same name) logs the
    // same lines at the same frames.
    std::string without;
    for (size_t at = 0; at < script.size();) {
        size_t end = script.find('\n', at);
        std::string line = script.substr(at, end - at + 1);
        if (line.rfind("screenshot", 0) != 0) without += line;
        at = end + 1;
    }
    ProcessResult plainRun = RunPetapp(std::string("--log-frames --data '") + MakeTempDir("data") + "' --script -" + kArgs, without);
    ASSERT_EQ(plainRun.status, 0) << plainRun.output;
    // Each screenshot prints its path; the rest is the same.
    std::string logOnly;
    std::istringstream lines(shot.output);
    for (std::string line; std::getline(lines, line);)
        if (line != "screenshot " + dir + "/loading.png" && line != "screenshot " + dir + "/started.png")
            logOnly += line + "\n";
    EXPECT_EQ(CountOf(shot.output, "\nscreenshot " + dir + "/"), 2) << shot.output;
    EXPECT_EQ(logOnly, plainRun.output);

    // Screen size; the background's colour (0.36, 0.75, 0.92) everywhere but the loading bar,
    // which is white at half alpha over it, centred at 15% of the height, 1600 x 60 reference units.
    const engine::Color32 background(92, 191, 235, 255);
    const engine::Color32 bar(174, 223, 245, 255);
    engine::Texture2D loading = ReadPng(dir + "/loading.png");
    ASSERT_EQ(loading.width(), 1334);
    ASSERT_EQ(loading.height(), 750);
    EXPECT_TRUE(Near(loading.GetPixel32(10, 700), background));
    EXPECT_TRUE(Near(loading.GetPixel32(667, 400), background));
    EXPECT_TRUE(Near(loading.GetPixel32(1000, 112), bar));
    EXPECT_TRUE(Near(loading.GetPixel32(667, 160), background));
    engine::Texture2D started = ReadPng(dir + "/started.png");
    ASSERT_EQ(started.width(), 1334);
    ASSERT_EQ(started.height(), 750);
    EXPECT_TRUE(Near(started.GetPixel32(1000, 112), background));  // the bar is gone once started
    EXPECT_TRUE(Near(started.GetPixel32(0, 0), background));
    EXPECT_TRUE(Near(started.GetPixel32(1333, 749), background));
}

TEST(ScreenshotRunner, AFailedWriteFailsTheLineWithTheReason) {
    const std::string dir = MakeTempDir("badshots");
    std::filesystem::create_directories(dir + "/taken.png");  // a folder where the file should go
    struct Case {
        std::string line, reason;
    };
    const Case cases[] = {
        {"screenshot \"" + dir + "/missing/shot.png\"", "the folder '" + dir + "/missing' does not exist"},
        {"screenshot \"" + dir + "/taken.png\"", "cannot write '" + dir + "/taken.png': [Files] Could not write"},
    };
    for (const Case& c : cases) {
        ProcessResult r = RunPetapp(std::string("--data '") + MakeTempDir("data3") + "' --script -" + kArgs, "frames 2\n" + c.line + "\n");
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_TRUE(Has(r, "petapp: line 2 failed: " + c.reason)) << r.output;
    }
    ProcessResult bad = RunPetapp("--script -", "screenshot\n");
    EXPECT_EQ(bad.status, 2) << bad.output;
}

TEST(ScreenshotRunner, WindowNeedsADisplay) {
    // Whatever the test's environment has, the run is made without a display.
    const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + PETAPP_BINARY +
                            " --window --frames 1 --data '" + MakeTempDir("data4") + "' 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    int status = ::pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2) << out;
    EXPECT_NE(out.find("petapp: --window: there is no display"), std::string::npos) << out;
}

TEST(ScreenshotRunner, WindowShowsFramesOnTheDummyDriver) {
    // SDL's dummy video driver stands in for a display: frames are drawn and presented, paced
    // at the target frame rate, and the run ends with the script's quit.
    const std::string dir = MakeTempDir("window");
    const std::string cmd = std::string("env SDL_VIDEODRIVER=dummy ") + PETAPP_BINARY + " --window --script - --data '" +
                            MakeTempDir("data5") + "'" + kArgs + " 2>&1 <<'EOF'\nframes 6\nscreenshot \"" + dir +
                            "/window.png\"\nquit\nEOF";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    int status = ::pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_EQ(ReadPng(dir + "/window.png").width(), 1334);
}

}  // namespace

namespace screenshotwindow {

std::string RunShell(const std::string& cmd, int& status) {
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::string out;
    if (!pipe) return out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    status = WEXITSTATUS(::pclose(pipe));
    return out;
}

// The X display's own libraries (libdbus, the X drivers SDL loads) keep allocations to the end
// of the process, which the sanitizer builds would report as leaks of petapp's.
const std::string kDisplayLibraryLeaksAllowed = "ASAN_OPTIONS=detect_leaks=0 ";

TEST(ScreenshotRunner, WindowFitsASmallVirtualDisplay) {
    int found = 1;
    RunShell("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1", found);
    if (found != 0) GTEST_SKIP() << "no Xvfb (Debian's xvfb) to make a virtual display with";
    struct Case {
        int displayW, displayH;
        int screenW, screenH;
    };
    const Case cases[] = {{800, 600, 1334, 750}, {640, 480, 1334, 750}, {1024, 400, 1334, 750}, {600, 800, 750, 1334}};
    for (const Case& c : cases) {
        const std::string display = std::to_string(c.displayW) + "x" + std::to_string(c.displayH);
        SCOPED_TRACE(display);
        const std::string cmd = "xvfb-run -a -s '-screen 0 " + display + "x24' env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                kDisplayLibraryLeaksAllowed +
                                PETAPP_BINARY + " --window --screen " + std::to_string(c.screenW) + "x" +
                                std::to_string(c.screenH) + " --now 2026-09-24T03:00:00Z --seed 5 --script - --data '" +
                                MakeTempDir("xvfb") + "' 2>&1 <<'EOF'\nframes 3\nquit\nEOF";
        int status = -1;
        const std::string out = RunShell(cmd, status);
        ASSERT_EQ(status, 0) << out;
        const std::string mark = "[Window] ";
        const size_t at = out.find(mark);
        ASSERT_NE(at, std::string::npos) << out;
        int w = 0, h = 0, uw = 0, uh = 0;
        ASSERT_EQ(std::sscanf(out.c_str() + at + mark.size(), "%dx%d in the display's usable %dx%d", &w, &h, &uw, &uh), 4)
            << out;
        EXPECT_LE(uw, c.displayW);
        EXPECT_LE(uh, c.displayH);
        EXPECT_LE(w, uw);
        EXPECT_LE(h, uh);
        // The largest of the screen's aspect: one side fills the area, the other is the aspect's,
        // rounded down to a whole pixel.
        EXPECT_TRUE(w == uw || h == uh) << w << "x" << h;
        EXPECT_LE(std::abs(w * c.screenH - h * c.screenW), std::max(c.screenW, c.screenH)) << w << "x" << h;
    }
}

TEST(ScreenshotRunner, DefaultScenarioSaysWhereItStandsAndLeavesAScreenshotInTheDataFolder) {
    const std::string data = MakeTempDir("first-look");
    ProcessResult r = RunPetapp("--data '" + data + "'" + kArgs);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string file = engine::Files::Combine(data, "first-look.png");
    EXPECT_TRUE(Has(r, "screenshot " + file)) << r.output;
    EXPECT_EQ(ReadPng(file).width(), 1334);
    EXPECT_TRUE(Has(r, "place: ")) << r.output;
}

}  // namespace screenshotwindow

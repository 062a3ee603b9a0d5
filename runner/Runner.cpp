/*
 * Prepares a headless run and then plays it. The free functions load the script and check
 * language, country, start time and data folder while no engine exists yet; Run then creates the
 * engine, applies the options and executes the parsed commands in order. Commands call back into
 * Step or StepFrames to advance the game, and search the log lines gathered by the sink that the
 * constructor installs. The quit_ flag is shared by all of this: once set, no more frames or
 * script lines run.
 */
#include "runner/Runner.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <iostream>
#include <sstream>

#include "core/startup/AppScenes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/console/CommandTable.h"
#include "engine/console/NameList.h"
#include "engine/console/OptionTable.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/GameWindow.h"

namespace {

// Set by the Runner constructor and cleared by the destructor of that same object. A second Runner
// simply takes the place of the first, which is not restored afterwards.
Runner* g_current = nullptr;

// The language and country of each shipped text table.
constexpr const char* kShippedLanguages =
    "en, en --country GB, en --country CA, en --country AU, es, es --country ES, fr, fr --country CA, de, it, nl, pt, "
    "cs, pl, hu";

}  // namespace

// A case-sensitive substring search from the oldest line on; an empty text matches as soon as one
// line exists.
bool LogContains(const std::vector<engine::LogLine>& lines, const std::string& text) {
    for (auto& l : lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LoadRunnerScript(const RunnerOptions& options, std::vector<ScriptLine>& out, std::string& error) {
    std::string text;
    std::string name = options.scriptPath;
    if (name.empty()) {
        // Leaves `out` empty, which is what makes Run step the --frames count instead of playing
        // commands.
        if (options.frames) return true;
        name = std::string(PETAPP_ASSETS_DIR) + "/scenarios/default.txt";
    }
    if (name == "-") {
        std::stringstream ss;
        ss << std::cin.rdbuf();
        text = ss.str();
    } else {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            error = "cannot read the script '" + name + "'";
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    std::string why;
    if (!ParseScript(text, out, why)) {
        error = name + ": " + why;
        return false;
    }
    return true;
}

bool CheckRunnerOptions(const RunnerOptions& options, std::string& error) {
    if (!options.language.empty() && !engine::SystemInfo::IsKnownLanguage(options.language)) {
        error = "--language: unknown language '" + options.language + "' (the shipped texts: " + kShippedLanguages + ")";
        return false;
    }
    if (!options.country.empty() && !engine::SystemInfo::IsValidCountryCode(options.country)) {
        error = "bad country code '" + options.country + "'";
        return false;
    }
    // RunStart later dereferences the same parse without testing it, so this check has to pass
    // before Run is called.
    if (!options.now.empty() && !engine::DateTime::ParseIso8601(options.now)) {
        error = "--now needs an ISO-8601 date and time, not '" + options.now + "'";
        return false;
    }
    // Comes last because it can create a folder: a bad language, country or date is reported
    // before the disk is touched.
    return CheckDataFolder(options.dataDir.empty() ? std::string(PETAPP_DEFAULT_DATA_DIR) : options.dataDir, error);
}

bool CheckDataFolder(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // Something that exists here but is no folder, such as a plain file, cannot be replaced; a
        // missing path is created below together with its missing parents.
        if (fs::exists(folder, ec)) {
            error = "--data: '" + folder + "' is not a folder";
            return false;
        }
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder)) {
            error = "--data: cannot make the folder '" + folder + "'" + (ec ? ": " + ec.message() : std::string());
            return false;
        }
    }
    // Making files in a folder takes both write and search permission, so W_OK alone would accept
    // folders in which nothing can be created.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "--data: the folder '" + folder + "' cannot be written";
        return false;
    }
    return true;
}

namespace {

// The start time and seed of a run: the options', or else the system clock's time and a seed
// from the system's random device (the platform's edge), so that every run can be replayed.
engine::DateTime RunStart(const RunnerOptions& options) {
    if (!options.now.empty()) return *engine::DateTime::ParseIso8601(options.now);
    engine::Clock::UseSystemTime();
    engine::DateTime now = engine::Clock::UtcNow();
    // Drops the fraction of the second: a start at 12:00:07.9 becomes 12:00:07.
    return engine::DateTime(now.Ticks() - now.Ticks() % engine::DateTime::TicksPerSecond, engine::DateTimeKind::Utc);
}

uint64_t RunSeed(const RunnerOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    // Joins two 32-bit draws and clears the top bit, so a drawn seed lies between 0 and 2^63 - 1
    // and also fits a signed 64-bit integer. A seed given in the options is not masked.
    return (static_cast<uint64_t>(device()) << 32 | device()) & 0x7fffffffffffffffULL;
}

// The device and platform facts of the run, set on the new engine.
void ApplyRunnerOptions(const RunnerOptions& options, std::ostream& out) {
    engine::Application::SetPersistentDataPath(options.dataDir.empty() ? std::string(PETAPP_DEFAULT_DATA_DIR)
                                                                       : options.dataDir);
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (!options.language.empty()) engine::SystemInfo::SetLanguage(options.language);
    if (!options.country.empty()) engine::SystemInfo::SetCountryCode(options.country);
    engine::DateTime start = RunStart(options);
    uint64_t seed = RunSeed(options);
    engine::Clock::SetStart(start);
    engine::Random::SetSeed(seed);
    out << "[petapp] now " << start.WithKind(engine::DateTimeKind::Utc).ToIso8601() << " seed " << seed << "\n";
    out.flush();
    // Headless, the sound goes to SDL's "dummy" device, which takes it in real time like a card.
    engine::Services::Get<engine::AudioMixer>().OpenDevice("dummy");
}

}  // namespace

Runner::Runner(const RunnerOptions& options, std::ostream& out) : options_(options), out_(out) {
    g_current = this;
    // The sink captures `this`, so it must be removed before the Runner is gone. lines_ is never
    // trimmed, since `until` and `expect` search the log from the start of the run.
    sinkId_ = engine::Log::AddSink([this](const engine::LogLine& line) {
        lines_.push_back(line);
        PrintLine(line);
    });
}

Runner::~Runner() {
    engine_.reset();  // objects are destroyed while the log is still printed
    engine::Log::RemoveSink(sinkId_);
    if (g_current == this) g_current = nullptr;
}

Runner* Runner::Current() { return g_current; }

// With logFrames on, a warning in frame 12 prints as "[12] WARNING text". Flushing after every
// line keeps the output complete up to the last message if the process dies.
void Runner::PrintLine(const engine::LogLine& line) {
    if (options_.logFrames) out_ << "[" << line.frame << "] ";
    if (line.level == engine::LogLevel::Warning) out_ << "WARNING ";
    if (line.level == engine::LogLevel::Error) out_ << "ERROR ";
    out_ << line.text << "\n";
    out_.flush();
}

// Needs the engine that Run creates. A quit requested during a frame is noticed after that frame
// has finished; from then on Step does nothing, so loops waiting for progress must test quit()
// themselves.
void Runner::Step() {
    if (quit_) return;
    engine_->Step();
    if (engine::Application::IsQuitRequested()) quit_ = true;
}

void Runner::StepFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) Step();
}

int Runner::FramesFor(double seconds) const {
    int fps = engine::Application::TargetFrameRate();
    if (fps <= 0) fps = 60;
    // Half a second at 60 frames a second gives 30 frames, and 0.01 s gives 0.6, raised to 1.
    // Clamping happens while the value is still a double, so a huge number of seconds cannot
    // overflow the conversion. A target rate of 0 or less counts as 60.
    const double frames = std::clamp(seconds * fps, 1.0, static_cast<double>(engine::CommandTable::kMaxFrames));
    return static_cast<int>(std::lround(frames));
}

bool Runner::Failed(const ScriptLine& line, const std::string& why) {
    out_ << "petapp: line " << line.line << " failed: " << why << " (" << line.source << ")\n";
    out_.flush();
    return false;
}

int Runner::Run(const std::vector<ScriptLine>& lines) {
    // The scene check below reads the registered names, so registration has to come first.
    RegisterAppScenes();
    if (!engine::SceneManager::IsRegistered(options_.scene)) {
        out_ << "petapp: --scene: no scene is registered as '" << options_.scene << "' (scenes: "
             << engine::NameList::Join(engine::SceneManager::RegisteredNames()) << "); " << kSeeHelp << "\n";
        return 2;
    }
    engine_ = std::make_unique<engine::Engine>();
    if (options_.realTime) engine_->SetFrameTiming(engine::FrameTiming::Realtime);
    ApplyRunnerOptions(options_, out_);
    std::string why = engine::OptionTable::ApplyAll();
    if (!why.empty()) {
        out_ << "petapp: " << why << "; " << kSeeHelp << "\n";
        return 2;
    }
    engine::SceneManager::LoadSceneAsync(options_.scene, engine::LoadSceneMode::Single);

    // A script with commands wins over --frames; the count is used only when there are no lines to
    // play.
    if (lines.empty() && options_.frames) StepFrames(*options_.frames);
    for (auto& line : lines) {
        // Lines left over after a quit are skipped without counting as failures.
        if (quit_) break;
        std::string reason;
        if (!line.command->run(line.args, *this, reason)) {
            Failed(line, reason);
            return 1;
        }
    }
    // A desktop window keeps the app running until the person closes it.
    while (!quit_ && engine::GameWindow::IsOpen()) Step();
    // The app ends: the quit event reaches the components once, then the engine goes.
    if (!quitEventSent_) engine::Application::RequestQuit();
    // Even a script that played to its end can give a nonzero status, because a requested quit
    // hands over the app's own exit code.
    return engine::Application::IsQuitRequested() ? engine::Application::ExitCode() : 0;
}

#include "runner/Runner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "core/AppScenes.h"
#include "core/InputManager.h"
#include "core/StartupFailureInjection.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"


namespace {

std::unique_ptr<engine::Engine> g_engine;

constexpr double kDefaultUntilSeconds = 30.0;
constexpr int64_t kMaxFramesPerCommand = 10'000'000;

}  // namespace

bool LoadRunnerScript(const RunnerOptions& options, std::vector<ScriptCommand>& out, std::string& error) {
    std::string text;
    std::string name = options.scriptPath;
    if (name.empty()) {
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

bool ApplyRunnerOptions(const RunnerOptions& options, std::string& error) {
    engine::Application::SetPersistentDataPath(options.dataDir.empty() ? std::string(PETAPP_DEFAULT_DATA_DIR)
                                                                       : options.dataDir);
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (!options.language.empty() && !engine::SystemInfo::SetLanguage(options.language)) {
        error = "unknown language '" + options.language + "'";
        return false;
    }
    if (!options.country.empty() && !engine::SystemInfo::SetCountryCode(options.country)) {
        error = "bad country code '" + options.country + "'";
        return false;
    }
    if (!options.now.empty()) {
        auto when = engine::DateTime::ParseIso8601(options.now);
        if (!when) {
            error = "--now needs an ISO-8601 date and time, not '" + options.now + "'";
            return false;
        }
        engine::Clock::SetStart(*when);
    }
    if (options.seed) engine::Random::SetSeed(*options.seed);
    return true;
}

Runner::Runner(const RunnerOptions& options, std::ostream& out) : options_(options), out_(out) {
    sinkId_ = engine::Log::AddSink([this](const engine::LogLine& line) {
        lines_.push_back(line);
        PrintLine(line);
    });
}

Runner::~Runner() {
    g_engine.reset();  // objects are destroyed while the log is still printed
    engine::Log::RemoveSink(sinkId_);
}

void Runner::PrintLine(const engine::LogLine& line) {
    if (options_.logFrames) out_ << "[" << line.frame << "] ";
    if (line.level == engine::LogLevel::Warning) out_ << "WARNING ";
    if (line.level == engine::LogLevel::Error) out_ << "ERROR ";
    out_ << line.text << "\n";
    out_.flush();
}

bool Runner::LogContains(const std::string& text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

void Runner::Step() {
    g_engine->Step();
    if (engine::Application::IsQuitRequested()) quit_ = true;
}

void Runner::StepFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) Step();
}

bool Runner::Failed(const ScriptCommand& cmd, const std::string& why) {
    out_ << "petapp: line " << cmd.line << " failed: " << why << " (" << cmd.source << ")\n";
    out_.flush();
    return false;
}

static int FramesFor(double seconds) {
    int fps = engine::Application::TargetFrameRate();
    if (fps <= 0) fps = 60;
    return std::max(1, static_cast<int>(std::lround(seconds * fps)));
}

bool Runner::Execute(const ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    auto at = [&](size_t i) { return engine::Vector2(static_cast<float>(cmd.numbers[i]), static_cast<float>(cmd.numbers[i + 1])); };
    switch (cmd.kind) {
        case K::Frames:
            StepFrames(static_cast<int>(cmd.numbers[0]));
            return true;
        case K::Seconds: {
            double target = engine::Time::timeAsDouble() + cmd.numbers[0];
            for (int64_t n = 0; engine::Time::timeAsDouble() < target - 1e-6 && !quit_; ++n) {
                if (n >= kMaxFramesPerCommand) return Failed(cmd, "game time does not advance");
                Step();
            }
            return true;
        }
        case K::Until: {
            double limit = cmd.numbers.empty() ? kDefaultUntilSeconds : cmd.numbers[0];
            double start = engine::Time::timeAsDouble();
            for (int64_t n = 0; !LogContains(cmd.text); ++n) {
                if (quit_) return Failed(cmd, "the app quit before \"" + cmd.text + "\" was logged");
                if (engine::Time::timeAsDouble() - start > limit || n >= kMaxFramesPerCommand)
                    return Failed(cmd, "no log line contained \"" + cmd.text + "\" within " +
                                           std::to_string(limit) + " s");
                Step();
            }
            return true;
        }
        case K::Expect:
            if (!LogContains(cmd.text)) return Failed(cmd, "no log line contains \"" + cmd.text + "\"");
            return true;
        case K::ExpectNot:
            if (LogContains(cmd.text)) return Failed(cmd, "a log line contains \"" + cmd.text + "\"");
            return true;
        case K::TouchDown:
            engine::Input::QueueTouchDown(static_cast<int>(cmd.numbers[0]), at(1));
            Step();
            return true;
        case K::TouchMove:
            engine::Input::QueueTouchMove(static_cast<int>(cmd.numbers[0]), at(1));
            Step();
            return true;
        case K::TouchUp:
            engine::Input::QueueTouchUp(static_cast<int>(cmd.numbers[0]), at(1));
            Step();
            return true;
        case K::Tap:
            engine::Input::QueueTouchDown(0, at(0));
            Step();
            engine::Input::QueueTouchUp(0, at(0));
            Step();
            return true;
        case K::Drag: {
            engine::Vector2 from = at(0), to = at(2);
            int frames = FramesFor(cmd.numbers[4]);
            engine::Input::QueueTouchDown(0, from);
            Step();
            for (int i = 1; i <= frames && !quit_; ++i) {
                float t = static_cast<float>(i) / static_cast<float>(frames);
                engine::Input::QueueTouchMove(0, from + (to - from) * t);
                Step();
            }
            engine::Input::QueueTouchUp(0, to);
            Step();
            return true;
        }
        case K::KeyBack:
            engine::Input::QueueKeyDown(engine::KeyCode::Escape);
            Step();
            return true;
        case K::Press: {
            engine::EventSystem* events = engine::EventSystem::current();
            if (!events) return Failed(cmd, "there is no event system");
            std::string why;
            if (!events->PressNamed(cmd.text, why)) return Failed(cmd, why);
            Step();
            return true;
        }
        case K::Ui: {
            engine::EventSystem* events = engine::EventSystem::current();
            out_ << (events ? events->DumpVisibleUI() : std::string("(no event system)\n"));
            out_.flush();
            return true;
        }
        case K::Tree:
            out_ << g_engine->DumpHierarchy();
            out_.flush();
            return true;
        case K::Pause:
            engine::Application::SetFocused(false);
            engine::Application::SetPaused(true);
            Step();
            return true;
        case K::Resume:
            engine::Application::SetPaused(false);
            engine::Application::SetFocused(true);
            Step();
            return true;
        case K::Quit:
            engine::Application::RequestQuit();
            quitEventSent_ = true;
            Step();
            quit_ = true;
            return true;
    }
    return true;
}

int Runner::Run(const std::vector<ScriptCommand>& commands) {
    g_engine = std::make_unique<engine::Engine>();
    if (options_.realTime) g_engine->SetFrameTiming(engine::FrameTiming::Realtime);
    RegisterAppScenes();
    StartupFailureInjection::SetFailingManager(options_.failManager);
    InputManager::SetGestureLogging(options_.logGestures);
    engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Single);

    if (commands.empty() && options_.frames) StepFrames(*options_.frames);
    for (auto& cmd : commands) {
        if (quit_) break;
        if (!Execute(cmd)) return 1;
    }
    // The app ends: the quit event reaches the components once, then the engine goes.
    if (!quitEventSent_) engine::Application::RequestQuit();
    return engine::Application::IsQuitRequested() ? engine::Application::ExitCode() : 0;
}

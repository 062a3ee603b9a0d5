// Writes both save files in a loop until it is killed; tests/content/saves/SaveKillTest.cpp
// kills it at random moments and checks what it left.
//
//   save_writer_loop DATA_FOLDER [WRITES]
//
// Opens the data folder and loads both save files with the real SaveManager, then prints
// "loaded <progress> <exit> <problems>": the player file's Progress, the device file's exit time
// as seconds after a fixed start, and how many warnings and errors the load logged (the first
// of them on the next line, "problem <text>"). Then, for n = progress + 1, progress + 2, ...,
// stores n as Progress and prints "player <n>" once that write has finished, then stores the
// exit time start + n seconds and prints "device <n>". Stops after WRITES rounds when given.
// Every line is written unbuffered, so a line that was printed stands for a finished write.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/saves/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_writer_loop DATA_FOLDER [WRITES]\n");
        return 2;
    }
    const long long rounds = argc > 2 ? std::atoll(argv[2]) : -1;
    const engine::DateTime start(2026, 12, 24, 3, 0, 0, 0, engine::DateTimeKind::Utc);

    engine::Engine engine;
    engine::Application::SetTargetFrameRate(4);
    engine::Clock::SetStart(start);
    engine::LogCapture log;
    engine::Application::SetPersistentDataPath(argv[1]);
    SaveManager* save = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    engine::RoutineHandle load = save->StartRoutine(save->Initialize());
    for (int frame = 0; frame < 100 && !load.IsDone(); ++frame) engine.Step();
    if (!load.IsDone()) {
        Say("stuck");
        return 1;
    }

    int problems = 0;
    std::string first;
    for (const auto& line : log.Lines()) {
        if (line.level == engine::LogLevel::Info) continue;
        if (problems++ == 0) first = line.text;
    }
    const int64_t progress = save->GetProgressPoints();
    const int64_t exit = (save->GetExitSessionTime() - start.Ticks()) / engine::DateTime::TicksPerSecond;
    Say("loaded " + std::to_string(progress) + " " + std::to_string(exit) + " " + std::to_string(problems));
    if (problems > 0) Say("problem " + first);

    for (long long n = progress + 1; rounds < 0 || n <= progress + rounds; ++n) {
        save->SaveProgress(static_cast<int>(n), true);
        if (save->PlayerDataDirty()) return 1;  // the write failed (logged)
        Say("player " + std::to_string(n));
        engine::Clock::SetStart(start.AddSeconds(static_cast<double>(n)));
        save->SaveExitSessionTime(true);
        if (save->DeviceDataDirty()) return 1;
        Say("device " + std::to_string(n));
    }
    return 0;
}

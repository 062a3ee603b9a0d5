// Crash safety of saving: a child process writes both save files in a loop and is killed at
// random moments, a few hundred times (PETAPP_KILLS, seeded by PETAPP_KILL_SEED). After every
// kill both files are whole JSON objects, and the next child loads them without a repair and
// with everything that a finished write had stored; the temporary files that a kill between
// writing and renaming left are gone once the next child has opened the data folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int KillTestSetting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// One run of save_writer_loop on the folder, its standard output read line by line.
class SaveWriterChild {
public:
    // rounds: how many writes of each file the child makes; empty: until it is killed.
    explicit SaveWriterChild(const std::string& folder, std::string rounds = "") {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::string program = PETAPP_SAVE_WRITER;
        std::vector<char*> argv = {program.data(), const_cast<char*>(folder.c_str())};
        if (!rounds.empty()) argv.push_back(rounds.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _fd = fds[0];
        ::fcntl(_fd, F_SETFL, O_NONBLOCK);
    }
    ~SaveWriterChild() {
        Kill();
        if (_fd >= 0) ::close(_fd);
    }
    SaveWriterChild(const SaveWriterChild&) = delete;
    SaveWriterChild& operator=(const SaveWriterChild&) = delete;

    bool Started() const { return _pid > 0 && _fd >= 0; }
    pid_t Pid() const { return _pid; }

    // The next whole line, waiting at most timeoutMs; false at the end of the output or on time.
    bool ReadLine(std::string& line, int timeoutMs) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (auto end = _buffer.find('\n'); end != std::string::npos) {
                line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return true;
            }
            if (_closed) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() < 0) return false;
            pollfd p{_fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t n = ::read(_fd, chunk, sizeof chunk);
            if (n > 0) _buffer.append(chunk, static_cast<size_t>(n));
            else if (n == 0 || errno != EAGAIN) _closed = true;
        }
    }

    // Kills the child and waits for it, so its process id is free again.
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _fd = -1;
    std::string _buffer;
    bool _closed = false;
};

// What the children reported as stored by a finished write. Each child may also have finished
// one more write of each file that it could not report before the kill.
struct StoredByWrites {
    int64_t player = 0;
    int64_t device = std::numeric_limits<int64_t>::min();
    bool any = false;
    int childrenSincePlayer = 0;  // children that may have stored a player value not reported
};

std::vector<std::string> TemporariesIn(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".tmp") found.push_back(it->path().filename().string());
    return found;
}

// The text of a save file, which must hold one whole JSON object.
void ExpectWholeObject(const std::string& path, int round) {
    std::optional<std::string> text = engine::Files::ReadAllText(path);
    ASSERT_TRUE(text.has_value()) << "round " << round << ": " << path << " is missing";
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << "round " << round << ": " << path << " is not whole: " << *text;
}

TEST(SaveKillTest, KilledWritesLeaveBothFilesWholeAndLoseNothingFinished) {
    const int kills = KillTestSetting("PETAPP_KILLS", 200);
    std::mt19937 random(static_cast<uint32_t>(KillTestSetting("PETAPP_KILL_SEED", 14)));
    const std::string folder =
        (fs::temp_directory_path() / ("petapp_save_kill_" + std::to_string(::getpid()))).string();
    fs::remove_all(folder);
    const std::string player = folder + "/Save/PlayerSave.txt";
    const std::string device = folder + "/Save/DeviceSave.txt";

    StoredByWrites stored;
    int leftoversSeen = 0, killedWhileLoading = 0, finishedWrites = 0;
    for (int round = 0; round < kills; ++round) {
        const bool wholeBefore = fs::exists(player) && fs::exists(device);
        SaveWriterChild child(folder);
        ASSERT_TRUE(child.Started()) << "cannot start " << PETAPP_SAVE_WRITER;
        // A quarter of the kills land while the child is still loading (and maybe repairing).
        const bool early = random() % 4 == 0;
        std::string line;
        if (!early) {
            ASSERT_TRUE(child.ReadLine(line, 30000)) << "round " << round << ": the child did not load";
            std::istringstream words(line);
            std::string word;
            int64_t progress = 0, exit = 0;
            int problems = 0;
            words >> word >> progress >> exit >> problems;
            ASSERT_EQ(word, "loaded") << line;
            if (wholeBefore) {
                std::string problem;
                if (problems > 0) child.ReadLine(problem, 1000);
                EXPECT_EQ(problems, 0) << "round " << round << ": " << problem;
            }
            EXPECT_GE(progress, stored.player) << "round " << round << ": a finished player write was lost";
            EXPECT_LE(progress, stored.player + stored.childrenSincePlayer) << "round " << round;
            if (stored.any) {
                EXPECT_GE(exit, stored.device) << "round " << round << ": a finished device write was lost";
                EXPECT_LE(exit, progress) << "round " << round;
            }
            // The data folder is open: only the child's own write may have a temporary file.
            const std::string own = "." + std::to_string(child.Pid()) + ".";
            for (const std::string& name : TemporariesIn(folder))
                EXPECT_NE(name.find(own), std::string::npos) << "round " << round << ": " << name << " was left";
            if (HasFailure()) break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (early ? 60000 : 30000)));
        child.Kill();
        if (early) ++killedWhileLoading;
        // Every line printed before the kill stands for a finished write.
        bool reportedPlayer = false;
        while (child.ReadLine(line, 2000)) {
            std::istringstream words(line);
            std::string word;
            int64_t n = 0;
            words >> word >> n;
            if (word == "player") stored.player = n, reportedPlayer = true, ++finishedWrites;
            if (word == "device") stored.device = n, stored.any = true, ++finishedWrites;
        }
        stored.childrenSincePlayer = reportedPlayer ? 1 : stored.childrenSincePlayer + 1;
        if (fs::exists(player) || fs::exists(device)) {
            ExpectWholeObject(player, round);
            ExpectWholeObject(device, round);
        }
        leftoversSeen += static_cast<int>(TemporariesIn(folder).size());
        if (HasFailure()) break;
    }
    // A last start, which writes nothing more, clears what the last kill left.
    {
        SaveWriterChild child(folder, "0");
        std::string line;
        ASSERT_TRUE(child.ReadLine(line, 30000));
        EXPECT_EQ(line.rfind("loaded ", 0), 0u) << line;
        while (child.ReadLine(line, 30000)) {
        }
    }
    EXPECT_TRUE(TemporariesIn(folder).empty());
    EXPECT_GT(finishedWrites, kills / 4) << "the kills came too soon to test much";
    std::printf("[kill test] %d kills (%d while loading), %d finished writes, %d temporary files left by kills and "
                "removed at the next start\n",
                kills, killedWhileLoading, finishedWrites, leftoversSeen);
    fs::remove_all(folder);
}

}  // namespace

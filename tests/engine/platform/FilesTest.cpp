#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::Files;
using platform_test::TempDir;
namespace fs = std::filesystem;

// Names of everything directly inside a folder, for spotting left-over temporary files.
std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FilesTest, WritesWholeFilesAndReadsThemBack) {
    TempDir dir;
    const std::string text = dir / "deep/er/save.json";
    ASSERT_TRUE(Files::WriteAllText(text, "a longer first version"));
    ASSERT_TRUE(Files::WriteAllText(text, "short"));  // no tail of the old content may remain
    EXPECT_EQ(Files::ReadAllText(text), "short");

    const std::vector<uint8_t> bytes = {0x00, 0xFF, 0x0A, 0x0D, 0x00, 0x7F};
    const std::string bin = dir / "deep/image.bin";
    ASSERT_TRUE(Files::WriteAllBytes(bin, bytes));
    EXPECT_EQ(Files::ReadAllBytes(bin), bytes);

    ASSERT_TRUE(Files::WriteAllText(dir / "empty.txt", ""));
    EXPECT_EQ(Files::ReadAllText(dir / "empty.txt"), "");

    // A name close to the file system's limit still leaves room for the temporary name.
    const std::string longName = dir / (std::string(250, 'n') + ".x");
    ASSERT_TRUE(Files::WriteAllText(longName, "long"));
    EXPECT_EQ(Files::ReadAllText(longName), "long");

    EXPECT_EQ(Entries(dir / "deep"), (std::vector<std::string>{"er", "image.bin"}));
    EXPECT_EQ(Entries(dir / "deep/er"), std::vector<std::string>{"save.json"});
}

TEST(FilesTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir / "player.json";
    ASSERT_TRUE(Files::WriteAllText(path, "old"));

    // Let the process write only a few bytes per file, as on a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::LogCapture log;
    bool ok = Files::WriteAllText(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("[Files] Could not write " + path));
    EXPECT_EQ(Files::ReadAllText(path), "old");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"player.json"});
}

TEST(FilesTest, WriteFailsWhenSomethingIsInTheWay) {
    TempDir dir;
    // The target is a folder with content: it must survive untouched.
    fs::create_directories(dir / "target.json");
    ASSERT_TRUE(Files::WriteAllText(dir / "target.json/keep.txt", "kept"));
    // The parent folder cannot be created because a file has its name.
    ASSERT_TRUE(Files::WriteAllText(dir / "file", "plain"));

    for (const std::string& path : {dir / "target.json", dir / "file/child.json", std::string()}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_FALSE(Files::WriteAllText(path, "new"));
        EXPECT_EQ(log.Count("[Files] Could not write"), 1);
    }
    EXPECT_EQ(Files::ReadAllText(dir / "target.json/keep.txt"), "kept");
    EXPECT_EQ(Files::ReadAllText(dir / "file"), "plain");
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"file", "target.json"}));
}

TEST(FilesTest, ReadsOfMissingFilesAndFoldersGiveNothing) {
    TempDir dir;
    EXPECT_EQ(Files::ReadAllText(dir / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(dir.Path()), std::nullopt);
    EXPECT_FALSE(Files::Exists(dir.Path()));
    EXPECT_TRUE(Files::DirectoryExists(dir.Path()));
    EXPECT_FALSE(Files::Exists(""));
    EXPECT_FALSE(Files::DirectoryExists(dir / "missing"));
}

TEST(FilesTest, CreateAndDelete) {
    TempDir dir;
    EXPECT_TRUE(Files::CreateDirectory(dir / "a/b/c"));
    EXPECT_TRUE(Files::CreateDirectory(dir / "a/b/c"));  // already there
    EXPECT_TRUE(Files::DirectoryExists(dir / "a/b/c"));
    ASSERT_TRUE(Files::WriteAllText(dir / "f", "x"));
    {
        engine::LogCapture log;
        EXPECT_FALSE(Files::CreateDirectory(dir / "f/sub"));
        EXPECT_TRUE(log.Contains("[Files] Could not create folder"));
    }

    EXPECT_TRUE(Files::Delete(dir / "f"));
    EXPECT_FALSE(Files::Exists(dir / "f"));
    EXPECT_TRUE(Files::Delete(dir / "f"));  // nothing left to delete is fine
    engine::LogCapture log;
    EXPECT_FALSE(Files::Delete(dir / "a"));
    EXPECT_TRUE(Files::DirectoryExists(dir / "a"));
    EXPECT_TRUE(log.Contains("it is a folder"));
}

TEST(FilesTest, ListFilesFiltersByEndingAndSorts) {
    TempDir dir;
    for (const char* name : {"b.json", "a.json", "c.txt", "json", "d.json.bad"}) Files::WriteAllText(dir / name, "");
    fs::create_directories(dir / "sub.json");

    const std::vector<std::string> json = {dir / "a.json", dir / "b.json"};
    EXPECT_EQ(Files::ListFiles(dir.Path(), "json"), json);
    EXPECT_EQ(Files::ListFiles(dir.Path(), ".json"), json);
    EXPECT_EQ(Files::ListFiles(dir.Path()).size(), 5u);
    EXPECT_TRUE(Files::ListFiles(dir / "missing", "json").empty());
}

// Write times to the tick, before the Unix epoch too; missing files and folders are refused.
TEST(FilesTest, LastWriteTimesAreSetAndReadInUtcTicks) {
    TempDir dir;
    Files::WriteAllText(dir / "a.gz", "x");
    const engine::DateTime cases[] = {
        engine::DateTime(2026, 12, 29, 11, 41, 50, 123, engine::DateTimeKind::Utc),
        engine::DateTime(engine::DateTime(2026, 1, 1).Ticks() + 1234567, engine::DateTimeKind::Utc),
        engine::DateTime(1969, 12, 31, 23, 59, 59, 500, engine::DateTimeKind::Utc),
    };
    for (const engine::DateTime& when : cases) {
        ASSERT_TRUE(Files::SetLastWriteTimeUtc(dir / "a.gz", when)) << when.ToIso8601();
        const std::optional<engine::DateTime> read = Files::GetLastWriteTimeUtc(dir / "a.gz");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Ticks(), when.Ticks()) << when.ToIso8601();
        EXPECT_EQ(read->Kind(), engine::DateTimeKind::Utc);
    }
    engine::LogCapture log;
    EXPECT_FALSE(Files::SetLastWriteTimeUtc(dir / "missing.gz", cases[0]));
    EXPECT_FALSE(Files::SetLastWriteTimeUtc(dir.Path(), cases[0]));
    EXPECT_EQ(log.Count("Could not set the write time of"), 2);
    EXPECT_FALSE(Files::GetLastWriteTimeUtc(dir / "missing.gz").has_value());
    EXPECT_FALSE(Files::GetLastWriteTimeUtc(dir.Path()).has_value());
}

TEST(FilesTest, KeepBadMovesTheFileAsideReplacingAnOlderCopy) {
    TempDir dir;
    const std::string path = dir / "device.json";
    Files::WriteAllText(path, "{broken again");
    Files::WriteAllText(path + ".bad", "{broken before");

    EXPECT_EQ(Files::KeepBad(path), path + ".bad");
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path + ".bad"), "{broken again");

    engine::LogCapture log;
    EXPECT_EQ(Files::KeepBad(path), "");
    EXPECT_TRUE(log.Contains("[Files] Could not keep"));
    EXPECT_EQ(Files::ReadAllText(path + ".bad"), "{broken again");
}

// Reads take regular files only, and only up to their limit: a folder, a pipe no one writes to
// and an endless device give nothing at once (without blocking or reading forever), a file over
// the limit gives nothing with its reason; the logging form logs only the file it could not read.
TEST(FilesTest, ReadsTakeRegularFilesUpToTheirLimit) {
    TempDir dir;
    fs::create_directories(dir / "folder");
    const std::string fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string small = dir / "small.bin";
    ASSERT_TRUE(Files::WriteAllText(small, "12345678"));
    const std::string huge = dir / "huge.bin";
    ASSERT_TRUE(Files::WriteAllText(huge, "x"));
    fs::resize_file(huge, Files::kMaxReadBytes + 1);  // sparse: takes no disk space
    struct Case {
        std::string path;
        size_t limit;
        std::string why;  // empty: read
    };
    const Case cases[] = {
        {dir / "folder", 100, "it is a folder"}, {fifo, 100, "not a regular file"},
        {"/dev/zero", 100, "not a regular file"}, {dir / "missing", 100, "No such file"},
        {small, 7, "larger than 7 bytes"},        {small, 8, ""},
        {"", 100, "empty path"},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto bytes = Files::ReadAllBytes(c.path, c.limit, why);
        EXPECT_EQ(bytes.has_value(), c.why.empty()) << c.path;
        if (bytes) {
            EXPECT_EQ(bytes->size(), 8u);
        }
        else EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
    engine::LogCapture log;
    EXPECT_FALSE(Files::ReadAllBytes(dir / "folder"));
    EXPECT_FALSE(Files::ReadAllText(fifo));
    EXPECT_FALSE(Files::ReadAllBytes("/dev/zero"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(Files::ReadAllBytes(huge));
    EXPECT_EQ(log.Count("[Files] Could not read " + huge + ": it is larger than"), 1);
}

// The id of a process that has ended and been reaped, so no process has it now.
pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A write killed between writing its temporary file and the rename leaves the temporary file;
// opening the data folder removes those of ended processes, only of the files the app writes and
// only in the folders it writes them to, and nothing else (a user's own "notes.0.1.tmp" stays).
TEST(FilesTest, OpeningTheDataFolderRemovesTemporariesOfKilledWrites) {
    Files::AddWrittenFile("FilesTestSaves/Record.txt");
    Files::AddWrittenFile("FilesTestPages/*.jpg");
    TempDir dir;
    ASSERT_TRUE(Files::WriteAllText(dir / "first.txt", "x"));  // this process has numbered one temporary
    const std::string ended = std::to_string(EndedProcessId());
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"FilesTestSaves/Record.txt." + ended + ".12.tmp", true},
        {"FilesTestPages/ucp_1.jpg." + ended + ".3.tmp", true},
        {"PlayerPrefs.json." + self + ".4000000000.tmp", true},  // a number this process has not given out
        {"PlayerPrefs.json.0.1.tmp", true},                      // no process has the id 0
        {"PlayerPrefs.json." + self + ".0.tmp", false},           // maybe this process's write in progress
        {"FilesTestSaves/Record.txt." + parent + ".7.tmp", false},  // a live process's write
        {"Record.txt." + ended + ".0.tmp", false},                  // not where the app writes it
        {"FilesTestPages/deeper/ucp_1.jpg." + ended + ".3.tmp", false},
        {"FilesTestPages/ucp_1.png." + ended + ".3.tmp", false},
        {"FilesTestSaves/Other.txt." + ended + ".3.tmp", false},
        {"notes.0.1.tmp", false},
        {"FilesTestSaves/notes.0.1.tmp", false},
        {"notes.tmp", false},
        {"x." + ended + ".tmp", false},
        {"x.12a.3.tmp", false},
        {"PlayerPrefs.json." + ended + ".3.tmp.bak", false},
        {"FilesTestSaves/Record.txt", false},
    };
    for (const Case& c : cases) ASSERT_TRUE(Files::WriteAllText(dir / c.name, "part of a write"));

    engine::LogCapture log;
    engine::Application::SetPersistentDataPath(dir.Path());
    for (const Case& c : cases) EXPECT_EQ(!Files::Exists(dir / c.name), c.removed) << c.name;
    EXPECT_EQ(log.Count(", left by a write of an earlier run"), 4);
    EXPECT_EQ(Files::RemoveLeftoverTemporaries(dir.Path()), 0);
    engine::Application::Reset();
}

TEST(FilesTest, CombineJoinsWithOneSeparator) {
    struct Case {
        const char* a;
        const char* b;
        const char* expected;
    };
    const Case cases[] = {
        {"data", "file.json", "data/file.json"}, {"data/", "file.json", "data/file.json"},
        {"data", "/file.json", "data/file.json"}, {"/", "x", "/x"},
        {"", "file.json", "file.json"},          {"", "/abs", "/abs"},
        {"data", "", "data"},                    {"a/b", "c/d", "a/b/c/d"},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::Combine(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

}  // namespace

TEST(FilesTest, PathsReadFromOutsideStayInsideTheirFolder) {
    struct Case {
        const char* path;
        bool inside;
        bool plain;
    } cases[] = {
        {"a/b.png", true, true},   {"a\\b", true, true},       {"..", false, false},      {"a/../../b", false, false},
        {"a\\..\\b", false, false}, {"/etc/x", false, false},  {"\\x", false, false},     {"", false, false},
        {"a//b", true, false},     {"./a", true, false},       {"a/..b", true, true},     {"...", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Files::StaysInside(c.path), c.inside) << c.path;
        EXPECT_EQ(Files::StaysInside(c.path, true), c.plain) << c.path;
    }
    EXPECT_EQ(Files::StemOf("Data/Tables/B.json"), "B");
    EXPECT_EQ(Files::StemOf("a\\c.tar.gz"), "c.tar");
    EXPECT_EQ(Files::StemOf(".hidden"), ".hidden");
    EXPECT_EQ(Files::StemOf("plain"), "plain");
}

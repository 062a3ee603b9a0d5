/*
 * Runs the directory copy routines on a real folder tree under the system's temporary directory. A
 * component hosts the routine, and engine.Step() advances it by a frame. DirectoryCopy counts the
 * folders at once and copies after a frame, while RecursiveCopyDirectory does its work as soon as
 * it is started. The results are read from the destination files, the captured log and the static
 * counters in Utils.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/util/Utils.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Has no behaviour of its own; it is there because a routine is started on a component.
class CopyHost : public engine::Component {};

void WriteFile(const fs::path& path, const std::string& text) {
    // An ofstream does not create missing folders, so they have to exist first.
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // copy starts.
    std::ofstream(path) << text;
}

std::string ReadFile(const fs::path& path) {
    // A missing file reads as an empty string, so a comparison with the expected text fails
    // instead of throwing.
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UtilsDirectoryCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests do not share a folder.
        root = fs::temp_directory_path() /
               ("utils_copy_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left, since TearDown would not have run then.
        fs::remove_all(root);
        WriteFile(root / "src" / "a.txt", "alpha");
        WriteFile(root / "src" / "one" / "b.txt", "beta");
        WriteFile(root / "src" / "one" / "deep" / "c.txt", "gamma");
        // An empty folder, to show that folders without files are copied too.
        fs::create_directories(root / "src" / "two");
        engine.Step();
        host = engine::GameObject::Create("CopyHost")->AddComponent<CopyHost>();
    }
    void TearDown() override { fs::remove_all(root); }

    engine::Engine engine;
    CopyHost* host = nullptr;
    fs::path root;
};

TEST_F(UtilsDirectoryCopyTest, CopiesTheTreeAfterAFrame) {
    WriteFile(root / "dst" / "a.txt", "old");
    engine::LogCapture log;
    const engine::RoutineHandle copy =
        host->StartRoutine(Utils::DirectoryCopy((root / "src").string(), (root / "dst").string(), true));
    // one, one/deep and two. The count is ready as soon as the routine starts, before any file is
    // copied.
    EXPECT_EQ(Utils::DirectoriesToCopy, 3);  // folders below the source only
    EXPECT_EQ(Utils::DirectoriesCopied, 0);
    EXPECT_TRUE(log.Contains("==> Directory Copy Souce:" + (root / "src").string() + " Dest: " +
                             (root / "dst").string()));
    EXPECT_TRUE(log.Contains("[DirCopy] Directories to Copy = 3"));
    EXPECT_EQ(ReadFile(root / "dst" / "a.txt"), "old");  // nothing before the frame

    engine.Step();
    EXPECT_TRUE(copy.IsDone());
    EXPECT_EQ(ReadFile(root / "dst" / "a.txt"), "alpha");
    EXPECT_EQ(ReadFile(root / "dst" / "one" / "b.txt"), "beta");
    EXPECT_EQ(ReadFile(root / "dst" / "one" / "deep" / "c.txt"), "gamma");
    EXPECT_TRUE(fs::is_directory(root / "dst" / "two"));
    // One more than DirectoriesToCopy, which leaves out the source folder itself: 3 + 1.
    EXPECT_EQ(Utils::DirectoriesCopied, 4);  // the source too
    EXPECT_TRUE(log.Contains("[DirCopy] Directories Copied: 4"));
    // No temporary file may be left behind in the destination.
    for (const auto& entry : fs::recursive_directory_iterator(root / "dst")) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST_F(UtilsDirectoryCopyTest, WithoutSubfoldersCopiesOnlyTheTop) {
    host->StartRoutine(Utils::DirectoryCopy((root / "src").string(), (root / "dst").string(), false));
    engine.Step();
    EXPECT_EQ(ReadFile(root / "dst" / "a.txt"), "alpha");
    EXPECT_FALSE(fs::exists(root / "dst" / "one"));
    // Just the source folder itself.
    EXPECT_EQ(Utils::DirectoriesCopied, 1);
}

TEST_F(UtilsDirectoryCopyTest, MissingSourceIsAnError) {
    engine::LogCapture log;
    host->StartRoutine(Utils::RecursiveCopyDirectory((root / "nope").string(), (root / "dst").string(), true));
    // Logged without a Step, so the check happens as the routine starts, and no destination folder
    // is created.
    EXPECT_TRUE(log.Contains("Source directory does not exist or could not be found: " + (root / "nope").string()));
    EXPECT_FALSE(fs::exists(root / "dst"));
    // Counting below a missing folder gives 0 instead of throwing.
    EXPECT_EQ(Utils::RecursiveCountDirectories((root / "nope").string()), 0);
}

TEST_F(UtilsDirectoryCopyTest, DestinationInsideTheSourceIsRefused) {
    engine::LogCapture log;
    const engine::RoutineHandle copy = host->StartRoutine(
        Utils::RecursiveCopyDirectory((root / "src").string(), (root / "src" / "one" / "copy").string(), true));
    EXPECT_TRUE(copy.IsDone());
    EXPECT_TRUE(log.Contains("[DirCopy] Destination lies inside the source"));
    EXPECT_FALSE(fs::exists(root / "src" / "one" / "copy"));
}

TEST_F(UtilsDirectoryCopyTest, UnreadableFileIsSkipped) {
    fs::create_directories(root / "dst");
    // The obstacle is on the destination side: a folder named a.txt makes the copy of that one
    // file fail.
    fs::create_directories(root / "dst" / "a.txt");  // a folder where the file should go
    engine::LogCapture log;
    host->StartRoutine(Utils::RecursiveCopyDirectory((root / "src").string(), (root / "dst").string(), true));
    EXPECT_TRUE(log.Contains("Error Attempting Copy: "));
    // The failure is logged and the rest of the tree is still copied.
    EXPECT_EQ(ReadFile(root / "dst" / "one" / "b.txt"), "beta");
}

}  // namespace

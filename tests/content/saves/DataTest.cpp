// The file helper: the data root, the folder-text rule and whole-file JSON records.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/saves/Data.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace {

// A text, a number and a list, enough to show how each kind is written, read and left at its
// default.
struct PetFile {
    std::string Id;
    int Tier = 0;
    std::vector<std::string> Tags;
};
// Lists the fields that travel as JSON keys. A key that a file lacks leaves the field's default,
// as the files without "Tags" show.
JSON_RECORD(PetFile, Id, Tier, Tags)

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_data_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Application::SetPersistentDataPath(root_);
    }
    void TearDown() override {
        // The path is reset so that a later test in the same process does not inherit a folder
        // that is about to be deleted.
        engine::Application::Reset();
        std::filesystem::remove_all(root_);
    }
    std::string root_;
};

}  // namespace

TEST_F(DataTest, PdpPathIsThePersistentFolderWithASlash) {
    EXPECT_EQ(Data::PDP_PATH(), engine::Application::PersistentDataPath() + "/");
    // The root is changed halfway to show that PDP_PATH follows the current setting and keeps no
    // earlier value.
    engine::Application::SetPersistentDataPath(root_ + "/other");
    EXPECT_EQ(Data::PDP_PATH(), root_ + "/other/");
    EXPECT_EQ(Data::PDP_PATH().back(), '/');
}

// Folder and name are joined with nothing between them: "/Pets" and "UserPets.txt" give
// "/PetsUserPets.txt", a file beside the folder. Callers must end the folder text with a slash.
TEST_F(DataTest, FolderTextIsGluedToTheFileName) {
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/Pets/UserPets.txt", R"({"Id":"inside","Tier":1})"));
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/PetsUserPets.txt", R"({"Id":"sibling","Tier":2})"));

    auto inside = Data::LoadData<PetFile>(root_ + "/Pets/", "UserPets.txt", false);
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->Id, "inside");

    auto sibling = Data::LoadData<PetFile>(root_ + "/Pets", "UserPets.txt", false);
    ASSERT_TRUE(sibling.has_value());
    EXPECT_EQ(sibling->Id, "sibling");
    EXPECT_EQ(sibling->Tier, 2);
    EXPECT_TRUE(sibling->Tags.empty());
}

TEST_F(DataTest, WriteDataCreatesTheFolderAndRoundTrips) {
    // Neither "Pets" nor "Deep" exists yet, so the write has to create both levels.
    const std::string folder = Data::PDP_PATH() + "Pets/Deep/";
    PetFile record{"terrier", 2, {"a", "b"}};
    EXPECT_TRUE(Data::WriteData(record, folder, "HabitatAssignments.txt", false));
    EXPECT_TRUE(engine::Files::DirectoryExists(folder));
    auto text = engine::Files::ReadAllText(folder + "HabitatAssignments.txt");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->find('\n'), std::string::npos);  // compact
    auto back = Data::LoadData<PetFile>(folder, "HabitatAssignments.txt", false);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Id, "terrier");
    EXPECT_EQ(back->Tier, 2);
    EXPECT_EQ(back->Tags, (std::vector<std::string>{"a", "b"}));
}

TEST_F(DataTest, UnreadableFilesLogAndGiveNothing) {
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/broken.txt", "{\"Id\": "));
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/wrong.txt", R"({"Tier":"high"})"));
    // The three names stand for no file, JSON that breaks off, and valid JSON with a text where
    // Tier needs a number. All end the same way for the caller.
    for (const std::string name : {"missing.txt", "broken.txt", "wrong.txt"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        const std::string path = root_ + "/" + name;
        EXPECT_FALSE(Data::LoadJson<PetFile>(path).has_value());
        // This has to be an ASSERT, because the next line takes the last log entry and there must
        // be one.
        ASSERT_EQ(log.Count("Error: unable to load JSON File: " + path + " - "), 1);
        EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Error);
    }
}

TEST_F(DataTest, AFailedSaveLogsAndReturnsFalse) {
    // A plain file stands where the path needs a folder, so the save cannot succeed whatever
    // rights the user has.
    ASSERT_TRUE(engine::Files::WriteAllText(root_ + "/blocker", "x"));
    engine::LogCapture log;
    EXPECT_FALSE(Data::SaveAsJson(PetFile{}, root_ + "/blocker/file.txt"));
    EXPECT_TRUE(log.Contains("Error: cannot save json file. - "));
    EXPECT_EQ(*engine::Files::ReadAllText(root_ + "/blocker"), "x");
}

TEST_F(DataTest, BinaryModeIsRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(Data::WriteData(PetFile{}, root_ + "/", "bin.txt", true));
    EXPECT_FALSE(engine::Files::Exists(root_ + "/bin.txt"));
    EXPECT_FALSE(Data::LoadData<PetFile>(root_ + "/", "bin.txt", true).has_value());
    // The load would also give nothing for the missing file, so the second "binary" line is what
    // proves that the mode itself was refused.
    EXPECT_EQ(log.Count("binary"), 2);
}

TEST(DataStreamTest, ReadsTheWholeStreamAcrossChunks) {
    // An empty stream, then 16384 bytes, then 40000, which is 2 * 16384 + 7232 and so leaves a
    // partial block at the end.
    for (size_t size : {size_t{0}, size_t{16384}, size_t{40000}}) {
        std::string text(size, '\0');
        // The pattern repeats every 251 bytes and does not line up with blocks of 16384: byte 0 is
        // 0 but byte 16384 is 69. A block lost, repeated or swapped therefore changes the result.
        for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i % 251);
        std::istringstream stream(text);
        std::vector<uint8_t> bytes = Data::ReadStreamFullyToBytes(stream);
        EXPECT_EQ(bytes, std::vector<uint8_t>(text.begin(), text.end())) << size;
    }
}

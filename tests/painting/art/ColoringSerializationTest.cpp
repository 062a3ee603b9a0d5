/*
 * Checks how colouring saves, thumbnails and user pages are named, listed, found, deleted, packed
 * and read back, working on real files in the test's data folder. Path tests compare strings built
 * from an id or a page type, while listing and deleting tests first plant files with chosen write
 * times. The packing tests go from record to JSON to gzip bytes and back, first in memory and then
 * through a save file. Failure cases also check what is left in the caller's output, which differs
 * between unpacking bytes and reading a whole save.
 */
#include "painting/art/ColoringSerialization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/saves/Data.h"
#include "content/saves/Guid.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "painting/art/ColoringSaveData.h"
#include "tests/content/ContentTestKit.h"

namespace {

using engine::Files;

// A data folder of the test's own, no managers.
class ColoringFilesTest : public ContentTestKit {
protected:
    ColoringFilesTest() { Only({}); }
    void SetUp() override {
        ContentTestKit::SetUp();
        data = Data::PDP_PATH();
    }
    // A file under the data folder with a write time of `second` seconds into 2026.
    void Put(const std::string& relative, int second, const std::string& text = "x") {
        // The text goes in before the time is set, since a later write would move the time again.
        // A failed ASSERT leaves only this helper, so the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(Files::WriteAllText(data + relative, text));
        // `second` has to stay within 0 to 59. Fixed times keep the listing order independent of
        // how fast the files are written.
        ASSERT_TRUE(Files::SetLastWriteTimeUtc(data + relative,
                                               engine::DateTime(2026, 1, 1, 0, 0, second, 0, engine::DateTimeKind::Utc)));
    }
    // Joined straight to relative names with no separator added, so the value must itself end in a
    // slash. It is empty until SetUp has run.
    std::string data;
};

TEST_F(ColoringFilesTest, SavePathsFollowTheIdsKind) {
    struct Case {
        std::string id, save, thumb;
    };
    // Only an id that starts with "fd_" goes to the FreeDraw folder. "xfd_1" contains those
    // letters further in and stays in the main folder, which page ids and "ucp_" ids share.
    const Case cases[] = {
        {"page_01", "ColoringSaves/page_01.gz", "ColoringSaves/page_01_thumb.jpg"},
        {"fd_0a1b", "ColoringSaves/FreeDraw/fd_0a1b.gz", "ColoringSaves/FreeDraw/fd_0a1b_thumb.jpg"},
        {"xfd_1", "ColoringSaves/xfd_1.gz", "ColoringSaves/xfd_1_thumb.jpg"},
        {"ucp_7", "ColoringSaves/ucp_7.gz", "ColoringSaves/ucp_7_thumb.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ColoringSerialization::GetColoringSavePath(c.id), data + c.save);
        EXPECT_EQ(ColoringSerialization::GetThumbnailPath(c.id), data + c.thumb);
    }
    EXPECT_EQ(ColoringSerialization::GetFreeDrawFolder(), data + "ColoringSaves/FreeDraw");
    // Only the last ending is replaced: ".gz" goes, while ".v2" and the dot in the folder name
    // "b.c" stay.
    EXPECT_EQ(ColoringSerialization::CreateThumbnailPath("/a/b.c/page.v2.gz"), "/a/b.c/page.v2_thumb.jpg");
    // The bare prefix already counts as a free-draw id, and the match is case sensitive.
    EXPECT_TRUE(ColoringSerialization::IsFreeDrawId("fd_"));
    EXPECT_FALSE(ColoringSerialization::IsFreeDrawId("FD_1"));
}

TEST_F(ColoringFilesTest, UserPagePathsFollowTheirType) {
    struct Case {
        ColoringType type;
        const char* folder;
    };
    // Tracing is the one type here with a folder of its own; the other three share
    // UserCreatedPages, so the same id under two of them names the same file.
    for (const Case c : {Case{ColoringType::Tracing, "TracingPages"}, Case{ColoringType::Coloring, "UserCreatedPages"},
                         Case{ColoringType::FreeDraw, "UserCreatedPages"}, Case{ColoringType::CYOP, "UserCreatedPages"}}) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(ColoringSerialization::GetUserCreatedPageFolderName(c.type), c.folder);
        EXPECT_EQ(ColoringSerialization::GetUserCreatedPagePath("ucp_1", c.type), data + c.folder + "/ucp_1.jpg");
        EXPECT_EQ(ColoringSerialization::GetUserCreatedPageThumbnailPath("ucp_1", c.type),
                  data + c.folder + "/ucp_1_thumb.jpg");
    }
}

TEST_F(ColoringFilesTest, NewIdsAreAPrefixAndAGuid) {
    const std::string freeDraw = ColoringSerialization::GenerateFreeDrawId();
    const std::string page = ColoringSerialization::GenerateUserCreatedPageId();
    // The prefix is three characters here and four for "ucp_", so the Guid check starts at index 3
    // and at index 4.
    EXPECT_EQ(freeDraw.substr(0, 3), "fd_");
    EXPECT_TRUE(Guid::IsGuid(freeDraw.substr(3)));
    EXPECT_EQ(page.substr(0, 4), "ucp_");
    EXPECT_TRUE(Guid::IsGuid(page.substr(4)));
    EXPECT_TRUE(ColoringSerialization::IsFreeDrawId(freeDraw));
    EXPECT_TRUE(ColoringSerialization::IsUserCreatedPageId(page));
    EXPECT_FALSE(ColoringSerialization::IsUserCreatedPageId(freeDraw));
    // The id becomes the file name, so two equal ids would make one drawing overwrite the other.
    EXPECT_NE(ColoringSerialization::GenerateFreeDrawId(), freeDraw);
}

// Newest first, equal times in name order, thumbnails and other endings left out; a missing
// folder is made and lists nothing.
TEST_F(ColoringFilesTest, ListingsAreNewestFirstWithoutThumbnails) {
    std::vector<std::string> files;
    ColoringSerialization::GetFreeDrawFiles(files);
    ColoringSerialization::GetUserCreatedPageFiles(files, ColoringType::Tracing);
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(Files::DirectoryExists(data + "ColoringSaves/FreeDraw"));
    EXPECT_TRUE(Files::DirectoryExists(data + "TracingPages"));

    // fd_b is written before fd_a with the same time, so only the name order can put fd_a first.
    Put("ColoringSaves/FreeDraw/fd_b.gz", 5);
    Put("ColoringSaves/FreeDraw/fd_a.gz", 5);
    Put("ColoringSaves/FreeDraw/fd_c.gz", 9);
    Put("ColoringSaves/FreeDraw/fd_d.gz", 1);
    // The thumbnail and the ".gz.bad" file are newer than every real save, so either would head
    // the list if the filter let it through. What remains is c at 9 s, a and b at 5 s, then d at 1
    // s.
    Put("ColoringSaves/FreeDraw/fd_c_thumb.jpg", 20);
    Put("ColoringSaves/FreeDraw/fd_e.gz.bad", 30);
    ColoringSerialization::GetFreeDrawFiles(files);
    const std::string fd = data + "ColoringSaves/FreeDraw/";
    EXPECT_EQ(files, (std::vector<std::string>{fd + "fd_c.gz", fd + "fd_a.gz", fd + "fd_b.gz", fd + "fd_d.gz"}));

    Put("UserCreatedPages/ucp_1.jpg", 3);
    Put("UserCreatedPages/ucp_1_thumb.jpg", 4);
    Put("UserCreatedPages/ucp_2.jpg", 7);
    Put("UserCreatedPages/notes.txt", 8);
    Put("TracingPages/ucp_3.jpg", 2);
    // The vector still holds the free-draw paths; emptying it makes the expected value cover this
    // one folder only.
    files.clear();
    ColoringSerialization::GetUserCreatedPageFiles(files, ColoringType::CYOP);
    EXPECT_EQ(files, (std::vector<std::string>{data + "UserCreatedPages/ucp_2.jpg", data + "UserCreatedPages/ucp_1.jpg"}));
    files.clear();
    ColoringSerialization::GetUserCreatedPageFiles(files, ColoringType::Tracing);
    EXPECT_EQ(files, (std::vector<std::string>{data + "TracingPages/ucp_3.jpg"}));
}

TEST_F(ColoringFilesTest, FindsAndDeletesSaveFilesAndUserPages) {
    EXPECT_FALSE(ColoringSerialization::FindColoringSaveFile("page_01"));
    EXPECT_FALSE(ColoringSerialization::FindColoringThumbnail("page_01"));
    Put("ColoringSaves/page_01.gz", 1);
    EXPECT_EQ(ColoringSerialization::FindColoringSaveFile("page_01"), data + "ColoringSaves/page_01.gz");
    // The two lookups are independent: a save without its thumbnail is a normal state, and each
    // lookup reports only its own file.
    EXPECT_FALSE(ColoringSerialization::FindColoringThumbnail("page_01"));
    Put("ColoringSaves/page_01_thumb.jpg", 1);
    EXPECT_EQ(ColoringSerialization::FindColoringThumbnail("page_01"), data + "ColoringSaves/page_01_thumb.jpg");

    {
        engine::LogCapture log;
        ColoringSerialization::DeleteColoringSaveFiles("page_01");
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"[TEST] Deleting Coloring Save File at: " + data +
                                                        "ColoringSaves/page_01.gz\n    And Thumbnail File at: " + data +
                                                        "ColoringSaves/page_01_thumb.jpg"});
        EXPECT_FALSE(Files::Exists(data + "ColoringSaves/page_01.gz"));
        EXPECT_FALSE(Files::Exists(data + "ColoringSaves/page_01_thumb.jpg"));
        log.Clear();
        // A second delete finds neither file, yet still logs its one message, with both paths
        // blank.
        ColoringSerialization::DeleteColoringSaveFiles("page_01");
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"[TEST] Deleting Coloring Save File at: \n    And Thumbnail File at: "});
    }

    Put("TracingPages/ucp_9.jpg", 1);
    Put("TracingPages/ucp_9_thumb.jpg", 1);
    Put("UserCreatedPages/ucp_9.jpg", 1);
    Put("ColoringSaves/ucp_9.gz", 1);
    // The type chooses the folder for the picture and its thumbnail, and the id's colouring save
    // goes with them. The page of the same id in UserCreatedPages must survive.
    ColoringSerialization::DeleteColoringPageTemplate("ucp_9", ColoringType::Tracing);
    EXPECT_FALSE(Files::Exists(data + "TracingPages/ucp_9.jpg"));
    EXPECT_FALSE(Files::Exists(data + "TracingPages/ucp_9_thumb.jpg"));
    EXPECT_FALSE(Files::Exists(data + "ColoringSaves/ucp_9.gz"));
    EXPECT_TRUE(Files::Exists(data + "UserCreatedPages/ucp_9.jpg"));
}

// gzip with header time 0; every member read; truncated, damaged and foreign bytes refused.
TEST_F(ColoringFilesTest, GzipRoundTripsAndRefusesDamage) {
    std::string why;
    const std::string text = ColoringSaveData().ToJson();
    const std::vector<uint8_t> gz = ColoringSerialization::Compress(text, why);
    // A gzip member has a 10-byte header and an 8-byte trailer, so 18 bytes is the least it can
    // take.
    ASSERT_GE(gz.size(), 18u);
    // These are the two gzip marker bytes, method 8 for deflate, no flags and four zero time
    // bytes. The zero time lets the same text give the same bytes on every call, as the next check
    // requires.
    EXPECT_EQ(std::vector<uint8_t>(gz.begin(), gz.begin() + 8), (std::vector<uint8_t>{0x1f, 0x8b, 8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ColoringSerialization::Compress(text, why), gz);
    std::string back;
    ASSERT_TRUE(ColoringSerialization::Decompress(gz, back, why)) << why;
    EXPECT_EQ(back, text);

    // Gzip allows members to follow one another, so a reader that stops at the first end would
    // return only half of this text.
    std::vector<uint8_t> twice = gz;
    twice.insert(twice.end(), gz.begin(), gz.end());
    ASSERT_TRUE(ColoringSerialization::Decompress(twice, back, why)) << why;
    EXPECT_EQ(back, text + text);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> badCrc = gz;
    // The last eight bytes are four of CRC and four of length, so size - 6 is the third CRC byte.
    // The data still unpacks and only the check value disagrees.
    badCrc[gz.size() - 6] ^= 0x40;
    std::vector<uint8_t> trailing = gz;
    trailing.push_back(0);
    const Case cases[] = {
        {"empty", {}},
        {"plain JSON", std::vector<uint8_t>(text.begin(), text.end())},
        {"header only", std::vector<uint8_t>(gz.begin(), gz.begin() + 10)},
        {"cut in the data", std::vector<uint8_t>(gz.begin(), gz.begin() + static_cast<std::ptrdiff_t>(gz.size() / 2))},
        {"cut in the trailer", std::vector<uint8_t>(gz.begin(), gz.end() - 3)},
        {"bad check value", badCrc},
        {"bytes after the end", trailing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Old text is put in so that the last check proves a refusal empties the output, even
        // where some data had already been unpacked.
        back = "old";
        why.clear();
        EXPECT_FALSE(ColoringSerialization::Decompress(c.bytes, back, why));
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(back.empty());
    }
}

// A four-byte character across the first 4096-byte piece reads back whole.
TEST_F(ColoringFilesTest, ACharacterSplitBetweenPiecesIsReadWhole) {
    const std::string prefix = R"({"Id":"","Version":0,"Tag":")";
    const std::string brush = "\xF0\x9F\x96\x8C";
    for (size_t start : {ColoringSerialization::kReadPieceBytes - 1, ColoringSerialization::kReadPieceBytes - 2,
                         ColoringSerialization::kReadPieceBytes - 3}) {
        SCOPED_TRACE(start);
        ColoringSaveData record;
        // The prefix is 28 bytes, so for start 4095 the tag gets 4067 letters and the character
        // fills bytes 4095 to 4098: one in the first piece, three in the next. The other starts
        // split it two and two, then three and one.
        record.Tag = std::string(start - prefix.size(), 'a') + brush + "z";
        // Stops the test if the JSON's field order or escaping changes, as the character would
        // then no longer lie across the boundary.
        ASSERT_EQ(record.ToJson().substr(start, 4), brush);
        const std::string path = data + "ColoringSaves/split.gz";
        ASSERT_TRUE(ColoringSerialization::WriteSaveFile(path, record));
        ColoringSaveData read;
        std::string why;
        ASSERT_TRUE(ColoringSerialization::ReadSaveFile(path, read, why)) << why;
        EXPECT_EQ(read.Tag, record.Tag);
    }
}

TEST_F(ColoringFilesTest, SaveFilesThatAreNotWholeFailToRead) {
    ColoringSaveData record;
    record.Strokes.resize(3);
    const std::string path = data + "ColoringSaves/page_02.gz";
    ASSERT_TRUE(ColoringSerialization::WriteSaveFile(path, record));
    const std::vector<uint8_t> whole = *Files::ReadAllBytes(path);
    std::string why;
    // This is sound gzip around unfinished JSON, so unpacking succeeds and the failure has to come
    // from the parser.
    const std::vector<uint8_t> notJson = ColoringSerialization::Compress("{\"Strokes\":[", why);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Cutting nine bytes removes the whole 8-byte trailer and the last byte of data.
    const Case cases[] = {
        {"truncated", std::vector<uint8_t>(whole.begin(), whole.end() - 9)},
        {"not gzip", {'{', '}'}},
        {"not JSON", notJson},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::WriteAllBytes(path, c.bytes));
        ColoringSaveData read;
        // Unlike Decompress, which empties its output, a failed read must leave the caller's
        // record as it was.
        read.Tag = "kept";
        why.clear();
        EXPECT_FALSE(ColoringSerialization::ReadSaveFile(path, read, why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(read.Tag, "kept");
    }
}

// A plain file where the folder should be: the write reports false and logs why.
TEST_F(ColoringFilesTest, AWriteThatCannotMakeItsFolderReportsFalse) {
    ASSERT_TRUE(Files::WriteAllText(data + "ColoringSaves", "in the way"));
    engine::LogCapture log;
    EXPECT_FALSE(ColoringSerialization::WriteSaveFile(ColoringSerialization::GetColoringSavePath("page_01"),
                                                     ColoringSaveData()));
    EXPECT_GE(log.Count("[Files]"), 1);
    // The file in the way must be neither replaced nor changed by the failed write.
    EXPECT_EQ(*Files::ReadAllText(data + "ColoringSaves"), "in the way");
}

}  // namespace

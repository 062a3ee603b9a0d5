/*
 * Checks how the art organizer builds its catalogue from a table, matches pages with the save and
 * thumbnail files on disk, and keeps free drawings ordered by date. The fixture builds tables in
 * memory and writes files with chosen dates; the tests then call the organizer and read its pages
 * and lists back. Order matters, because files written after the loading call are not seen by that
 * call, and log captures have to be alive while the warnings are logged.
 */
#include "painting/art/ArtOrganizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/saves/Data.h"
#include "content/tables/ColoringPagesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/art/ColoringSerialization.h"
#include "tests/content/ContentTestKit.h"

namespace {

using engine::Files;

// An organizer on a data folder of the test's own, over a catalogue of `pages` rows
// "page_01" ...; saves are put on disk by hand with their write times.
class ArtOrganizerTest : public ContentTestKit {
protected:
    ArtOrganizerTest() { Only({}); }
    void SetUp() override {
        ContentTestKit::SetUp();
        art = engine::GameObject::Create("ArtOrganizer")->AddComponent<ArtOrganizer>();
        // Encoded once per test and written for each thumbnail. The 8 x 6 size is what
        // StartRecordsSavesWithBothFilesNewestFirst relies on for its width of 8 and its pivot (4,
        // 3).
        thumbJpeg = Jpeg(8, 6);
    }
    // Rows count from 1 while catalogue indices count from 0, so page_07 sits at index 6. The
    // number also goes into the texts and ReleaseDay, which ties those fields to their row.
    static ColoringPagesData Table(int pages) {
        ColoringPagesData table;
        for (int i = 1; i <= pages; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            ColoringPageData row("page_" + n, "Page " + n, "ColoringPage_" + n, "Lines_" + n, 0);
            row.ReleaseDay = i;
            row.Vector = true;
            row.RegionsAsset = "Regions_" + n;
            row.Features = {0, 1};
            table.Pages.push_back(row);
        }
        return table;
    }
    static std::vector<uint8_t> Jpeg(int width, int height) {
        std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
        std::string why;
        return engine::ImageCodec::EncodeJpeg(width, height, rgba.data(), 90, why);
    }
    // A larger number is a later date, so tests can state an order with small numbers; it has to
    // stay below 60 as it fills the seconds field.
    static int64_t At(int second) {
        return engine::DateTime(2026, 12, 1, 0, 0, second, 0, engine::DateTimeKind::Utc).Ticks();
    }
    // The save of id dated `second`, with its thumbnail unless withThumb is false.
    void PutSave(const std::string& id, int second, bool withThumb = true) {
        const std::string save = ColoringSerialization::GetColoringSavePath(id);
        // The text is no real drawing. Recording works from the presence and date of the file, so
        // any content will do here.
        ASSERT_TRUE(Files::WriteAllText(save, "save"));
        // Set after the write, since writing the file stamps it with a new time.
        ASSERT_TRUE(Files::SetLastWriteTimeUtc(save, engine::DateTime(At(second), engine::DateTimeKind::Utc)));
        if (withThumb) {
            ASSERT_TRUE(Files::WriteAllBytes(ColoringSerialization::GetThumbnailPath(id), thumbJpeg));
        }
    }
    ArtWorkSaveInfo Entry(const std::string& id, int second) {
        return ArtWorkSaveInfo(id, At(second), nullptr, ArtType::FreeDrawArt, false);
    }
    static std::vector<std::string> Ids(const std::vector<ArtWorkSaveInfo>& list) {
        std::vector<std::string> ids;
        for (const ArtWorkSaveInfo& e : list) ids.push_back(e.PageId);
        return ids;
    }

    ArtOrganizer* art = nullptr;
    std::vector<uint8_t> thumbJpeg;
};

TEST_F(ArtOrganizerTest, PagesComeFromTheTableInOrder) {
    const ColoringPagesData table = Table(40);
    art->LoadPages(&table);
    EXPECT_EQ(art->GetColoringPageCount(), 40);
    struct Case {
        int index;
        std::string id;
    };
    // With 40 rows the valid indices are 0 to 39; one past the end, negative and far out each give
    // an empty id.
    for (const Case& c : {Case{0, "page_01"}, Case{39, "page_40"}, Case{40, ""}, Case{-1, ""}, Case{1000, ""}})
        EXPECT_EQ(art->GetPageIdAtIndex(c.index), c.id) << c.index;
    const ColoringPage* page = art->GetPage("page_07");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Name, "Page 07");
    EXPECT_EQ(page->Thumb, "ColoringPage_07");
    EXPECT_EQ(page->Asset, "Lines_07");
    EXPECT_EQ(page->RegionsAsset, "Regions_07");
    EXPECT_TRUE(page->Vector);
    EXPECT_EQ(page->Release, 7);
    EXPECT_EQ(page->Features, (std::set<ColoringPageFeature>{ColoringPageFeature::Basic, ColoringPageFeature::AreaFill}));
    EXPECT_EQ(page->OriginType, ColoringType::Coloring);
    EXPECT_FALSE(page->HasSave());
    EXPECT_EQ(art->GetPage("page_41"), nullptr);

    const ColoringPage missing;
    EXPECT_EQ(missing.Id, "Unknown");
    EXPECT_EQ(missing.Name, "Missing");
    EXPECT_EQ(missing.Thumb, "ColoringPage_00");
}

TEST_F(ArtOrganizerTest, AMissingOrEmptyTableLeavesTheCatalogueEmpty) {
    const ColoringPagesData empty;
    // The cast gives both list elements the same pointer type; with a bare nullptr the type of the
    // list could not be deduced.
    for (const ColoringPagesData* table : {static_cast<const ColoringPagesData*>(nullptr), &empty}) {
        engine::LogCapture log;
        art->LoadPages(table);
        EXPECT_EQ(log.Count("Could not find Pages Data."), 1);
        EXPECT_EQ(art->GetColoringPageCount(), 0);
        EXPECT_EQ(art->GetPageIdAtIndex(0), "");
        EXPECT_EQ(art->GetPage("page_01"), nullptr);
    }
    // Through the data manager, which has no table here.
    engine::LogCapture log;
    art->LoadPages();
    EXPECT_EQ(log.Count("Could not find Pages Data."), 1);
}

// At start a page has a save only with both files; RecentPages lists them newest first, equal
// dates in catalogue order. A thumbnail that does not decode still counts, without a sprite.
TEST_F(ArtOrganizerTest, StartRecordsSavesWithBothFilesNewestFirst) {
    // Two pairs share a date, 02 with 05 and 01 with 04, to show the order among equals. Sorting
    // gives date 30 for 02 and 05, 10 for 01 and 04, then 5 for 06.
    PutSave("page_01", 10);
    PutSave("page_02", 30);
    PutSave("page_03", 20, false);
    PutSave("page_04", 10);
    PutSave("page_05", 30);
    PutSave("page_06", 5);
    ASSERT_TRUE(Files::WriteAllText(ColoringSerialization::GetThumbnailPath("page_06"), "not an image"));
    const ColoringPagesData table = Table(7);
    engine::LogCapture log;
    art->LoadPages(&table);
    // LoadPages has already recorded the save of each page, as ArtWorkInfoIsOldestFirst shows by
    // reading dates without this call; this step gathers the recorded pages into RecentPages.
    art->FindRecentSaves();

    EXPECT_EQ(art->RecentPages, (std::vector<std::string>{"page_02", "page_05", "page_01", "page_04", "page_06"}));
    const ColoringPage* withoutThumb = art->GetPage("page_03");
    EXPECT_FALSE(withoutThumb->HasSave());
    EXPECT_EQ(withoutThumb->LastUpdate(), 0);
    // The quoted path is empty, so a thumbnail that is missing reaches the recording step as an
    // empty path and not as the file name that was looked for.
    EXPECT_TRUE(log.Contains("Unable to create ArtWorkSaveFile. Thumbnail: '' does not exist."));
    EXPECT_TRUE(log.Contains("Unable to Add Artwork history."));
    const ColoringPage* saved = art->GetPage("page_02");
    EXPECT_TRUE(saved->HasSave());
    EXPECT_EQ(saved->SaveDate, At(30));
    ASSERT_NE(saved->SaveThumb, nullptr);
    EXPECT_EQ(saved->SaveThumb->texture()->width(), 8);
    EXPECT_EQ(saved->SaveThumb->pivot(), engine::Vector2(4.0f, 3.0f));  // the centre, in pixels
    const ColoringPage* badThumb = art->GetPage("page_06");
    EXPECT_TRUE(badThumb->HasSave());
    // HasSave does not depend on the sprite, so code that draws a saved page has to allow for a
    // null SaveThumb.
    EXPECT_EQ(badThumb->SaveThumb, nullptr);
    EXPECT_TRUE(log.Contains("page_06_thumb.jpg could not be read"));
    EXPECT_FALSE(art->GetPage("page_07")->HasSave());
}

TEST_F(ArtOrganizerTest, RecordingASaveWarnsAboutWhatIsMissing) {
    const ColoringPagesData table = Table(2);
    art->LoadPages(&table);
    const std::string save = ColoringSerialization::GetColoringSavePath("page_01");
    const std::string thumb = ColoringSerialization::GetThumbnailPath("page_01");
    struct Case {
        std::string id, artPath, thumbPath, warning;
    };
    // No file exists while these cases run, so the last two combine an unusable id with missing
    // files and still have to name the id in their warning. The fd_ id gets the free drawing
    // message.
    const Case cases[] = {
        {"page_01", save, thumb, "Unable to create ArtWorkSaveFile. Art file: '" + save + "' does not exist."},
        {"page_01", "", thumb, "Unable to create ArtWorkSaveFile. Art file: '' does not exist."},
        {"page_09", save, thumb, "Unable to Add Artwork history. Page ID page_09 does not exist."},
        {"fd_1", save, thumb, "Unable to Add Artwork history. Couldn't create FreeDraw saveInfo for Page ID fd_1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        engine::LogCapture log;
        art->AddToArtWorkSaveHistory(c.id, c.artPath, c.thumbPath);
        EXPECT_TRUE(log.Contains(c.warning)) << ::testing::PrintToString(log.Texts());
        EXPECT_FALSE(art->GetPage("page_01")->HasSave());
        EXPECT_TRUE(art->FreeDrawPages.empty());
    }
    PutSave("page_01", 40);
    // Set before the save is recorded, to show that recording updates the existing page and does
    // not reset this flag.
    art->GetPage("page_01")->DailyInspiration = true;
    art->AddToArtWorkSaveHistory("page_01", save, thumb);
    EXPECT_TRUE(art->GetPage("page_01")->HasSave());
    EXPECT_EQ(art->GetPage("page_01")->LastUpdate(), At(40));
    EXPECT_TRUE(art->GetPage("page_01")->DailyInspiration);
}

TEST_F(ArtOrganizerTest, RemovingASaveByType) {
    const ColoringPagesData table = Table(3);
    PutSave("page_01", 1);
    PutSave("page_02", 2);
    art->LoadPages(&table);

    // For the Coloring type the page stays in the catalogue and loses only its save; the true also
    // deletes both files.
    art->RemoveFromArtWorkSaveHistory("page_01", ColoringType::Coloring, true);
    EXPECT_FALSE(art->GetPage("page_01")->HasSave());
    EXPECT_EQ(art->GetPage("page_01")->LastUpdate(), 0);
    EXPECT_FALSE(Files::Exists(ColoringSerialization::GetColoringSavePath("page_01")));
    EXPECT_FALSE(Files::Exists(ColoringSerialization::GetThumbnailPath("page_01")));
    EXPECT_EQ(art->GetColoringPageCount(), 3);

    // For CYOP the page itself leaves the catalogue, while false keeps the files on disk.
    art->RemoveFromArtWorkSaveHistory("page_02", ColoringType::CYOP, false);
    EXPECT_EQ(art->GetPage("page_02"), nullptr);
    EXPECT_EQ(art->GetColoringPageCount(), 2);
    // OrderedPages still lists the removed id, so its length is 3 while the page count is 2. Index
    // 1 leads to page_02, which is gone, and therefore gives an empty id.
    EXPECT_EQ(art->OrderedPages, (std::vector<std::string>{"page_01", "page_02", "page_03"}));
    EXPECT_EQ(art->GetPageIdAtIndex(1), "");
    EXPECT_EQ(art->GetPageIdAtIndex(0), "page_01");
    EXPECT_TRUE(Files::Exists(ColoringSerialization::GetColoringSavePath("page_02")));

    // Unknown ids change nothing.
    art->RemoveFromArtWorkSaveHistory("page_09", ColoringType::Coloring, true);
    art->RemoveFromArtWorkSaveHistory("page_09", ColoringType::CYOP, true);
    EXPECT_EQ(art->GetColoringPageCount(), 2);
}

// A user page joins the catalogue only under a non-empty Tags list of its name.
TEST_F(ArtOrganizerTest, UserPagesJoinOnlyUnderTheirTag) {
    const ColoringPagesData table = Table(1);
    art->LoadPages(&table);
    art->SaveUserColoringPage("ucp_1", "TracingPage", "/a.jpg", "/a_thumb.jpg", ColoringType::Tracing, true);
    EXPECT_EQ(art->GetPage("ucp_1"), nullptr);
    art->Tags["TracingPage"] = {};
    art->SaveUserColoringPage("ucp_1", "TracingPage", "/a.jpg", "/a_thumb.jpg", ColoringType::Tracing, true);
    EXPECT_EQ(art->GetPage("ucp_1"), nullptr);

    art->Tags["TracingPage"] = {"tracing"};
    art->SaveUserColoringPage("ucp_1", "TracingPage", "/a.jpg", "/a_thumb.jpg", ColoringType::Tracing, true);
    const ColoringPage* page = art->GetPage("ucp_1");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->UserGenerated);
    EXPECT_TRUE(page->DailyInspiration);
    EXPECT_FALSE(page->Vector);
    EXPECT_EQ(page->OriginType, ColoringType::Tracing);
    EXPECT_EQ(page->Asset, "/a.jpg");
    EXPECT_EQ(page->Thumb, "/a_thumb.jpg");
    EXPECT_EQ(art->GetPageIdAtIndex(1), "ucp_1");
    // Saving the same id again replaces the page and adds no second place in the order, so the
    // count stays at 2.
    art->SaveUserColoringPage("ucp_1", "TracingPage", "/b.jpg", "/b_thumb.jpg", ColoringType::Tracing, false);
    EXPECT_EQ(art->GetPage("ucp_1")->Asset, "/b.jpg");
    EXPECT_EQ(art->GetColoringPageCount(), 2);
    EXPECT_EQ(art->OrderedPages.size(), 2u);
}

// Newest first: an entry older than all goes last, one with a listed id takes its place by date,
// one of an equal date goes before the listed one.
TEST_F(ArtOrganizerTest, FreeDrawingsStayNewestFirst) {
    art->ReplaceFreeDrawPage(Entry("fd_a", 30));
    art->ReplaceFreeDrawPage(Entry("fd_b", 20));
    art->ReplaceFreeDrawPage(Entry("fd_c", 10));
    EXPECT_EQ(Ids(art->FreeDrawPages), (std::vector<std::string>{"fd_a", "fd_b", "fd_c"}));
    art->ReplaceFreeDrawPage(Entry("fd_d", 1));
    EXPECT_EQ(Ids(art->FreeDrawPages), (std::vector<std::string>{"fd_a", "fd_b", "fd_c", "fd_d"}));
    // The date of fd_c goes from 10 to 40, so its old place is dropped and it moves to the front:
    // 40, 30, 20, 1.
    art->ReplaceFreeDrawPage(Entry("fd_c", 40));
    EXPECT_EQ(Ids(art->FreeDrawPages), (std::vector<std::string>{"fd_c", "fd_a", "fd_b", "fd_d"}));
    art->ReplaceFreeDrawPage(Entry("fd_e", 20));
    EXPECT_EQ(Ids(art->GetFreeDrawPages()), (std::vector<std::string>{"fd_c", "fd_a", "fd_e", "fd_b", "fd_d"}));

    PutSave("fd_b", 20);
    art->DeleteFreeDrawPage("fd_b", true);
    art->DeleteFreeDrawPage("fd_a", false);
    EXPECT_EQ(Ids(art->FreeDrawPages), (std::vector<std::string>{"fd_c", "fd_e", "fd_d"}));
    EXPECT_FALSE(Files::Exists(ColoringSerialization::GetColoringSavePath("fd_b")));
    art->RemoveFromArtWorkSaveHistory("fd_e", ColoringType::FreeDraw, false);
    EXPECT_EQ(Ids(art->FreeDrawPages), (std::vector<std::string>{"fd_c", "fd_d"}));

    PutSave("fd_x", 5);
    PutSave("fd_y", 50);
    PutSave("fd_z", 7, false);
    // Rebuilds the list from disk. fd_c and fd_d were only in memory and vanish, and fd_z is left
    // out for want of a thumbnail.
    art->LoadFreeDrawPages();
    EXPECT_EQ(Ids(art->FreeDrawPages), (std::vector<std::string>{"fd_y", "fd_x"}));
}

// Every page and free drawing, oldest first, printed one line each.
TEST_F(ArtOrganizerTest, ArtWorkInfoIsOldestFirst) {
    const ColoringPagesData table = Table(3);
    PutSave("page_02", 30);
    PutSave("page_03", 10);
    art->LoadPages(&table);
    art->ReplaceFreeDrawPage(Entry("fd_a", 20));
    engine::LogCapture log;
    // page_01 has no save, so its date is 0 and it sorts first; the rest follow at 10, 20 and 30.
    // The argument asks for the log entry checked below.
    const std::vector<ArtWorkSaveInfo> info = art->GetArtWorkInfo(true);
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"page_01", "page_03", "fd_a", "page_02"}));
    ASSERT_EQ(log.Lines().size(), 1u);
    // All pages share one log entry with line breaks inside it. A date of 0 ticks prints as the
    // first day of year 1.
    EXPECT_EQ(log.Lines()[0].text,
              "RECENT PAGE SAVES:\nPage: page_01 - Updated on: 1/1/0001 12:00:00 AM\n"
              "Page: page_03 - Updated on: 12/1/2026 12:00:10 AM\nPage: fd_a - Updated on: 12/1/2026 12:00:20 AM\n"
              "Page: page_02 - Updated on: 12/1/2026 12:00:30 AM");

    std::vector<ArtWorkSaveInfo> list;
    // Ids follow the list size at each call. e0 (5) goes in, e1 (5) goes before its equal, e2 (3)
    // goes to the front and e3 (9) to the end.
    for (int second : {5, 5, 3, 9}) ArtOrganizer::OrderedInsert(Entry("e" + std::to_string(list.size()), second), list);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"e2", "e1", "e0", "e3"}));
}

TEST_F(ArtOrganizerTest, DatesAreUtcTicks) {
    const engine::DateTime utc(2026, 12, 29, 8, 30, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(ArtOrganizer::DateTimeToLong(utc), utc.Ticks());
    EXPECT_EQ(ArtOrganizer::LongToDateTime(utc.Ticks()).Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(ArtOrganizer::LongToDateTime(utc.Ticks()).Ticks(), utc.Ticks());
    // Two hours ahead of UTC, so 10:30 local is the same moment as 08:30 UTC. It has to be set
    // before the local date is converted.
    engine::Clock::SetLocalOffsetMinutes(120);
    const engine::DateTime local(2026, 12, 29, 10, 30, 0, 0, engine::DateTimeKind::Local);
    EXPECT_EQ(ArtOrganizer::DateTimeToLong(local), utc.Ticks());
    // The offset is shared by the whole process, and later tests would inherit it without this.
    engine::Clock::Reset();
}

TEST_F(ArtOrganizerTest, NothingIsSavedToAPhotoLibrary) {
    engine::LogCapture log;
    EXPECT_FALSE(art->SaveToDevicePhotoLib(engine::Texture2D::Create(4, 4)));
    EXPECT_TRUE(log.Contains("nothing was saved"));
}

}  // namespace

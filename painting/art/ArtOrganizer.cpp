/*
 * Holds the colouring pages in memory together with what is known of their saved art. Loading
 * turns table rows into pages, looks on disk for a save of each, then lists the saved pages by
 * date. _pages stores the pages by id and _pageOrder the same ids in insertion order; AddPage and
 * RemovePage change both together, and loops calling _pages.at rely on that. Free drawings stay
 * outside the catalogue, in FreeDrawPages. Both kinds get their date and thumbnail through
 * CreateArtWorkSaveFile, while ColoringSerialization finds and deletes the files.
 */
#include "painting/art/ArtOrganizer.h"

#include <algorithm>
#include <utility>

#include "content/tables/ColoringPagesData.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/art/ColoringSerialization.h"

namespace {

// The art files (drawings' saves and thumbnails, user-made pages), for the clean-up of killed
// writes.
const bool kWritten = [] {
    // The lambda runs while the file's statics are initialised; the bool exists to trigger it.
    for (const char* file : {"ColoringSaves/*.gz", "ColoringSaves/*.jpg", "ColoringSaves/FreeDraw/*.gz",
                             "ColoringSaves/FreeDraw/*.jpg", "TracingPages/*.jpg", "UserCreatedPages/*.jpg"})
        engine::Files::AddWrittenFile(file);
    return true;
}();

}  // namespace

engine::Routine ArtOrganizer::Initialize() {
    engine::Log::Info("Initializing Art Organizer");
    // LoadPages has to come first, because FindRecentSaves sorts by the save dates that loading
    // records on the pages.
    LoadPages();
    FindRecentSaves();
    co_await engine::NextFrame();
}

void ArtOrganizer::LoadPages() {
    // Without a data manager the table is null, which ends in the same error path as an empty
    // table.
    const DataManager* data = Manager::DataManager();
    LoadPages(data != nullptr ? data->GetData<ColoringPagesData>() : nullptr);
}

void ArtOrganizer::LoadPages(const ColoringPagesData* table) {
    // Cleared before the table is checked, so a failed load leaves an empty catalogue, not the
    // previous one.
    _pages.clear();
    _pageOrder.clear();
    if (table == nullptr || table->Pages.empty()) {
        engine::Log::Error("Could not find Pages Data.");
        return;
    }
    for (const ColoringPageData& row : table->Pages) {
        ColoringPage page(row);
        // A default ColoringPage has the origin FreeDraw, so table pages must be marked here.
        page.OriginType = ColoringType::Coloring;
        // Checked before anything is stored, so a repeated id keeps its first row and gets no
        // second position in OrderedPages.
        if (_pages.count(row.Id) != 0) {
            engine::Log::Warning("[ArtOrganizer] The page id " + row.Id + " is listed twice; the later row is left out.");
            continue;
        }
        AddPage(std::move(page));
        OrderedPages.push_back(row.Id);
        // The save is recorded on the page inside _pages, since the local one has been moved from.
        LoadArtWorkSaveHistory(_pages.at(row.Id));
    }
}

// A save without a thumbnail is passed on with an empty thumbnail path. CreateArtWorkSaveFile
// refuses that with a warning, so the page stays without a save.
void ArtOrganizer::LoadArtWorkSaveHistory(ColoringPage& page) {
    const std::optional<std::string> save = ColoringSerialization::FindColoringSaveFile(page.Id);
    if (!save) return;
    const std::optional<std::string> thumb = ColoringSerialization::FindColoringThumbnail(page.Id);
    AddToArtWorkSaveHistory(page, *save, thumb.value_or(""));
}

void ArtOrganizer::FindRecentSaves() {
    // Ascending by LastUpdate, each page before the first one not older than it, so among
    // equal dates the later page comes first; read from the end that is catalogue order.
    std::vector<const ColoringPage*> order;
    for (const std::string& id : _pageOrder) {
        const ColoringPage& page = _pages.at(id);
        // With dates A=5, B=5, C=3 in catalogue order, the list grows as A, then B A, then C B A.
        // Read backwards it gives A B C: newest first, ties in catalogue order.
        const auto at = std::find_if(order.begin(), order.end(),
                                     [&](const ColoringPage* other) { return other->LastUpdate() >= page.LastUpdate(); });
        order.insert(at, &page);
    }
    // The list is rebuilt from the current page dates, so saves recorded after this call do not
    // appear until it runs again. A page whose save has date 0 is left out, although HasSave is
    // true for it.
    RecentPages.clear();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->LastUpdate() > 0) RecentPages.push_back((*it)->Id);
}

// The pointer refers to the map's own element. Adding other pages leaves it valid, but RemovePage
// of this id or a reload of the catalogue ends its life.
ColoringPage* ArtOrganizer::GetPage(const std::string& id) {
    const auto it = _pages.find(id);
    return it == _pages.end() ? nullptr : &it->second;
}

const ColoringPage* ArtOrganizer::GetPage(const std::string& id) const {
    const auto it = _pages.find(id);
    return it == _pages.end() ? nullptr : &it->second;
}

std::string ArtOrganizer::GetPageIdAtIndex(int index) const {
    // The page count shrinks on removal while OrderedPages does not. With three ids and the middle
    // one removed the count is 2: index 1 finds an id without a page, and index 2 is already out
    // of range, so both answer empty text.
    if (index < 0 || index >= GetColoringPageCount() || index >= static_cast<int>(OrderedPages.size())) return {};
    const std::string& id = OrderedPages[static_cast<size_t>(index)];
    return _pages.count(id) != 0 ? id : std::string();
}

void ArtOrganizer::AddToArtWorkSaveHistory(const std::string& pageId, const std::string& artPath,
                                           const std::string& thumbPath) {
    // Free drawings have no catalogue page, so the id is tested for that kind before any page
    // lookup. Their entry replaces an older one with the same id.
    if (ColoringSerialization::IsFreeDrawId(pageId)) {
        std::optional<ArtWorkSaveInfo> entry = CreateArtWorkSaveFile(pageId, artPath, thumbPath, ArtType::FreeDrawArt, false);
        if (entry)
            ReplaceFreeDrawPage(*entry);
        else
            engine::Log::Warning("Unable to Add Artwork history. Couldn't create FreeDraw saveInfo for Page ID " + pageId +
                                 ".");
        return;
    }
    if (ColoringPage* page = GetPage(pageId)) {
        AddToArtWorkSaveHistory(*page, artPath, thumbPath);
        return;
    }
    engine::Log::Warning("Unable to Add Artwork history. Page ID " + pageId + " does not exist.");
}

void ArtOrganizer::AddToArtWorkSaveHistory(ColoringPage& page, const std::string& artPath, const std::string& thumbPath) {
    // The entry serves to check the files and to obtain the date and sprite; it is not stored
    // itself.
    std::optional<ArtWorkSaveInfo> entry = CreateArtWorkSaveFile(page.Id, artPath, thumbPath, ArtType::ColoringArt, false);
    if (!entry) {
        engine::Log::Warning("Unable to Add Artwork history.");
        return;
    }
    // The page's own DailyInspiration is passed back in, because AddArtWorkSave overwrites the
    // flag and the entry's value is just false.
    page.AddArtWorkSave(entry->Thumb, entry->LastUpdated, page.DailyInspiration);
}

void ArtOrganizer::RemoveFromArtWorkSaveHistory(const std::string& pageId, ColoringType type, bool removeFromDisk) {
    // What is forgotten depends on the type: a free drawing loses its entry, a CYOP page leaves
    // the catalogue altogether, and another page stays listed and loses its save state. An unknown
    // page id changes nothing, on disk either.
    if (type == ColoringType::FreeDraw) {
        DeleteFreeDrawPage(pageId, removeFromDisk);
        return;
    }
    ColoringPage* page = GetPage(pageId);
    if (page == nullptr) return;
    if (type == ColoringType::CYOP) {
        if (removeFromDisk) ColoringSerialization::DeleteColoringPageTemplate(pageId, ColoringType::CYOP);
        // This destroys the object that page points to, so page must not be used after it.
        RemovePage(pageId);  // its id stays in OrderedPages
        return;
    }
    if (removeFromDisk) RemoveArtWorkSaveFile(pageId);
    page->ClearArtWorkSave();
}

void ArtOrganizer::SaveUserColoringPage(const std::string& pageId, const std::string& name, const std::string& artPath,
                                        const std::string& thumbPath, ColoringType type, bool dailyInspiration) {
    // The row carries the file paths where a table row has asset names, thumbnail before art, and
    // has 0 as its last value.
    const ColoringPageData row(pageId, name, thumbPath, artPath, 0);
    ColoringPage page(row);
    page.Vector = false;
    page.OriginType = type;
    page.UserGenerated = true;
    page.DailyInspiration = dailyInspiration;
    // Tags is searched by the page's name, not its id. Without a non-empty list there, the method
    // returns before the catalogue is touched.
    const auto tagged = Tags.find(name);
    if (tagged == Tags.end() || tagged->second.empty()) return;
    // An existing page is replaced as a whole, including its save state, so it counts as unsaved
    // until a save is recorded again. Its places in _pageOrder and OrderedPages stay as they are.
    if (ColoringPage* existing = GetPage(pageId)) {
        *existing = std::move(page);
        return;
    }
    AddPage(std::move(page));
    // The id of a removed page may still be listed here; adding the page again then brings its old
    // position back to life instead of listing the id twice.
    if (std::find(OrderedPages.begin(), OrderedPages.end(), pageId) == OrderedPages.end()) OrderedPages.push_back(pageId);
}

std::optional<ArtWorkSaveInfo> ArtOrganizer::CreateArtWorkSaveFile(const std::string& pageId, const std::string& artPath,
                                                                   const std::string& thumbPath, ArtType type,
                                                                   bool dailyInspiration) {
    // Both files must exist before any work is done. The empty paths are tested separately, as
    // callers pass one when a file was not found.
    if (artPath.empty() || !engine::Files::Exists(artPath)) {
        engine::Log::Warning("Unable to create ArtWorkSaveFile. Art file: '" + artPath + "' does not exist.");
        return std::nullopt;
    }
    if (thumbPath.empty() || !engine::Files::Exists(thumbPath)) {
        engine::Log::Warning("Unable to create ArtWorkSaveFile. Thumbnail: '" + thumbPath + "' does not exist.");
        return std::nullopt;
    }
    // The date comes from the art file, not the thumbnail. If it cannot be read the entry gets 0,
    // which sorts as the oldest.
    const std::optional<engine::DateTime> written = engine::Files::GetLastWriteTimeUtc(artPath);
    return ArtWorkSaveInfo(pageId, written ? written->Ticks() : 0, CreateSpriteFromFile(thumbPath), type,
                           dailyInspiration);
}

std::shared_ptr<engine::Sprite> ArtOrganizer::CreateSpriteFromFile(const std::string& imagePath) {
    if (imagePath.empty() || !engine::Files::Exists(imagePath)) return nullptr;
    std::string why;
    const std::optional<std::vector<uint8_t>> bytes =
        engine::Files::ReadAllBytes(imagePath, engine::Files::kMaxReadBytes, why);
    // The texture starts at 0 by 0 and takes its size from the decoded image, hence the size test
    // after LoadImage. The order of the conditions matters: bytes is dereferenced only once it is
    // known to hold a value.
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Create(0, 0, engine::Files::StemOf(imagePath));
    if (!bytes || !texture->LoadImage(*bytes) || texture->width() <= 0 || texture->height() <= 0) {
        // The reason is appended only if reading the file supplied one; a failed decode leaves it
        // empty.
        engine::Log::Warning("[ArtOrganizer] The image " + imagePath + " could not be read" +
                             (why.empty() ? std::string() : ": " + why) + "; it has no sprite.");
        return nullptr;
    }
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f), 100.0f, texture->name());
}

std::vector<ArtWorkSaveInfo> ArtOrganizer::GetArtWorkInfo(bool printToConsole) {
    std::vector<ArtWorkSaveInfo> list;
    // Pages without a save are included too. Their date is 0, so they gather at the start of the
    // list.
    for (const std::string& id : _pageOrder) {
        const ColoringPage& page = _pages.at(id);
        OrderedInsert(ArtWorkSaveInfo(page.Id, page.LastUpdate(), page.SaveThumb, ArtType::ColoringArt,
                                      page.DailyInspiration),
                      list);
    }
    // Drawings are inserted after the pages, so a drawing with the same date as a page lands
    // before it.
    for (const ArtWorkSaveInfo& entry : FreeDrawPages) OrderedInsert(entry, list);
    if (printToConsole) {
        std::string text = "RECENT PAGE SAVES:";
        for (const ArtWorkSaveInfo& entry : list)
            text += "\nPage: " + entry.PageId + " - Updated on: " + LongToDateTime(entry.LastUpdated).ToGeneralString();
        engine::Log::Info(text);
    }
    return list;
}

void ArtOrganizer::OrderedInsert(const ArtWorkSaveInfo& entry, std::vector<ArtWorkSaveInfo>& list) {
    // The test for an empty list must come first, as front() needs an element.
    if (list.empty() || entry.LastUpdated < list.front().LastUpdated) {
        list.insert(list.begin(), entry);
        return;
    }
    // Requires a list that is already ascending. Inserting 4 into 1, 4, 9 gives 1, new 4, old 4,
    // 9; a date newer than all others finds no match and is appended.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const ArtWorkSaveInfo& other) { return other.LastUpdated >= entry.LastUpdated; });
    list.insert(at, entry);
}

void ArtOrganizer::LoadFreeDrawPages() {
    FreeDrawPages.clear();
    std::vector<std::string> files;
    ColoringSerialization::GetFreeDrawFiles(files);
    // Entries keep the order in which GetFreeDrawFiles lists the paths, and the file name without
    // its extension becomes the id. Drawings lacking a thumbnail file are skipped.
    for (const std::string& path : files) {
        const std::string id = engine::Files::StemOf(path);
        std::optional<ArtWorkSaveInfo> entry = CreateArtWorkSaveFile(
            id, path, ColoringSerialization::GetThumbnailPath(id), ArtType::FreeDrawArt, false);
        if (entry) FreeDrawPages.push_back(std::move(*entry));
    }
}

void ArtOrganizer::ReplaceFreeDrawPage(const ArtWorkSaveInfo& saveInfo) {
    // Walking backwards keeps the remaining indices valid after an erase. saveInfo must not refer
    // to an element of FreeDrawPages, since erasing would change or destroy it before the insert.
    for (size_t i = FreeDrawPages.size(); i-- > 0;)
        if (FreeDrawPages[i].PageId == saveInfo.PageId) FreeDrawPages.erase(FreeDrawPages.begin() + static_cast<std::ptrdiff_t>(i));
    // The list runs newest first, so the comparison is the reverse of OrderedInsert's. Inserting 5
    // into 9, 5, 2 puts the new entry right after 9, ahead of its equal.
    const auto at = std::find_if(FreeDrawPages.begin(), FreeDrawPages.end(),
                                 [&](const ArtWorkSaveInfo& other) { return other.LastUpdated <= saveInfo.LastUpdated; });
    FreeDrawPages.insert(at, saveInfo);
}

void ArtOrganizer::DeleteFreeDrawPage(const std::string& id, bool removeFile) {
    for (size_t i = FreeDrawPages.size(); i-- > 0;) {
        if (FreeDrawPages[i].PageId != id) continue;
        // Files are deleted only for an id that has an entry; an unlisted drawing's files are left
        // alone.
        if (removeFile) RemoveArtWorkSaveFile(id);
        FreeDrawPages.erase(FreeDrawPages.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ArtOrganizer::RemoveArtWorkSaveFile(const std::string& pageId) {
    ColoringSerialization::DeleteColoringSaveFiles(pageId);
}

engine::DateTime ArtOrganizer::LongToDateTime(int64_t ticks) { return engine::DateTime(ticks, engine::DateTimeKind::Utc); }

int64_t ArtOrganizer::DateTimeToLong(const engine::DateTime& dateTime) {
    // Only Local values are shifted; any other kind is taken as UTC already. With an offset of
    // +120 minutes, 7200 seconds' worth of ticks are subtracted. The offset is asked for without a
    // date, so it is the same for whichever date is converted.
    if (dateTime.Kind() != engine::DateTimeKind::Local) return dateTime.Ticks();
    return dateTime.AddTicks(-int64_t{engine::Clock::LocalOffsetMinutes()} * 60 * engine::DateTime::TicksPerSecond).Ticks();
}

bool ArtOrganizer::SaveToDevicePhotoLib(const std::shared_ptr<engine::Texture2D>&) {
    engine::Log::Warning("[ArtOrganizer] Saving to the device's photo library is not available; nothing was saved.");
    return false;
}

void ArtOrganizer::AddPage(ColoringPage page) {
    // The id is copied first because page is moved into the map. An id that already exists keeps
    // its page, and _pageOrder grows only on a real insertion, so it holds no duplicates.
    const std::string id = page.Id;
    if (_pages.emplace(id, std::move(page)).second) _pageOrder.push_back(id);
}

void ArtOrganizer::RemovePage(const std::string& id) {
    // OrderedPages is deliberately not touched, so the positions of the other pages do not shift.
    if (_pages.erase(id) == 0) return;
    _pageOrder.erase(std::remove(_pageOrder.begin(), _pageOrder.end(), id), _pageOrder.end());
}

#pragma once
// The colouring-page catalogue and the art save history. Initialize builds the catalogue from
// the "ColoringPagesData" table in table order and records each page's colouring save: a page
// has a save exactly when its save file and its thumbnail both exist. Saves made later are
// recorded by the surface manager (AddToArtWorkSaveHistory) and forgotten by type
// (RemoveFromArtWorkSaveHistory); free drawings are kept newest first in FreeDrawPages.
// Dates are the save files' last write times in UTC ticks (engine::DateTime ticks).
//
// Pages keep their insertion order; OrderedPages keeps every id ever added in table order, so
// a removed user page leaves its position behind (GetPageIdAtIndex then answers empty text).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/managers/ManagerBase.h"
#include "engine/platform/DateTime.h"
#include "painting/art/ArtType.h"
#include "painting/art/ArtWorkSaveInfo.h"
#include "painting/art/ColoringPage.h"
#include "painting/art/ColoringType.h"

class ColoringPagesData;

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class ArtOrganizer : public ManagerBase {
public:
    std::vector<std::string> OrderedPages;
    std::vector<ArtWorkSaveInfo> FreeDrawPages;  // newest first
    std::vector<std::string> RecentPages;        // pages with a save, newest first
    std::map<std::string, std::vector<std::string>> Tags;  // nothing fills it

    // Logs "Initializing Art Organizer", LoadPages, FindRecentSaves, then waits a frame.
    engine::Routine Initialize() override;

    // The catalogue from the data manager's table.
    void LoadPages();
    // The catalogue from that table ("Could not find Pages Data." for none or no pages).
    void LoadPages(const ColoringPagesData* table);
    void LoadArtWorkSaveHistory(ColoringPage& page);
    void FindRecentSaves();

    ColoringPage* GetPage(const std::string& id);
    const ColoringPage* GetPage(const std::string& id) const;
    int GetColoringPageCount() const { return static_cast<int>(_pages.size()); }
    // Empty text below 0, at or past the page count, or for a position whose page was removed.
    std::string GetPageIdAtIndex(int index) const;
    // The catalogue's ids in insertion order.
    const std::vector<std::string>& PageIds() const { return _pageOrder; }

    void AddToArtWorkSaveHistory(const std::string& pageId, const std::string& artPath, const std::string& thumbPath);
    void AddToArtWorkSaveHistory(ColoringPage& page, const std::string& artPath, const std::string& thumbPath);
    void RemoveFromArtWorkSaveHistory(const std::string& pageId, ColoringType type, bool removeFromDisk);
    // A user page record; it joins the catalogue only when Tags holds a non-empty list under
    // the name.
    void SaveUserColoringPage(const std::string& pageId, const std::string& name, const std::string& artPath,
                              const std::string& thumbPath, ColoringType type, bool dailyInspiration);
    // An entry for existing files (none, with a warning, when either is missing). A thumbnail
    // that does not decode gives an entry without a sprite.
    std::optional<ArtWorkSaveInfo> CreateArtWorkSaveFile(const std::string& pageId, const std::string& artPath,
                                                         const std::string& thumbPath, ArtType type,
                                                         bool dailyInspiration);
    // The PNG or JPEG file as a sprite of its whole size, pivot at the centre, 100 pixels per
    // unit; none for an empty path, a missing file or one that does not decode (warned).
    static std::shared_ptr<engine::Sprite> CreateSpriteFromFile(const std::string& imagePath);

    // Every page and free drawing, oldest first; printToConsole logs them under
    // "RECENT PAGE SAVES:".
    std::vector<ArtWorkSaveInfo> GetArtWorkInfo(bool printToConsole);
    // By LastUpdated, before the first entry not older than it.
    static void OrderedInsert(const ArtWorkSaveInfo& entry, std::vector<ArtWorkSaveInfo>& list);

    void LoadFreeDrawPages();
    void ReplaceFreeDrawPage(const ArtWorkSaveInfo& saveInfo);
    void DeleteFreeDrawPage(const std::string& id, bool removeFile);
    void RemoveArtWorkSaveFile(const std::string& pageId);
    std::vector<ArtWorkSaveInfo> GetFreeDrawPages() const { return FreeDrawPages; }

    static engine::DateTime LongToDateTime(int64_t ticks);
    // The value in UTC (a Local one less the clock's local offset), in ticks.
    static int64_t DateTimeToLong(const engine::DateTime& dateTime);

    // Nothing is saved to a photo library on this platform: warns and returns false.
    bool SaveToDevicePhotoLib(const std::shared_ptr<engine::Texture2D>& texture);

private:
    void AddPage(ColoringPage page);
    void RemovePage(const std::string& id);

    std::map<std::string, ColoringPage> _pages;
    std::vector<std::string> _pageOrder;
};

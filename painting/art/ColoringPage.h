#pragma once
// A page of the colouring catalogue with its save state: the row's names and assets (for a
// user-made page the paths of its image and thumbnail files) and, when a colouring save exists,
// its thumbnail and last write time in UTC ticks. A page made without a row is "Unknown",
// "Missing", thumbnail "ColoringPage_00".

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "content/tables/ColoringPagesData.h"
#include "painting/art/ColoringType.h"

namespace engine {
class Sprite;
}

class ColoringPage {
public:
    std::string Id = "Unknown";
    std::string Name = "Missing";
    std::string Thumb = "ColoringPage_00";
    std::string Asset;
    bool Vector = false;
    std::string RegionsAsset;
    int32_t Release = 0;
    std::set<ColoringPageFeature> Features;
    std::shared_ptr<engine::Sprite> SaveThumb;
    int64_t SaveDate = 0;
    bool UserGenerated = false;
    bool DailyInspiration = false;
    ColoringType OriginType = ColoringType::FreeDraw;

    ColoringPage() = default;
    // The row's id, name, thumbnail, assets, vector flag, release day and features (its glow
    // flag and tags are not taken).
    explicit ColoringPage(const ColoringPageData& row);

    bool HasSave() const { return _hasSave; }
    // The save's date, 0 without a save.
    int64_t LastUpdate() const { return _hasSave ? SaveDate : 0; }
    void AddArtWorkSave(std::shared_ptr<engine::Sprite> thumb, int64_t date, bool dailyInspiration);
    void ClearArtWorkSave();

private:
    bool _hasSave = false;
};

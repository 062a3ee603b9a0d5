/*
 * Builds a page from its table row and switches its save state on and off, setting the fields of a
 * save together.
 */
#include "painting/art/ColoringPage.h"

#include <utility>

#include "engine/render/Sprite.h"

ColoringPage::ColoringPage(const ColoringPageData& row)
    : Id(row.Id),
      Name(row.Name),
      Thumb(row.PageThumb),
      Asset(row.PageAsset),
      Vector(row.Vector),
      RegionsAsset(row.RegionsAsset),
      Release(row.ReleaseDay) {
    // The numbers are cast without a lookup, and the set drops repeats.
    for (int32_t feature : row.Features) Features.insert(static_cast<ColoringPageFeature>(feature));
}

void ColoringPage::AddArtWorkSave(std::shared_ptr<engine::Sprite> thumb, int64_t date, bool dailyInspiration) {
    SaveThumb = std::move(thumb);
    SaveDate = date;
    DailyInspiration = dailyInspiration;
    _hasSave = true;
}

void ColoringPage::ClearArtWorkSave() {
    SaveThumb.reset();
    // LastUpdate already answers 0 once _hasSave is false; the reset also clears the public field.
    SaveDate = 0;
    DailyInspiration = false;
    _hasSave = false;
}

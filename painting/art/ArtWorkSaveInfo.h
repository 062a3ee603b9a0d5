#pragma once
// One entry of the art save history: the page or drawing id, the save's last write time in UTC
// ticks, its thumbnail (none when it did not decode), its kind and the daily-inspiration flag.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "painting/art/ArtType.h"

namespace engine {
class Sprite;
}

struct ArtWorkSaveInfo {
    std::string PageId;
    int64_t LastUpdated = 0;
    std::shared_ptr<engine::Sprite> Thumb;
    ArtType Type = ArtType::ColoringArt;
    bool DailyInspiration = false;

    ArtWorkSaveInfo() = default;
    ArtWorkSaveInfo(std::string pageId, int64_t lastUpdated, std::shared_ptr<engine::Sprite> thumb, ArtType type,
                    bool dailyInspiration)
        : PageId(std::move(pageId)),
          LastUpdated(lastUpdated),
          Thumb(std::move(thumb)),
          Type(type),
          DailyInspiration(dailyInspiration) {}
};

#pragma once
// A wand effect: the templates placed where and while the stroke draws, the brush it paints
// with, its thumbnail and how long the follow effect stays after the stroke.

#include <memory>
#include <string>
#include <utility>

#include "content/tables/BaseInventoryData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"

class EffectItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::ObjectTemplate> SpawnEffect;
    std::shared_ptr<engine::ObjectTemplate> FollowEffect;
    std::string BrushId;
    std::shared_ptr<engine::Sprite> Thumb;
    float FollowEffectKillDelay = 0.0f;

    // The templates and the thumbnail are set when loaded.
    EffectItem(std::string id, std::string brushId, float followEffectKillDelay)
        : BaseInventoryData(std::move(id)), BrushId(std::move(brushId)), FollowEffectKillDelay(followEffectKillDelay) {}
    EffectItem(std::string id, std::shared_ptr<engine::ObjectTemplate> spawnEffect,
               std::shared_ptr<engine::ObjectTemplate> followEffect, std::string brushId,
               std::shared_ptr<engine::Sprite> thumb, float followEffectKillDelay)
        : BaseInventoryData(std::move(id)),
          SpawnEffect(std::move(spawnEffect)),
          FollowEffect(std::move(followEffect)),
          BrushId(std::move(brushId)),
          Thumb(std::move(thumb)),
          FollowEffectKillDelay(followEffectKillDelay) {}
};

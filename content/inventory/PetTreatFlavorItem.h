/*
 * Holds a flavour's id and colours from construction on, while its sprites, texture and effects
 * template are shared pointers that start null and are assigned later. Code that uses an asset
 * must therefore run after loading or check for null.
 */
#pragma once
// A treat flavour of the feeding place: its three colours, and the assets the place loads.

#include <memory>
#include <string>
#include <utility>

#include "content/tables/BaseInventoryData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

class PetTreatFlavorItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::Sprite> Icon;
    std::shared_ptr<engine::Sprite> Icon2;
    std::shared_ptr<engine::Sprite> Background;
    std::shared_ptr<engine::Sprite> Particle;
    // Copied in by value, so later changes to the caller's colours do not show here.
    engine::Color BaseColor;
    engine::Color AccentColor;
    engine::Color ShadeColor;
    std::shared_ptr<engine::Texture2D> TreatTexture;
    std::shared_ptr<engine::ObjectTemplate> EffectsPrefab;

    // The three colours share one type, so swapped arguments still compile: the order is base,
    // accent, shade.
    PetTreatFlavorItem(std::string id, const engine::Color& baseColor, const engine::Color& accentColor,
                       const engine::Color& shadeColor)
        : BaseInventoryData(std::move(id)), BaseColor(baseColor), AccentColor(accentColor), ShadeColor(shadeColor) {}
};

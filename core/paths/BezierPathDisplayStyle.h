#pragma once
// The look and timing of a BezierPathDisplay.

#include <memory>

#include "engine/effects/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

struct BezierPathDisplayStyle {
    float LineWidth = 100.0f;  // at both ends
    int LineCapVertices = 0;
    engine::Color LineColor = engine::Color::White();
    int LineSortingOrder = 105;
    std::shared_ptr<engine::Material> LineMaterial;  // the renderer's own when none
    engine::LineTextureMode LineTextureMode = engine::LineTextureMode::Tile;
    std::shared_ptr<engine::Sprite> StartCap;  // no cap without a sprite
    std::shared_ptr<engine::Sprite> EndCap;
    int CapSortingOrder = 110;
    float CapScale = 90.0f;
    float CapRotationOffset = 90.0f;  // degrees added to each cap's direction
    bool AnimateOnStart = false;
    bool AnimateLoop = false;
    float AnimateTime = 1.0f;      // seconds to grow the whole path
    float AnimateHoldTime = 1.0f;  // seconds the grown path stays
    // An easing rate for turning the caps while the path grows; the caps snap to their direction.
    float AnimateEndCapRotationEase = 10.0f;
};

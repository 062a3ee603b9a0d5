#pragma once
// One sticker of a saved drawing: its item, identity, position, turning angles, size and order.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct StickerInstance {
    std::string StickerItemId;
    std::string StickerGuid;
    engine::Vector2 Pos;
    engine::Vector3 EulerAngles;
    engine::Vector2 Scale;
    int OrderIndex = 0;
};

#pragma once
// The component of a wand spawn template that takes its place on the page. The effect surface
// calls Init right after it creates the object, before the object's first frame, with the
// surface point of the effect and the draw order of its cell (larger is drawn in front).

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class BaseSpawnEffect : public engine::Component {
public:
    virtual void Init(const engine::Vector3& screenPos, int drawOrder) = 0;
};

#pragma once
// A place that owns painting surfaces offers them through this interface; the place manager's
// FindSurfaceManager asks the current place for them.

#include "engine/core/Ref.h"

class SurfaceManager;

class ISurfaceManagerReference {
public:
    virtual ~ISurfaceManagerReference() = default;
    // The place's painting surfaces; empty when it has none (yet).
    virtual engine::Ref<::SurfaceManager> SurfaceManager() const = 0;
};

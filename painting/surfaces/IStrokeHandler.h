#pragma once
// The stroke operations a surface offers its stroke input. Points are surface points.

#include "engine/math/Vector3.h"

class IStrokeHandler {
public:
    virtual ~IStrokeHandler() = default;
    virtual bool StrokeStarted() const = 0;
    virtual void StartStroke(const engine::Vector3& surfacePoint) = 0;
    virtual void AddToStroke(const engine::Vector3& surfacePoint) = 0;
    // The finger lifted here; the stroke finishes once its pending points are drawn.
    virtual void EndingStroke(const engine::Vector3& surfacePoint) = 0;
    virtual void CancelStroke() = 0;
    virtual void FinalizeStroke() = 0;
};

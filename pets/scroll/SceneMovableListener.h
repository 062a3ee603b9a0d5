#pragma once
// A movable that hands its drag to handlers set in the scene data: the start and the end with
// the position, each movement with the position and the movement.

#include <functional>

#include "engine/math/Vector3.h"
#include "pets/scroll/SceneMovable.h"

class SceneMovableListener : public SceneMovable {
public:
    std::function<void(const engine::Vector3&)> OnStartDrag;
    std::function<void(const engine::Vector3&, const engine::Vector3&)> OnDragUpdate;
    std::function<void(const engine::Vector3&)> OnEndDrag;

    void OnDragStart(const engine::Vector3& position) override;
    void OnDrag(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
};

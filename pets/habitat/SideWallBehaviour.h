#pragma once
// A side wall of a room: shows its outer face while the camera is outside the room on its side
// (left of a left wall, at or right of a right wall), its inner face otherwise. Decided on the
// first frame, then applied again only when the answer changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class SideWallBehaviour : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> OuterWall;
    engine::Ref<engine::GameObject> InnerWall;
    bool LeftWall = false;
    engine::Ref<engine::Camera> SceneCamera;

    bool OuterOn() const { return _outerOn; }

protected:
    void Start() override;
    void Update() override;

private:
    bool Decide() const;
    void Apply();

    bool _outerOn = false;
};

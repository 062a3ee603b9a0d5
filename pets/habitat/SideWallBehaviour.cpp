/*
 * Compares the camera's world x with the outer wall's each frame and swaps the two faces.
 */
#include "pets/habitat/SideWallBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

bool SideWallBehaviour::Decide() const {
    // With nothing to compare, the present answer stands.
    if (!SceneCamera || !OuterWall) return _outerOn;
    const float cameraX = SceneCamera->transform()->position().x;
    const float wallX = OuterWall->transform()->position().x;
    // With the wall at x = -5 and the camera exactly there, a left wall shows its inner face and a
    // right wall its outer one.
    return LeftWall ? cameraX < wallX : cameraX >= wallX;
}

void SideWallBehaviour::Apply() {
    if (OuterWall) OuterWall->SetActive(_outerOn);
    if (InnerWall) InnerWall->SetActive(!_outerOn);
}

void SideWallBehaviour::Start() {
    _outerOn = Decide();
    Apply();
}

void SideWallBehaviour::Update() {
    const bool outer = Decide();
    if (outer == _outerOn) return;
    _outerOn = outer;
    Apply();
}

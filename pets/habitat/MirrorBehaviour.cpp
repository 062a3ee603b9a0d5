/*
 * Copies two other objects' local poses onto its own each frame, keeping its own x and z; either
 * reference may be unset.
 */
#include "pets/habitat/MirrorBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void MirrorBehaviour::Update() {
    engine::Transform* t = transform();
    if (SeatSpinner) t->SetLocalEulerAngles(SeatSpinner->transform()->localEulerAngles() * -1.0f);
    if (PetPlatform) {
        const engine::Vector3 at = t->localPosition();
        t->SetLocalPosition(engine::Vector3(at.x, PetPlatform->transform()->localPosition().y - 0.3f, at.z));
    }
}

/*
 * Copies a transform's pose, pairing world position with parent-relative rotation.
 */
#include "places/framework/Orientation.h"

#include "engine/core/Transform.h"

Orientation::Orientation(const engine::Transform& transform)
    : Position(transform.position()), Rotation(transform.localEulerAngles()), HabitatIndex(0) {}

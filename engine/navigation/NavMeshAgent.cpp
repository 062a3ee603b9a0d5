/*
 * Stores an agent's settings in a usable range and passes placement, path and warp requests to
 * NavWorld, which keeps the run state. Changes to speed, acceleration, radius, height and area
 * mask also raise _paramsDirty; the other settings do not.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/navigation/NavWorld.h"

namespace engine {
namespace {

// NaN and infinities become 0, as do negatives: -2 gives 0, 3.5 stays.
float NonNegative(float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; }

}  // namespace

void NavMeshAgent::SetSpeed(float speed) {
    _speed = NonNegative(speed);
    _paramsDirty = true;
}
void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = NonNegative(acceleration);
    _paramsDirty = true;
}
void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) { _angularSpeed = NonNegative(degreesPerSecond); }
void NavMeshAgent::SetStoppingDistance(float distance) { _stoppingDistance = NonNegative(distance); }
void NavMeshAgent::SetRadius(float radius) {
    // Keeps the radius above zero: 0 or NaN ends as 0.01.
    _radius = std::max(NonNegative(radius), 0.01f);
    _paramsDirty = true;
}
void NavMeshAgent::SetHeight(float height) {
    _height = std::max(NonNegative(height), 0.01f);
    _paramsDirty = true;
}
void NavMeshAgent::SetBaseOffset(float offset) {
    // Negative offsets are allowed; a non-finite one leaves the old value.
    if (std::isfinite(offset)) _baseOffset = offset;
}
void NavMeshAgent::SetAreaMask(int mask) {
    _areaMask = mask;
    _paramsDirty = true;
}

void NavMeshAgent::SetUpdatePosition(bool update) {
    // Taking the position back: the transform follows the agent, it is not a move by others.
    if (update && !_updatePosition) _writtenStamp = transform()->worldChangeStamp();
    _updatePosition = update;
}

bool NavMeshAgent::SetDestination(const Vector3& target) { return NavWorld::Get().SetDestination(this, target); }

void NavMeshAgent::ResetPath() { NavWorld::Get().ResetPath(this); }

bool NavMeshAgent::Warp(const Vector3& position) { return NavWorld::Get().Warp(this, position); }

void NavMeshAgent::OnEnable() { NavWorld::Get().AddAgent(this); }

void NavMeshAgent::OnDisable() {
    // Find can give null, and then there is no world to leave.
    if (NavWorld* w = NavWorld::Find()) w->RemoveAgent(this);
}

}  // namespace engine

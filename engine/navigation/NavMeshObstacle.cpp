/*
 * Keeps the obstacle in NavWorld's list while enabled; the next step applies the change.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavWorld.h"

namespace engine {

void NavMeshObstacle::OnEnable() { NavWorld::Get().AddObstacle(this); }

void NavMeshObstacle::OnDisable() {
    if (NavWorld* w = NavWorld::Find()) w->RemoveObstacle(this);
}

}  // namespace engine

/*
 * Forwards the static calls to the running engine's 2D world, which Get() makes on first use. Both
 * ray casts share one world call and differ in its firstOnly flag, which lets the world cut the
 * search short.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

Vector2 Physics2D::gravity() { return Physics2DWorld::Get().gravity(); }
void Physics2D::SetGravity(const Vector2& gravity) { Physics2DWorld::Get().SetGravity(gravity); }
bool Physics2D::queriesHitTriggers() { return Physics2DWorld::Get().queriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool hit) { Physics2DWorld::Get().SetQueriesHitTriggers(hit); }

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                QueryTriggerInteraction trigger) {
    std::vector<RaycastHit2D> hits;
    Physics2DWorld::Get().Raycast(origin, direction, distance, layerMask, trigger, true, hits);
    // A miss is a default RaycastHit2D; with firstOnly set, the list holds one hit at most.
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask, QueryTriggerInteraction trigger) {
    std::vector<RaycastHit2D> hits;
    Physics2DWorld::Get().Raycast(origin, direction, distance, layerMask, trigger, false, hits);
    return hits;
}

}  // namespace engine

/*
 * Answers rays, sweeps and overlaps against the colliders in the Bullet world. A ray or sweep has
 * the broad phase gather candidates into the shared _candidates list; each one is then mapped back
 * to its ColliderEntry, screened by Accepts and tested by itself. Rays are turned into the shape's
 * own frame and solved there by the helpers below, while sweeps go through Bullet's convex cast
 * and overlaps through a contact test with a temporary probe. The scratch lists and the mark
 * counter belong to the PhysicsQueries object, so each query overwrites what the last one of its
 * sort left behind.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsEntries.h"

namespace engine {

using namespace physics;

namespace {

// Rays and casts look this much further than asked, so a hit at exactly the end is found.
constexpr float kEndSlop = 1e-3f;
// "Infinity" as a query length.
constexpr float kFarthest = 1e5f;
// A cast that touches at its very start began inside (or against) the collider.
constexpr btScalar kStartFraction = 1e-6f;
// Upper limit for the margin of a query box. A box with a smallest half extent under 4e-3 takes a
// quarter of that extent instead, so 2e-3 gives a margin of 5e-4.
constexpr float kQueryMargin = 1e-3f;

// ---- exact ray tests in a shape's own frame (ray o + t d, d unit) ----

bool RayBox(const btVector3& o, const btVector3& d, const btVector3& h, btScalar& t, btVector3& n) {
    // Slab method: each axis gives the stretch of t in which the ray is between two opposite
    // faces, and the box is hit where the three stretches overlap. With h = (1,1,1), o = (-3,0,0)
    // and d = (1,0,0), x gives 2 to 4 while y and z set no limit, so t = 2 and the normal is
    // (-1,0,0).
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar sign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (o[i] < -h[i] || o[i] > h[i]) inside = false;
        // A ray parallel to this pair of faces never crosses them: it either misses the box
        // outright or the axis sets no limit. Dividing by such a d would give infinities or NaN.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        btScalar t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        btScalar s = -1;
        // A ray heading towards negative meets the positive face first. The swap keeps t1 as the
        // entry and turns the normal to the positive side.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t2);
    }
    // An origin within the box, faces included, gives no hit, and neither does a box that lies
    // behind the origin.
    if (inside || axis < 0 || enter > exit || enter < 0) return false;
    t = enter;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
    // Solves |m + t d| = r, which for a unit d is t^2 + 2bt + cc = 0. A sphere of radius 1 centred
    // 5 ahead gives b = -5, cc = 24 and disc = 1, so the hit is at 5 - 1 = 4.
    btVector3 m = o - c;
    btScalar b = m.dot(d), cc = m.length2() - r * r;
    if (cc < 0) return false;  // starts inside
    btScalar disc = b * b - cc;
    if (disc < 0) return false;
    btScalar hit = -b - std::sqrt(disc);
    // With the origin outside, both roots have the same sign, so a negative near root means the
    // sphere is behind the ray.
    if (hit < 0) return false;
    t = hit;
    return true;
}

// Capsule along `axis` with cap centres at +-hh.
bool RayCapsule(const btVector3& o, const btVector3& d, int axis, btScalar hh, btScalar r, btScalar& t,
                btVector3& n) {
    btVector3 a(0, 0, 0);
    a[axis] = 1;
    // The point of the capsule's segment nearest the origin. Being closer to it than r means being
    // inside, whether in the cylinder or in a cap.
    btScalar along = btClamped(o[axis], -hh, hh);
    if ((o - a * along).length2() < r * r) return false;  // starts inside
    bool found = false;
    btScalar best = BT_LARGE_FLOAT;
    // The side: |(o + t d) - axis part| = r.
    btVector3 op = o - a * o[axis], dp = d - a * d[axis];
    // With the part along the axis removed, the side becomes a circle, and these are the
    // coefficients of qa t^2 + 2 qb t + qc = 0. qa is close to zero for a ray along the axis,
    // which can meet only the caps.
    btScalar qa = dp.length2(), qb = op.dot(dp), qc = op.length2() - r * r;
    if (qa > 1e-12f) {
        btScalar disc = qb * qb - qa * qc;
        if (disc >= 0) {
            btScalar hit = (-qb - std::sqrt(disc)) / qa;
            btScalar y = o[axis] + hit * d[axis];
            // The cylinder in the equation has no ends, so a hit counts only between the cap
            // centres; beyond them the caps decide.
            if (hit >= 0 && y >= -hh && y <= hh) {
                best = hit;
                found = true;
                btVector3 p = o + d * hit;
                n = (p - a * y) / r;
            }
        }
    }
    // Each cap is tested as a whole sphere, but only its outer half counts, since the inner half
    // lies within the cylinder. With hh == 0 the capsule is a plain sphere and a hit anywhere on
    // it counts.
    for (btScalar s : {-hh, hh}) {
        btScalar hit;
        btVector3 c = a * s;
        if (RaySphere(o, d, c, r, hit) && hit < best) {
            btVector3 p = o + d * hit;
            if ((s < 0 && p[axis] <= c[axis]) || (s > 0 && p[axis] >= c[axis]) || hh == 0) {
                best = hit;
                found = true;
                n = (p - c) / r;
            }
        }
    }
    if (found) t = best;
    return found;
}

// Clips the ray by each face plane, whose normals must point outwards. Planes the ray runs against
// push the entry forward, those it runs along with pull the exit back, and there is a hit if the
// entry comes no later than the exit. The normal is that of the last plane entered.
bool RayHull(const btVector3& o, const btVector3& d, const std::vector<btVector4>& planes, btScalar& t,
             btVector3& n) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    bool outside = false;
    btVector3 normal(0, 0, 0);
    for (const btVector4& p : planes) {
        btVector3 pn(p.x(), p.y(), p.z());
        btScalar dist = pn.dot(o) + p.w(), denom = pn.dot(d);
        // An origin behind all the planes is inside the hull and gives no hit, as with the other
        // solid shapes.
        if (dist > 0) outside = true;
        if (std::fabs(denom) < 1e-12f) {
            if (dist > 0) return false;
            continue;
        }
        btScalar hit = -dist / denom;
        if (denom < 0) {
            if (hit > enter) {
                enter = hit;
                normal = pn;
            }
        } else {
            exit = std::min(exit, hit);
        }
    }
    if (!outside || enter > exit || enter < 0) return false;
    t = enter;
    n = normal;
    return true;
}

// Nearest front-face triangle hit of a concave mesh, as a fraction of the ray.
struct TriangleRay : btTriangleRaycastCallback {
    // Triangles seen from behind are skipped, so a ray that starts behind the surface passes out
    // through it.
    TriangleRay(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    btVector3 normal;
    bool hit = false;
    // Bullet takes the returned fraction as its new limit and reports only nearer triangles from
    // then on, so the last normal stored is the nearest one's.
    btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int, int) override {
        normal = hitNormalLocal;
        hit = true;
        return hitFraction;
    }
};

// Collects the colliders on the mask's layers whose box the ray (or a swept box) crosses; bodies
// (filter group 0) never match.
struct BroadphaseRay : btBroadphaseRayCallback {
    // Fills in the inverse direction, its signs and the length that Bullet's tree walk reads from
    // the callback. A zero component gets a huge inverse in place of a division by zero.
    BroadphaseRay(const btVector3& from, const btVector3& to, int mask, std::vector<const btCollisionObject*>& out)
        : mask(mask), found(out) {
        btVector3 dir = to - from;
        m_lambda_max = dir.length();
        if (m_lambda_max > 0) dir /= m_lambda_max;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // A body whose object stands for a shared collider carries that collider's layer bit and
        // does match; group 0 is for the bodies that stand for none. What lands in the list
        // therefore has a collider behind it.
        if (proxy->m_collisionFilterGroup & mask) found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    int mask;
    std::vector<const btCollisionObject*>& found;
};

// Layers were checked on the Bullet object's filter group.
bool Accepts(const ColliderEntry& e, bool hitTriggers) { return e.shape && (!e.trigger || hitTriggers); }

// Gathers each touched collider once, however many contact points it gives. The query's mark is
// stamped on the entry when it is found, which takes the place of a set and needs no clearing
// afterwards.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, bool triggers, unsigned mark,
                     std::vector<ColliderEntry*>& found)
        : probe(probe), triggers(triggers), mark(mark), found(found) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // This test must come first: it drops the bodies with group 0, for which ColliderOf gives
        // null.
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
        ColliderEntry* e = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return e->mark != mark && Accepts(*e, triggers);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const btCollisionObject* o = w1->getCollisionObject();
        // The probe can be on either side of the pair, so the other object is the one wanted.
        if (o == probe) o = w0->getCollisionObject();
        ColliderEntry* e = ColliderOf(o);
        if (e->mark != mark) {
            e->mark = mark;
            found.push_back(e);
        }
        return 0;
    }
    const btCollisionObject* probe;
    bool triggers;
    unsigned mark;
    std::vector<ColliderEntry*>& found;
};

}  // namespace

PhysicsQueries::PhysicsQueries(PhysicsWorld& owner, btDbvtBroadphase& broadphase, btCollisionWorld& world)
    : _owner(owner), _broadphase(broadphase), _world(world) {}

// UseGlobal defers to the world's own setting; a value other than these two leaves triggers out.
bool PhysicsQueries::HitTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && _owner.queriesHitTriggers());
}

// The ray against one collider's exact shape; t along the unit direction.
bool PhysicsQueries::RayShape(const ColliderEntry& e, const btVector3& origin, const btVector3& dir, btScalar length,
              btScalar& t, btVector3& normal) const {
    // The pose holds only rotation and translation, as the scale is already in the shape. Lengths
    // are thus the same in both frames and t needs no conversion, and the transpose of the basis
    // is its inverse.
    const btMatrix3x3& basis = e.pose.getBasis();
    btVector3 o = e.pose.invXform(origin);
    btVector3 d = basis.transpose() * dir;
    btVector3 n;
    bool hit = false;
    switch (e.collider->kind()) {
        case Collider::Kind::Box: {
            auto* box = static_cast<const btBoxShape*>(e.shape.get());
            hit = RayBox(o, d, box->getHalfExtentsWithMargin(), t, n);
            break;
        }
        case Collider::Kind::Sphere: {
            auto* sphere = static_cast<const btSphereShape*>(e.shape.get());
            hit = RaySphere(o, d, btVector3(0, 0, 0), sphere->getRadius(), t);
            if (hit) n = (o + d * t) / sphere->getRadius();
            break;
        }
        case Collider::Kind::Capsule: {
            auto* capsule = static_cast<const btCapsuleShape*>(e.shape.get());
            // getHalfHeight is half the straight part without the caps, which is the hh that
            // RayCapsule expects.
            hit = RayCapsule(o, d, capsule->getUpAxis(), capsule->getHalfHeight(), capsule->getRadius(), t, n);
            break;
        }
        case Collider::Kind::Mesh: {
            // Only convex mesh colliders have planes; the others walk the triangle tree.
            if (!e.hullPlanes.empty()) {
                hit = RayHull(o, d, e.hullPlanes, t, n);
            } else {
                btVector3 to = o + d * length;
                TriangleRay cb(o, to);
                static_cast<btBvhTriangleMeshShape*>(e.shape.get())->performRaycast(&cb, o, to);
                if (cb.hit) {
                    hit = true;
                    // The callback gives a fraction of the segment: 0.25 of a length of 8 is t =
                    // 2.
                    t = cb.m_hitFraction * length;
                    n = cb.normal.normalized();
                }
            }
            break;
        }
    }
    if (hit) normal = basis * n;
    return hit;
}

void PhysicsQueries::RayHits(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
             QueryTriggerInteraction q, bool nearestOnly, std::vector<RayHit>& out) {
    btVector3 dir = Bt(direction);
    // The negated test turns away a NaN distance as well as a negative one.
    if (dir.length2() < 1e-20f || !(maxDistance >= 0)) return;
    dir.normalize();
    btScalar limit = std::min(maxDistance, kFarthest);
    // The search runs past the limit but hits are kept only up to it: a distance of 10 searches to
    // 10.001 and drops a hit at 10.0005. An infinite distance has already become kFarthest.
    btScalar length = limit + kEndSlop;
    btVector3 from = Bt(origin), to = from + dir * length;
    bool triggers = HitTriggers(q);
    _candidates.clear();
    BroadphaseRay ray(from, to, layerMask, _candidates);
    _broadphase.rayTest(from, to, ray);
    for (const btCollisionObject* o : _candidates) {
        ColliderEntry* e = ColliderOf(o);
        if (!Accepts(*e, triggers)) continue;
        btScalar t;
        btVector3 n;
        if (!RayShape(*e, from, dir, length, t, n) || t > limit) continue;
        // The list itself holds the running best, so with nearestOnly it must come in empty; an
        // old entry would compete with the new hits.
        if (nearestOnly && !out.empty()) {
            RayHit& best = out.front();
            if (t < best.t || (t == best.t && e->id < best.e->id)) best = {t, e, n};
        } else {
            out.push_back({t, e, n});
        }
    }
    std::sort(out.begin(), out.end(), [](const RayHit& x, const RayHit& y) {
        return x.t != y.t ? x.t < y.t : x.e->id < y.e->id;
    });
}

RaycastHit PhysicsQueries::MakeHit(const ColliderEntry& e, const btVector3& point, const btVector3& normal, btScalar t) {
    RaycastHit h;
    h.point = Ours(point);
    h.normal = Ours(normal);
    h.distance = t;
    h.collider = e.collider;
    if (e.body) h.rigidbody = e.body->rb;
    return h;
}

std::unique_ptr<btConvexShape> PhysicsQueries::QueryShape(const PhysicsWorld::CastInput& c) const {
    if (c.shape == PhysicsWorld::CastShape::Sphere) return std::make_unique<btSphereShape>(std::max(std::fabs(c.radius), 1e-4f));
    btVector3 h(std::fabs(c.halfExtents.x), std::fabs(c.halfExtents.y), std::fabs(c.halfExtents.z));
    // Zero or tiny sizes become a small valid box, and the fabs above does the same for negative
    // ones.
    h.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(h);
    // A thin margin keeps the cast box's edges sharp.
    box->setMargin(std::min(kQueryMargin, 0.25f * h[h.minAxis()]));
    return box;
}

bool PhysicsQueries::Cast(const PhysicsWorld::CastInput& c, const Vector3& direction, float maxDistance, int layerMask,
          QueryTriggerInteraction q, RaycastHit* hit) {
    btVector3 dir = Bt(direction);
    if (dir.length2() < 1e-20f || !(maxDistance >= 0)) return false;
    dir.normalize();
    btScalar limit = std::min(maxDistance, kFarthest);
    btScalar length = limit + kEndSlop;
    std::unique_ptr<btConvexShape> shape = QueryShape(c);
    btTransform from(Bt(c.orientation).normalized(), Bt(c.center));
    btTransform to(from.getRotation(), from.getOrigin() + dir * length);
    // The shape's box is taken turned but centred at zero, because the broad phase adds lo and hi
    // to the line of centres to sweep it.
    btTransform rotation(from.getRotation());
    btVector3 lo, hi;
    shape->getAabb(rotation, lo, hi);
    bool triggers = HitTriggers(q);
    _candidates.clear();
    BroadphaseRay sweep(from.getOrigin(), to.getOrigin(), layerMask, _candidates);
    _broadphase.rayTest(from.getOrigin(), to.getOrigin(), sweep, lo, hi);
    ColliderEntry* best = nullptr;
    btScalar bestT = 0;
    btVector3 bestPoint, bestNormal;
    for (const btCollisionObject* o : _candidates) {
        ColliderEntry* e = ColliderOf(o);
        if (!Accepts(*e, triggers)) continue;
        // Each candidate gets a fresh result, so a start contact with one collider cannot shorten
        // the sweep against the next.
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionObjectWrapper wrap(nullptr, o->getCollisionShape(), o, o->getWorldTransform(), -1, -1);
        btCollisionWorld::objectQuerySingleInternal(shape.get(), from, to, &wrap, result, 0);
        // A collider touched at the start is skipped altogether, and the sweep goes on to what
        // lies beyond it. The threshold scales with the length, about 1e-5 for a cast of 10.
        if (!result.hasHit() || result.m_closestHitFraction <= kStartFraction) continue;
        btScalar t = result.m_closestHitFraction * length;
        if (t > limit) continue;
        if (!best || t < bestT || (t == bestT && e->id < best->id)) {
            best = e;
            bestT = t;
            bestPoint = result.m_hitPointWorld;
            bestNormal = result.m_hitNormalWorld.normalized();
            // The reported normal is made to face against the sweep.
            if (bestNormal.dot(dir) > 0) bestNormal = -bestNormal;
        }
    }
    if (!best) return false;
    if (hit) *hit = MakeHit(*best, bestPoint, bestNormal, bestT);
    return true;
}

// Returns the touched colliders in id order; a limit of 0 gives none and a negative one sets no
// limit. The reference is to a member, so its content lasts only until the next call.
const std::vector<Collider*>& PhysicsQueries::Overlap(const PhysicsWorld::CastInput& c, int layerMask, QueryTriggerInteraction q, int limit) {
    _overlapOut.clear();
    _overlapFound.clear();
    if (limit == 0) return _overlapOut;
    btSphereShape sphere(std::max(std::fabs(c.radius), 1e-4f));
    btVector3 h(std::fabs(c.halfExtents.x), std::fabs(c.halfExtents.y), std::fabs(c.halfExtents.z));
    h.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
    btBoxShape box(h);
    box.setMargin(std::min(kQueryMargin, 0.25f * h[h.minAxis()]));
    // The probe is never added to the world; it and its shapes live on the stack for the one
    // contact test.
    btCollisionObject probe;
    probe.setCollisionShape(c.shape == PhysicsWorld::CastShape::Sphere ? static_cast<btCollisionShape*>(&sphere) : &box);
    probe.setWorldTransform(btTransform(Bt(c.orientation).normalized(), Bt(c.center)));
    // The counter is raised before use, so the first query has mark 1 and a new entry, whose mark
    // is 0, does not look already found.
    OverlapCollector collector(&probe, HitTriggers(q), ++_queryMark, _overlapFound);
    collector.m_collisionFilterGroup = -1;
    collector.m_collisionFilterMask = layerMask;
    _world.contactTest(&probe, collector);
    // Sorting comes before the cut, so a limit keeps the lowest ids and not whichever colliders
    // were met first.
    std::sort(_overlapFound.begin(), _overlapFound.end(),
              [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
    size_t n = limit < 0 ? _overlapFound.size() : std::min(_overlapFound.size(), static_cast<size_t>(limit));
    for (size_t i = 0; i < n; ++i) _overlapOut.push_back(_overlapFound[i]->collider);
    return _overlapOut;
}

}  // namespace engine

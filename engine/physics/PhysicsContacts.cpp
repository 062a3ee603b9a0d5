#include "engine/physics/PhysicsContacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <utility>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics;

namespace {

// Contacts closer than this count as touching for collisions (as a contact offset does).
constexpr float kContactOffset = 0.01f;

}  // namespace

void PhysicsContacts::FillSide(Side& s, ColliderEntry* e, bool named) {
    s.id = e->id;
    s.trigger = e->trigger;
    if (named) s.name = e->collider->name();
    Rigidbody* body = e->body ? e->body->rb : nullptr;
    if (s.collider.Get() != e->collider) {
        s.collider = e->collider;
        s.object = e->collider->gameObject();
    }
    if (s.body.Get() != body) {
        s.body = body;
        s.bodyObject = body ? body->gameObject() : nullptr;
    }
}

PhysicsContacts::ColliderEntry* PhysicsContacts::SideOf(const btCollisionObject* o, int index) {
    if (RoleOf(o) != kBody) return ColliderOf(o);
    BodyEntry* b = BodyOf(o);
    if (index >= 0 && index < static_cast<int>(b->solids.size())) return b->solids[static_cast<size_t>(index)];
    return b->solids.size() == 1 ? b->solids[0] : nullptr;
}

void PhysicsContacts::Run(btCollisionDispatcher& dispatcher) {
    keyed[0].clear();
    keyed[1].clear();
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderEntry* e0 = SideOf(o0, pt.m_index0);
            ColliderEntry* e1 = SideOf(o1, pt.m_index1);
            if (!e0 || !e1 || e0 == e1) continue;
            bool bodies = !e0->trigger && !e1->trigger;
            btScalar d = pt.getDistance();
            if (bodies ? d >= kContactOffset : d > 0) continue;
            bool swap = e1->id < e0->id;
            ColliderEntry* a = swap ? e1 : e0;
            ColliderEntry* b = swap ? e0 : e1;
            btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            auto& list = keyed[bodies ? 1 : 0];
            list.push_back({a->id, b->id, a, b,
                            {(pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f, normal, d,
                             pt.getAppliedImpulse()}});
            if (!bodies) break;  // a trigger pair needs no points
        }
    }
    stepContacts.clear();
    for (int k = 0; k < 2; ++k) {
        const auto& list = keyed[k];
        keys.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            keys[i] = {static_cast<uint64_t>(static_cast<uint32_t>(list[i].aId)) << 32 | static_cast<uint32_t>(list[i].bId),
                       static_cast<uint32_t>(i)};
        std::sort(keys.begin(), keys.end());
        now[k].clear();
        for (const ContactKey& key : keys) {
            const KeyedContact& c = list[key.record];
            if (now[k].empty() || now[k].back().aId != c.aId || now[k].back().bId != c.bId)
                now[k].push_back({c.aId, c.bId, c.a, c.b, stepContacts.size(), 0});
            if (k == 1) {
                stepContacts.push_back(c.contact);
                ++now[k].back().count;
            }
        }
    }
    Dispatch(now[0], triggerPairs, true);
    Dispatch(now[1], collisionPairs, false);
}

template <class F>
void PhysicsContacts::Deliver(const Side& to, const char* method, F&& call) {
    const Ref<GameObject>* targets[2] = {&to.object, &to.bodyObject};
    if (to.bodyObject == to.object) targets[1] = nullptr;
    for (const Ref<GameObject>* target : targets) {
        if (!target) continue;
        // By index with the object checked after every call: a call may destroy it.
        for (size_t i = 0;; ++i) {
            GameObject* go = target->Get();
            if (!go || i >= go->components().size()) break;
            Component* c = go->components()[i].get();
            if (c->_isTransform || c->_destroying) continue;
            EngineState::Guarded(
                method,
                [target, i, c]() -> const Object* {
                    GameObject* g = target->Get();
                    return g && i < g->components().size() && g->components()[i].get() == c ? c : nullptr;
                },
                [&] { call(c); });
        }
    }
}

void PhysicsContacts::LogPair(const char* what, const PairState& p, bool trigger) {
    if (!_owner.logContacts) return;
    const Side& first = trigger && !p.a.trigger && p.b.trigger ? p.b : p.a;
    const Side& second = &first == &p.a ? p.b : p.a;
    Log::Info(std::string("[Physics] ") + (trigger ? "trigger " : "collision ") + what + " " + first.name + " " +
              second.name);
}

// Fills `k` in place: handles only when they change, the contact list cleared first.
void PhysicsContacts::FillCollision(Collision& k, const Side& self, const Side& other, const PairNow* pair, bool selfIsA) const {
    if (k._collider != other.collider) k._collider = other.collider;
    if (k._rigidbody != other.body) k._rigidbody = other.body;
    k._impulse = Vector3::Zero();
    k._relativeVelocity = Vector3::Zero();
    if (!pair) {
        k._contacts.clear();
        return;
    }
    // The list keeps its points from the last step: a pair's colliders stay the same, so
    // their handles are only copied into new points.
    k._contacts.resize(pair->count);
    btVector3 impulse(0, 0, 0);
    for (size_t i = 0; i < pair->count; ++i) {
        const RawContact& c = stepContacts[pair->first + i];
        ContactPoint& cp = k._contacts[i];
        cp.point = Ours(c.point);
        cp.normal = Ours(selfIsA ? c.normal : -c.normal);
        cp.separation = c.separation;
        if (cp.thisCollider != self.collider) cp.thisCollider = self.collider;
        if (cp.otherCollider != other.collider) cp.otherCollider = other.collider;
        impulse += (selfIsA ? c.normal : -c.normal) * c.impulse;
    }
    k._impulse = Ours(impulse);
    Vector3 vs = self.body ? self.body->velocity() : Vector3::Zero();
    Vector3 vo = other.body ? other.body->velocity() : Vector3::Zero();
    k._relativeVelocity = vo - vs;
}

void PhysicsContacts::Send(Phase phase, PairState& p, const PairNow* pair, bool trigger) {
    if (phase == Phase::Enter) LogPair("enter", p, trigger);
    if (phase == Phase::Exit) LogPair("exit", p, trigger);
    for (int side = 0; side < 2; ++side) {
        const Side& self = side == 0 ? p.a : p.b;
        const Side& other = side == 0 ? p.b : p.a;
        if (!self.object) continue;
        if (trigger) {
            Collider* o = other.collider.Get();
            switch (phase) {
                case Phase::Enter:
                    Deliver(self, "OnTriggerEnter", [o](Component* c) { PhysicsWorld::CallTriggerEnter(c, o); });
                    break;
                case Phase::Stay:
                    Deliver(self, "OnTriggerStay", [o](Component* c) { PhysicsWorld::CallTriggerStay(c, o); });
                    break;
                case Phase::Exit:
                    Deliver(self, "OnTriggerExit", [o](Component* c) { PhysicsWorld::CallTriggerExit(c, o); });
                    break;
            }
        } else {
            Collision& k = p.seen[side];
            FillCollision(k, self, other, pair, side == 0);
            switch (phase) {
                case Phase::Enter:
                    Deliver(self, "OnCollisionEnter", [&k](Component* c) { PhysicsWorld::CallCollisionEnter(c, k); });
                    break;
                case Phase::Stay:
                    Deliver(self, "OnCollisionStay", [&k](Component* c) { PhysicsWorld::CallCollisionStay(c, k); });
                    break;
                case Phase::Exit:
                    Deliver(self, "OnCollisionExit", [&k](Component* c) { PhysicsWorld::CallCollisionExit(c, k); });
                    break;
            }
        }
    }
}

// Compares the pairs touching now with those of the last step and sends the calls, in
// (lower id, higher id) order. A continuing pair keeps its remembered sides.
void PhysicsContacts::Dispatch(const std::vector<PairNow>& pairs, std::vector<PairState>& previous, bool trigger) {
    bool named = _owner.logContacts;
    // Kept between steps: the list of this step's calls and the spare list of pair states
    // (a slot's old sides are overwritten whole by FillSide).
    std::vector<Event>& events = dispatchEvents;
    events.clear();
    std::vector<PairState>& next = spareStates[trigger ? 0 : 1];
    next.resize(pairs.size());
    size_t i = 0, j = 0;
    while (i < pairs.size() || j < previous.size()) {
        int cmp = 0;
        if (i == pairs.size()) cmp = 1;
        else if (j == previous.size()) cmp = -1;
        else {
            auto x = std::make_pair(pairs[i].aId, pairs[i].bId);
            auto y = std::make_pair(previous[j].a.id, previous[j].b.id);
            cmp = x < y ? -1 : (y < x ? 1 : 0);
        }
        if (cmp <= 0) {
            PairState& s = next[i];
            if (cmp == 0) s = std::move(previous[j++]);
            FillSide(s.a, pairs[i].a, named);
            FillSide(s.b, pairs[i].b, named);
            events.push_back({cmp == 0 ? Phase::Stay : Phase::Enter, i, &pairs[i]});
            ++i;
        } else {
            events.push_back({Phase::Exit, j++, nullptr});
        }
    }
    for (const Event& e : events)
        Send(e.phase, e.phase == Phase::Exit ? previous[e.index] : next[e.index], e.pair, trigger);
    std::swap(previous, next);
}

}  // namespace engine

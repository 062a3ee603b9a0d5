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
    s.trigger = e->trigger;
    if (named) s.name = e->collider->name();
    if (s.id != e->id) {
        s.id = e->id;
        s.collider = e->collider;
        s.object = e->collider->gameObject();
        s.objectReceivers.madeBefore = 0;
    }
    int bodyId = e->body ? e->body->id : 0;
    if (s.bodyId != bodyId) {
        s.bodyId = bodyId;
        Rigidbody* body = e->body ? e->body->rb : nullptr;
        s.body = body;
        s.bodyObject = body ? body->gameObject() : nullptr;
        s.bodyReceivers.madeBefore = 0;
    }
}

PhysicsContacts::ColliderEntry* PhysicsContacts::SideOf(const btCollisionObject* o, int index) {
    if (RoleOf(o) != kBody) return ColliderOf(o);
    BodyEntry* b = BodyOf(o);
    if (index >= 0 && index < static_cast<int>(b->solids.size())) return b->solids[static_cast<size_t>(index)];
    return b->solids.size() == 1 ? b->solids[0] : nullptr;
}

// The calls c's class overrides. GCC tells the address a bound virtual resolves to; elsewhere
// every component counts as handling every call (the base ones do nothing).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
template <auto Member>
bool PhysicsContacts::Overrides(Component* c) {
    using Address = void (*)();
    return reinterpret_cast<Address>(c->*Member) != reinterpret_cast<Address>(Member);
}

uint8_t PhysicsContacts::CallsOf(Component* c) {
    return (Overrides<&Component::OnTriggerEnter>(c) ? kTriggerEnter : 0) |
           (Overrides<&Component::OnTriggerStay>(c) ? kTriggerStay : 0) |
           (Overrides<&Component::OnTriggerExit>(c) ? kTriggerExit : 0) |
           (Overrides<&Component::OnCollisionEnter>(c) ? kCollisionEnter : 0) |
           (Overrides<&Component::OnCollisionStay>(c) ? kCollisionStay : 0) |
           (Overrides<&Component::OnCollisionExit>(c) ? kCollisionExit : 0);
}
#pragma GCC diagnostic pop
#else
uint8_t PhysicsContacts::CallsOf(Component*) { return kAllCalls; }
#endif

bool PhysicsContacts::Stale(const Receivers& r) {
    EngineState* state = EngineState::Current();
    return r.madeBefore == 0 || !state || r.madeBefore != state->nextInstanceId;
}

void PhysicsContacts::Find(Receivers& r, const Ref<GameObject>& object) {
    EngineState* state = EngineState::Current();
    r.list.clear();
    r.calls = 0;
    r.madeBefore = state ? state->nextInstanceId : 0;
    GameObject* go = object.Get();
    if (!go) return;
    const auto& components = go->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->_isTransform || c->_destroying) continue;
        uint8_t calls = CallsOf(c);
        if (calls == 0) continue;
        r.list.push_back({c, i, calls});
        r.calls |= calls;
    }
}

uint8_t PhysicsContacts::CallsOf(Side& side) {
    if (Stale(side.objectReceivers)) Find(side.objectReceivers, side.object);
    if (side.bodyObject == side.object) return side.objectReceivers.calls;
    if (Stale(side.bodyReceivers)) Find(side.bodyReceivers, side.bodyObject);
    return side.objectReceivers.calls | side.bodyReceivers.calls;
}

// Groups this step's records of one kind into pairs by key. Bullet keeps its manifolds in the
// same order from step to step, so the last step's order is tried before sorting.
void PhysicsContacts::Group(int kind) {
    const auto& list = keyed[kind];
    std::vector<uint32_t>& order = lastOrder[kind];
    keys.resize(list.size());
    bool sorted = order.size() == list.size();
    for (size_t i = 0; sorted && i < list.size(); ++i) {
        keys[i] = {list[order[i]].key, order[i]};
        sorted = i == 0 || keys[i - 1] < keys[i];
    }
    if (!sorted) {
        for (size_t i = 0; i < list.size(); ++i) keys[i] = {list[i].key, static_cast<uint32_t>(i)};
        std::sort(keys.begin(), keys.end());
        order.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].record;
    }
    std::vector<PairNow>& pairs = now[kind];
    pairs.clear();
    for (const ContactKey& key : keys) {
        const KeyedContact& c = list[key.record];
        if (pairs.empty() || pairs.back().key != c.key) pairs.push_back({c.key, c.a, c.b, stepContacts.size(), 0});
        if (kind == 1) {
            stepContacts.push_back(c.contact);
            ++pairs.back().count;
        }
    }
}

void PhysicsContacts::Run(btCollisionDispatcher& dispatcher, uint64_t sideChanges) {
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
            if (!bodies) {  // a trigger pair needs no points
                keyed[0].push_back({KeyOf(a->id, b->id), a, b, {}});
                break;
            }
            btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            keyed[1].push_back({KeyOf(a->id, b->id), a, b,
                                {(pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f, normal, d,
                                 pt.getAppliedImpulse()}});
        }
    }
    stepContacts.clear();
    Group(0);
    Group(1);
    // Names are read again at each step while they are logged.
    bool sidesStand = sideChanges == lastSideChanges && !_owner.logContacts;
    lastSideChanges = sideChanges;
    Dispatch(now[0], pairSets[0], true, sidesStand);
    Dispatch(now[1], pairSets[1], false, sidesStand);
}

// Whether a receiver of the object handles `which` (the receivers found again where stale).
bool PhysicsContacts::Takes(Receivers& r, const Ref<GameObject>& object, Call which) {
    if (Stale(r)) Find(r, object);
    return (r.calls & which) != 0;
}

// To each receiver of `which` on the side's object, then on its body's object, in component
// order. A call may destroy its object or add or remove components: gone receivers are passed
// over, and when components have been added the receivers are found again and the calls go on
// after the place of the last one called.
template <class F>
void PhysicsContacts::Deliver(Side& to, Call which, const char* method, F&& call) {
    if (Takes(to.objectReceivers, to.object, which)) DeliverTo(to.object, to.objectReceivers, which, method, call);
    if (to.bodyObject != to.object && Takes(to.bodyReceivers, to.bodyObject, which))
        DeliverTo(to.bodyObject, to.bodyReceivers, which, method, call);
}

template <class F>
void PhysicsContacts::DeliverTo(const Ref<GameObject>& target, Receivers& r, Call which, const char* method, F& call) {
    size_t k = 0;
    while (k < r.list.size()) {
        const Receiver& h = r.list[k++];
        if (!(h.calls & which)) continue;
        Component* c = h.component.Get();
        if (!c || c->_destroying) continue;
        size_t at = h.index;
        EngineState::Guarded(
            method, [&target, c]() -> const Object* {
                GameObject* g = target.Get();
                if (!g) return nullptr;
                for (const auto& own : g->components())
                    if (own.get() == c) return c;
                return nullptr;
            },
            [&] { call(c); });
        if (!Stale(r)) continue;
        Find(r, target);
        // Onward from the one just called where it still is, else from its old place.
        k = 0;
        while (k < r.list.size() && r.list[k].component != c) ++k;
        if (k < r.list.size()) {
            ++k;
        } else {
            k = 0;
            while (k < r.list.size() && r.list[k].index <= at) ++k;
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
    if (trigger && phase == Phase::Stay) {
        SendTriggerStay(p);
        return;
    }
    if (_owner.logContacts && phase != Phase::Stay) LogPair(phase == Phase::Enter ? "enter" : "exit", p, trigger);
    for (int side = 0; side < 2; ++side) {
        Side& self = side == 0 ? p.a : p.b;
        const Side& other = side == 0 ? p.b : p.a;
        if (trigger) {
            // The other side is read at each call: an earlier call may have destroyed it.
            switch (phase) {
                case Phase::Enter:
                    Deliver(self, kTriggerEnter, "OnTriggerEnter",
                            [&other](Component* c) { PhysicsWorld::CallTriggerEnter(c, other.collider.Get()); });
                    break;
                case Phase::Stay:
                    break;
                case Phase::Exit:
                    Deliver(self, kTriggerExit, "OnTriggerExit",
                            [&other](Component* c) { PhysicsWorld::CallTriggerExit(c, other.collider.Get()); });
                    break;
            }
        } else {
            if (!self.object) continue;
            Call which = phase == Phase::Enter ? kCollisionEnter : phase == Phase::Stay ? kCollisionStay : kCollisionExit;
            if (!(CallsOf(self) & which)) continue;  // nobody reads the collision
            Collision& k = p.seen[side];
            FillCollision(k, self, other, pair, side == 0);
            switch (phase) {
                case Phase::Enter:
                    Deliver(self, which, "OnCollisionEnter", [&k](Component* c) { PhysicsWorld::CallCollisionEnter(c, k); });
                    break;
                case Phase::Stay:
                    Deliver(self, which, "OnCollisionStay", [&k](Component* c) { PhysicsWorld::CallCollisionStay(c, k); });
                    break;
                case Phase::Exit:
                    Deliver(self, which, "OnCollisionExit", [&k](Component* c) { PhysicsWorld::CallCollisionExit(c, k); });
                    break;
            }
        }
    }
}

// A trigger pair's stay calls, side a then side b. The other side is read at each call.
void PhysicsContacts::SendTriggerStay(PairState& p) {
    Deliver(p.a, kTriggerStay, "OnTriggerStay", [&p](Component* c) { PhysicsWorld::CallTriggerStay(c, p.b.collider.Get()); });
    Deliver(p.b, kTriggerStay, "OnTriggerStay", [&p](Component* c) { PhysicsWorld::CallTriggerStay(c, p.a.collider.Get()); });
}

// Compares the pairs touching now with those of the last step and sends the calls, in
// (lower id, higher id) order. A continuing pair keeps its slot and its remembered sides; an
// ended pair's slot is free for a new pair from the next step on.
void PhysicsContacts::Dispatch(const std::vector<PairNow>& pairs, PairSet& set, bool trigger, bool sidesStand) {
    // Most steps only continue the last step's pairs: each stays in its slot, as it was.
    if (sidesStand && pairs.size() == set.pairs.size() &&
        std::equal(pairs.begin(), pairs.end(), set.pairs.begin(), [](const PairNow& n, const Tracked& t) { return n.key == t.key; })) {
        for (size_t i = 0; i < pairs.size() && i < set.pairs.size(); ++i) {
            PairState& p = set.states[set.pairs[i].slot];
            if (trigger)
                SendTriggerStay(p);
            else
                Send(Phase::Stay, p, &pairs[i], false);
        }
        return;
    }
    bool named = _owner.logContacts;
    std::vector<Event>& events = dispatchEvents;
    events.clear();
    set.next.clear();
    set.ended.clear();
    size_t i = 0, j = 0;
    while (i < pairs.size() || j < set.pairs.size()) {
        bool fromNow = j == set.pairs.size() || (i < pairs.size() && pairs[i].key <= set.pairs[j].key);
        if (fromNow) {
            bool stays = j < set.pairs.size() && pairs[i].key == set.pairs[j].key;
            uint32_t slot;
            if (stays) {
                slot = set.pairs[j++].slot;
            } else if (!set.freeSlots.empty()) {
                slot = set.freeSlots.back();
                set.freeSlots.pop_back();
            } else {
                slot = static_cast<uint32_t>(set.states.size());
                set.states.emplace_back();
            }
            if (!stays || !sidesStand) {
                PairState& s = set.states[slot];
                FillSide(s.a, pairs[i].a, named);
                FillSide(s.b, pairs[i].b, named);
            }
            set.next.push_back({pairs[i].key, slot});
            events.push_back({stays ? Phase::Stay : Phase::Enter, slot, &pairs[i]});
            ++i;
        } else {
            uint32_t slot = set.pairs[j++].slot;
            set.ended.push_back(slot);
            events.push_back({Phase::Exit, slot, nullptr});
        }
    }
    std::swap(set.pairs, set.next);
    for (const Event& e : events) Send(e.phase, set.states[e.slot], e.pair, trigger);
    set.freeSlots.insert(set.freeSlots.end(), set.ended.begin(), set.ended.end());
}

}  // namespace engine

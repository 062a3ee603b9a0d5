#pragma once
// Internal: the contacts of a physics step turned into the components' trigger and collision
// calls. After each step, Run reads Bullet's contact manifolds, groups their points by collider
// pair (the lower instance id first), compares the pairs with those touching after the last step
// and sends the enter, stay and exit calls in pair order; with "--log-physics" it logs a line per
// enter and exit. It lives in the PhysicsWorld and keeps its lists from step to step.

#include <LinearMath/btVector3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace engine {

class PhysicsWorld;

namespace physics {
struct ColliderEntry;
}

class PhysicsContacts {
public:
    explicit PhysicsContacts(PhysicsWorld& owner) : _owner(owner) {}
    PhysicsContacts(const PhysicsContacts&) = delete;
    PhysicsContacts& operator=(const PhysicsContacts&) = delete;

    // The step's contacts, read from `dispatcher`, and their calls.
    void Run(btCollisionDispatcher& dispatcher);

private:
    using ColliderEntry = physics::ColliderEntry;

    struct RawContact {
        btVector3 point;
        btVector3 normal;  // from b toward a
        btScalar separation;
        btScalar impulse;
    };

    // A pair touching in this step: its colliders (a the lower id) and its contacts in the step's list.
    struct PairNow {
        int aId = 0, bId = 0;
        ColliderEntry* a = nullptr;
        ColliderEntry* b = nullptr;
        size_t first = 0, count = 0;
        bool operator<(const PairNow& o) const { return aId != o.aId ? aId < o.aId : bId < o.bId; }
    };

    // One side of a pair, remembered from step to step.
    struct Side {
        int id = 0;
        Ref<Collider> collider;
        Ref<GameObject> object;
        Ref<Rigidbody> body;
        Ref<GameObject> bodyObject;
        std::string name;
        bool trigger = false;
    };

    struct PairState {
        Side a, b;
        // What each side is told in a collision call (0: a, 1: b), kept with the pair so that its
        // handles and contact list are filled again in place each step.
        Collision seen[2];
    };

    enum class Phase { Enter, Stay, Exit };

    // Contact records of this step in the order Bullet gave them, and a key per record
    // (pair ids, then that order) that is sorted to group them into pairs.
    struct KeyedContact {
        int aId, bId;
        ColliderEntry* a;
        ColliderEntry* b;
        RawContact contact;
    };
    struct ContactKey {
        uint64_t pair;  // lower id, higher id
        uint32_t record;
        bool operator<(const ContactKey& o) const { return pair != o.pair ? pair < o.pair : record < o.record; }
    };
    struct Event {
        Phase phase;
        size_t index;  // into next (enter, stay) or previous (exit)
        const PairNow* pair;
    };

    static void FillSide(Side& s, ColliderEntry* e, bool named);
    static ColliderEntry* SideOf(const btCollisionObject* o, int index);
    template <class F>
    void Deliver(const Side& to, const char* method, F&& call);
    void LogPair(const char* what, const PairState& p, bool trigger);
    void FillCollision(Collision& k, const Side& self, const Side& other, const PairNow* pair, bool selfIsA) const;
    void Send(Phase phase, PairState& p, const PairNow* pair, bool trigger);
    void Dispatch(const std::vector<PairNow>& pairs, std::vector<PairState>& previous, bool trigger);

    PhysicsWorld& _owner;
    std::vector<PairState> triggerPairs;  // touching after the last step, by ids
    std::vector<PairState> collisionPairs;
    std::vector<KeyedContact> keyed[2];   // 0 triggers, 1 collisions
    std::vector<ContactKey> keys;
    std::vector<RawContact> stepContacts; // the collisions' contacts, pair by pair
    std::vector<PairNow> now[2];
    std::vector<Event> dispatchEvents;
    std::vector<PairState> spareStates[2];
};

}  // namespace engine

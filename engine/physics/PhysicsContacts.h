#pragma once
// Internal: the contacts of a physics step turned into the components' trigger and collision
// calls. After each step, Run reads Bullet's contact manifolds, groups their points by collider
// pair (the lower instance id first), compares the pairs with those touching after the last step
// and sends the enter, stay and exit calls in pair order, each only to the components whose class
// handles it; with "--log-physics" it logs a line per enter and exit. It lives in the PhysicsWorld
// and keeps its lists from step to step.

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

    // The step's contacts, read from `dispatcher`, and their calls. `sideChanges` counts the
    // changes of the colliders' bodies and trigger flags; while it stands, a continuing pair's
    // sides are as they were.
    void Run(btCollisionDispatcher& dispatcher, uint64_t sideChanges);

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
        uint64_t key = 0;  // lower id, higher id
        ColliderEntry* a = nullptr;
        ColliderEntry* b = nullptr;
        size_t first = 0, count = 0;
    };

    // The contact calls, a bit each in a receiver's mask.
    enum Call : uint8_t {
        kTriggerEnter = 1, kTriggerStay = 2, kTriggerExit = 4,
        kCollisionEnter = 8, kCollisionStay = 16, kCollisionExit = 32, kAllCalls = 63,
    };

    // A component of an object that handles at least one contact call, with its place among the
    // object's components when it was found.
    struct Receiver {
        Ref<Component> component;
        size_t index;
        uint8_t calls;
    };

    // The receivers of one object in component order. They stand while no object has been made
    // in the engine (so no component added); one removed since reads as gone.
    struct Receivers {
        int madeBefore = 0;  // the engine's next instance id when found; 0: not found
        uint8_t calls = 0;   // all the receivers' calls
        std::vector<Receiver> list;
    };

    // One side of a pair, remembered from step to step.
    // The handles change only with the instance ids (0: none), which no other object ever has.
    // What every step reads comes first.
    struct Side {
        int id = 0;
        int bodyId = 0;
        bool trigger = false;
        Ref<GameObject> object;
        Ref<GameObject> bodyObject;
        Receivers objectReceivers, bodyReceivers;
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        std::string name;
    };

    struct PairState {
        Side a, b;
        // What each side is told in a collision call (0: a, 1: b), kept with the pair so that its
        // handles and contact list are filled again in place each step.
        Collision seen[2];
    };

    // The pairs of one kind (triggers or collisions) touching after the last step, by key, each
    // with its state's slot. A slot keeps its state while the pair touches and is used again
    // after it ends, so a step moves no states and, once the lists have grown, allocates nothing.
    struct Tracked {
        uint64_t key;
        uint32_t slot;
    };
    struct PairSet {
        std::vector<Tracked> pairs, next;
        std::vector<PairState> states;
        std::vector<uint32_t> freeSlots, ended;
    };

    enum class Phase { Enter, Stay, Exit };

    // Contact records of this step in the order Bullet gave them, and a key per record
    // (pair ids, then that order) that is sorted to group them into pairs.
    struct KeyedContact {
        uint64_t key;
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
        uint32_t slot;
        const PairNow* pair;  // none for an exit
    };

    static uint64_t KeyOf(int aId, int bId) {
        return static_cast<uint64_t>(static_cast<uint32_t>(aId)) << 32 | static_cast<uint32_t>(bId);
    }
    static void FillSide(Side& s, ColliderEntry* e, bool named);
    static ColliderEntry* SideOf(const btCollisionObject* o, int index);
    template <auto Member>
    static bool Overrides(Component* c);
    static uint8_t CallsOf(Component* c);
    static bool Stale(const Receivers& r);
    // Finds the receivers again (none when the object is gone).
    static void Find(Receivers& r, const Ref<GameObject>& object);
    // The calls any receiver of the side's objects handles (found again where stale).
    static uint8_t CallsOf(Side& side);
    void Group(int kind);
    template <class F>
    void Deliver(Side& to, Call which, const char* method, F&& call);
    static bool Takes(Receivers& r, const Ref<GameObject>& object, Call which);
    template <class F>
    void DeliverTo(const Ref<GameObject>& target, Receivers& r, Call which, const char* method, F& call);
    void LogPair(const char* what, const PairState& p, bool trigger);
    void FillCollision(Collision& k, const Side& self, const Side& other, const PairNow* pair, bool selfIsA) const;
    void Send(Phase phase, PairState& p, const PairNow* pair, bool trigger);
    void SendTriggerStay(PairState& p);
    void Dispatch(const std::vector<PairNow>& pairs, PairSet& set, bool trigger, bool sidesStand);

    PhysicsWorld& _owner;
    PairSet pairSets[2];                  // 0 triggers, 1 collisions
    std::vector<KeyedContact> keyed[2];
    std::vector<ContactKey> keys;
    std::vector<uint32_t> lastOrder[2];   // the records' sorted order in the last step
    std::vector<RawContact> stepContacts; // the collisions' contacts, pair by pair
    std::vector<PairNow> now[2];
    std::vector<Event> dispatchEvents;
    uint64_t lastSideChanges = ~uint64_t(0);
};

}  // namespace engine

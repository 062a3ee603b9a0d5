/*
 * Keeps the list of running tween sets and moves it forward once per frame. The one-shot calls
 * build a set through OneShot, which also plays it; playing and ending a set come back here
 * through PlaySet and EndSet, which add it to and take it from the list in World. Tick walks that
 * list by index while callbacks may change it, so World also holds the walk's position and the
 * sets removed meanwhile. A set's _inRunningList flag mirrors its membership, so a repeated
 * PlaySet or EndSet returns early.
 */
#include "core/tween/LumoTween.h"

#include <cstddef>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ObjectMemory.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

// The tween engine's state in the running engine.
struct LumoTween::World : engine::Service {
    // The running list: playing and paused sets, in the order they were first played.
    std::vector<std::shared_ptr<Set>> _sets;
    // The engine component that ticks the list (the newest one created).
    engine::Ref<LumoTween> instance;
    // The engine walk: its position in the running list, adjusted when sets leave the list.
    bool walking = false;
    // Signed, because -1 is a real state: when the set at index 0 leaves during its own tick, walk
    // drops to -1 and the loop's increment lands on the new index 0.
    std::ptrdiff_t walk = -1;
    // Sets that left the list during the walk, kept alive until it is over: a set's tick may be
    // on the stack below the callback that ended it.
    std::vector<std::shared_ptr<Set>> leaving;
    // The bytes the tracks and clips of the set played last take: a new set's first block, so
    // that sets built alike lie close together.
    std::size_t setBytes = 0;
};

LumoTween::World& LumoTween::TheWorld() { return engine::Services::Get<World>(); }

namespace {

// Lets allocate_shared place a set and its reference counts in one block of the engine's object
// memory.
template <class T>
struct SetAllocator {
    using value_type = T;
    SetAllocator() = default;
    // allocate_shared rebinds the allocator to its own block type, which needs this converting
    // constructor.
    template <class U>
    SetAllocator(const SetAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(engine::ObjectMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { engine::ObjectMemory::Release(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const SetAllocator<U>&) const {
        // The allocator holds no state, so a block taken through one instance can be released
        // through another.
        return true;
    }
};

// Shared path of the one-shot calls. The running list holds its own reference after Play, so a
// caller may drop the returned pointer and the tween still runs. With an empty tag, calls of one
// kind share a default tag, and KillTweensWithTag on that tag ends them together.
template <class Build>
std::shared_ptr<LumoTweenSet> OneShot(const std::string& tag, const char* defaultTag, TweenAction endAction,
                                      float delay, Build build) {
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(tag.empty() ? defaultTag : tag, std::move(endAction));
    // Runs once, before OneShot returns, so the callers' lambdas may capture by reference and move
    // their arguments into the clip.
    build(set->Track(1));
    set->SetDelay(delay);
    set->Play();
    return set;
}

}  // namespace

// Drops the sets still in the list without running their end actions, then makes this component
// the one that ticks.
LumoTween::LumoTween() {
    World& world = TheWorld();
    for (const auto& set : world._sets) {
        // Callers may still hold these sets; with the flag cleared, PlaySet accepts them again and
        // EndSet ignores them.
        set->_inRunningList = false;
        set->mActive = false;
        ++set->_run;
    }
    // A callback of the current walk may have created this component while its set's tick is still
    // on the stack, so the references move to leaving instead of being freed by the clear below.
    if (world.walking)
        for (auto& set : world._sets) world.leaving.push_back(std::move(set));
    world._sets.clear();
    // A walk in progress increments this to 0, so it goes on with sets played after this point
    // instead of using an index into the emptied list.
    world.walk = -1;
    world.instance = this;
}

LumoTween::~LumoTween() = default;

void LumoTween::Awake() {
    if (!transform()->parent()) DontDestroyOnLoad(this);
}

void LumoTween::Update() {
    // With two components alive, the newest alone ticks; otherwise the shared list would advance
    // twice per frame.
    if (TheWorld().instance.Get() != this) return;
    Tick(engine::Time::deltaTime());
}

void LumoTween::OnDestroy() {
    World& world = TheWorld();
    // An older component that is destroyed must not detach the newer one that has replaced it.
    if (world.instance.Get() == this) world.instance.Reset();
}

void LumoTween::Tick(float deltaTime) {
    World& world = TheWorld();
    // A tick started from inside a callback is dropped: it would overwrite the outer walk's
    // position and advance sets twice.
    if (world.walking) return;
    struct WalkScope {
        explicit WalkScope(World& w) : world(w) { world.walking = true; }
        // Ends the walk on every way out of Tick, an exception included.
        ~WalkScope() {
            world.walking = false;
            world.walk = -1;
            // The sets are released last, after walking is false and leaving is empty, so whatever
            // their destructors trigger meets a World that is not in a walk.
            std::vector<std::shared_ptr<Set>> left;
            left.swap(world.leaving);
        }
        World& world;
    } scope(world);
    // Sets appended during the walk are reached by it; the index follows removals.
    for (world.walk = 0; world.walk < static_cast<std::ptrdiff_t>(world._sets.size()); ++world.walk) {
        // The reference in the list is not copied. If the set ends itself here, EndSet moves that
        // reference into leaving, and the object outlives its own call.
        world._sets[static_cast<size_t>(world.walk)]->Tick(deltaTime);
    }
}

std::shared_ptr<LumoTween::Set> LumoTween::CreateSet(const std::string& tag, TweenAction endAction) {
    // In the engine's object memory, where the running sets lie in the order they were made.
    auto set = std::allocate_shared<Set>(SetAllocator<Set>(), Set::Passkey{}, tag);
    // A size hint taken from the set played last; it is 0 until a first set has been played.
    set->_cold->storage.SetFirstBlock(TheWorld().setBytes);
    set->SetEndAction(std::move(endAction));
    return set;
}

void LumoTween::KillTweensWithTag(const std::string& tag) {
    const auto& sets = TheWorld()._sets;
    // Backwards, so that removing the current set does not shift the ones still to be visited.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(sets.size()) - 1; i >= 0; --i) {
        // A kill may lead to further removals. If the list went from 5 sets to 2 while i was 4,
        // the indices 3 and 2 are skipped and the loop goes on at 1.
        if (i >= static_cast<std::ptrdiff_t>(sets.size())) continue;
        // A copy of the pointer, since killing the set may take away the list's reference while
        // Kill is still running.
        const std::shared_ptr<Set> set = sets[static_cast<size_t>(i)];
        if (set->Tag() == tag) set->Kill();
    }
}

void LumoTween::KillTweens() {
    const auto& sets = TheWorld()._sets;
    // Same backward walk, bounds check and held reference as in KillTweensWithTag, without the tag
    // test.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(sets.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(sets.size())) continue;
        const std::shared_ptr<Set> set = sets[static_cast<size_t>(i)];
        set->Kill();
    }
}

void LumoTween::EndTweens() {
    // The sets running now; sets played by their end actions keep running.
    const std::vector<std::shared_ptr<Set>> running = TheWorld()._sets;
    // The copy keeps the sets alive, but an earlier end action may have killed or ended a later
    // one; the flag skips those, so they are not ended a second time.
    for (const auto& set : running)
        if (set->_inRunningList) set->ForceEnd();
}

void LumoTween::PrintSets() {
    const auto& sets = TheWorld()._sets;
    std::string text = "Lumo Tween Comps:\n";
    if (sets.empty()) {
        text += "EMPTY";
    } else {
        for (size_t i = 0; i < sets.size(); ++i) {
            if (i > 0) text += "\n";
            // Paused sets stay in the list, so an entry can read "Set: bounce - Inactive".
            text += "Set: " + sets[i]->Tag() + (sets[i]->Active() ? " - Active" : " - Inactive");
        }
    }
    engine::Log::Info(text);
}

// The flag makes this a constant-time test for duplicates. A set appended during a walk gets its
// first tick in that same walk.
bool LumoTween::PlaySet(const std::shared_ptr<Set>& set) {
    if (!set || set->_inRunningList) return false;
    World& world = TheWorld();
    world._sets.push_back(set);
    // Measured at play time, when the tracks and clips added so far are in the storage; CreateSet
    // passes it to the next new set.
    world.setBytes = set->_cold->storage.Used();
    set->_inRunningList = true;
    return true;
}

void LumoTween::EndSet(const std::shared_ptr<Set>& set) {
    if (!set || !set->_inRunningList) return;
    // Cleared before the search, so a second call for the same set returns at the check above.
    set->_inRunningList = false;
    World& world = TheWorld();
    for (size_t i = 0; i < world._sets.size(); ++i) {
        if (world._sets[i] != set) continue;
        // The pointer is moved out first; the erase below then removes an empty slot and frees
        // nothing.
        if (world.walking) world.leaving.push_back(std::move(world._sets[i]));
        world._sets.erase(world._sets.begin() + static_cast<std::ptrdiff_t>(i));
        // Keeps the walk on the same set. With walk at 3, removing index 1 moves the current set
        // to 2, and the next increment reaches the set that was at 4. Removing an index above walk
        // changes nothing already visited.
        if (world.walking && static_cast<std::ptrdiff_t>(i) <= world.walk) --world.walk;
        return;
    }
}

std::shared_ptr<LumoTween::Set> LumoTween::Wait(float time, TweenAction endAction, const std::string& tag) {
    // The delay is fixed at 0, since the wait's own time already serves as one.
    return OneShot(tag, "Instant Wait Clip", std::move(endAction), 0.0f,
                   [&](Track* track) { track->AddWait(time); });
}

std::shared_ptr<LumoTween::Set> LumoTween::StepFunction(TweenFunction function, float time, EaseType ease,
                                                        TweenAction endAction, float delay, const std::string& tag) {
    return OneShot(tag, "Instant Step Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddStepFunction(std::move(function), time, ease); });
}

std::shared_ptr<LumoTween::Set> LumoTween::MoveTo(engine::GameObject* target, const engine::Vector3& position,
                                                  float time, EaseType ease, TweenAction endAction, float delay,
                                                  const std::string& tag) {
    return OneShot(tag, "Instant MoveTo Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddMoveTo(target, position, time, ease); });
}

std::shared_ptr<LumoTween::Set> LumoTween::MoveBy(engine::GameObject* target, const engine::Vector3& offset,
                                                  float time, EaseType ease, TweenAction endAction, float delay,
                                                  const std::string& tag) {
    return OneShot(tag, "Instant MoveBy Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddMoveBy(target, offset, time, ease); });
}

std::shared_ptr<LumoTween::Set> LumoTween::LocalMoveTo(engine::GameObject* target, const engine::Vector3& position,
                                                       float time, EaseType ease, TweenAction endAction, float delay,
                                                       const std::string& tag) {
    return OneShot(tag, "Instant LocalMoveTo Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddLocalMoveTo(target, position, time, ease); });
}

std::shared_ptr<LumoTween::Set> LumoTween::LocalMoveBy(engine::GameObject* target, const engine::Vector3& offset,
                                                       float time, EaseType ease, TweenAction endAction, float delay,
                                                       const std::string& tag) {
    return OneShot(tag, "Instant LocalMoveBy Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddLocalMoveBy(target, offset, time, ease); });
}

std::shared_ptr<LumoTween::Set> LumoTween::UIMoveBy(engine::RectTransform* rect, const engine::Vector3& offset,
                                                    float time, EaseType ease, TweenAction endAction, float delay,
                                                    const std::string& tag) {
    return OneShot(tag, "Instant UI Move By Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddUIMoveBy(rect, offset, time, ease); });
}

std::shared_ptr<LumoTween::Set> LumoTween::UIFadeTo(engine::Graphic* graphic, float alpha, float time, EaseType ease,
                                                    TweenAction endAction, float delay, const std::string& tag) {
    std::vector<engine::Ref<engine::Graphic>> graphics;
    // A null graphic gives an empty list rather than a list with a null entry; the set is still
    // built and played, with its tag, delay and end action.
    if (graphic) graphics.emplace_back(graphic);
    return UIFade(std::move(graphics), alpha, time, ease, std::move(endAction), delay, tag);
}

std::shared_ptr<LumoTween::Set> LumoTween::UIFadeTo(std::initializer_list<engine::Graphic*> graphics, float alpha,
                                                    float time, EaseType ease, TweenAction endAction, float delay,
                                                    const std::string& tag) {
    // The raw pointers become engine::Ref handles here, because the clip outlives the caller's
    // list.
    return UIFade(std::vector<engine::Ref<engine::Graphic>>(graphics.begin(), graphics.end()), alpha, time, ease,
                  std::move(endAction), delay, tag);
}

std::shared_ptr<LumoTween::Set> LumoTween::UIFade(std::vector<engine::Ref<engine::Graphic>> graphics, float alpha,
                                                  float time, EaseType ease, TweenAction endAction, float delay,
                                                  const std::string& tag) {
    // The graphics can be moved because OneShot calls the lambda a single time; all of them share
    // one clip.
    return OneShot(tag, "Instant UI Fade To Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddUIFade(std::move(graphics), alpha, time, ease, {}); });
}

std::shared_ptr<LumoTween::Set> LumoTween::ScaleTo(engine::GameObject* target, const engine::Vector3& scale, float time,
                                                   EaseType ease, TweenAction endAction, float delay,
                                                   const std::string& tag) {
    return OneShot(tag, "Instant Scale To Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddScaleTo(target, scale, time, ease); });
}

std::shared_ptr<LumoTween::Set> LumoTween::ScaleTo(engine::GameObject* target, float scale, float time, EaseType ease,
                                                   TweenAction endAction, float delay, const std::string& tag) {
    // A scale of 1.2 becomes (1.2, 1.2, 1.2) and takes the vector call's path and default tag.
    return ScaleTo(target, engine::Vector3(scale, scale, scale), time, ease, std::move(endAction), delay, tag);
}

std::shared_ptr<LumoTween::Set> LumoTween::RotateTo(engine::GameObject* target, const engine::Vector3& angles,
                                                    float time, EaseType ease, TweenAction endAction, float delay,
                                                    const std::string& tag) {
    // Builds the local clip although the name does not say so: the angles are relative to the
    // target's parent.
    return OneShot(tag, "Instant Rotate To Clip", std::move(endAction), delay,
                   [&](Track* track) { track->AddLocalRotateTo(target, angles, time, ease); });
}

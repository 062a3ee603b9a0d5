/*
 * Builds, extends and takes apart stacks of scene items, and animates items on their way on and
 * off. A stack is found by its id, which each member also carries in CurrentStack, so list and
 * field must change together. Snapping only moves a dragged item above the stack; joining it is a
 * separate call to AddItemToStack. Removal works from the top down and sends the items above the
 * wanted one to new places. One snap animation is tracked at a time, while push-off animations are
 * reached by their tag.
 */
#include "pets/scroll/StackManager.h"

#include <vector>

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/shadows/ShadowComponent.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "pets/live/PetReactTrigger.h"
#include "pets/live/PetReaction.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/SceneStackable.h"
#include "pets/scroll/ScrollScene.h"

namespace {

// Used both to raise the snapped item and to lower it again, so the two moves cancel.
constexpr float kSnapLift = 0.7f;
constexpr float kSnapTime = 0.25f;

SceneMovable* MovableOf(const SceneStackable* item) {
    SceneObject* object = item != nullptr ? item->MyObject() : nullptr;
    return object != nullptr ? object->Movable.Get() : nullptr;
}

ShadowComponent* ShadowOfItem(const SceneStackable* item) {
    SceneObject* object = item != nullptr ? item->MyObject() : nullptr;
    return object != nullptr ? object->Shadow() : nullptr;
}

// A component can still be reachable while its destruction is pending, so a non-null pointer is
// not enough; its game object is tested the same way.
bool Present(const engine::Component* c) {
    return c != nullptr && !c->IsDestroyPending() && c->gameObject() != nullptr && !c->gameObject()->IsDestroyPending();
}

}  // namespace

void StackManager::Initialize(ScrollScene* scene) { _scene = scene; }

// The pointer leads into the map and is dead once that stack is erased, so look it up again after
// any removal.
SceneStack* StackManager::Find(const std::string& id) {
    auto it = _stacks.find(id);
    return it != _stacks.end() ? &it->second : nullptr;
}

std::string StackManager::CreateStack(SceneStackable* baseItem) {
    const std::string id = std::to_string(_idCount);
    SceneStack& stack = _stacks[id];
    stack.Id = id;
    stack.Items.emplace_back(baseItem);
    if (baseItem != nullptr) baseItem->CurrentStack = id;
    // The counter only goes up here, so an old id kept by some item does not come to mean a newer
    // stack.
    ++_idCount;
    engine::Log::Info("Creating Stack: " + id);
    return id;
}

// Appends on top. An unknown id or a null item changes nothing.
void StackManager::AddItemToStack(const std::string& id, SceneStackable* item) {
    SceneStack* stack = Find(id);
    if (stack == nullptr || item == nullptr) return;
    stack->Items.emplace_back(item);
    item->CurrentStack = id;
    const int count = static_cast<int>(stack->Items.size());
    // Equality makes the check run when the snowman reaches its size, not for items beyond it.
    // Taking the last item off and adding it again runs it once more.
    if (item->CompatibleType == StackType::Snowman && count == item->FinishedSize) {
        bool correct = true;
        // Position 0 is the base. For a size of 3, CorrectOrder values 0, 1, 2 pass, while 0, 2, 1
        // fail at position 1. A lost member also counts as wrong.
        for (int i = 0; i < count; ++i) {
            const SceneStackable* member = stack->Items[static_cast<size_t>(i)].Get();
            if (member == nullptr || member->CorrectOrder != i) correct = false;
        }
        PetReaction reaction;
        reaction.Source.InUse = true;
        reaction.Source.Transform = item->transform();
        PetReactTrigger trigger = PetReactTrigger::SnowmanBuildWrong;
        if (correct) {
            if (AnalyticsManager* analytics = Manager::AnalyticsManager())
                analytics->LogEvent(AnalyticsStrings::HABITAT_ACTIVITY,
                                    AnalyticsParameters{{AnalyticsStrings::ACTIVITY_NAME, std::string(AnalyticsStrings::SNOWMAN)},
                                                        {AnalyticsStrings::POINTS_AWARDED, 0},
                                                        {AnalyticsStrings::HABITAT, std::string(AnalyticsStrings::ARCTIC)}},
                                    AnalyticsFlags::ALL);
            if (SessionManager* session = Manager::SessionManager()) session->IncreaseHabitatActivitiesCompleted();
            trigger = PetReactTrigger::SnowmanBuildCorrect;
        }
        // Sent for right and wrong builds alike; only the analytics event and the session count
        // are kept for a correct one.
        Signal::Send<SignalType::PetReactTrigger>(trigger, reaction);
    }
    engine::Log::Info("Added Item Stack: " + id + " - Item Count: " + std::to_string(count));
}

// Returns whether a snap began. A refusal calls back with false before returning; an accepted snap
// calls back with true from the animation's end action.
bool StackManager::SnapToStack(const std::string& id, SceneStackable* item, std::function<void(bool)> callBack) {
    SceneStack* stack = id.empty() ? nullptr : Find(id);
    SceneMovable* movable = MovableOf(item);
    engine::GameObject* target = item != nullptr ? item->MoveTarget() : nullptr;
    if (stack == nullptr || movable == nullptr || target == nullptr) {
        if (callBack) callBack(false);
        return false;
    }
    movable->SetIsAbleToDrop(false);
    engine::Log::Info("Snapping to the stack!");
    ShadowComponent* shadow = ShadowOfItem(item);
    if (shadow != nullptr) shadow->FadeShadow(false, 0.0f, false);
    movable->SetDragVelocity(engine::Vector3());
    const engine::Vector3 from = shadow != nullptr ? shadow->transform()->position() : engine::Vector3();
    const engine::Vector3 top = stack->Top();
    const engine::Vector3 base = stack->Base();

    if (_dragAnim) {
        // The member is emptied before Kill, so anything Kill sets off finds no snap in progress.
        const std::shared_ptr<LumoTweenSet> running = std::move(_dragAnim);
        running->Kill();
    }
    engine::Ref<SceneStackable> itemRef(item);
    engine::Ref<SceneMovable> movableRef(movable);
    engine::Ref<engine::GameObject> targetRef(target);
    engine::Ref<ShadowComponent> shadowRef(shadow);
    auto set = LumoTween::CreateSet("snapToStack");
    // The end action holds its own set weakly; a shared pointer there would make the set keep
    // itself alive.
    std::weak_ptr<LumoTweenSet> weak = set;
    set->Track(0)->AddMoveTo(target, top + engine::Vector3(0, kSnapLift, 0), kSnapTime, EaseType::EaseOutQuint,
                             [] { engine::Log::Info("Done positioning for the stack!"); });
    if (shadow != nullptr)
        set->Track(1)->AddStepFunction(
            [shadowRef, from, base](float v) {
                if (!shadowRef) return;
                shadowRef->UpdateShadow(false);
                shadowRef->SetShadow(engine::Vector3::Lerp(from, base, v));
            },
            kSnapTime, EaseType::EaseOutQuint);
    else
        set->Track(1)->AddWait(kSnapTime);
    std::weak_ptr<int> life = _life;
    set->SetEndAction([this, life, itemRef, movableRef, targetRef, callBack, weak] {
        // Must come before any use of this: an expired _life means the manager no longer exists.
        if (life.expired()) return;
        if (itemRef && movableRef && Present(movableRef.Get())) {
            engine::Log::Info("Enabling object drop!");
            movableRef->SetIsAbleToDrop(true);
            if (movableRef->SceneObject) movableRef->SceneObject->UpdateSpriteOrder();
            movableRef->SetDragVelocity(engine::Vector3());
        }
        if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Object_Stack);
        if (callBack) callBack(true);
        // If the item was let go during the snap, the lift is taken back at once: with the top at
        // y = 2 it hovers at 2.7 and is set down at 2. An item still being dragged stays raised.
        if (movableRef && (movableRef->EndedDrag() || movableRef->IsInNaturalDrop())) {
            // The callback just above may have started another snap, so the member is cleared only
            // if it still holds this set.
            if (_dragAnim == weak.lock()) _dragAnim.reset();
            if (targetRef) targetRef->transform()->SetPosition(targetRef->transform()->position() -
                                                               engine::Vector3(0, kSnapLift, 0));
        }
    });
    // Stored before Play, so the end action has the current set to compare with.
    _dragAnim = set;
    _snapTarget = id;
    set->Play();
    return true;
}

// SnapToStack ends the old animation before starting another, so there is one at most to stop, and
// the movable passed in is not needed to find it.
void StackManager::HandleDrop(SceneMovable*) {
    if (!_dragAnim) return;
    const std::shared_ptr<LumoTweenSet> running = std::move(_dragAnim);
    _dragAnim.reset();
    running->Kill();
}

void StackManager::RemoveObjectFromStack(SceneStackable* item) {
    if (item == nullptr) return;
    // Must be a copy: RemoveTop clears CurrentStack, and a reference to it would turn empty in the
    // middle of the loop.
    const std::string id = item->CurrentStack;
    SceneStack* stack = Find(id);
    if (stack == nullptr) {
        item->CurrentStack.clear();
        return;
    }
    engine::Log::Info("Removing Item: " + item->ObjectName() + " from stack: " + id);
    // Each removal shortens the list, so this ends; landings of pushed items never rejoin it.
    const std::string previous = _dismantling;
    _dismantling = id;
    for (size_t guard = stack->Items.size() + 1; guard > 0; --guard)
        if (RemoveTop(id, item)) break;
    _dismantling = previous;
}

// Takes off one item and returns true when the work is over. In A/B/C, removing B pops C and
// pushes it off, then pops B and stops, leaving A. Removing A empties the stack, which is then
// erased.
bool StackManager::RemoveTop(const std::string& id, const SceneStackable* item) {
    SceneStack* stack = Find(id);
    if (stack == nullptr || stack->Items.empty()) return true;
    SceneStackable* top = stack->Items.back().Get();
    stack->Items.pop_back();
    if (top != nullptr) top->CurrentStack.clear();
    if (stack->Items.empty()) {
        _stacks.erase(id);
        return true;
    }
    if (top == item) return true;
    if (top != nullptr) PushOff(top);
    return false;
}

// The caller has already popped the item and checked it for null.
void StackManager::PushOff(SceneStackable* top) {
    SceneMovable* movable = MovableOf(top);
    engine::GameObject* target = top->MoveTarget();
    if (top->Collider) top->Collider->SetEnabled(false);
    if (target == nullptr) return;
    // Without a scene or a scene object the item lands where it already is.
    const engine::Vector3 landing = _scene && top->MyObject()
                                        ? _scene->PickDropTarget(top->MyObject(), target->transform()->position())
                                        : target->transform()->position();
    if (movable != nullptr) movable->AllowMovement = false;
    ShadowComponent* shadow = ShadowOfItem(top);
    if (shadow != nullptr) shadow->FadeShadow(true, 0.5f, false);
    engine::Ref<SceneStackable> topRef(top);
    engine::Ref<SceneMovable> movableRef(movable);
    engine::Ref<engine::GameObject> targetRef(target);
    engine::Ref<ShadowComponent> shadowRef(shadow);
    auto set = LumoTween::CreateSet("pickUp");
    set->Track(0)->AddMoveTo(target, landing, 0.5f, EaseType::EaseInOutSine);
    // The two offsets of +2 and -2 cancel over the 0.5 s, so the item hops in an arc and still
    // ends at the landing point.
    set->Track(1)->AddMoveToModifier(target, engine::Vector3(0, 2, 0), 0.25f, EaseType::EaseOutQuad);
    set->Track(1)->AddMoveToModifier(target, engine::Vector3(0, -2, 0), 0.25f, EaseType::EaseInQuad);
    set->Track(2)->AddStepFunction(
        [topRef, targetRef, shadowRef](float) {
            if (shadowRef && targetRef) {
                shadowRef->SetShadow(targetRef->transform()->position());
                shadowRef->FadeShadow(true, 0.1f, false);
            }
            // The sorting order depends on depth, so it is refreshed on each step of the flight.
            if (topRef && topRef->MyObject()) topRef->MyObject()->UpdateSpriteOrder();
        },
        0.5f, EaseType::Linear, [topRef, movableRef] {
            // Gives back the movement and the collider that were switched off for the flight, each
            // only if it still exists.
            if (movableRef) movableRef->AllowMovement = true;
            if (topRef && topRef->Collider) topRef->Collider->SetEnabled(true);
        });
    set->Play();
}

void StackManager::Terminate() {
    // PushOff keeps no handle on its sets, so the tag here must stay the same as the one it gives
    // them.
    LumoTween::KillTweensWithTag("pickUp");
    if (_dragAnim) {
        const std::shared_ptr<LumoTweenSet> running = std::move(_dragAnim);
        _dragAnim.reset();
        running->Kill();
    }
}

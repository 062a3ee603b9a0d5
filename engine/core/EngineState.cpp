/*
 * Runs the world of one engine: it creates objects inside scenes, delivers lifecycle and frame
 * callbacks to their components, and frees them. Components other than transforms enter the
 * behaviours list, which the frame passes walk by index; a removed one leaves a null there until
 * Compact closes the gaps. Destruction requests wait in destroyQueue until ProcessDestroyQueue
 * finds them due. Callbacks may create, move or destroy objects in the middle of an operation, so
 * flags are set before a call and Refs are checked after it. SuspendLifecycle and ResumeLifecycle
 * bracket building work and hold activation callbacks back until the outermost resume.
 */
#include "engine/core/EngineState.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

EngineState* EngineState::s_current = nullptr;

// Starts with one loaded scene, so CreationScene has an answer before any scene is requested.
EngineState::EngineState() { activeScene = NewScene("Untitled"); }

EngineState::~EngineState() { Shutdown(); }

// The flag goes up first: it makes a second call return at once, also the one from the destructor,
// and makes CreateGameObject refuse objects that an OnDestroy asks for. Objects are destroyed
// while their scenes and the routine scheduler still exist, because destruction uses both.
void EngineState::Shutdown() {
    if (shuttingDown) return;
    shuttingDown = true;
    ClearDestroyQueue();
    sceneOps.clear();
    immediateLoads.clear();
    for (Scene* scene : AllScenes()) DestroyRoots(scene);
    routines.StopEverything();
    objects.clear();
    behaviours.clear();
    scenes.clear();
    ddolScene.reset();
    activeScene = nullptr;
    buildingScene = nullptr;
}

// ---- objects ----

void EngineState::DestroyRoots(Scene* scene) {
    // Asks for the first root afresh each time, since callbacks may remove or destroy other roots.
    // DestroyGameObjectNow returns at once for a root already being destroyed; taking that root
    // off the list here keeps the loop from spinning on it.
    while (GameObject* go = scene->FirstRoot()) {
        DestroyGameObjectNow(go);
        if (scene->FirstRoot() == go) scene->RemoveRoot(go);  // already being destroyed elsewhere
    }
    scene->CompactRoots();
}

// Returns null when the engine is shutting down, when no scene exists, or when a callback
// destroyed the new object before the end. The object starts as a scene root and is moved under
// its parent afterwards.
GameObject* EngineState::CreateGameObject(const std::string& name, Transform* parent,
                                          Transform* (*makeTransform)(GameObject*)) {
    if (shuttingDown) {
        Log::Error("[Engine] GameObject '" + name + "' not created: the engine is shutting down.");
        return nullptr;
    }
    Scene* scene = CreationScene();
    if (!scene) {
        Log::Error("[Engine] GameObject '" + name + "' not created: no scene is loaded.");
        return nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(name));
    GameObject* go = owned.get();
    if (makeTransform)
        makeTransform(go);
    else
        go->MakeTransform<Transform>();
    // The slot has to equal the index the object is about to get, because ReleaseObject finds it
    // by that number.
    go->_objectSlot = static_cast<int>(objects.size());
    objects.push_back(std::move(owned));
    go->_scene = scene;
    scene->AddRoot(go);
    Transform::MarkHierarchyChanged();
    // Parenting and activation can run app code that destroys the object, so from here on it is
    // reached through a handle that turns null.
    Ref<GameObject> ref(go);
    if (parent) {
        if (parent->gameObject()->_destroying)
            Log::Warning("[Engine] '" + name + "' is created at the root: its parent '" + parent->name() +
                         "' is being destroyed.");
        else
            go->_transform->SetParent(parent, false);
    }
    if (ref) RefreshActivation(go);
    return ref.Get();
}

void EngineState::RegisterComponent(Component* c) {
    Transform::MarkHierarchyChanged();
    // Transforms stay out of the behaviours list, so they get no frame callbacks and no Start.
    if (c->_isTransform) return;
    c->_updateIndex = static_cast<int>(behaviours.size());
    behaviours.push_back(c);
    if (c->_enabledDelivered && !c->_started) ++startable;
}

void EngineState::UnregisterComponent(Component* c) {
    Transform::MarkHierarchyChanged();
    if (c->_updateIndex < 0) return;
    // The entry is nulled, not erased: a pass may be walking the list by index, and the other
    // components' _updateIndex values stay right.
    behaviours[static_cast<size_t>(c->_updateIndex)] = nullptr;
    c->_updateIndex = -1;
    ++removedBehaviours;
    // A component still waiting for Start leaves the count. If its disable was delivered first,
    // SetEnabledDelivered has already lowered the count and this condition is false.
    if (c->_enabledDelivered && !c->_started) --startable;
}

// Change _enabledDelivered through here, or startable drifts and StartPass skips components or
// searches for none. Enabling a listed, unstarted component adds 1 and disabling it takes 1 off; a
// started or unlisted one leaves the count alone.
void EngineState::SetEnabledDelivered(Component* c, bool delivered) {
    if (c->_enabledDelivered == delivered) return;
    c->_enabledDelivered = delivered;
    if (c->_updateIndex >= 0 && !c->_started) startable += delivered ? 1 : -1;
}

void EngineState::RefreshActivation(GameObject* root) {
    Transform::MarkHierarchyChanged();
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        // CollectSubtree lists parents before children, so the parent's flag is already up to date
        // here. With an inactive root, a child whose own flag is true still ends up inactive in
        // the hierarchy.
        Transform* parent = go->_transform->parent();
        go->_activeInHierarchy = go->_activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    }
    // While suspended, the flags are already correct but the callbacks wait; ResumeLifecycle
    // refreshes this root again.
    if (suspendDepth > 0) {
        deferred.emplace_back(root);
        return;
    }
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    std::vector<Ref<Component>> components;
    for (auto& ref : refs) {
        GameObject* go = ref.Get();
        if (!go || go->_destroying) continue;
        // Works on a copy of the component list, as Awake or OnEnable may add components and move
        // the vector's storage. Those added meanwhile are synced by AttachComponent.
        components.assign(go->_components.size(), Ref<Component>());
        for (size_t i = 0; i < go->_components.size(); ++i) components[i] = go->_components[i].get();
        for (auto& c : components)
            if (c) SyncComponent(c.Get());
    }
}

// Brings one component in line with its object's state: Awake once, on first activation, then
// OnEnable or OnDisable if the wanted state differs from the one last delivered. Calling it again
// with nothing changed runs no callback.
void EngineState::SyncComponent(Component* c) {
    GameObject* go = c->_gameObject;
    if (!go || go->_destroying || c->_destroying) return;
    if (suspendDepth > 0) {
        deferred.emplace_back(go);
        return;
    }
    Ref<Component> ref(c);
    auto alive = [&ref]() -> const Object* { return ref.Get(); };
    if (go->_activeInHierarchy && !c->_awoken) {
        // Set before the call, so a nested sync started from inside Awake does not run Awake
        // again.
        c->_awoken = true;
        Guarded("Awake", alive, [c] { c->Awake(); });
        if (!ref || c->_destroying || go->_destroying) return;
    }
    // Computed after Awake, which may have disabled the component or deactivated its object. In
    // that case OnEnable is not delivered.
    bool want = go->_activeInHierarchy && c->_enabled && c->_awoken;
    if (want && !c->_enabledDelivered) {
        SetEnabledDelivered(c, true);
        Guarded("OnEnable", alive, [c] { c->OnEnable(); });
        if (!ref) return;
    } else if (!want && c->_enabledDelivered) {
        SetEnabledDelivered(c, false);
        Guarded("OnDisable", alive, [c] { c->OnDisable(); });
        if (!ref) return;
    }
    // Routines and invokes end when the object becomes inactive. Disabling just the component, on
    // an object that stays active, does not stop them here.
    if (!go->_activeInHierarchy && c->_routineCount > 0) routines.StopAll(c);
    if (!go->_activeInHierarchy && c->_invokeCount > 0) InvokeScheduler::CancelAll(c);
}

// Undoes one SuspendLifecycle; the work happens only when the depth reaches 0. With a depth of 2,
// the first call just lowers it to 1 and the second delivers the callbacks. The built scene's
// roots go first, in order, then the other deferred objects.
void EngineState::ResumeLifecycle(Scene* built) {
    if (suspendDepth > 0) --suspendDepth;
    if (suspendDepth > 0) return;
    // The list is taken over whole, because callbacks below may suspend again and add new entries
    // to deferred.
    auto pending = std::move(deferred);
    deferred.clear();
    if (built) {
        std::vector<GameObject*> rootList = built->GetRootGameObjects();
        std::vector<Ref<GameObject>> roots(rootList.begin(), rootList.end());
        for (auto& root : roots)
            if (root && !root->_destroying) RefreshActivation(root.Get());
    }
    std::unordered_set<const GameObject*> done;
    for (auto& ref : pending) {
        GameObject* go = ref.Get();
        // Objects in the built scene were refreshed through their roots, and an object deferred
        // several times is handled once.
        if (!go || go->_destroying || (built && go->_scene == built) || !done.insert(go).second) continue;
        RefreshActivation(go);
    }
}

// ---- destruction ----

void EngineState::QueueDestroy(Object* obj, float delay) {
    if (Component* c = obj->AsComponent()) {
        if (c->_isTransform) {
            Log::Error("[Engine] Destroying the Transform of '" + c->name() +
                       "' is not allowed; destroy the GameObject instead.");
            return;
        }
        if (c->_destroying) return;
    } else if (GameObject* go = obj->AsGameObject()) {
        if (go->_destroying) return;
    }
    // A negative delay counts as 0. At time 10, a delay of 2 gives a due time of 12; a second
    // request with 0.5 pulls it forward to 10.5, and a later one with 5 changes nothing.
    double due = time.time + std::max(0.0, static_cast<double>(delay));
    if (PendingDestroy* entry = EntryOf(obj)) {
        entry->due = std::min(entry->due, due);
        return;
    }
    obj->_destroyQueueIndex = static_cast<int>(destroyQueue.size());
    destroyQueue.push_back({obj, due});
}

PendingDestroy* EngineState::EntryOf(Object* obj) {
    const int i = obj->_destroyQueueIndex;
    // The index counts only if the entry there still names this object, so an outdated index
    // yields null and not another object's entry.
    if (i < 0 || i >= static_cast<int>(destroyQueue.size()) || destroyQueue[static_cast<size_t>(i)].object != obj)
        return nullptr;
    return &destroyQueue[static_cast<size_t>(i)];
}

void EngineState::ForgetDestroy(Object* obj) {
    // Leaves an empty entry behind, so the indexes held by other queued objects stay right.
    // ProcessDestroyQueue drops it when it closes up the queue.
    if (PendingDestroy* entry = EntryOf(obj)) entry->object = nullptr;
    obj->_destroyQueueIndex = -1;
}

void EngineState::ClearDestroyQueue() {
    for (PendingDestroy& entry : destroyQueue)
        if (entry.object) entry.object->_destroyQueueIndex = -1;
    destroyQueue.clear();
}

// Destroys at once, without the queue. A Transform is refused because its object cannot exist
// without one.
void EngineState::DestroyNow(Object* obj) {
    if (GameObject* go = obj->AsGameObject()) {
        DestroyGameObjectNow(go);
    } else if (Component* c = obj->AsComponent()) {
        if (c->_isTransform) {
            Log::Error("[Engine] Destroying the Transform of '" + c->name() +
                       "' is not allowed; destroy the GameObject instead.");
            return;
        }
        DestroyComponentNow(c);
    }
}

// Works in phases over the whole subtree: mark, OnDisable for all, OnDestroy for all, unlink,
// free. An OnDestroy can therefore still reach the other objects of the subtree, since none is
// freed until the callbacks are over.
void EngineState::DestroyGameObjectNow(GameObject* root) {
    if (root->_destroying) return;
    // The subtree, leaving out parts another destruction already owns. The outermost call
    // borrows the engine's scratch lists (OnDisable/OnDestroy may destroy more meanwhile).
    std::vector<GameObject*> ownSubtree, ownStack;
    const bool outermost = !destroyScratchBusy;
    std::vector<GameObject*>& subtree = outermost ? destroySubtree : ownSubtree;
    std::vector<GameObject*>& stack = outermost ? destroyStack : ownStack;
    struct Borrow {
        bool& busy;
        bool mine;
        // Only the call that borrowed the lists hands them back. A nested call clearing the flag
        // would let a third one overwrite lists the outermost is still walking.
        ~Borrow() {
            if (mine) busy = false;
        }
    } borrow{destroyScratchBusy, outermost};
    destroyScratchBusy = true;
    subtree.clear();
    stack.assign(1, root);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.push_back(go);
        // From here on, nested destructions, SyncComponent and CanAddComponent turn this object
        // away.
        go->_destroying = true;
        auto& children = go->_transformCore->children;
        // Pushed in reverse so that the stack gives them back in sibling order: with children A
        // and B, B is pushed first and A is popped first, followed by A's own descendants.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it && !(*it)->owner->gameObject()->_destroying) stack.push_back((*it)->owner->gameObject());
    }
    // Components cannot be added or removed while their object is being destroyed, so the
    // component lists stay as they are; a component in its own destruction is skipped.
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            if (c->_destroying) continue;
            if (c->_enabledDelivered) {
                SetEnabledDelivered(c, false);
                Guarded("OnDisable", [c]() -> const Object* { return c; }, [c] { c->OnDisable(); });
            }
            if (c->_routineCount > 0) routines.StopAll(c);
        }
        // Transforms replaced by ReplaceTransform are no longer in _components but may still own
        // routines.
        for (auto& retired : go->_retiredTransforms)
            if (retired->_routineCount > 0) routines.StopAll(retired.get());
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            if (c->_destroying) continue;
            c->_destroying = true;
            // A component that was never awoken, on an object that was never active, gets no
            // OnDestroy.
            if (c->_awoken) Guarded("OnDestroy", [c]() -> const Object* { return c; }, [c] { c->OnDestroy(); });
            if (c->_routineCount > 0) routines.StopAll(c);
        }
    }
    // Read before Unlink clears the link, and held as a Ref because the parent is notified only
    // after the subtree has been freed.
    Ref<Transform> parent(root->_transform->parent());
    Unlink(root);
    // Children owned by another destruction are let go first, so they never see a freed parent.
    auto letGo = [](detail::TransformCore* child) {
        child->parent = nullptr;
        child->index = -1;
    };
    if (subtree.size() == 1) {
        for (detail::TransformCore* child : root->_transformCore->children)
            if (child) letGo(child);
    } else {
        // The set makes the membership test quick for larger subtrees; a single object, handled
        // above, does not need it.
        std::unordered_set<const GameObject*> mine(subtree.begin(), subtree.end());
        for (GameObject* go : subtree)
            for (detail::TransformCore* child : go->_transformCore->children)
                if (child && !mine.count(child->owner->gameObject())) letGo(child);
    }
    // Parents precede their descendants in the list, so walking it backwards frees children before
    // the parents they point to.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->_components) UnregisterComponent(c.get());
        ReleaseObject(go);
    }
    if (parent && !parent->gameObject()->_destroying) parent->OnChildrenChanged();
}

// Frees the object in constant time: the last one takes its slot.
void EngineState::ReleaseObject(GameObject* go) {
    auto slot = static_cast<size_t>(go->_objectSlot);
    // A negative slot turns into a huge size_t and fails the range check.
    if (slot >= objects.size() || objects[slot].get() != go) return;
    // Taken out first and freed last, so the list is consistent again when the destructor runs.
    // With 5 objects, freeing slot 1 moves the object in slot 4 there, sets its slot to 1 and
    // shrinks the list to 4.
    std::unique_ptr<GameObject> freed = std::move(objects[slot]);
    if (slot + 1 != objects.size()) {
        objects[slot] = std::move(objects.back());
        objects[slot]->_objectSlot = static_cast<int>(slot);
    }
    objects.pop_back();
    freed.reset();
}

// Removes one component while its object lives on. Either callback may destroy the whole object,
// hence the check of ref after each.
void EngineState::DestroyComponentNow(Component* c) {
    GameObject* go = c->_gameObject;
    if (c->_isTransform || !go || go->_destroying || c->_destroying) return;
    c->_destroying = true;
    Ref<Component> ref(c);
    auto alive = [&ref]() -> const Object* { return ref.Get(); };
    if (c->_enabledDelivered) {
        SetEnabledDelivered(c, false);
        Guarded("OnDisable", alive, [c] { c->OnDisable(); });
        if (!ref) return;
    }
    if (c->_routineCount > 0) routines.StopAll(c);
    if (c->_awoken) {
        Guarded("OnDestroy", alive, [c] { c->OnDestroy(); });
        if (!ref) return;
    }
    // Stops them a second time, for routines started from within OnDestroy.
    if (c->_routineCount > 0) routines.StopAll(c);
    if (go->_destroying) return;  // freed with its object
    UnregisterComponent(c);
    auto& list = go->_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            list.erase(it);
            break;
        }
}

// The slack absorbs rounding in the summed clock: an entry due at 2.0 is taken when time reads
// 1.9999995.
void EngineState::ProcessDestroyQueue() {
    constexpr double kSlack = 1e-6;
    // In queue order; entries added meanwhile (by OnDisable or OnDestroy) are reached in the
    // same pass, after the others.
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        // A copy, because callbacks may queue more objects and move the vector's storage. The
        // entry and the object's index are cleared before destruction, so freeing the object finds
        // nothing left to forget.
        const PendingDestroy entry = destroyQueue[i];
        if (!entry.object || time.time < entry.due - kSlack) continue;
        destroyQueue[i].object = nullptr;
        entry.object->_destroyQueueIndex = -1;
        DestroyNow(entry.object);
    }
    // The entries still waiting, closed up.
    size_t kept = 0;
    // Closes up in place, as kept never passes the entry being read. From A, empty, B, the entry
    // for B moves to position 1 and its object's index becomes 1.
    for (const PendingDestroy& entry : destroyQueue) {
        if (!entry.object) continue;
        entry.object->_destroyQueueIndex = static_cast<int>(kept);
        destroyQueue[kept++] = entry;
    }
    destroyQueue.resize(kept);
}

// ---- hierarchy and scenes ----

void EngineState::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (detail::TransformCore* child : root->_transformCore->children)
        if (child) CollectSubtree(child->owner->gameObject(), out);
}

void EngineState::SetSceneOfSubtree(GameObject* root, Scene* scene) {
    root->_scene = scene;
    for (detail::TransformCore* child : root->_transformCore->children)
        if (child) SetSceneOfSubtree(child->owner->gameObject(), scene);
}

// An object is either in its parent's children or among its scene's roots, so one removal is
// enough. Its own children stay attached.
void EngineState::Unlink(GameObject* go) {
    Transform* t = go->_transform;
    if (go->_transformCore->parent)
        t->DetachFromParent();
    else if (go->_scene)
        go->_scene->RemoveRoot(go);
    Transform::MarkHierarchyChanged();
}

// A scene under construction takes precedence, so objects made while it is built land in it and
// not in the active scene.
Scene* EngineState::CreationScene() {
    if (buildingScene) return buildingScene;
    if (activeScene) return activeScene;
    return scenes.empty() ? nullptr : scenes.front().get();
}

// Made on first use and kept apart from scenes, so it is never picked as the active or creation
// scene here.
Scene* EngineState::DontDestroyOnLoadScene() {
    if (!ddolScene) {
        ddolScene.reset(new Scene("DontDestroyOnLoad", nextSceneHandle++));
        ddolScene->_loaded = true;
    }
    return ddolScene.get();
}

std::vector<Scene*> EngineState::AllScenes() const {
    std::vector<Scene*> out;
    out.reserve(scenes.size() + 1);
    for (auto& s : scenes) out.push_back(s.get());
    if (ddolScene) out.push_back(ddolScene.get());
    return out;
}

Scene* EngineState::NewScene(const std::string& name) {
    scenes.emplace_back(new Scene(name, nextSceneHandle++));
    scenes.back()->_loaded = true;
    return scenes.back().get();
}

// The roots go first, while the scene is still listed. Listeners are told before the erase, since
// they receive a reference to the scene that the erase frees.
void EngineState::UnloadSceneNow(Scene* scene) {
    DestroyRoots(scene);
    scene->_loaded = false;
    scene->_life->loaded = false;
    if (buildingScene == scene) buildingScene = nullptr;
    if (activeScene == scene) {
        activeScene = nullptr;
        for (auto& s : scenes)
            if (s.get() != scene) {
                // The first other scene takes over. If there is none, activeScene stays null and
                // CreateGameObject fails until a scene exists.
                activeScene = s.get();
                break;
            }
    }
    sceneUnloaded.Send(*scene);
    scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [scene](auto& s) { return s.get() == scene; }),
                 scenes.end());
}

// ---- frame passes ----

void EngineState::ReportException(const Object* obj, const char* method, const char* what) {
    // A null obj means the object is gone or unknown, so the message names just the method.
    std::string where = obj ? std::string(" of ") + obj->TypeName() + " on '" + obj->name() + "'" : std::string();
    Log::Error(std::string("[Engine] ") + method + where + " threw: " + what);
}

// Calls `Method` on every registered component that qualifies, in creation order. `toLiveEnd`
// lets components added during the pass take part (the Start pass).
template <void (Component::*Method)()>
void EngineState::UpdateLikePass(const char* method, bool requireStarted, bool toLiveEnd) {
    size_t count = behaviours.size();
    // Holds Compact off while the loop runs, nested passes included; moving entries would make the
    // index skip or repeat components.
    ++passDepth;
    for (size_t i = 0; i < (toLiveEnd ? behaviours.size() : count); ++i) {
        if (!requireStarted && startable <= 0) break;  // none left to start further on
        Component* c = behaviours[i];
        if (!c || !c->_enabledDelivered) continue;
        if (requireStarted) {
            if (!c->_started) continue;
        } else {
            if (c->_started) continue;
            // Marked before the call, so a Start that throws is not tried again and the component
            // gets its updates from then on.
            c->_started = true;
            --startable;
        }
        // The slot is compared and c is not dereferenced: once the component is unregistered its
        // entry is null, and the exception is logged without an object.
        Guarded(
            method, [this, i, c]() -> const Object* { return i < behaviours.size() && behaviours[i] == c ? c : nullptr; },
            [c] { (c->*Method)(); });
    }
    --passDepth;
}

void EngineState::StartPass() {
    if (startable <= 0) return;
    UpdateLikePass<&Component::Start>("Start", false, true);
}

// These passes take only started components and stop at the count read on entry, so a component
// added during the pass waits for a later one.
void EngineState::FixedUpdatePass() { UpdateLikePass<&Component::FixedUpdate>("FixedUpdate", true, false); }
void EngineState::UpdatePass() { UpdateLikePass<&Component::Update>("Update", true, false); }
void EngineState::LateUpdatePass() { UpdateLikePass<&Component::LateUpdate>("LateUpdate", true, false); }

template <class F>
void EngineState::ForEachEnabled(const char* method, F&& f) {
    // Unlike the update passes this does not look at _started, so an enabled component still
    // waiting for Start is told too.
    size_t count = behaviours.size();
    ++passDepth;
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours[i];
        if (!c || !c->_enabledDelivered) continue;
        Guarded(
            method, [this, i, c]() -> const Object* { return i < behaviours.size() && behaviours[i] == c ? c : nullptr; },
            [&f, c] { f(c); });
    }
    --passDepth;
}

void EngineState::BroadcastPause(bool paused) {
    ForEachEnabled("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void EngineState::BroadcastFocus(bool focused) {
    ForEachEnabled("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void EngineState::BroadcastQuit() {
    ForEachEnabled("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

void EngineState::Compact() {
    // Does nothing during a pass. Otherwise the live entries slide down in order: A, null, B
    // becomes A, B, and B's _updateIndex goes from 2 to 1.
    if (passDepth > 0 || removedBehaviours == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < behaviours.size(); ++i) {
        Component* c = behaviours[i];
        if (!c) continue;
        c->_updateIndex = static_cast<int>(out);
        behaviours[out++] = c;
    }
    behaviours.resize(out);
    removedBehaviours = 0;
}

}  // namespace engine

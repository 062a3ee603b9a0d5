#pragma once
// Component: the base of everything attached to a GameObject (Transform and the app's scene
// components). Created only through GameObject::AddComponent<T>(args...); gameObject() is
// already set inside the constructor.
//
// Life cycle (the engine calls these; override the ones you need):
//  - Awake: once, when the GameObject is first active in the hierarchy (at once for a component
//    added to an active object), whether or not the component is enabled.
//  - OnEnable / OnDisable: whenever the component becomes enabled and active in the hierarchy, and
//    back. A parent's SetActive reaches the children in hierarchy order.
//  - Start: once, before the first Update, for an enabled and active component. Start passes run at
//    the beginning of every frame's update work (before the fixed steps and again before Update),
//    so a component added or enabled during Update, a routine or LateUpdate gets Start in the next
//    frame and no Update or LateUpdate before it.
//  - FixedUpdate (0..n times per frame), Update, LateUpdate: per frame on started, enabled,
//    active components, in creation order.
//  - OnDestroy: when really destroyed, only if Awake ran.
//  - OnApplicationPause / OnApplicationFocus / OnApplicationQuit: broadcast to every enabled,
//    active component when the platform Application raises them.
//  - OnTriggerEnter/Stay/Exit, OnCollisionEnter/Stay/Exit: after each physics step, to every
//    component of both objects of a contact (see engine/physics/Physics.h). In an exit, the other
//    side is null when it has been destroyed since the last step.
//  - OnTriggerEnter2D/Exit2D: likewise after each 2D physics step (see engine/physics2d/Physics2D.h).
// Transforms get Awake, OnEnable, OnDisable and OnDestroy but no per-frame calls.
//
// Routines: StartRoutine runs a Routine at once up to its first wait; afterwards the engine
// resumes it once per frame. It is stopped (its frames destroyed, no further code runs) when the
// GameObject becomes inactive in the hierarchy or the component is destroyed; SetEnabled(false)
// does not stop it.
//
// Calls by name (see CallTable): Invoke runs one of this class's named operations after `time`
// seconds of game time, InvokeRepeating every `repeatRate` seconds after that. The calls run right
// after the routine pass and stop as routines stop (the object inactive in the hierarchy, the
// component destroyed); SetEnabled(false) does not stop them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallArgument.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class Collider;
class Collider2D;
class Collision;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(const std::string& name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its GameObject active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lookups on this component's GameObject (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Starts a routine owned by this component. On a GameObject that is not active in the
    // hierarchy (or one being destroyed) it logs an error and returns a handle that is already
    // done; the routine never runs.
    RoutineHandle StartRoutine(Routine routine);
    // The safe form for lambdas: the callable is stored with the routine, so its captures live
    // as long as the routine runs. Prefer member-function coroutines elsewhere; a lambda
    // coroutine's captures die with the lambda object.
    //     StartRoutine([this, n]() -> Routine { co_await WaitSeconds(n); Done(); });
    RoutineHandle StartRoutine(std::function<Routine()> routine);
    // Stops a routine started by this component; others are left alone.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A name this class has no operation for, a repeat rate not above 0, or an object that is
    // not active in the hierarchy is refused with a warning.
    void Invoke(const std::string& methodName, float time);
    void InvokeRepeating(const std::string& methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& methodName) const;
    // Calls the named operation on every component of this object that has one; returns how
    // many were called.
    int SendMessage(const std::string& methodName, const CallArgument& argument = {}) const;

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }

private:
    friend class EngineState;
    friend class GameObject;
    friend class Transform;
    friend class RoutineScheduler;
    friend class InvokeScheduler;
    friend class PhysicsWorld;
    friend class PhysicsContacts;
    friend class Physics2DWorld;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledDelivered = false;  // OnEnable called and no OnDisable since
    bool _started = false;
    bool _destroying = false;
    bool _isTransform = false;
    int _updateIndex = -1;   // slot in the engine's update list, -1 for none
    int _routineCount = 0;   // running routines owned by this component
    int _invokeCount = 0;    // pending calls by name (Invoke)
};

}  // namespace engine

// The lookup templates need GameObject; it includes this header back.
#include "engine/core/GameObject.h"

/*
 * Runs one scrolling room: it routes touches, pans the camera, carries and drops objects, and
 * keeps the lists of pets and scene objects. A drag that starts on a movable becomes a carry, and
 * other drags move the camera; _currentInteraction and _currentObject hold that choice between the
 * drag callbacks. A carry passes through PickUpObject, MoveObject and DropObject, where a drop
 * target takes the object or NaturalDrop tosses it. Initialize has to connect the listener before
 * the objects announce themselves. Refs are tested again inside tween callbacks, since their
 * objects can be destroyed while a tween runs.
 */
#include "pets/scroll/ScrollScene.h"

#include <algorithm>
#include <cmath>

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "content/audio/SoundManager.h"
#include "content/saves/SaveManager.h"
#include "core/input/InputManager.h"
#include "core/input/Touchable.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "core/shadows/ShadowComponent.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/bubbles/PetActivityRequestManager.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/habitat/PetSpawner.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"
#include "pets/scroll/ColorizeFX.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/EnvObject.h"
#include "pets/scroll/EnvSpawnManager.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/SceneStackable.h"
#include "pets/scroll/SpriteDepth.h"
#include "pets/scroll/StackManager.h"
#include "engine/platform/Random.h"
#include "places/framework/LocationManager.h"

namespace {

constexpr float kRayLength = 150.0f;
constexpr const char* kHabitatPlace = "Habitat";

// The component or its game object may already be marked for destruction, and either one rules the
// pet out. Null is accepted and counts as not alive.
bool Alive(const PetController* pet) {
    return pet != nullptr && !pet->IsDestroyPending() && pet->gameObject() != nullptr &&
           !pet->gameObject()->IsDestroyPending();
}

bool HeldByDropTarget(const PetController* pet) {
    return pet->Object && pet->Object->Movable && pet->Object->Movable->IsIntercepted();
}


constexpr float kInterceptRay = 40.0f;
constexpr float kMaxDragStep = 0.8f;
constexpr float kNavSearchStep = 2.0f;
constexpr int kNavSearchTries = 100;
constexpr int kObstaclePasses = 10;
constexpr int kWaterLayers = (1 << 24) | (1 << 25);

// An unknown layer gives mask 0, which the ray tests take as a reason to give up early; shifting
// by a negative number would be undefined. Layer 3 gives 8.
int MaskOf(const char* layer) {
    const int n = engine::LayerMask::NameToLayer(layer);
    return n >= 0 ? 1 << n : 0;
}

engine::GameObject* MovedObject(const SceneMovable* movable) {
    if (movable == nullptr) return nullptr;
    return movable->MoveTarget ? movable->MoveTarget.Get() : movable->gameObject();
}

ShadowComponent* ShadowOf(const SceneMovable* movable) {
    return movable != nullptr && movable->SceneObject ? movable->SceneObject->Shadow() : nullptr;
}

bool Gone(const engine::Component* c) {
    return c == nullptr || c->IsDestroyPending() || c->gameObject() == nullptr || c->gameObject()->IsDestroyPending();
}

// The slot is emptied before the set is stopped, so an end action that looks at the slot finds it
// free and anything it stores there survives. The local pointer keeps the set alive until the call
// returns.
void KillSet(std::shared_ptr<LumoTweenSet>& set) {
    if (!set) return;
    const std::shared_ptr<LumoTweenSet> running = std::move(set);
    set.reset();
    running->Kill();
}

void ForceEndSet(std::shared_ptr<LumoTweenSet>& set) {
    if (!set) return;
    const std::shared_ptr<LumoTweenSet> running = std::move(set);
    set.reset();
    running->ForceEnd();
}

}  // namespace

ScrollScene::ScrollScene() = default;
ScrollScene::~ScrollScene() = default;

// ---- Life cycle

engine::Routine ScrollScene::Initialize() {
    // 1. Objects joining later, the touch handlers, the step buffer.
    if (!_listening) {
        // Must come before the announcements further down: an object sends its signal once, so one
        // sent with nobody listening would leave that object without a scene.
        Signal::AddListener<SignalType::NewEnvObject>(this, &ScrollScene::RegisterEnvObject);
        _listening = true;
    }
    ToggleEnableInputs(true);
    _buffer.Clear();
    // 2. The environment-object loading step.
    co_await engine::NextFrame();
    // 3.
    engine::Routine characters = LoadCharacters();
    co_await characters;
    // 4.
    SetUpEnvironmentConstraints();
    // 5. A current place.
    co_await engine::WaitUntil([] {
        LocationManager* places = Manager::LocationManager();
        return places != nullptr && places->CurrentLocation() != nullptr;
    });
    // 6.
    StackMgr();
    _currentInteraction = InteractType::None;
    // 7. The pets of the container.
    if (PetsContainer) {
        _petSpawner = std::make_unique<PetSpawner>();
        engine::Routine pets = _petSpawner->InitPets(PetsContainer.Get(), this);
        co_await pets;
    }
    // 8.
    if (RequestMgr) RequestMgr->Initialize(this);
    // 9.
    if (SaveManager* save = Manager::SaveManager()) _currentPet = save->GetLastColoredPet();
    // 10.
    if (LocationManager* places = Manager::LocationManager()) places->ActiveScrollScene = this;
    // 11. Every drop target; 12. every scene object, each announced once.
    FindIntercepts();
    _sceneObjects.clear();
    for (SceneObject* object : engine::Object::FindObjectsOfType<SceneObject>(true)) _sceneObjects.emplace_back(object);
    engine::Log::Info("Found " + std::to_string(_sceneObjects.size()) + " scene objects in the scene");
    for (const auto& object : _sceneObjects)
        if (object) object->SendRegisterSignal();
    // 13.
    Initialized = true;
    engine::Log::Info("[EnvironmentMap] Environment Initialization Complete.");
    co_await engine::NextFrame();
}

engine::Routine ScrollScene::LoadCharacters() { co_await engine::NextFrame(); }

// Repeated calls with the same value are ignored, which keeps listeners from being added twice.
// Without an input manager the flag stays as it was, so a later call can still do the work.
void ScrollScene::ToggleEnableInputs(bool enable) {
    InputManager* input = Manager::InputManager();
    if (input == nullptr || enable == _inputsActive) return;
    _inputsActive = enable;
    const InputPosition down(this, &ScrollScene::OnDown, "OnDown");
    const InputPosition up(this, &ScrollScene::OnUp, "OnUp");
    const InputPosition tap(this, &ScrollScene::OnTap, "OnTap");
    if (enable) {
        input->AddDownListener(down);
        input->AddUpListener(up);
        input->AddTapListener(tap);
        input->AddDragListener(this);
    } else {
        input->RemoveDownListener(down);
        input->RemoveUpListener(up);
        input->RemoveTapListener(tap);
        input->RemoveDragListener(this);
    }
}

void ScrollScene::Update() {
    // Reopens the one edge step allowed per frame; several drag events within a frame would
    // otherwise each push the camera.
    _edgeDragChecked = false;
    _currentFrustumCheck += engine::Time::deltaTime();
    if (_currentFrustumCheck > _frustumCheck) {
        FrustumPass();
        _currentFrustumCheck = 0.0f;
    }
}

void ScrollScene::OnDestroy() {
    if (_listening) Signal::RemoveListener<SignalType::NewEnvObject>(this, &ScrollScene::RegisterEnvObject);
    _listening = false;
    if (_cameraSlide) _cameraSlide->Kill();
    _cameraSlide.reset();
    KillSet(_dragAnim);
    if (_stackMgr) _stackMgr->Terminate();
    // Only while it still names this scene: the next place may have set its own.
    if (LocationManager* places = Manager::LocationManager())
        if (places->ActiveScrollScene.Get() == this) places->ActiveScrollScene = nullptr;
    ToggleEnableInputs(false);
}

// ---- Camera

float ScrollScene::ClampOrMiddle(float x, float lo, float hi) {
    // std::clamp is undefined when lo is above hi, which happens in a room too narrow for the
    // limits. Then the middle is used: lo 3 and hi 1 give 2.
    if (lo > hi) return (lo + hi) * 0.5f;
    return std::clamp(x, lo, hi);
}

float ScrollScene::ViewportX(const engine::Transform* marker) const {
    if (!EnvCam || marker == nullptr) return 0.0f;
    return EnvCam->WorldToViewportPoint(marker->position()).x;
}

// Finds the camera positions at which each edge marker sits exactly on the screen border, and the
// factor that turns pixels into world units. The results are stored, so they hold only as long as
// the screen size and the camera's view stay the same.
void ScrollScene::SetUpEnvironmentConstraints() {
    if (!EnvCam) {
        engine::Log::Warning("[ScrollScene] No EnvCam: the camera limits stay as they are");
        return;
    }
    engine::Transform* cam = EnvCam->transform();
    const float camX = cam->position().x;
    if (LeftEdge) {
        const float depth = cam->InverseTransformPoint(LeftEdge->position()).z;
        // The camera's x plus the gap between the marker and the view's border at the marker's own
        // depth. With the camera at 0, its left border at -8 and the marker at -20, the limit is
        // -12, from where the border meets -20.
        _camLeftEdge = LeftEdge->position().x - EnvCam->ViewportToWorldPoint(engine::Vector3(0, 0, depth)).x + camX;
    }
    if (RightEdge) {
        const float depth = cam->InverseTransformPoint(RightEdge->position()).z;
        _camRightEdge = RightEdge->position().x - EnvCam->ViewportToWorldPoint(engine::Vector3(1, 1, depth)).x + camX;
    }
    // Width of the view at DragFocusDistance. A view 16 units wide on a screen of 1600 pixels
    // gives a scale of 0.01, so a finger moving 100 pixels pans 1 unit.
    _worldWidth = EnvCam->ViewportToWorldPoint(engine::Vector3(1, 1, DragFocusDistance)).x -
                  EnvCam->ViewportToWorldPoint(engine::Vector3(0, 0, DragFocusDistance)).x;
    const int width = engine::Screen::Width();
    _dragScale = width > 0 ? _worldWidth / static_cast<float>(width) : 0.0f;
}

// Pans against the finger: a positive delta moves the camera left. The step also goes into
// _buffer, from which ReleasePan derives the glide after release.
void ScrollScene::MoveCamera(const engine::Vector3& delta) {
    if (!EnvCam) return;
    const float vL = LeftEdge ? ViewportX(LeftEdge.Get()) : 0.0f;
    const float vR = RightEdge ? ViewportX(RightEdge.Get()) : 1.0f;
    float k = 1.0f;
    // Resistance once a marker has come into view while pulling further that way. With vL 0.1,
    // elasticity 0.5 and a width of 10, k is 1 - 0.1 * 0.5 * 10 = 0.5, half the normal step;
    // pulling back out is not slowed.
    if (delta.x > 0.0f && vL > 0.0f)
        k = engine::Mathf::Clamp01(1.0f - vL * (1.0f - CameraElasticity) * _worldWidth);
    else if (delta.x < 0.0f && vR < 1.0f)
        k = engine::Mathf::Clamp01(1.0f - (1.0f - vR) * (1.0f - CameraElasticity) * _worldWidth);
    const float d = k * delta.x * _dragScale;
    _lastDragDist = d;
    _buffer.Add(d);
    engine::Transform* cam = EnvCam->transform();
    engine::Vector3 p = cam->position();
    const float lo = LeftEdge ? LeftEdge->position().x + 1.0f : -engine::Mathf::Infinity;
    const float hi = RightEdge ? RightEdge->position().x - 1.0f : engine::Mathf::Infinity;
    p.x = ClampOrMiddle(p.x - d, lo, hi);
    cam->SetPosition(p);
}

// Shared entry for camera slides: it ends the running one, so two tweens do not move the camera at
// once, then moves by the difference to the target. Without a camera the end action still runs, so
// a caller waiting for it is not left hanging.
void ScrollScene::StartCameraMove(const engine::Vector3& to, float time, EaseType ease, const std::string& tag,
                                  EndAction endAction) {
    // A force-ended slide's end action may start another camera move: end that one too.
    for (int i = 0; i < 4 && _cameraSlide; ++i) {
        const std::shared_ptr<LumoTweenSet> running = _cameraSlide;
        running->ForceEnd();
        if (_cameraSlide == running) _cameraSlide.reset();
    }
    if (!EnvCam) {
        if (endAction) endAction();
        return;
    }
    engine::Ref<ScrollScene> self(this);
    // The end action needs to recognise its own set, which does not exist yet when the lambda is
    // built. The slot is filled afterwards, and it holds a weak pointer because a shared one would
    // make the set keep itself alive.
    auto slot = std::make_shared<std::weak_ptr<LumoTweenSet>>();
    std::shared_ptr<LumoTweenSet> set = LumoTween::MoveBy(
        EnvCam->gameObject(), to - EnvCam->transform()->position(), time, ease,
        [self, slot, endAction] {
            // Clears the member only if it still names this slide, so a late end action does not
            // wipe a newer one.
            if (self && self->_cameraSlide && self->_cameraSlide == slot->lock()) self->_cameraSlide.reset();
            if (endAction) endAction();
        },
        0.0f, tag);
    *slot = set;
    _cameraSlide = set;
}

// Three outcomes after a pan: snap back if the left marker shows, else if the right one does, else
// glide on with the average of the buffered steps.
void ScrollScene::ReleasePan() {
    if (!EnvCam) return;
    const engine::Vector3 cam = EnvCam->transform()->position();
    const float vL = LeftEdge ? ViewportX(LeftEdge.Get()) : 0.0f;
    const float vR = RightEdge ? ViewportX(RightEdge.Get()) : 1.0f;
    if (LeftEdge && vL > 0.0f) {
        StartCameraMove(engine::Vector3(_camLeftEdge, cam.y, cam.z), 0.25f, EaseType::EaseOutQuad, "cameraSnapBack", {});
        return;
    }
    if (RightEdge && vR < 1.0f) {
        StartCameraMove(engine::Vector3(_camRightEdge, cam.y, cam.z), 0.25f, EaseType::EaseOutQuad, "cameraSnapBack",
                        {});
        return;
    }
    float m = 0.0f;
    for (int i = 0; i < _buffer.Size(); ++i) m += _buffer.ValueAt(i);
    if (_buffer.Size() > 0) m /= static_cast<float>(_buffer.Size());
    // The sign flips because buffered steps are subtracted from the camera's position. An average
    // step of 0.1 with a deceleration of 0.5 gives a glide of -0.5 over 1 second.
    float dx = m * CameraDeceleration * -10.0f;
    float t = 2.0f * CameraDeceleration;
    // A glide that would pass a limit is cut to end on it, and its time follows the remaining
    // distance: 2 units give 0.5 seconds.
    if (dx < 0.0f && cam.x + dx < _camLeftEdge) {
        dx = _camLeftEdge - cam.x;
        t = std::fabs(dx * 0.25f);
    } else if (dx >= 0.0f && cam.x + dx > _camRightEdge) {
        dx = _camRightEdge - cam.x;
        t = std::fabs(dx * 0.25f);
    }
    StartCameraMove(engine::Vector3(cam.x + dx, cam.y, cam.z), t, EaseType::EaseOutQuint, "cameraSettle", {});
}

// Only x is followed; height and depth stay with the camera. The target is held between the edge
// limits, so a pet near the wall ends up off centre rather than showing what lies beyond the room.
void ScrollScene::SlideCameraToTarget(const engine::Vector3& target, float time, EndAction endAction) {
    if (!EnvCam) {
        if (_cameraSlide) _cameraSlide->ForceEnd();
        if (endAction) endAction();
        return;
    }
    const engine::Vector3 cam = EnvCam->transform()->position();
    const float x = ClampOrMiddle(target.x, _camLeftEdge, _camRightEdge);
    StartCameraMove(engine::Vector3(x, cam.y, cam.z), time, EaseType::EaseOutCubic, "cameraTarget",
                    std::move(endAction));
}

// Follows a target to the right by 8 percent of the gap per call and does nothing if the target is
// to the left. A camera at 0 and a target at 10 give d = -0.8, so the camera moves to 0.8. The
// step is recorded like a pan, and it needs an idle interaction.
void ScrollScene::OverrideCameraPosition(engine::Transform* target) {
    if (_currentInteraction != InteractType::None || !EnvCam || target == nullptr) return;
    engine::Transform* cam = EnvCam->transform();
    const float g = cam->position().x - target->position().x;
    if (g > 0.0f) return;
    const float d = g * 0.08f;
    _lastDragDist = d;
    _buffer.Add(d);
    engine::Vector3 p = cam->position();
    p.x -= d;
    cam->SetPosition(p);
}

engine::Vector3 ScrollScene::SlideCameraForEdgeDrag() {
    if (!EnvCam) return engine::Vector3(0, 0, 0);
    engine::Transform* cam = EnvCam->transform();
    if (!_currentObject) return cam->position();
    if (_edgeDragChecked) return engine::Vector3(0, 0, 0);
    _edgeDragChecked = true;
    const float vx = EnvCam->WorldToViewportPoint(_currentObject->transform()->position()).x;
    float step = 0.0f;
    // The step grows from 0 at the start of the border zone to 0.2 at the screen edge: vx 0.9
    // gives +0.1, vx 0.1 gives -0.1. At the camera limit there is no step.
    if (vx > 0.8f && cam->position().x < _camRightEdge)
        step = engine::Mathf::InverseLerp(0.8f, 1.0f, vx) * 0.2f;
    else if (vx < 0.2f && cam->position().x > _camLeftEdge)
        step = -(1.0f - engine::Mathf::InverseLerp(0.0f, 0.2f, vx)) * 0.2f;
    if (step == 0.0f) return engine::Vector3(0, 0, 0);
    engine::Vector3 p = cam->position();
    p.x += step;
    cam->SetPosition(p);
    return engine::Vector3(step, 0, 0);
}

// ---- Touch routing

template <class T>
T* ScrollScene::CheckRay(const engine::Vector3& position, engine::Vector3& hitPoint) const {
    if (!EnvCam) return nullptr;
    const int layer = engine::LayerMask::NameToLayer("SceneObject");
    if (layer < 0) return nullptr;
    engine::RaycastHit hit;
    // Only the nearest collider on the layer counts, so an object without a T hides one behind it.
    // Triggers are included.
    if (!engine::Physics::Raycast(EnvCam->ScreenPointToRay(position), hit, kRayLength, 1 << layer,
                                  engine::QueryTriggerInteraction::Collide))
        return nullptr;
    engine::Transform* t = hit.transform();
    if (t == nullptr) return nullptr;
    T* found = t->gameObject()->GetComponent<T>();
    // The collider may sit on a child, so the direct parent is tried too, but no higher. hitPoint
    // is written only on success.
    if (found == nullptr && t->parent() != nullptr) found = t->parent()->gameObject()->GetComponent<T>();
    if (found != nullptr) hitPoint = hit.point;
    return found;
}

void ScrollScene::OnDown(const engine::Vector3& position) {
    if (_cameraSlide) {
        _hasIntroCamTarget = false;
        const std::shared_ptr<LumoTweenSet> running = _cameraSlide;
        running->ForceEnd();
    }
    engine::Vector3 hitPoint;
    if (SceneClickable* click = CheckRay<SceneClickable>(position, hitPoint)) click->OnTouch(position, hitPoint);
}

void ScrollScene::OnTap(const engine::Vector3& position) {
    engine::Vector3 hitPoint;
    if (SceneClickable* click = CheckRay<SceneClickable>(position, hitPoint)) {
        click->OnTap(position, hitPoint);
        return;
    }
    // Else a touchable, such as a pet's care button.
    if (Touchable* touchable = CheckRay<Touchable>(position, hitPoint)) touchable->Tap(position, hitPoint);
}

void ScrollScene::OnDragStart(const engine::Vector3& position) {
    // Steps left over from the previous pan would otherwise feed the glide of this one.
    _buffer.Clear();
    UnFocusPet();
    engine::Vector3 hitPoint;
    SceneMovable* movable = CheckRay<SceneMovable>(position, hitPoint);
    // A movable without a scene object cannot be carried, because the carry is tracked through
    // _currentObject; the drag then pans.
    if (movable != nullptr && movable->CanMove() && movable->SceneObject) {
        // The pick-up switches the interaction (and the lights) itself.
        _currentInteraction = InteractType::Drag;
        _currentObject = movable->SceneObject;
        PickUpObject(position, movable);
    }
}

void ScrollScene::OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) {
    // If the carried object vanishes, MoveObject resets the interaction, so the following updates
    // of the same drag pan the camera.
    if (_currentInteraction == InteractType::Drag) {
        MoveObject(position, delta);
        return;
    }
    _currentInteraction = InteractType::Move;
    MoveCamera(delta);
}

void ScrollScene::OnDragEnd(const engine::Vector3& position) {
    // The pick-up or snap set must stop before the drop, or it would go on moving the object along
    // with the toss.
    if (_dragAnim) {
        const std::shared_ptr<LumoTweenSet> running = _dragAnim;
        _dragAnim.reset();
        running->Kill();
    }
    if (_currentInteraction == InteractType::Drag) {
        DropObject(position);
        return;
    }
    ReleasePan();
    _currentInteraction = InteractType::None;
}

void ScrollScene::OnUp(const engine::Vector3&) { SetEnvObjectInteraction(InteractType::None, nullptr); }

// ---- Carrying and dropping

DragIntercept* ScrollScene::CurrentInterceptor() const { return _currentInterceptor.Get(); }

// Null as soon as any link of the chain is missing or being destroyed, so callers can ask again
// after running other code.
SceneMovable* ScrollScene::CarriedMovable() const {
    SceneObject* object = _currentObject.Get();
    if (object == nullptr || Gone(object)) return nullptr;
    SceneMovable* movable = object->Movable.Get();
    return movable != nullptr && !Gone(movable) ? movable : nullptr;
}

void ScrollScene::FindIntercepts() {
    _intercepts.clear();
    for (DragIntercept* target : engine::Object::FindObjectsOfType<DragIntercept>(true)) _intercepts.emplace_back(target);
}

// Switches the interaction and the carried object together, and the highlights with them: any type
// but Drag turns them off, and Drag turns them on if the movable is a PetDrag.
void ScrollScene::SetEnvObjectInteraction(InteractType type, SceneObject* object) {
    _currentInteraction = type;
    _currentObject = object;
    if (type != InteractType::Drag) {
        ClearInterceptHighlights();
        return;
    }
    if (object != nullptr && object->Movable && dynamic_cast<PetDrag*>(object->Movable.Get()) != nullptr)
        HighlightIntercepts();
}

void ScrollScene::PickUpObject(const engine::Vector3& position, SceneMovable* movable) {
    if (movable == nullptr) return;
    // A new carry never inherits the last one's target.
    _currentInterceptor = nullptr;
    if (DragIntercept* holder = movable->InterceptedBy.Get()) holder->ReleaseObject(movable);
    SetEnvObjectInteraction(InteractType::Drag, movable->SceneObject.Get());
    if (movable->SceneObject) movable->SceneObject->StartDrag(position);
    // Asked again because the drag hook just called may have changed the answer.
    if (!movable->CanMove()) return;
    movable->DisableColliders();
    _dragFloat = 0.0f;
    // A toss still under way is brought to its end first, so its end action restores the stacking
    // collider and clears the natural-drop flag before the new set takes over the same object.
    ForceEndSet(movable->DropAnimation);
    ForceEndSet(_dragAnim);
    engine::GameObject* target = MovedObject(movable);
    engine::Ref<ScrollScene> self(this);
    auto set = LumoTween::CreateSet("pickUp");
    std::weak_ptr<LumoTweenSet> weak = set;
    set->SetEndAction([self, weak] {
        if (self && self->_dragAnim == weak.lock()) self->_dragAnim.reset();
    });
    // A squash and stretch that returns to scale 1 after 0.55 seconds, while the other track
    // raises the object in the first 0.25 seconds.
    set->Track(0)->AddScaleTo(target, engine::Vector3(1, 0.75f, 1), 0.15f, EaseType::EaseInOutQuad);
    set->Track(0)->AddScaleTo(target, engine::Vector3(1, 1.15f, 1), 0.2f, EaseType::EaseInOutQuad);
    set->Track(0)->AddScaleTo(target, engine::Vector3(1, 0.95f, 1), 0.1f, EaseType::EaseInOutQuad);
    set->Track(0)->AddScaleTo(target, engine::Vector3(1, 1, 1), 0.1f, EaseType::EaseInOutQuad);
    set->Track(1)->AddStepFunction([self](float v) { if (self) self->PickUpObjectUpdate(v); }, 0.25f,
                                   EaseType::EaseOutQuad);
    _dragAnim = set;
    set->Play();
    if (movable->SceneObject)
        if (SceneStackable* stackable = movable->SceneObject->Stackable()) CheckDisturbStack(stackable);
}

// Raises the carry height from 0 to 0.8 as v goes from 0 to 1; v 0.5 gives 0.4. PositionDragObject
// adds it to the object but not to the shadow, which makes the object appear to float.
void ScrollScene::PickUpObjectUpdate(float v) {
    _dragFloat = engine::Mathf::Lerp(0.0f, 0.8f, v);
    if (ShadowComponent* shadow = ShadowOf(CarriedMovable())) shadow->UpdateShadow(false);
}

// Order of claims on a carried object: a drop target first, then a stack, then the floor or the
// wall under the finger. The first one that takes the object ends the call, so nothing else
// positions it in that event.
void ScrollScene::MoveObject(const engine::Vector3& position, const engine::Vector3& delta) {
    SceneObject* object = _currentObject.Get();
    SceneMovable* movable = CarriedMovable();
    if (movable == nullptr) {
        // The carried object is gone: the carry ends here.
        SetEnvObjectInteraction(InteractType::None, nullptr);
        return;
    }
    object->Drag(position, delta);
    if (!movable->CanMove() || CarriedMovable() == nullptr) return;
    const bool edge = IsEdgeDrag();
    // In the left and right fifths of the screen new targets are ignored so the camera can scroll,
    // but a target already chosen is still checked and can be let go. Stacks are ignored there in
    // either case.
    if (!edge || _currentInterceptor) {
        if (CheckDragIntercept(position)) return;
        if (!edge && object->Stackable() != nullptr && CheckDragStack(position)) return;
    }
    engine::RaycastHit wall, floor;
    const bool hitWall = CheckBarrierHit(position, "SceneWall", wall, false);
    const bool hitFloor = CheckBarrierHit(position, "SceneFloor", floor, false);
    // The nearer of the two surfaces wins. On the wall the object keeps the touched height while
    // its shadow goes to the spot found on the floor below.
    if (hitFloor && (!hitWall || floor.distance < wall.distance)) {
        const engine::Vector3 d = VerifyDestination(movable, floor.point, false);
        PositionDragObject(d, d);
    } else if (hitWall) {
        const engine::Vector3 d = VerifyDestination(movable, wall.point, false);
        PositionDragObject(engine::Vector3(d.x, wall.point.y, d.z), d);
    }
    if (_edgeDragChecked) return;
    SlideCameraForEdgeDrag();
    if (movable->IsPet) CheckForInterceptHighlights();
}

bool ScrollScene::IsEdgeDrag() const {
    const engine::GameObject* target = MovedObject(CarriedMovable());
    if (!EnvCam || target == nullptr) return false;
    const float x = EnvCam->WorldToViewportPoint(target->transform()->position()).x;
    return x > 0.8f || x < 0.2f;
}

bool ScrollScene::CheckBarrierHit(const engine::Vector3& position, const std::string& layer, engine::RaycastHit& hit,
                                  bool includePlatforms) const {
    if (!EnvCam) return false;
    int mask = MaskOf(layer.c_str());
    if (includePlatforms) mask |= MaskOf("EnvPlatform");
    if (mask == 0) return false;
    return engine::Physics::Raycast(EnvCam->ScreenPointToRay(position), hit, kRayLength, mask,
                                    engine::QueryTriggerInteraction::Collide);
}

bool ScrollScene::FloorBelow(const engine::Vector3& from, engine::RaycastHit& hit) const {
    const int mask = MaskOf("SceneFloor") | MaskOf("EnvPlatform");
    if (mask == 0) return false;
    return engine::Physics::Raycast(from, engine::Vector3::Down(), hit, kRayLength, mask,
                                    engine::QueryTriggerInteraction::Collide);
}

// Moves the object part of the way to the finger on each event: a gap of 1 closes by 0.2, and a
// gap up to 0.1 is closed at once so that it does not creep.
void ScrollScene::PositionDragObject(const engine::Vector3& objPos, const engine::Vector3& target) {
    SceneMovable* movable = CarriedMovable();
    engine::GameObject* moved = MovedObject(movable);
    if (moved == nullptr) return;
    const engine::Vector3 lifted = objPos + engine::Vector3(0, _dragFloat, 0);
    const engine::Vector3 cur = moved->transform()->position();
    const engine::Vector3 p = engine::Vector3::Distance(lifted, cur) <= 0.1f ? lifted : engine::Vector3::Lerp(cur, lifted, 0.2f);
    // The velocity comes from the whole remaining gap, not from the step taken. Each axis is
    // limited to 0.8, which bounds how far NaturalDrop can throw.
    const engine::Vector3 step = lifted - cur;
    movable->SetDragVelocity(engine::Vector3(std::clamp(step.x, -kMaxDragStep, kMaxDragStep),
                                             std::clamp(step.y, -kMaxDragStep, kMaxDragStep),
                                             std::clamp(step.z, -kMaxDragStep, kMaxDragStep)));
    movable->SetObjectPosition(p);
    if (ShadowComponent* shadow = ShadowOf(movable)) shadow->SetShadow(target);
}

DragIntercept* ScrollScene::CheckForDragIntercept(const engine::Ray& ray) const {
    SceneMovable* movable = CarriedMovable();
    const int mask = MaskOf("SceneIntercept");
    if (movable == nullptr || mask == 0) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kInterceptRay, mask, engine::QueryTriggerInteraction::Collide))
        return nullptr;
    engine::Transform* t = hit.transform();
    DragIntercept* target = t != nullptr ? t->gameObject()->GetComponent<DragIntercept>() : nullptr;
    if (target == nullptr || !target->Accepts(*movable)) return nullptr;
    return target;
}

// True means the target has taken over and MoveObject must not place the object itself. A target
// that is full counts like no target, unless it is the one holding the object.
bool ScrollScene::CheckDragIntercept(const engine::Vector3& position) {
    SceneMovable* movable = CarriedMovable();
    if (!EnvCam || movable == nullptr) return false;
    DragIntercept* t = CheckForDragIntercept(EnvCam->ScreenPointToRay(position));
    DragIntercept* holder = movable->InterceptedBy.Get();
    if (t != nullptr && !t->IsFull() && t != holder) {
        // The snap starts once per target; on later events over the same one the object stays put
        // and the camera may still scroll.
        if (!_currentInterceptor || t != _currentInterceptor.Get())
            SnapCurrentToIntercept(t);
        else if (!_edgeDragChecked)
            SlideCameraForEdgeDrag();
        return true;
    }
    if (t != nullptr && t == holder) {
        _currentInterceptor = nullptr;
        return false;
    }
    // Away from any usable target both links are cleared, so letting go now leads to NaturalDrop.
    if (_currentInterceptor || holder != nullptr) {
        _currentInterceptor = nullptr;
        if (ShadowComponent* shadow = ShadowOf(movable)) shadow->FadeShadow(true, 0.15f, true);
        movable->InterceptedBy = nullptr;
    }
    return false;
}

void ScrollScene::SnapCurrentToIntercept(DragIntercept* target) {
    _currentInterceptor = target;
    SceneMovable* movable = CarriedMovable();
    engine::GameObject* moved = MovedObject(movable);
    if (target == nullptr || !target->TargetPlatform || moved == nullptr) return;
    engine::Ref<ScrollScene> self(this);
    engine::Ref<SceneMovable> movableRef(movable);
    engine::Ref<DragIntercept> targetRef(target);
    auto set = LumoTween::CreateSet("snapToIntercept");
    std::weak_ptr<LumoTweenSet> weak = set;
    set->SetEndAction([self, movableRef, targetRef, weak] {
        if (movableRef && movableRef->SceneObject) movableRef->SceneObject->UpdateSpriteOrder();
        // Looks at the scene's present target, which is empty if the object has left the target in
        // the meantime.
        if (self && self->_currentInterceptor && movableRef) self->_currentInterceptor->OnDragSnapped(movableRef.Get());
        if (self && self->_dragAnim == weak.lock()) self->_dragAnim.reset();
    });
    engine::Transform* platform = target->TargetPlatform.Get();
    set->Track(0)->AddMoveTo(moved, platform->position() + engine::Vector3(0, _dragFloat, 0), 0.25f,
                             EaseType::EaseOutQuint);
    if (ShadowComponent* shadow = ShadowOf(movable)) {
        engine::Ref<ShadowComponent> shadowRef(shadow);
        engine::Ref<engine::Transform> platformRef(platform);
        const engine::Vector3 fromPos = shadow->transform()->position();
        const engine::Vector3 fromAngles = shadow->transform()->eulerAngles();
        set->Track(1)->AddStepFunction(
            [shadowRef, platformRef, fromPos, fromAngles](float v) {
                if (!shadowRef || !platformRef) return;
                shadowRef->SetShadow(engine::Vector3::Lerp(fromPos, platformRef->position(), v),
                                     engine::Vector3::Lerp(fromAngles, platformRef->eulerAngles(), v),
                                     shadowRef->FootPrint());
            },
            0.3f, EaseType::EaseOutQuint);
    }
    _dragAnim = set;
    set->Play();
}

std::vector<DragIntercept*> ScrollScene::GetInterceptsInView() const {
    std::vector<DragIntercept*> found;
    if (!EnvCam) return found;
    for (const auto& ref : _intercepts) {
        DragIntercept* target = ref.Get();
        if (target == nullptr || !target->TargetPlatform) continue;
        const engine::Vector3 v = EnvCam->WorldToViewportPoint(target->TargetPlatform->position());
        if (v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && target->AcceptPets && !target->IsFull())
            found.push_back(target);
    }
    return found;
}

void ScrollScene::HighlightIntercepts() {
    ClearInterceptHighlights();
    for (DragIntercept* target : GetInterceptsInView()) {
        _interceptHighlights.emplace_back(target);
        target->ShowHighlight();
    }
}

// Edge scrolling brings further targets into view, so a pet carry adds them here. Those already
// lit are skipped, and those that leave the view stay lit until the carry ends.
void ScrollScene::CheckForInterceptHighlights() {
    for (DragIntercept* target : GetInterceptsInView()) {
        if (std::find(_interceptHighlights.begin(), _interceptHighlights.end(), engine::Ref<DragIntercept>(target)) !=
            _interceptHighlights.end())
            continue;
        target->ShowHighlight();
        _interceptHighlights.emplace_back(target);
    }
}

void ScrollScene::ClearInterceptHighlights() {
    for (const auto& ref : _interceptHighlights)
        if (DragIntercept* target = ref.Get()) target->RemoveHighlight();
    _interceptHighlights.clear();
}

// The movable is read before the interaction is reset, because CarriedMovable answers null once
// _currentObject is cleared. _currentInterceptor survives that reset and decides where the object
// goes.
void ScrollScene::DropObject(const engine::Vector3& position) {
    SceneObject* object = _currentObject.Get();
    SceneMovable* movable = CarriedMovable();
    if (object != nullptr && !Gone(object)) object->EndDrag(position);
    SetEnvObjectInteraction(InteractType::None, nullptr);
    if (movable == nullptr || Gone(movable)) return;
    DragIntercept* target = _currentInterceptor.Get();
    if (target == nullptr) {
        NaturalDrop(movable);
        return;
    }
    target->InterceptObject(movable);
    movable->EnableColliders();
}

// Tosses an object from the last drag velocity: it rises for tUp, falls for tDown and drifts
// sideways over both. The landing point is fixed before the tween starts, and finding it may
// already add the object to a stack.
void ScrollScene::NaturalDrop(SceneMovable* movable) {
    if (movable == nullptr || Gone(movable) || !movable->CanMove()) return;
    movable->SetIsInNaturalDrop(true);
    engine::GameObject* moved = MovedObject(movable);
    ShadowComponent* shadow = ShadowOf(movable);
    const engine::Vector3 v = movable->DragVelocity();
    // Upward speed adds time and height: v.y 0.5 gives tUp 0.23 and lift 2, while -0.8 gives 0 for
    // both.
    const float tUp = std::max(v.y * 0.3f + 0.08f, 0.0f);
    const float shadowY = shadow != nullptr ? shadow->transform()->position().y : 0.0f;
    const float lift = v.y > 0.0f ? 4.0f * v.y : 0.0f;
    // Fall time grows with the whole drop height: lift 2 and a shadow 3 below give 5 * 0.03 =
    // 0.15, so T is 0.38 with a tUp of 0.23.
    const float tDown = std::max((lift + moved->transform()->position().y - shadowY) * 0.03f, 0.0f);
    const float T = tUp + tDown;
    const engine::Vector3 from = shadow != nullptr ? shadow->transform()->position() : moved->transform()->position();
    // Drift depends on air time: T 0.38 and v.x 0.5 carry the object 0.38 * 0.5 * 16 = 3.04 units
    // sideways.
    engine::Vector3 aim = from + engine::Vector3(T * v.x * 16.0f, 0.0f, T * v.z * 12.0f);
    // Let go while its snap still runs: it is tossed onto the stack it was snapping to.
    SceneStackable* snapping = movable->SceneObject ? movable->SceneObject->Stackable() : nullptr;
    if (snapping != nullptr && !movable->IsAbleToDrop() && _stackMgr)
        if (SceneStack* stack = _stackMgr->Find(_stackMgr->SnapTarget())) aim = stack->Base();
    engine::Vector3 landing = VerifyDestination(movable, aim, true);
    landing = movable->DropTargetOverride(landing);
    movable->EnableColliders();
    KillSet(_dragAnim);
    SceneStackable* stackable = movable->SceneObject ? movable->SceneObject->Stackable() : nullptr;
    if (!movable->IsAbleToDrop()) {
        StackMgr().HandleDrop(movable);
        if (stackable != nullptr && stackable->Collider) stackable->Collider->SetEnabled(false);
    }
    // Read only now, because VerifyDestination may have added the object to a stack.
    const bool onStack = stackable != nullptr && !stackable->CurrentStack.empty();

    engine::Ref<ScrollScene> self(this);
    engine::Ref<SceneMovable> movableRef(movable);
    auto set = LumoTween::CreateSet("toss");
    std::weak_ptr<LumoTweenSet> weak = set;
    set->SetEndAction([movableRef, weak] {
        if (!movableRef) return;
        SceneMovable* m = movableRef.Get();
        // A snap stopped by the drop switched the stacking collider off; it is back once landed.
        if (SceneStackable* item = m->SceneObject ? m->SceneObject->Stackable() : nullptr)
            if (item->Collider) item->Collider->SetEnabled(true);
        // Cleared only if it still names this toss; a pick-up may have emptied the slot meanwhile.
        // The flag is reset before EndDrop, so EndDrop runs with the natural drop already over.
        if (m->DropAnimation == weak.lock()) m->DropAnimation.reset();
        m->SetIsInNaturalDrop(false);
        m->EndDrop();
    });
    set->Track(0)->AddMoveTo(moved, landing, T, EaseType::Linear);
    // The modifiers add +lift and then -lift on top of the straight move, so they cancel out and
    // the object still ends on landing. The rise slows down and the fall speeds up, as in a throw.
    // tUp + tDown equals T, which makes Land run at touchdown.
    set->Track(1)->AddMoveToModifier(moved, engine::Vector3(0, lift, 0), tUp, EaseType::EaseOutSine);
    set->Track(1)->AddMoveToModifier(moved, engine::Vector3(0, -lift, 0), tDown, EaseType::EaseInSine,
                                     [self, movableRef] {
                                         if (self) self->Land(movableRef);
                                     });
    if (shadow != nullptr) set->Track(2)->AddMoveTo(shadow->gameObject(), landing, T, EaseType::Linear);
    set->Track(3)->AddScaleTo(moved, engine::Vector3(1, 1, 1), tUp, EaseType::EaseInOutQuad);
    set->Track(3)->AddScaleTo(moved, engine::Vector3(1, 1.25f, 1), tDown, EaseType::EaseInOutQuad);
    set->Track(3)->AddScaleTo(moved, engine::Vector3(1, 0.8f, 1), 0.15f, EaseType::EaseInOutQuad);
    set->Track(3)->AddScaleTo(moved, engine::Vector3(1, 1.1f, 1), 0.1f, EaseType::EaseInOutQuad);
    set->Track(3)->AddScaleTo(moved, engine::Vector3(1, 1, 1), 0.05f, EaseType::EaseInOutQuad);
    if (onStack) {
        // On a stack the shadow is made invisible; on the ground its opacity is refreshed
        // throughout the flight.
        if (shadow != nullptr) shadow->SetOpacity(0.0f);
        if (stackable->Collider) stackable->Collider->SetEnabled(true);
    } else if (shadow != nullptr) {
        engine::Ref<ShadowComponent> shadowRef(shadow);
        set->Track(4)->AddStepFunction([shadowRef](float) { if (shadowRef) shadowRef->UpdateOpacity(); }, T,
                                       EaseType::Linear);
    }
    movable->DropAnimation = set;
    set->Play();
}

// The ref is tested again after each call that runs other code, since the splash or Hit may
// destroy the object. The sort order is refreshed before Hit, so Hit and the signal's listeners
// find it up to date.
void ScrollScene::Land(const engine::Ref<SceneMovable>& movable) {
    if (!movable || Gone(movable.Get())) return;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Object_Drop);
    CheckSplash(movable.Get());
    if (!movable) return;
    if (movable->SceneObject) movable->SceneObject->UpdateSpriteOrder();
    movable->Hit();
    if (!movable) return;
    Signal::Send<SignalType::EnvObjectDrop>(movable.Get());
}

// The ray starts 1 above the object and is 4 long, so water down to 3 units below it counts. Pets
// also react and are logged; other objects only get the effect.
void ScrollScene::CheckSplash(SceneMovable* movable) {
    engine::GameObject* moved = MovedObject(movable);
    if (!SplashPrefab || moved == nullptr) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(moved->transform()->position() + engine::Vector3(0, 1, 0), engine::Vector3::Down(),
                                  hit, 4.0f, kWaterLayers, engine::QueryTriggerInteraction::Collide))
        return;
    PetDrag* drag = movable->IsPet ? dynamic_cast<PetDrag*>(movable) : nullptr;
    if (drag != nullptr && drag->Pet) {
        PetController* pet = drag->Pet.Get();
        if (AnalyticsManager* analytics = Manager::AnalyticsManager())
            analytics->LogEvent(AnalyticsStrings::HABITAT_ACTIVITY,
                                AnalyticsParameters{{AnalyticsStrings::ACTIVITY_NAME, std::string("Puddle")},
                                                    {AnalyticsStrings::POINTS_AWARDED, 0},
                                                    {AnalyticsStrings::PET_NAME, pet->Data().Name},
                                                    {AnalyticsStrings::HABITAT, std::string("Beach")}},
                                AnalyticsFlags::ALL);
        if (SessionManager* session = Manager::SessionManager()) session->IncreaseHabitatActivitiesCompleted();
        PetReaction reaction;
        reaction.Source.InUse = true;
        reaction.Source.Transform = pet->transform();
        pet->PersonalityController().ReactTo(PetReactTrigger::OceanSplash, &reaction);
    }
    PlaySplashFX(hit.point, engine::Color::White());
}

void ScrollScene::PlaySplashFX(const engine::Vector3& position, const engine::Color& color) {
    if (!SplashPrefab) return;
    engine::GameObject* splash = SplashPrefab->Instantiate(nullptr);
    if (splash == nullptr) return;
    splash->transform()->SetPosition(position);
    splash->SetActive(true);
    if (auto* colorize = splash->GetComponent<ColorizeFX>()) colorize->SetColor(color);
}

// Turns a wished point into one an object can stand on: stack, drop limits, obstacles, floor, nav
// mesh, in that order. With drop true it is not a pure query, because landing on a stack also adds
// the object to it.
engine::Vector3 ScrollScene::VerifyDestination(SceneMovable* movable, const engine::Vector3& target, bool drop) {
    engine::Vector3 a(target.x, target.y + 0.75f, target.z);
    if (drop && movable != nullptr && CheckDropOnStack(movable, a)) return a;
    // Beyond a limit the point is pulled inside by 1 unit, not onto the limit itself: with
    // RightDropEdge 10, x 12 becomes 9.
    if (target.x > RightDropEdge) a.x = RightDropEdge - 1.0f;
    if (target.x < LeftDropEdge) a.x = LeftDropEdge + 1.0f;
    if (target.z < MinDropEdge) a.z = MinDropEdge + 0.1f;
    if (movable != nullptr) a = VerifyCollisions(movable, target, a);
    engine::RaycastHit hit;
    if (FloorBelow(a, hit)) a = hit.point;
    engine::NavMeshHit nav;
    // The search radius grows in steps of 2 from 2 to 200 and stops at the first success, so a
    // point near the mesh costs one query.
    for (int i = 1; i <= kNavSearchTries; ++i)
        if (engine::NavMesh::SamplePosition(a, nav, kNavSearchStep * static_cast<float>(i), -1)) return nav.position;
    engine::Log::Error("Unable to find Nav Mesh in Scene!");
    return a;
}

// Pushes the point out of obstacles by casting the object's footprint downwards and moving it
// along z past whatever it hits; x is never changed. Passes repeat because the new place may be
// occupied as well, ten at most.
engine::Vector3 ScrollScene::VerifyCollisions(SceneMovable* movable, const engine::Vector3& target, engine::Vector3 a) {
    const int mask = MaskOf("SceneNavCollider");
    const engine::Vector3 box = movable->SceneObject ? movable->SceneObject->ColliderExtents : engine::Vector3();
    const engine::GameObject* moved = MovedObject(movable);
    const engine::Quaternion turn = moved != nullptr ? moved->transform()->rotation() : engine::Quaternion::Identity();
    bool anyHit = false;
    for (int pass = 0; pass < kObstaclePasses && mask != 0; ++pass) {
        engine::RaycastHit hit;
        if (!engine::Physics::BoxCast(a, box, engine::Vector3::Down(), hit, turn, 20.0f, mask,
                                      engine::QueryTriggerInteraction::Collide))
            break;
        engine::Collider* collider = hit.collider.Get();
        if (collider == nullptr) break;
        const engine::Bounds bounds = collider->bounds();
        // Keeps the z centre of the first obstacle, with 0 meaning none. The value stays across
        // calls until a cast finds nothing, so during a carry the object does not flip from one
        // side to the other as the obstacle changes from pass to pass.
        if (pass == 0 && _originalCollisionCenter == 0.0f) _originalCollisionCenter = bounds.center.z;
        anyHit = true;
        const float c = bounds.center.z;
        const float e = bounds.extents.z;
        // An obstacle at z 4 with half depth 1 and an object of half depth 0.5 give 5.51 or 2.49,
        // depending on the side the target lies on. The extra 0.01 keeps the next cast from
        // touching the same obstacle, and that cast starts from y 5.
        if (target.z > _originalCollisionCenter)
            a = engine::Vector3(a.x, 5.0f, c + e + box.z + 0.01f);
        else
            a = engine::Vector3(a.x, 5.0f, c - e - box.z - 0.01f);
    }
    if (!anyHit) {
        _originalCollisionCenter = 0.0f;
        return a;
    }
    if (a.z < MinDropEdge) a.z = MinDropEdge + 0.1f;
    return a;
}

// ---- Scene objects

void ScrollScene::RegisterEnvObject(SceneObject* object) {
    if (object == nullptr) return;
    object->Initialize(this);
    _objects.emplace_back(object);
}

void ScrollScene::RemoveEnvObject(SceneObject* object) {
    std::erase_if(_objects, [object](const engine::Ref<SceneObject>& o) { return o.Get() == object; });
}

// ---- Pets

void ScrollScene::RegisterPet(PetController* pet) {
    if (pet != nullptr) Characters.emplace_back(pet);
}

PetController* ScrollScene::GetFocusedPet() const { return _focusedPet.Get(); }

void ScrollScene::SetIntroCameraTarget(const engine::Vector3& target, PetController* pet) {
    _hasIntroCamTarget = true;
    _introCamTarget = target;
    _introPet = pet;
}

// Picks one of two entrances: to the pet named by FocusPet if it is alive in this scene, otherwise
// a slide to the intro target or the camera's present place. Without a camera the second one runs
// endAction at once.
void ScrollScene::Enter(EndAction endAction, float slideOffsetMultiplier, float focusPetXOffset) {
    LocationManager* places = Manager::LocationManager();
    if (places != nullptr && !places->FocusPet.empty()) {
        _introPet = nullptr;
        for (const auto& pet : Characters)
            if (Alive(pet.Get()) && pet->Id == places->FocusPet) {
                _introPet = pet;
                break;
            }
        if (_introPet) {
            // Held still until UnFocusPet switches the behaviour on again at the end of the intro,
            // so the pet does not walk out of the shot.
            _introPet->SetBehaviorEnabled(false);
            PetIntro(_introPet.Get(), focusPetXOffset, std::move(endAction));
            return;
        }
    }
    // The camera intro.
    if (!EnvCam) {
        if (endAction) endAction();
        return;
    }
    engine::Transform* cam = EnvCam->transform();
    const engine::Vector3 target = _hasIntroCamTarget ? _introCamTarget : cam->position();
    const float width = LeftEdge && RightEdge ? std::fabs(RightEdge->position().x - LeftEdge->position().x) : 0.0f;
    const engine::Vector3 p = cam->position();
    // The start is shifted by a share of the room's width: markers at -20 and 20 with a multiplier
    // of 0.1 start the camera 4 units right of the target. If a marker is missing, the camera
    // starts at the target's x.
    cam->SetPosition(engine::Vector3(target.x + width * slideOffsetMultiplier, p.y, p.z));
    SlideCameraToTarget(target, 2.5f, std::move(endAction));
}

void ScrollScene::PetIntro(PetController* pet, float focusPetXOffset, EndAction endAction) {
    UnFocusPet();
    _focusedPet = pet;
    _currentPet = pet->Id;
    if (EnvCam) {
        engine::Transform* cam = EnvCam->transform();
        const engine::Vector3 p = cam->position();
        cam->SetPosition(engine::Vector3(pet->transform()->position().x + focusPetXOffset, p.y, p.z));
    }
    engine::Ref<ScrollScene> self(this);
    engine::Ref<PetController> petRef(pet);
    SlideCameraToTarget(pet->transform()->position(), 1.5f, [self, petRef, endAction] {
        if (!self) return;
        LocationManager* places = Manager::LocationManager();
        auto* habitat = places ? places->GetCurrentLocation<HabitatLocation>() : nullptr;
        if (habitat != nullptr && habitat->PetReactOnHabitatIntro && petRef) {
            if (petRef->AnimationController) petRef->AnimationController->GoToState(AnimType::Reveal, 1.0f);
            petRef->BubbleController().DisplayBubble(PetBubbleType::Happy, 0.0f, 0.5f, 1.5f, true, false);
            // endAction is due after 1 second and the pet is released after 1.5, so the caller
            // goes on while the pet is still in focus.
            LumoTween::Wait(1.5f, [self] { if (self) self->UnFocusPet(); }, "HabitatWait");
            LumoTween::Wait(1.0f, [endAction] { if (endAction) endAction(); }, "Load");
            return;
        }
        self->UnFocusPet();
        LumoTween::Wait(0.0f, [endAction] { if (endAction) endAction(); }, "Load");
    });
}

// A pet that is gone or already focused is ignored, and endAction is then not run. Another focused
// pet is released first.
void ScrollScene::FocusPet(PetController* pet, EndAction endAction) {
    if (!Alive(pet)) return;
    if (_focusedPet) {
        if (_focusedPet->Id == pet->Id) return;
        UnFocusPet();
    }
    _focusedPet = pet;
    _currentPet = pet->Id;
    pet->IsFocused = true;
    SlideCameraToTarget(pet->transform()->position(), 1.5f, std::move(endAction));
    if (pet->AnimationController) pet->AnimationController->GoToState(AnimType::LookUp, 1.0f);
    // ShowOptions may refuse; then the focus is undone, while the camera slide already started
    // goes on.
    if (!pet->ShowOptions()) {
        UnFocusPet();
        return;
    }
    pet->SetBehaviorEnabled(false);
    engine::Ref<PetController> petRef(pet);
    const float startYaw = pet->transform()->localEulerAngles().y;
    LumoTween::StepFunction(
        [petRef, startYaw](float v) {
            if (!petRef) {
                LumoTween::KillTweensWithTag("FocusPet");
                return;
            }
            petRef->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, engine::Mathf::Lerp(startYaw, 180.0f, v), 0.0f));
        },
        0.75f, EaseType::EaseInOutQuad, {}, 0.0f, "FocusPet");
}

// Clears _focusedPet before touching the pet, so a nested call finds nothing to do.
void ScrollScene::UnFocusPet() {
    PetController* pet = _focusedPet.Get();
    _focusedPet = nullptr;
    if (!Alive(pet)) return;
    if (pet->AnimationController) pet->AnimationController->GoToState(AnimType::Idle, 1.0f);
    pet->SetBehaviorEnabled(true);
    pet->HideOptions(false);
    pet->IsFocused = false;
}

PetController* ScrollScene::GetClosestCharacter(const engine::Vector3& position, float range, bool filterIntercepted,
                                                bool filterEngaged) const {
    PetController* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& ref : Characters) {
        PetController* pet = ref.Get();
        if (!Alive(pet)) continue;
        if (filterIntercepted && HeldByDropTarget(pet)) continue;
        if (filterEngaged && pet->EngagedWithObject) continue;
        const float d = engine::Vector3::Distance(position, pet->transform()->position());
        // A pet exactly at range still counts, and on equal distance the earlier one in Characters
        // is kept.
        if (d > range) continue;
        if (best == nullptr || d < bestDistance) {
            best = pet;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<PetController*> ScrollScene::GetAllPetsInView(bool filterIntercepted, bool filterDragged) const {
    std::vector<PetController*> found;
    if (!EnvCam) return found;
    for (const auto& ref : Characters) {
        PetController* pet = ref.Get();
        if (!Alive(pet)) continue;
        if (filterIntercepted && HeldByDropTarget(pet)) continue;
        if (filterDragged && pet->Object && pet->Object->Movable && pet->Object->Movable->IsDragged()) continue;
        const engine::Vector3 v = EnvCam->WorldToViewportPoint(pet->transform()->position());
        if (v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) found.push_back(pet);
    }
    return found;
}

PetController* ScrollScene::GetCurrentPetController() const {
    if (_currentPet.empty()) return nullptr;
    for (const auto& pet : Characters)
        if (Alive(pet.Get()) && pet->Id == _currentPet) return pet.Get();
    return nullptr;
}

// The screen widened by half its width on each side, so pets count as near before they scroll in:
// 1000 pixels give -500 to 1500. The height is not widened.
engine::Rect ScrollScene::NearScreenRect() const {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    return engine::Rect(-0.5f * w, 0.0f, 2.0f * w, h);
}

// Projects through the current place's camera rather than EnvCam. Points behind the camera have a
// negative z and are rejected, as their x and y could still fall inside the rectangle.
bool ScrollScene::InCamRect(const engine::Vector3& world, const engine::Rect& rect) const {
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places ? places->CurrentLocation() : nullptr;
    engine::Camera* camera = place ? place->Cam() : nullptr;
    if (camera == nullptr) return false;
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    if (s.z < 0.0f) return false;
    return s.x >= rect.x && s.x <= rect.x + rect.width && s.y >= rect.y && s.y <= rect.y + rect.height;
}

void ScrollScene::FrustumPass() {
    camRect = NearScreenRect();
    for (const auto& ref : Characters) {
        PetController* pet = ref.Get();
        if (!Alive(pet)) continue;
        pet->EnableTierEffect(InCamRect(pet->transform()->position(), camRect));
    }
}

bool ScrollScene::VerifyInFrustum(const engine::Transform* t) const {
    return t != nullptr && InCamRect(t->position(), NearScreenRect());
}

namespace {

HabitatTileManager* CurrentTiles() {
    LocationManager* places = Manager::LocationManager();
    HabitatLocation* habitat = places != nullptr ? places->GetCurrentLocation<HabitatLocation>() : nullptr;
    return habitat != nullptr ? habitat->HabitatTileManager.Get() : nullptr;
}

}  // namespace

int ScrollScene::GetHabitatOfPosition(const engine::Vector3& pos) const {
    HabitatTileManager* tiles = CurrentTiles();
    return tiles != nullptr ? tiles->GetHabitatFromPos(pos) : -1;
}

engine::Vector3 ScrollScene::GetHabitatPosFromIndex(int index) const {
    HabitatTileManager* tiles = CurrentTiles();
    return tiles != nullptr ? tiles->GetHabitatPosFromIndex(index) : engine::Vector3(0, 0, 0);
}

// Hands the pets' places to the location manager before endAction runs. Pets held by a drop target
// are left out, and of several with one id the first is kept.
void ScrollScene::Exit(EndAction endAction) {
    std::map<std::string, Orientation> memory;
    LocationManager* places = Manager::LocationManager();
    const bool habitat = places != nullptr && places->CurrentLocationName() == kHabitatPlace;
    for (const auto& ref : Characters) {
        PetController* pet = ref.Get();
        if (!Alive(pet) || HeldByDropTarget(pet) || memory.count(pet->Id) != 0) continue;
        engine::Transform* t = pet->transform();
        if (habitat) {
            const int i = GetHabitatOfPosition(t->position());
            // In the habitat the position is stored relative to its tile, with the tile's index: a
            // pet at x 25 on a tile at x 20 is kept as 5. A pet on no tile is not stored.
            if (i >= 0) memory.emplace(pet->Id, Orientation(t->position() - GetHabitatPosFromIndex(i), t->localEulerAngles(), i));
        } else {
            memory.emplace(pet->Id, Orientation(t->position(), t->localEulerAngles(), 0));
        }
    }
    if (places != nullptr) places->RememberPetPositions(std::move(memory));
    if (endAction) endAction();
}

// ---- Stacks and depth

StackManager& ScrollScene::StackMgr() {
    // Created on first use. The member is set before Initialize runs, so a call back into StackMgr
    // from there finds the manager instead of building a second one.
    if (!_stackMgr) {
        _stackMgr = std::make_unique<StackManager>();
        _stackMgr->Initialize(this);
    }
    return *_stackMgr;
}

// Finds the stack under a ray for this object. It can change state: pointing at a free item of the
// same type creates a stack for that item, even if nothing is dropped in the end.
bool ScrollScene::CheckStack(SceneObject* sceneObject, const engine::Ray& ray, std::string& id) {
    id.clear();
    SceneStackable* own = sceneObject != nullptr ? sceneObject->Stackable() : nullptr;
    const int mask = MaskOf("SceneStackable");
    if (own == nullptr || mask == 0) return false;
    // The nearest item that is not the object's own (a forced drop keeps its collider on).
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, kInterceptRay, mask, engine::QueryTriggerInteraction::Collide);
    SceneStackable* item = nullptr;
    for (const engine::RaycastHit& hit : hits) {
        engine::Transform* t = hit.transform();
        SceneStackable* found = t != nullptr ? t->gameObject()->GetComponent<SceneStackable>() : nullptr;
        if (found == own) continue;
        // The first foreign hit decides, even if it carries no SceneStackable; nothing behind it
        // is considered.
        item = found;
        break;
    }
    if (item == nullptr || Gone(item) || item->CompatibleType != own->CompatibleType) return false;
    id = item->CurrentStack.empty() || StackMgr().Find(item->CurrentStack) == nullptr ? StackMgr().CreateStack(item)
                                                                                        : item->CurrentStack;
    return true;
}

bool ScrollScene::CheckDragStack(const engine::Vector3& position) {
    SceneMovable* movable = CarriedMovable();
    SceneStackable* item = movable != nullptr && movable->SceneObject ? movable->SceneObject->Stackable() : nullptr;
    if (!EnvCam || item == nullptr) return false;
    std::string id;
    if (CheckStack(movable->SceneObject.Get(), EnvCam->ScreenPointToRay(position), id)) {
        // Snapped already: the object stays with the snap and does not follow the finger.
        if (item->SnappedToStack) return true;
        item->SnappedToStack = true;
        return !StackMgr().SnapToStack(id, item);
    }
    if (item->SnappedToStack) {
        item->SnappedToStack = false;
        if (ShadowComponent* shadow = ShadowOf(movable)) shadow->FadeShadow(true, 0.25f, true);
    }
    return false;
}

bool ScrollScene::CheckDropOnStack(SceneMovable* movable, engine::Vector3& destination) {
    SceneObject* object = movable != nullptr ? movable->SceneObject.Get() : nullptr;
    SceneStackable* item = object != nullptr ? object->Stackable() : nullptr;
    if (item == nullptr) return false;
    std::string id;
    const engine::Ray ray(destination + engine::Vector3(0, 5, 0), engine::Vector3::Down());
    // A stack being dismantled takes no new items.
    if (!CheckStack(object, ray, id) || id.empty() || id == StackMgr().Dismantling()) return false;
    SceneStack* stack = StackMgr().Find(id);
    if (stack == nullptr) return false;
    // Read before the item joins, so it is the top of the items already there and not of the new
    // one.
    destination = stack->Top();
    item->SnappedToStack = false;
    StackMgr().AddItemToStack(id, item);
    return true;
}

void ScrollScene::CheckDisturbStack(SceneStackable* stackable) {
    if (stackable == nullptr || stackable->CurrentStack.empty()) return;
    StackMgr().RemoveObjectFromStack(stackable);
}

// Picks a spot 0.75 to 2 units away on each axis with a random sign per axis, then settles it like
// a drop. If the spot lies over a matching stack, the object is added to it.
engine::Vector3 ScrollScene::PickDropTarget(SceneObject* sceneObject, const engine::Vector3& source) {
    float dx = engine::Random::Range(0.75f, 2.0f);
    float dz = engine::Random::Range(0.75f, 2.0f);
    if (engine::Random::Range(0, 10) % 2 == 0) dx = -dx;
    if (engine::Random::Range(0, 10) % 2 == 0) dz = -dz;
    SceneMovable* movable = sceneObject != nullptr ? sceneObject->Movable.Get() : nullptr;
    return VerifyDestination(movable, source + engine::Vector3(dx, 0, dz), true);
}

// The count rises on each call and is not lowered here, so ids of one tag do not repeat: count 3
// and tag Snow give Snow4.
std::string ScrollScene::GetStackId(const std::string& stackTag) {
    ++_stackableIdCount;
    return stackTag + std::to_string(_stackableIdCount);
}

int ScrollScene::GetSpriteOrder(const engine::Vector3& position) const {
    return SpriteDepth::Order(SpriteSortBackWall, position.z, 0);
}

// ---- Spawned environment objects

EnvObject* ScrollScene::SpawnObject(const std::string& spawner, const engine::ObjectTemplate* objectTemplate,
                                    const engine::Vector3& position, engine::Transform* parent) {
    if (!_spawner) _spawner = std::make_unique<EnvSpawnManager>(this);
    if (parent == nullptr && InstantiatedObjects) parent = InstantiatedObjects->transform();
    return _spawner->SpawnObject(spawner, objectTemplate, position, parent);
}

void ScrollScene::RemoveSpawnObject(const std::string& spawner, EnvObject* object, bool destroy, EndAction endAction) {
    // Without a spawner nothing was spawned yet, and endAction is then not run.
    if (_spawner) _spawner->RemoveObject(spawner, object, destroy, std::move(endAction));
}

void ScrollScene::RemoveOldestSpawnObject(const std::string& spawner, bool destroy, EndAction endAction) {
    if (_spawner) _spawner->RemoveOldestObject(spawner, destroy, std::move(endAction));
}

int ScrollScene::GetSpawnCount(const std::string& spawner) const { return _spawner ? _spawner->GetCount(spawner) : 0; }

const engine::ObjectTemplate* ScrollScene::FindSpawnTemplate(const std::string& name) const {
    // The first template with that name wins; empty entries are skipped.
    for (const auto& t : SpawnTemplates)
        if (t && t->Name() == name) return t.get();
    return nullptr;
}

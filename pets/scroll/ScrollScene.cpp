#include "pets/scroll/ScrollScene.h"

#include <algorithm>
#include <cmath>

#include "content/saves/SaveManager.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneClickable.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "places/framework/LocationManager.h"

namespace {

constexpr float kRayLength = 150.0f;
constexpr const char* kHabitatPlace = "Habitat";

bool Alive(const PetController* pet) {
    return pet != nullptr && !pet->IsDestroyPending() && pet->gameObject() != nullptr &&
           !pet->gameObject()->IsDestroyPending();
}

bool HeldByDropTarget(const PetController* pet) {
    return pet->Object && pet->Object->Movable && pet->Object->Movable->IsIntercepted();
}

}  // namespace

ScrollScene::ScrollScene() = default;
ScrollScene::~ScrollScene() = default;

// ---- Life cycle

engine::Routine ScrollScene::Initialize() {
    // 1. Objects joining later, the touch handlers, the step buffer.
    if (!_listening) {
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
    // 6. (The stack manager comes with stacks.)
    _currentInteraction = InteractType::None;
    // 7, 8. (The pet spawner and the care requests stand in: pets register through RegisterPet.)
    // 9.
    if (SaveManager* save = Manager::SaveManager()) _currentPet = save->GetLastColoredPet();
    // 10.
    if (LocationManager* places = Manager::LocationManager()) places->ActiveScrollScene = this;
    // 11, 12. (Drop targets come with their issue.) Every scene object, each announced once.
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
    // Only while it still names this scene: the next place may have set its own.
    if (LocationManager* places = Manager::LocationManager())
        if (places->ActiveScrollScene.Get() == this) places->ActiveScrollScene = nullptr;
    ToggleEnableInputs(false);
}

// ---- Camera

float ScrollScene::ClampOrMiddle(float x, float lo, float hi) {
    if (lo > hi) return (lo + hi) * 0.5f;
    return std::clamp(x, lo, hi);
}

float ScrollScene::ViewportX(const engine::Transform* marker) const {
    if (!EnvCam || marker == nullptr) return 0.0f;
    return EnvCam->WorldToViewportPoint(marker->position()).x;
}

void ScrollScene::SetUpEnvironmentConstraints() {
    if (!EnvCam) {
        engine::Log::Warning("[ScrollScene] No EnvCam: the camera limits stay as they are");
        return;
    }
    engine::Transform* cam = EnvCam->transform();
    const float camX = cam->position().x;
    if (LeftEdge) {
        const float depth = cam->InverseTransformPoint(LeftEdge->position()).z;
        _camLeftEdge = LeftEdge->position().x - EnvCam->ViewportToWorldPoint(engine::Vector3(0, 0, depth)).x + camX;
    }
    if (RightEdge) {
        const float depth = cam->InverseTransformPoint(RightEdge->position()).z;
        _camRightEdge = RightEdge->position().x - EnvCam->ViewportToWorldPoint(engine::Vector3(1, 1, depth)).x + camX;
    }
    _worldWidth = EnvCam->ViewportToWorldPoint(engine::Vector3(1, 1, DragFocusDistance)).x -
                  EnvCam->ViewportToWorldPoint(engine::Vector3(0, 0, DragFocusDistance)).x;
    const int width = engine::Screen::Width();
    _dragScale = width > 0 ? _worldWidth / static_cast<float>(width) : 0.0f;
}

void ScrollScene::MoveCamera(const engine::Vector3& delta) {
    if (!EnvCam) return;
    const float vL = LeftEdge ? ViewportX(LeftEdge.Get()) : 0.0f;
    const float vR = RightEdge ? ViewportX(RightEdge.Get()) : 1.0f;
    float k = 1.0f;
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
    auto slot = std::make_shared<std::weak_ptr<LumoTweenSet>>();
    std::shared_ptr<LumoTweenSet> set = LumoTween::MoveBy(
        EnvCam->gameObject(), to - EnvCam->transform()->position(), time, ease,
        [self, slot, endAction] {
            if (self && self->_cameraSlide && self->_cameraSlide == slot->lock()) self->_cameraSlide.reset();
            if (endAction) endAction();
        },
        0.0f, tag);
    *slot = set;
    _cameraSlide = set;
}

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
    float dx = m * CameraDeceleration * -10.0f;
    float t = 2.0f * CameraDeceleration;
    if (dx < 0.0f && cam.x + dx < _camLeftEdge) {
        dx = _camLeftEdge - cam.x;
        t = std::fabs(dx * 0.25f);
    } else if (dx >= 0.0f && cam.x + dx > _camRightEdge) {
        dx = _camRightEdge - cam.x;
        t = std::fabs(dx * 0.25f);
    }
    StartCameraMove(engine::Vector3(cam.x + dx, cam.y, cam.z), t, EaseType::EaseOutQuint, "cameraSettle", {});
}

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
    if (!engine::Physics::Raycast(EnvCam->ScreenPointToRay(position), hit, kRayLength, 1 << layer,
                                  engine::QueryTriggerInteraction::Collide))
        return nullptr;
    engine::Transform* t = hit.transform();
    if (t == nullptr) return nullptr;
    T* found = t->gameObject()->GetComponent<T>();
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
    if (SceneClickable* click = CheckRay<SceneClickable>(position, hitPoint)) click->OnTap(position, hitPoint);
}

void ScrollScene::OnDragStart(const engine::Vector3& position) {
    _buffer.Clear();
    UnFocusPet();
    engine::Vector3 hitPoint;
    SceneMovable* movable = CheckRay<SceneMovable>(position, hitPoint);
    if (movable != nullptr && movable->CanMove() && movable->SceneObject) {
        _currentInteraction = InteractType::Drag;
        PickUpObject(position, movable->SceneObject.Get());
    }
}

void ScrollScene::OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) {
    if (_currentInteraction == InteractType::Drag) {
        if (_currentObject) {
            _currentObject->Drag(position, delta);
            SlideCameraForEdgeDrag();
        }
        return;
    }
    _currentInteraction = InteractType::Move;
    MoveCamera(delta);
}

void ScrollScene::OnDragEnd(const engine::Vector3& position) {
    if (_currentInteraction == InteractType::Drag) {
        DropObject(position);
        return;
    }
    ReleasePan();
    _currentInteraction = InteractType::None;
}

void ScrollScene::OnUp(const engine::Vector3&) {
    _currentInteraction = InteractType::None;
    _currentObject = nullptr;
}

// Carrying stands in: the carried object gets the drag and is dropped where it is.
void ScrollScene::PickUpObject(const engine::Vector3& position, SceneObject* object) {
    _currentObject = object;
    object->StartDrag(position);
}

void ScrollScene::DropObject(const engine::Vector3& position) {
    SceneObject* object = _currentObject.Get();
    _currentInteraction = InteractType::None;
    _currentObject = nullptr;
    if (object == nullptr) return;
    object->EndDrag(position);
    if (object->Movable) object->Movable->EndDrop();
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
        if (habitat != nullptr && !habitat->PetReactOnIntro().empty() && petRef) {
            if (petRef->AnimationController) petRef->AnimationController->GoToState(AnimType::Reveal, 1.0f);
            // (The Happy bubble comes with the bubble kinds of reactions.)
            LumoTween::Wait(1.5f, [self] { if (self) self->UnFocusPet(); }, "HabitatWait");
            LumoTween::Wait(1.0f, [endAction] { if (endAction) endAction(); }, "Load");
            return;
        }
        self->UnFocusPet();
        LumoTween::Wait(0.0f, [endAction] { if (endAction) endAction(); }, "Load");
    });
}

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

engine::Rect ScrollScene::NearScreenRect() const {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    return engine::Rect(-0.5f * w, 0.0f, 2.0f * w, h);
}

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

int ScrollScene::GetHabitatOfPosition(const engine::Vector3&) const {
    // The habitat's tile ring answers this once it exists; until then no position lies in a tile.
    return -1;
}

engine::Vector3 ScrollScene::GetHabitatPosFromIndex(int) const { return engine::Vector3(0, 0, 0); }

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
            if (i >= 0) memory.emplace(pet->Id, Orientation(t->position() - GetHabitatPosFromIndex(i), t->localEulerAngles(), i));
        } else {
            memory.emplace(pet->Id, Orientation(t->position(), t->localEulerAngles(), 0));
        }
    }
    if (places != nullptr) places->RememberPetPositions(std::move(memory));
    if (endAction) endAction();
}

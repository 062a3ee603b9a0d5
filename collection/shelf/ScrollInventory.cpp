/*
 * Moves the shelf camera by drags, flies it to a tapped pet and flies it back when the place's
 * back action runs. The interaction state decides what input does: in Scroll, drags move the
 * camera and taps pick pets; in Focused, a drag can turn the pet instead. Initialize comes first,
 * because it records the top camera position, creates the drag buffer, registers the listeners and
 * measures the limits that the drag code reads. Released drags end in a settling slide or a snap
 * to an edge. Independently, Update switches the pets' tier glows by screen position.
 */
#include "collection/shelf/ScrollInventory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "collection/shelf/InventoryPetFocus_Ctrl.h"
#include "collection/shelf/PetInventoryItem.h"
#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/PetShelf.h"
#include "collection/shelf/ThemeSelectionSetUpData.h"
#include "collection/shelf/ThemeSelection_Ctrl.h"
#include "content/analytics/AnalyticsFlags.h"
#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsParameters.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/audio/SoundManager.h"
#include "content/saves/SaveManager.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Screen.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneClickable.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"
#include "places/navigation/Navigation_Ctrl.h"

namespace {

constexpr float kRayLength = 400.0f;

// The current place's camera, looked up anew on each call; null without a location manager or a
// current location. InventoryCam is a separate reference, so the two can be null independently.
engine::Camera* PlaceCamera() {
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places != nullptr ? places->CurrentLocation() : nullptr;
    return place != nullptr ? place->Cam() : nullptr;
}

PetInventoryLocation* ShelfPlace() {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr ? places->GetCurrentLocation<PetInventoryLocation>() : nullptr;
}

std::string Number(float value) {
    char text[32];
    // "%g" keeps six significant digits and drops trailing zeros, so 0.50 reads "0.5"; even a
    // negative float with an exponent stays far below 32 characters.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Does not clamp t, so a value outside 0 to 1 runs past a or b.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// Starting Deactivated keeps MoveCamera and OnTap idle until something sets Scroll, such as the
// end of the opening slide.
void ScrollInventory::Awake() { _states.CreateStates(InteractionType::Deactivated, true); }

void ScrollInventory::OnDestroy() {
    StopListening();
    // Every tween started by this class carries one of these tags; a new tag must be added here
    // too, or its tween outlives the component.
    for (const char* tag : {kInitialSlideTag, kPrepareTag, kSnapBackTag, kSettleTag, kFocusTag, kZoomOutTag})
        LumoTween::KillTweensWithTag(tag);
    _cameraSlide.reset();
}

void ScrollInventory::StopListening() {
    // The flag pairs each removal with one registration, so calling this again does nothing.
    if (!_listening) return;
    _listening = false;
    if (InputManager* input = Manager::InputManager()) {
        input->RemoveDragListener(this);
        // Built from the same object, method and name as the listener added in Initialize; change
        // both together.
        input->RemoveTapListener(InputPosition(this, &ScrollInventory::OnTap, "OnTap"));
    }
}

ScrollInventory::InteractionType ScrollInventory::CurrentInteraction() const { return _states.CurrentState(); }

void ScrollInventory::SetInteraction(InteractionType type) { _states.SetState(type); }

void ScrollInventory::ActivateScroll() { SetInteraction(InteractionType::Scroll); }

void ScrollInventory::DeactivateScroll() { SetInteraction(InteractionType::Deactivated); }

engine::Routine ScrollInventory::Initialize() {
    // Without a camera nothing is registered and no limits are measured.
    if (!InventoryCam) co_return;
    _cameraTopPosition = InventoryCam->transform()->position();
    // Holds the last six drag steps, which EaseCamera averages into a release speed.
    _buffer = std::make_unique<RingBuffer<float>>(6);
    // The _listening test keeps a repeated Initialize from registering the listeners twice.
    if (InputManager* input = Manager::InputManager(); input != nullptr && !_listening) {
        input->AddDragListener(this);
        input->AddTapListener(InputPosition(this, &ScrollInventory::OnTap, "OnTap"));
        _listening = true;
    }
    SetUpConstraints();
    co_await engine::NextFrame();
}

// Turns the two edge markers into camera heights: the height at which the view's top meets
// TopEdge, and the one at which its bottom meets BottomEdge. Both hold only for the camera's
// present depth and view size, so a change to either calls for a new run.
void ScrollInventory::SetUpConstraints() {
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr) return;
    engine::Transform* cam = camera->transform();
    const float cameraHeight = cam->position().y;
    if (TopEdge) {
        // The view is measured at the marker's own depth, since a perspective view grows taller
        // with distance. With the marker at y 10, the view's top at 6 and the camera at 2, the
        // result is 10 - 6 + 2 = 6: rising 4 units brings the view's top to the marker.
        const float depth = cam->InverseTransformPoint(TopEdge->position()).z;
        _camTopEdge = TopEdge->position().y - camera->ViewportToWorldPoint(engine::Vector3(1.0f, 1.0f, depth)).y +
                      cameraHeight;
    }
    if (BottomEdge) {
        const float depth = cam->InverseTransformPoint(BottomEdge->position()).z;
        _camBottomEdge = BottomEdge->position().y -
                         camera->ViewportToWorldPoint(engine::Vector3(0.0f, 0.0f, depth)).y + cameraHeight;
    }
    // Despite its name this is the visible height in world units at DragFocusDistance, as both
    // points differ in y.
    _shelfWidth = camera->ViewportToWorldPoint(engine::Vector3(1.0f, 1.0f, DragFocusDistance)).y -
                  camera->ViewportToWorldPoint(engine::Vector3(0.0f, 0.0f, DragFocusDistance)).y;
    const int height = engine::Screen::Height();
    // World units per screen pixel: a view 10 units high on 2000 pixels gives 0.005, so a 200
    // pixel drag is worth 1 unit. A height of zero gives 0, and drags then move nothing.
    _dragScale = height > 0 ? _shelfWidth / static_cast<float>(height) : 0.0f;
}

// The bounds are inclusive and tested from the widest down, so their order matters: 1.78 fails
// 2.16, passes 1.7 and gives -10.67. Narrower screens put the camera farther back, until anything
// below 1.24 takes the fallback of -10.
float ScrollInventory::CameraZForAspect(float a) {
    if (a >= 2.16f) return -9.5f;
    if (a >= 1.7f) return -10.67f;
    if (a >= 1.6f) return -11.83f;
    if (a >= 1.5f) return -12.53f;
    if (a >= 1.3f) return -13.95f;
    if (a >= 1.24f) return -14.76f;
    return -10.0f;
}

void ScrollInventory::AdjustCameraZComponent() {
    engine::Camera* camera = PlaceCamera();
    if (camera == nullptr) return;
    engine::Vector3 position = camera->transform()->position();
    // Only z changes, so the scroll height survives.
    position.z = CameraZForAspect(camera->aspect());
    camera->transform()->SetPosition(position);
}

void ScrollInventory::InitialVerticalCameraSlide() {
    if (!InventoryCam) return;
    engine::Transform* cam = InventoryCam->transform();
    // The slide starts 3 units below the present position and rises to the top position that
    // Initialize recorded. Scroll is set only when it ends, so a drag cannot pull against the
    // tween.
    cam->SetPosition(cam->position() + engine::Vector3(0.0f, -3.0f, 0.0f));
    // The camera's parent carries no offset, so the top position is also its parent-space target.
    engine::Ref<ScrollInventory> self(this);
    LumoTween::LocalMoveTo(cam->gameObject(), _cameraTopPosition, 1.5f, EaseType::EaseInOutCubic,
                           [self] {
                               if (self) self->SetInteraction(InteractionType::Scroll);
                           },
                           0.0f, kInitialSlideTag);
}

void ScrollInventory::MoveToPetShelfPosition(const engine::Vector3& slot) {
    if (engine::Camera* camera = PlaceCamera()) {
        engine::Vector3 position = camera->transform()->position();
        // Puts the camera one unit above the slot, the same height FocusPet uses above a pet: a
        // slot at y -4 gives -3.
        position.y = slot.y + 1.0f;
        camera->transform()->SetPosition(position);
    }
    SetInteraction(InteractionType::Scroll);
}

engine::Routine ScrollInventory::PrepareCameraForNextTheme() {
    if (InventoryCam)
        LumoTween::MoveTo(InventoryCam->gameObject(), _cameraTopPosition, 0.45f, EaseType::EaseOutQuad, {}, 0.0f,
                          kPrepareTag);
    SetInteraction(InteractionType::Deactivated);
    // The caller resumes after 0.2 s while the 0.45 s move is still running, so its next step
    // overlaps the end of the move. Deactivated stays set until someone sets another state.
    co_await engine::WaitSeconds(0.2f);
}

// ---- drags ----

void ScrollInventory::OnDragStart(const engine::Vector3& position) {
    // Emptied so that the speed of the previous drag does not leak into this one's average.
    if (_buffer) _buffer->Clear();
    if (CurrentInteraction() != InteractionType::Focused) return;
    PetInventoryItem* item = nullptr;
    engine::Vector3 point;
    if (!CheckInteraction(position, item, point)) return;
    SaveManager* saves = Manager::SaveManager();
    // Turning is granted only when a drag begins on the marker of an unlocked pet; a locked one
    // stays in its pose.
    if (saves != nullptr && saves->IsPetUnlocked(item->PetId())) _canRotateFocusedPet = true;
}

void ScrollInventory::OnDragUpdate(const engine::Vector3&, const engine::Vector3& delta) {
    if (CurrentInteraction() == InteractionType::Scroll)
        MoveCamera(delta);
    else if (CurrentInteraction() == InteractionType::Focused && _canRotateFocusedPet)
        RotateFocusedPet(delta);
}

void ScrollInventory::OnDragEnd(const engine::Vector3&) {
    // While a pet is focused the camera belongs to the focus flight, and a settling slide would
    // pull it off its target.
    if (CurrentInteraction() == InteractionType::Focused) return;
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr) return;
    // Viewport heights run from 0 at the bottom of the view to 1 at the top. So a below 0 means
    // the view lies wholly above the top marker, and b above 1 that it lies wholly below the
    // bottom one. The defaults for a missing marker choose the settling slide.
    const float a = TopEdge ? camera->WorldToViewportPoint(TopEdge->position()).y : 1.0f;
    const float b = BottomEdge ? camera->WorldToViewportPoint(BottomEdge->position()).y : 0.0f;
    if (a < 0.0f) {
        SnapBackCamera(true);
        engine::Log::Info("Snap back top");
    } else if (b > 1.0f) {
        SnapBackCamera(false);
        engine::Log::Info("Snap back bottom");
    } else {
        EaseCamera();
        engine::Log::Info("Ease in");
    }
    _canRotateFocusedPet = false;
}

void ScrollInventory::MoveCamera(const engine::Vector3& delta) {
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr || !TopEdge || !BottomEdge) return;
    const float a = camera->WorldToViewportPoint(TopEdge->position()).y;
    const float b = camera->WorldToViewportPoint(BottomEdge->position()).y;
    // Strength of the resistance past an edge: it grows with the view height and falls to zero at
    // an elasticity of 1.
    const float k = (1.0f - CameraElasticity) * _shelfWidth;
    float g = 1.0f;
    // A downward drag raises the camera, so it is slowed once the top marker is inside the view.
    // With a at 0.9 and k at 5 the factor is 1 - 0.1 * 5 = 0.5, half speed. Dragging away from an
    // edge is not slowed by that edge.
    if (delta.y < 0.0f && a < 1.0f)
        g = std::clamp(1.0f - (1.0f - a) * k, 0.0f, 1.0f);
    else if (delta.y > 0.0f && b > 0.0f)
        g = std::clamp(1.0f - b * k, 0.0f, 1.0f);
    // The step is subtracted from the camera's height below, so the shelf follows the finger. The
    // buffer keeps this sign, which EaseCamera has to reverse.
    const float s = g * delta.y * _dragScale;
    _lastDragDist = s;
    if (_buffer) _buffer->Add(s);
    engine::Transform* cam = camera->transform();
    engine::Vector3 position = cam->position();
    // Top wins over bottom when the markers lie closer than 2 units, rather than an inverted range.
    position.y = std::min(std::max(position.y - s, BottomEdge->position().y + 1.0f), TopEdge->position().y - 1.0f);
    cam->SetPosition(position);
}

// ---- snap and settle ----

void ScrollInventory::StopCameraSlide() {
    // The set is moved to a local first, because an end callback run from ForceEnd may clear
    // _cameraSlide; the local keeps the set alive until the call returns.
    std::shared_ptr<LumoTweenSet> running = std::move(_cameraSlide);
    _cameraSlide.reset();
    if (running) running->ForceEnd();
    _cameraSlide.reset();
}

void ScrollInventory::EndCamSlide() {
    engine::Log::Info("End Slide");
    _cameraSlide.reset();
}

void ScrollInventory::SnapBackCamera(bool top) {
    engine::Log::Info(std::string("Snap Back: ") + (top ? "Top" : "Bottom"));
    // The running slide is ended before the height is read, since ending it may still move the
    // camera.
    StopCameraSlide();
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr) return;
    const float target = top ? _camTopEdge : _camBottomEdge;
    engine::Ref<ScrollInventory> self(this);
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(kSnapBackTag);
    // The move is relative, so the target height becomes a difference: from 12 to a top limit of 9
    // it is -3.
    set->Track(0)->AddMoveBy(camera->gameObject(), engine::Vector3(0.0f, target - camera->transform()->position().y, 0.0f),
                             0.25f, EaseType::EaseOutQuad, [self] {
                                 if (self) self->EndCamSlide();
                             });
    // Stored before Play, so a callback that fires during Play clears this set and is not
    // overwritten afterwards.
    _cameraSlide = set;
    set->Play();
}

void ScrollInventory::EaseCamera() {
    StopCameraSlide();
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr) return;
    float m = 0.0f;
    const int count = _buffer ? _buffer->Size() : 0;
    for (int i = 0; i < count; ++i) m += _buffer->ValueAt(i);
    // An empty buffer leaves the average at 0 and avoids a division by zero.
    if (count > 0) m /= static_cast<float>(count);
    // The minus undoes the drag sign and carries the camera on in the direction it was moving. An
    // average step of 0.2 with a deceleration of 0.5 gives a glide of -1 unit over 1 s.
    float dy = m * CameraDeceleration * -10.0f + 0.0f;  // no "-0.00" in the log
    float time = 2.0f * CameraDeceleration;
    engine::Log::Info("Ave Speed: " + Number(m) + " Decel: " + Number(CameraDeceleration) +
                      " CamHeight: " + Number(_camTopEdge - _camBottomEdge) + " FinalSpeed" +
                      engine::Vector3(0.0f, dy, 0.0f).ToString());
    const float height = camera->transform()->position().y;
    // A glide that would pass the top limit is cut to end on it, at a quarter second per unit:
    // from 8 with a limit of 9, a glide of 3 becomes 1 unit in 0.25 s. A camera already past the
    // limit gets a negative glide, hence fabs for the time.
    if (height + dy > _camTopEdge) {
        dy = _camTopEdge - height;
        time = std::fabs(dy) * 0.25f;
    }
    // Tested with the glide already cut above, so the bottom limit wins if the two limits ever
    // cross.
    if (height + dy < _camBottomEdge) {
        dy = _camBottomEdge - height;
        time = std::fabs(dy) * 0.25f;
    }
    engine::Ref<ScrollInventory> self(this);
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(kSettleTag);
    set->Track(0)->AddMoveBy(camera->gameObject(), engine::Vector3(0.0f, dy, 0.0f), time, EaseType::EaseOutQuint, [self] {
        if (self) self->EndCamSlide();
    });
    _cameraSlide = set;
    set->Play();
}

// ---- turning the focused pet ----

void ScrollInventory::RotateFocusedPet(const engine::Vector3& delta) {
    engine::Transform* pet = _rotatingPet.Get();
    const int width = engine::Screen::Width();
    if (pet == nullptr || width <= 0) return;
    // A drag across the whole screen width is one full turn: 270 pixels to the right on a width of
    // 1080 turns the pet by -90 degrees about its own up axis.
    pet->Rotate(engine::Vector3::Up(), -360.0f * delta.x / static_cast<float>(width), engine::Space::Self);
}

void ScrollInventory::ResetFocusedPetRotation() {
    // The permission belongs to the pet it was granted on: a locked pet reached by a step or a
    // later focus must not inherit it.
    _canRotateFocusedPet = false;
    // Runs before the reference is dropped; with no pet held, only the saved values are reset.
    if (engine::Transform* pet = _rotatingPet.Get()) pet->SetRotation(_originalFocusedPetRotation);
    _rotatingPet = nullptr;
    _originalFocusedPetRotation = engine::Quaternion::Identity();
}

// ---- taps ----

template <class T>
T* ScrollInventory::CheckRay(const engine::Vector3& position, int layer, engine::Vector3& touchPoint) const {
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr) return nullptr;
    engine::RaycastHit hit;
    // The mask lets the ray see a single layer, so objects on other layers cannot block the touch.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kRayLength, 1 << layer)) return nullptr;
    engine::Transform* hitTransform = hit.transform();
    if (hitTransform == nullptr) return nullptr;
    T* found = hitTransform->gameObject()->GetComponent<T>();
    // The component may sit on the hit object or its direct parent, no higher. touchPoint is
    // written only when one is found.
    if (found == nullptr && hitTransform->parent() != nullptr) found = hitTransform->parent()->gameObject()->GetComponent<T>();
    if (found != nullptr) touchPoint = hit.point;
    return found;
}

bool ScrollInventory::CheckInteraction(const engine::Vector3& position, PetInventoryItem*& item,
                                       engine::Vector3& touchPoint) const {
    item = CheckRay<PetInventoryItem>(position, PetInventoryItem::kLayer, touchPoint);
    return item != nullptr;
}

bool ScrollInventory::CheckInteractionSceneClickable(const engine::Vector3& position, SceneClickable*& clickable,
                                                     engine::Vector3& touchPoint) const {
    clickable = CheckRay<SceneClickable>(position, kClickableLayer, touchPoint);
    return clickable != nullptr;
}

void ScrollInventory::OnTap(const engine::Vector3& position) {
    // Taps during a focus flight, on a focused pet or in a theme change are dropped here.
    if (CurrentInteraction() != InteractionType::Scroll) return;
    engine::Ref<ScrollInventory> self(this);
    PetInventoryItem* item = nullptr;
    engine::Vector3 point;
    PetInventoryLocation* place = ShelfPlace();
    if (CheckInteraction(position, item, point) && place != nullptr) {
        engine::Ref<PetInventoryItem> marker(item);
        // Set before the focus routine starts, because the shelf takes the pet to focus from this
        // index.
        place->CurrentPetShelfIndex = item->InventoryId();
        place->BackOverride = [self] {
            if (self) self->ZoomOut();
        };
        place->StartRoutine(place->FocusPetItem());
        // Starting the routine runs code outside this class, so both objects are checked again
        // before use.
        if (!self || !marker) return;
        engine::Transform* holder = marker->transform()->parent();
        // What turns is the first child of the marker's parent, so the parent itself keeps its
        // rotation. The child's rotation is saved here, before any drag can change it, for
        // ResetFocusedPetRotation.
        _rotatingPet = holder != nullptr && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
        _originalFocusedPetRotation = _rotatingPet ? _rotatingPet->rotation() : engine::Quaternion::Identity();
        FocusPet(marker.Get());
        if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::General_Button_Press);
    }
    if (!self) return;
    SceneClickable* clickable = nullptr;
    if (CheckInteractionSceneClickable(position, clickable, point) && clickable->Action) clickable->Action();
}

// ---- focus and zoom-out ----

void ScrollInventory::SetBackButtonShown(bool shown) {
    DialogManager* dialogs = Manager::DialogManager();
    Navigation_Ctrl* navigation = dialogs != nullptr && dialogs->IsDialogActive<Navigation_Ctrl>()
                                      ? dialogs->GetActiveDialog<Navigation_Ctrl>()
                                      : nullptr;
    // Without an active navigation dialog the request is lost, not remembered for later.
    if (navigation != nullptr && navigation->BackButton) navigation->BackButton->gameObject()->SetActive(shown);
}

void ScrollInventory::FocusPet(PetInventoryItem* item) {
    if (item == nullptr || CurrentInteraction() == InteractionType::Deactivated) return;
    // 1. The browse event.
    PetBuilder* builder = Manager::PetBuilder();
    SaveManager* saves = Manager::SaveManager();
    // The event carries the pet's name, or its id when there is no builder to look it up.
    const std::string name = builder != nullptr ? builder->GetPetData(item->PetId()).Name : item->PetId();
    const bool unlocked = saves != nullptr && saves->IsPetUnlocked(item->PetId());
    if (AnalyticsManager* analytics = Manager::AnalyticsManager())
        analytics->LogEvent(AnalyticsStrings::PET_BROWSE,
                            AnalyticsParameters{{AnalyticsStrings::PET_NAME, name},
                                                {AnalyticsStrings::PET_LOCKED, std::string(unlocked ? "True" : "False")}},
                            AnalyticsFlags::ALL);
    // 2. Focused; back button and theme bar away.
    SetInteraction(InteractionType::Focused);
    _canRotateFocusedPet = false;
    SetBackButtonShown(false);
    engine::Camera* camera = InventoryCam.Get();
    // Saved before the flight starts: ZoomOut returns to this x and z and replaces only y.
    if (camera != nullptr) _scrollPosition = camera->transform()->localPosition();
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Hide<ThemeSelection_Ctrl>();
    if (camera == nullptr) return;
    // 3. The target beside the pet.
    engine::Camera* placeCamera = PlaceCamera();
    const float aspect = placeCamera != nullptr ? placeCamera->aspect() : camera->aspect();
    // Our markers stand at the middle of their collider; the pet's own position is the foot the
    // offset is measured from.
    engine::Transform* pet = item->transform()->parent() != nullptr ? item->transform()->parent() : item->transform();
    // The camera ends to the left of the pet, farther on screens of 1.5 and wider, one unit up and
    // 14 back. At aspect 1.78 a pet at (2, 3, -1) gives (0.9, 4, -15).
    const engine::Vector3 target = pet->position() + engine::Vector3(aspect >= 1.5f ? -1.1f : -0.75f, 1.0f, -14.0f);
    // 4. The flight and the zoom.
    engine::Ref<ScrollInventory> self(this);
    engine::Ref<engine::Camera> cam(camera);
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(kFocusTag);
    // The focus screen and the back button appear only on arrival, so the button cannot be pressed
    // during the flight.
    set->Track(0)->AddMoveTo(camera->gameObject(), target, 1.0f, EaseType::EaseOutCubic, [self] {
        if (!self) return;
        if (DialogManager* dialogs = Manager::DialogManager())
            dialogs->Show<InventoryPetFocus_Ctrl>(DialogManager::kDefaultCanvasId);
        self->SetBackButtonShown(true);
    });
    // Shares the flight's duration and easing, so size and position arrive together. The camera is
    // held by Ref because it may be gone before the tween ends.
    set->Track(1)->AddStepFunction(
        [cam](float v) {
            if (cam) cam->SetOrthographicSize(Lerp(kShelfSize, kFocusSize, v));
        },
        1.0f, EaseType::EaseOutCubic);
    set->Play();
}

void ScrollInventory::MoveCameraAndPetToOriginalShelfPosition(engine::Camera* camera) {
    if (PetInventoryLocation* place = ShelfPlace()) place->MoveCameraAndPetToOriginalShelfPosition(camera);
}

void ScrollInventory::ZoomOut() {
    // 1. The pet's own turn back, the back button and the focus screen away.
    ResetFocusedPetRotation();
    SetBackButtonShown(false);
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Hide<InventoryPetFocus_Ctrl>();
    // 2. The pet and camera back at the slot, the shelf's zoom-out.
    PetInventoryLocation* place = ShelfPlace();
    if (place == nullptr) return;
    // Cleared so that a second back press cannot start another zoom-out; the next tap on a pet
    // sets it again.
    place->BackOverride = nullptr;
    MoveCameraAndPetToOriginalShelfPosition(InventoryCam.Get());
    place->StartRoutine(place->ZoomOutPetItem([] {}));
    // 3. The row of the pet focused last.
    if (place->petShelf) _scrollPosition.y = place->petShelf->GetCurrentPetPosition().y + 1.25f;
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr) return;
    // 4. Back to the shelf view.
    engine::Ref<ScrollInventory> self(this);
    engine::Ref<engine::Camera> cam(camera);
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(kZoomOutTag);
    // Scroll returns only when the flight ends, so drags and taps cannot disturb it.
    set->Track(0)->AddLocalMoveTo(camera->gameObject(), _scrollPosition, 1.0f, EaseType::EaseInOutCubic, [self] {
        if (!self) return;
        self->SetInteraction(InteractionType::Scroll);
        // The place is looked up again, since it may have changed during the second of flight; the
        // theme bar belongs only to the shelf.
        if (ShelfPlace() != nullptr)
            if (DialogManager* dialogs = Manager::DialogManager())
                dialogs->Show<ThemeSelection_Ctrl>(DialogManager::kDefaultCanvasId);
        self->SetBackButtonShown(true);
    });
    set->Track(1)->AddStepFunction(
        [cam](float v) {
            if (cam) cam->SetOrthographicSize(Lerp(kFocusSize, kShelfSize, v));
        },
        1.0f, EaseType::EaseInOutCubic);
    set->Play();
}

// ---- view check ----

engine::Rect ScrollInventory::GlowBand(float width, float height) {
    // Screen y starts at 0 on the lower edge, so the band reaches half a screen below it: for 1000
    // by 2000, y runs from -1000 to 2000. A pet's position is its foot, and its body can still be
    // in view when the foot is not.
    return engine::Rect::MinMaxRect(0.0f, -0.5f * height, width, height);
}

void ScrollInventory::Update() {
    _currentFrustumCheck += engine::Time::deltaTime();
    // Testing the pets at an interval spares a projection of each one per frame; a glow can
    // therefore switch slightly late.
    if (_currentFrustumCheck > _frustumCheck) {
        VerifyInFrustum();
        _currentFrustumCheck = 0.0f;
    }
}

void ScrollInventory::VerifyInFrustum() {
    // Rebuilt on each check, so a changed screen size takes effect at the next one.
    camRect = GlowBand(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    PetInventoryLocation* place = ShelfPlace();
    engine::Camera* camera = PlaceCamera();
    if (place == nullptr || camera == nullptr || !place->petShelf) return;
    for (PetController* pet : place->petShelf->InventoryPets()) {
        if (pet == nullptr) continue;
        pet->EnableTierEffect(camRect.Contains(camera->WorldToScreenPoint(pet->transform()->position())));
    }
}

#include "collection/shelf/ScrollInventory.h"

#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

namespace {

engine::Camera* PlaceCamera() {
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places != nullptr ? places->CurrentLocation() : nullptr;
    return place != nullptr ? place->Cam() : nullptr;
}

}  // namespace

void ScrollInventory::Awake() { _states.CreateStates(InteractionType::Deactivated, true); }

void ScrollInventory::OnDestroy() {
    LumoTween::KillTweensWithTag(kInitialSlideTag);
    LumoTween::KillTweensWithTag(kPrepareTag);
}

ScrollInventory::InteractionType ScrollInventory::CurrentInteraction() const { return _states.CurrentState(); }

void ScrollInventory::SetInteraction(InteractionType type) { _states.SetState(type); }

void ScrollInventory::ActivateScroll() { SetInteraction(InteractionType::Scroll); }

void ScrollInventory::DeactivateScroll() { SetInteraction(InteractionType::Deactivated); }

engine::Routine ScrollInventory::Initialize() {
    if (!InventoryCam) co_return;
    _cameraTopPosition = InventoryCam->transform()->position();
    _buffer = std::make_unique<RingBuffer<float>>(6);
    SetUpConstraints();
    co_await engine::NextFrame();
}

void ScrollInventory::SetUpConstraints() {
    engine::Camera* camera = InventoryCam.Get();
    if (camera == nullptr) return;
    engine::Transform* cam = camera->transform();
    const float cameraHeight = cam->position().y;
    if (TopEdge) {
        const float depth = cam->InverseTransformPoint(TopEdge->position()).z;
        _camTopEdge = TopEdge->position().y - camera->ViewportToWorldPoint(engine::Vector3(1.0f, 1.0f, depth)).y +
                      cameraHeight;
    }
    if (BottomEdge) {
        const float depth = cam->InverseTransformPoint(BottomEdge->position()).z;
        _camBottomEdge = BottomEdge->position().y -
                         camera->ViewportToWorldPoint(engine::Vector3(0.0f, 0.0f, depth)).y + cameraHeight;
    }
    _shelfWidth = camera->ViewportToWorldPoint(engine::Vector3(1.0f, 1.0f, DragFocusDistance)).y -
                  camera->ViewportToWorldPoint(engine::Vector3(0.0f, 0.0f, DragFocusDistance)).y;
    const int height = engine::Screen::Height();
    _dragScale = height > 0 ? _shelfWidth / static_cast<float>(height) : 0.0f;
}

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
    position.z = CameraZForAspect(camera->aspect());
    camera->transform()->SetPosition(position);
}

void ScrollInventory::InitialVerticalCameraSlide() {
    if (!InventoryCam) return;
    engine::Transform* cam = InventoryCam->transform();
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
    co_await engine::WaitSeconds(0.2f);
}

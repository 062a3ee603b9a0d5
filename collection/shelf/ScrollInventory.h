#pragma once
// The camera work of the shelf place: it fits the camera's distance to the screen's aspect,
// computes the scroll limits from the TopEdge and BottomEdge markers, glides the camera in when
// the place opens, jumps it to a row, and parks it at the top while a theme changes.
//
// Touch: a vertical drag in Scroll moves the camera (damped near the limits, never closer than
// 1 unit inside either marker); on release it snaps back inside the limits or settles with the
// mean of the last six steps, never beyond a limit. A tap in Scroll on a pet's marker (layer 17)
// focuses the pet: the camera flies to it while the orthographic size goes 3.5 -> 1.35, then the
// focus screen shows. While Focused a horizontal drag turns an unlocked pet; the place's back
// action zooms out to the row of the pet focused last. A tap on a prop (layer 8) runs its Action.
// Once every _frustumCheck seconds shelf pets above the view, or more than half a screen below
// it, lose their tier glow.
//
// Interaction states (one machine): Deactivated from the start, after DeactivateScroll and
// PrepareCameraForNextTheme; Scroll at the end of the opening glide, after MoveToPetShelfPosition,
// ActivateScroll and the zoom-out; Focused from a tap on a pet. Without InventoryCam the start
// registers nothing and the camera moves do nothing.

#include <memory>

#include "core/input/InputInterfaces.h"
#include "core/states/EnumStates.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/EnumUtils.h"
#include "core/util/RingBuffer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

class PetInventoryItem;
class SceneClickable;

class ScrollInventory : public engine::Component, public InputInterfaces::IDragListener {
public:
    enum class InteractionType { Deactivated = 0, Focused = 1, Scroll = 2 };

    static constexpr const char* kInitialSlideTag = "InitialCameraVerticalSlide";
    static constexpr const char* kPrepareTag = "CameraPrepareForTheme";
    static constexpr const char* kSnapBackTag = "cameraSnapBack";
    static constexpr const char* kSettleTag = "cameraSettle";
    static constexpr const char* kFocusTag = "CameraFocusPet";
    static constexpr const char* kZoomOutTag = "CameraZoomOut";
    static constexpr float kShelfSize = 3.5f;
    static constexpr float kFocusSize = 1.35f;
    static constexpr int kClickableLayer = 8;

    // Scene data.
    engine::Ref<engine::Camera> InventoryCam;
    engine::Ref<engine::Transform> TopEdge;
    engine::Ref<engine::Transform> BottomEdge;
    float DragFocusDistance = 10.0f;
    float CameraElasticity = 0.5f;
    float CameraDeceleration = 0.5f;
    float _frustumCheck = 1.0f;

    // Drags (through InputManager).
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;

    engine::Routine Initialize();
    void ActivateScroll();
    void DeactivateScroll();
    void ResetScroll() { SetUpConstraints(); }
    void SetUpConstraints();
    // The current place camera's world z by its aspect.
    void AdjustCameraZComponent();
    static float CameraZForAspect(float aspect);
    void InitialVerticalCameraSlide();
    void MoveToPetShelfPosition(const engine::Vector3& slot);
    engine::Routine PrepareCameraForNextTheme();

    // Taps (through InputManager): only in Scroll.
    void OnTap(const engine::Vector3& position);
    // The component of kind T on the object a ray from InventoryCam through the screen position
    // hits first on `layer` alone (400 units), else on its parent; nullptr without a hit.
    template <class T>
    T* CheckRay(const engine::Vector3& position, int layer, engine::Vector3& touchPoint) const;
    bool CheckInteraction(const engine::Vector3& position, PetInventoryItem*& item, engine::Vector3& touchPoint) const;
    bool CheckInteractionSceneClickable(const engine::Vector3& position, SceneClickable*& clickable,
                                        engine::Vector3& touchPoint) const;

    // Focus and zoom-out.
    void FocusPet(PetInventoryItem* item);
    void ZoomOut();
    void ResetFocusedPetRotation();
    void MoveCameraAndPetToOriginalShelfPosition(engine::Camera* camera);
    engine::Transform* RotatingPet() const { return _rotatingPet.Get(); }
    void SetRotatingPet(engine::Transform* model) { _rotatingPet = model; }
    const engine::Quaternion& OriginalFocusedPetRotation() const { return _originalFocusedPetRotation; }
    void SetOriginalFocusedPetRotation(const engine::Quaternion& rotation) { _originalFocusedPetRotation = rotation; }

    // Steps, public for the tests.
    void MoveCamera(const engine::Vector3& delta);
    void SnapBackCamera(bool top);
    void EaseCamera();
    void RotateFocusedPet(const engine::Vector3& delta);
    void VerifyInFrustum();
    // The screen band in which shelf pets keep their glow: x 0..width, y -height/2..height.
    static engine::Rect GlowBand(float width, float height);

    InteractionType CurrentInteraction() const;
    float CamTopEdge() const { return _camTopEdge; }
    float CamBottomEdge() const { return _camBottomEdge; }
    float ShelfWidth() const { return _shelfWidth; }
    float DragScale() const { return _dragScale; }
    float LastDragDist() const { return _lastDragDist; }
    bool CanRotateFocusedPet() const { return _canRotateFocusedPet; }
    bool Sliding() const { return _cameraSlide != nullptr; }
    const engine::Vector3& CameraTopPosition() const { return _cameraTopPosition; }
    const engine::Vector3& ScrollPosition() const { return _scrollPosition; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetInteraction(InteractionType type);
    void StopCameraSlide();
    void EndCamSlide();
    void SetBackButtonShown(bool shown);
    void StopListening();

    EnumStates<InteractionType> _states;
    float _lastDragDist = 0.0f;
    float _dragScale = 0.0f;
    float _shelfWidth = 0.0f;
    float _camTopEdge = 0.0f;
    float _camBottomEdge = 0.0f;
    std::unique_ptr<RingBuffer<float>> _buffer;
    engine::Vector3 _scrollPosition;
    engine::Vector3 _cameraTopPosition;
    engine::Ref<engine::Transform> _rotatingPet;
    engine::Quaternion _originalFocusedPetRotation = engine::Quaternion::Identity();
    std::shared_ptr<LumoTweenSet> _cameraSlide;
    bool _canRotateFocusedPet = false;
    engine::Rect camRect;
    float _currentFrustumCheck = 0.0f;
    bool _listening = false;
};
ENUM_NAMES(ScrollInventory::InteractionType, Deactivated, Focused, Scroll)

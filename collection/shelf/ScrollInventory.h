#pragma once
// The camera work of the shelf place: it fits the camera's distance to the screen's aspect,
// computes the scroll limits from the TopEdge and BottomEdge markers, glides the camera in when
// the place opens, jumps it to a row, and parks it at the top while a theme changes.
//
// Interaction states (one machine): Deactivated from the start, after DeactivateScroll and
// PrepareCameraForNextTheme; Scroll at the end of the opening glide, after MoveToPetShelfPosition
// and ActivateScroll; Focused while a pet is in focus. Without InventoryCam the start does nothing
// and the camera moves do nothing.

#include <memory>

#include "core/states/EnumStates.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/EnumUtils.h"
#include "core/util/RingBuffer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

class ScrollInventory : public engine::Component {
public:
    enum class InteractionType { Deactivated = 0, Focused = 1, Scroll = 2 };

    static constexpr const char* kInitialSlideTag = "InitialCameraVerticalSlide";
    static constexpr const char* kPrepareTag = "CameraPrepareForTheme";

    // Scene data.
    engine::Ref<engine::Camera> InventoryCam;
    engine::Ref<engine::Transform> TopEdge;
    engine::Ref<engine::Transform> BottomEdge;
    float DragFocusDistance = 10.0f;
    float CameraElasticity = 0.5f;
    float CameraDeceleration = 0.5f;
    float _frustumCheck = 1.0f;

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

    InteractionType CurrentInteraction() const;
    float CamTopEdge() const { return _camTopEdge; }
    float CamBottomEdge() const { return _camBottomEdge; }
    float ShelfWidth() const { return _shelfWidth; }
    float DragScale() const { return _dragScale; }
    const engine::Vector3& CameraTopPosition() const { return _cameraTopPosition; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInteraction(InteractionType type);

    EnumStates<InteractionType> _states;
    float _dragScale = 0.0f;
    float _shelfWidth = 0.0f;
    float _camTopEdge = 0.0f;
    float _camBottomEdge = 0.0f;
    std::unique_ptr<RingBuffer<float>> _buffer;
    engine::Vector3 _cameraTopPosition;
};
ENUM_NAMES(ScrollInventory::InteractionType, Deactivated, Focused, Scroll)

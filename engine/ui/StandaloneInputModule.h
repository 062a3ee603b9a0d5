#pragma once
// StandaloneInputModule: the touch input module. Every frame it takes each touch of the frame
// (Input::Touches, indirect touches skipped), raycasts its position against the UI and sends:
//  - on the press: pointer-enter up to the hit's ancestors, pointer-down to the nearest object
//    in the hit's parent chain that handles it (else the click handler takes the press);
//  - while held: pointer-enter/exit as the finger moves between objects; begin-drag once the
//    finger is pixelDragThreshold pixels from where it pressed, then drag every frame it moves
//    (a drag handler other than the pressed object first sends pointer-up to the press and
//    cancels the click);
//  - on the release: pointer-up to the pressed object, pointer-click when the finger is still
//    over the same click handler, end-drag, then pointer-exit; the pointer is forgotten.
// A pointer is "over a UI element" from its press to its release while its ray hits one.
//
// InjectPress / InjectRelease run the same press and release at once for a pointer that has no
// touch (scripted presses); subclasses can reuse the steps (GetTouchPointerEventData,
// ProcessTouchPress, ProcessMove, ProcessDrag) for their own injections.

#include <map>
#include <memory>

#include "engine/input/Input.h"
#include "engine/ui/BaseInputModule.h"

namespace engine {

class StandaloneInputModule : public BaseInputModule {
public:
    void Process() override;
    bool IsPointerOverGameObject(int pointerId) const override;
    void InjectPress(int pointerId, const Vector2& screenPosition) override;
    void InjectRelease(int pointerId, const Vector2& screenPosition) override;

protected:
    void OnDisable() override;

    // The pointer data of a touch, updated for this frame (position, delta, raycast) and the
    // press and release flags of its phase.
    std::shared_ptr<PointerEventData> GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released);
    // The pointer data of an id; created when asked and missing (created is then true).
    std::shared_ptr<PointerEventData> GetPointerData(int pointerId, bool create, bool& created);
    // nullptr when the pointer is not tracked.
    std::shared_ptr<PointerEventData> GetLastPointerEventData(int pointerId) const;
    void RemovePointerData(const PointerEventData& data);
    // Moves the pointer to a screen position and raycasts there.
    void UpdatePointer(PointerEventData& data, const Vector2& position, bool pressed);

    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    bool ProcessTouchEvents();

private:
    std::map<int, std::shared_ptr<PointerEventData>> _pointerData;
};

}  // namespace engine

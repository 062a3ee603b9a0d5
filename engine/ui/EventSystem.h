#pragma once
// EventSystem: the UI's input hub. While enabled it runs once per frame in the engine's input
// stage, after Input::BeginFrame and before every Update, so the UI sees each touch before the
// app's input manager: its input module (the first enabled BaseInputModule on its object, e.g. a
// StandaloneInputModule) turns the frame's touches into pointer events. The layout it hits
// against is brought in line lazily by every rectangle query (the canvases' once-a-frame pass
// is in the UI-layout stage). Only the current event system runs; its callback sits in the input
// stage at a fixed place, whenever and however often it is enabled.
//
// The app's core scene carries one object with an EventSystem and an input module; without one,
// no touch reaches the UI and IsPointerOverGameObject is false for every pointer.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class BaseInputModule;
class Camera;
class RectTransform;
class Engine;

class EventSystem : public Component {
public:
    // Pointer id of the presses made by PressNamed.
    static constexpr int kScriptPointerId = -10;

    // The first enabled event system (in the order enabled), or nullptr.
    static EventSystem* current();

    BaseInputModule* currentInputModule() const;
    // Distance in pixels a pointer must move from its press before a drag begins. Default 10.
    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    // Every raycast-target graphic under the screen point, topmost first (see Canvas for the
    // order), honouring canvas groups that let presses through.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    // The pointer (finger id) is over a UI element: from its press to its release, while it is
    // over one. False without an input module.
    bool IsPointerOverGameObject(int pointerId) const;

    // One frame of UI input through the input module. Called in the input stage.
    void Process();

    // Presses and releases, at once and through the input module, the centre of the topmost
    // active UI element named `name` (a GameObject with a RectTransform under an enabled canvas),
    // with pointer id kScriptPointerId. When several elements have the name, the topmost one that
    // can be pressed is taken. False with the reason in whyNot when there is no such element, no
    // input module, the centre is off the screen, nothing takes a press there, or another element
    // lies on top of it (the hit must be the element, one of its children or one of its parents).
    bool PressNamed(const std::string& name, std::string& whyNot);

    // Presses and releases, like PressNamed, the centre of the topmost interactable UI element
    // labelled `label`: a Text whose text is exactly `label`, or the element holding such a Text
    // as a direct child. Interactable: the topmost hit at its centre is the element, one of its
    // children or one of its parents, and a press there would reach an interactable handler (as
    // in DumpVisibleUI). Candidates go topmost text first, each text before its parent. False
    // with the reason in whyNot when no element has the label or none of them is interactable.
    bool PressLabelled(const std::string& label, std::string& whyNot);

    // One line per visible UI graphic (enabled, active, combined alpha above 0, on the screen),
    // topmost first:
    //     NAME rect=(x, y, w, h) [text="..."] interactable=yes|no
    // with the rectangle in whole screen pixels (origin bottom left) and the text of Text
    // elements. Interactable: a press on it would reach a pointer handler (it is a raycast target
    // that no canvas group lets through, a click or down handler lies in its parent chain, and
    // that handler is interactable: a Selectable's IsInteractable, otherwise its canvas groups).
    // Empty when nothing is visible.
    std::string DumpVisibleUI() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PressCandidate {
        RectTransform* rect;
        Camera* camera;
    };
    // Presses the first candidate whose centre is on the screen and reaches it (with needsHandler:
    // and whose hit takes presses); else false with the first candidate's reason.
    bool PressFirstOf(const std::vector<PressCandidate>& candidates, const std::string& what, bool needsHandler,
                      std::string& whyNot);

    int _pixelDragThreshold = 10;
};

}  // namespace engine

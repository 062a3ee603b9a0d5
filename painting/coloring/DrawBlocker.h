#pragma once
// Keeps painting and UI touches apart on a painting screen's UI areas. A finger that paints and
// slides onto the blocker ends its touch there and goes on as a new touch that belongs to the UI;
// a finger that pressed on the blocker and slides off onto the canvas starts a fresh touch at
// that point. A pointer leaving the blocker outside the rect of its canvas (CanvasType) is
// ignored.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

class DrawBlocker : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    std::string CanvasType = "DefaultCanvas";

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // Releases and presses the event's pointer again, in the UI and in the input service.
    void DoFakePointerReleasePress(engine::PointerEventData& eventData);

    bool PointerDown() const { return _pointerDown; }
    bool DoingFake() const { return _doingFake; }

protected:
    void Start() override;

private:
    bool IsSelf(const engine::GameObject* object) const;

    bool _pointerDown = false;
    bool _doingFake = false;
    std::vector<engine::Ref<engine::GameObject>> _selfItems;
};

#pragma once
// UIBackButton: lets the device's back key (Escape) press the StandardButton on its object. In a
// frame whose back key went down it raises the button's OnClick with fresh event data of the
// current event system, without the button's animations and sounds, when there is a current
// place that is neither exiting nor inactive and the button is interactable; a DisableAfterClick
// button then stops being interactable, as after a tap.

#include "engine/core/Component.h"

class UIBackButton : public engine::Component {
public:
    void TrigggerButton();

protected:
    void Update() override;
};

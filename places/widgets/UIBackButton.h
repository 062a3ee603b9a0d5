#pragma once
// UIBackButton: lets the device's back key (Escape) press the StandardButton on its object. In a
// frame whose back key went down it raises the button's OnClick with fresh event data of the
// current event system, without the button's animations and sounds, when the current place
// takes input and the button is interactable; a DisableAfterClick button then stops being
// interactable, as after a tap.
//
// Whether the current place takes input (there is one, and it is neither exiting nor inactive)
// is asked of CurrentPlaceTakesInput; until something sets it there is no place, and the key
// does nothing.

#include <functional>

#include "core/util/RunValue.h"
#include "engine/core/Component.h"

class UIBackButton : public engine::Component {
public:
    struct CurrentPlaceTakesInputTag;
    static inline RunValue<std::function<bool()>, CurrentPlaceTakesInputTag> CurrentPlaceTakesInput;

    void TrigggerButton();

protected:
    void Update() override;
};

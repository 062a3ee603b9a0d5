#pragma once
// Builds the object of a StandardButton in code: a round background (the built-in
// "UI_General/Button_Round", tinted by the style) that takes the presses, an icon over it, the
// button's canvas group and event trigger, and the button itself, which applies its style at
// start.
//
//     StandardButton* ok = StandardButtonTemplate::Build("OkButton", panel, StandardColor::Green,
//                                                        ButtonIcon::Complete, engine::Vector2(200, 200));

#include <string>

#include "engine/math/Vector2.h"
#include "places/widgets/ButtonIcon.h"
#include "places/widgets/StandardColor.h"

namespace engine {
class Transform;
}  // namespace engine
class StandardButton;

class StandardButtonTemplate {
public:
    static constexpr const char* kBackgroundPath = "UI_General/Button_Round";

    StandardButtonTemplate() = delete;

    // The button's rectangle is centred on its parent's centre, `size` in the parent's units.
    static StandardButton* Build(const std::string& name, engine::Transform* parent, StandardColor color,
                                 ButtonIcon icon, const engine::Vector2& size);
};

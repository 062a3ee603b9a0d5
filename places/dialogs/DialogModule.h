#pragma once
// A sub-panel that a screen adds at run time from one of its module templates
// (DialogController::AddModule). The screen owns it; it is terminated when the screen is
// removed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}
class DialogController;

class DialogModule : public engine::Component {
public:
    engine::Ref<DialogController> Parent;
    engine::Ref<engine::RectTransform> Rect;
    std::string Name;

    virtual void Initialize() {}
    virtual void Terminate() {}

    // Takes the owner and the name (also as the object's name), puts its rectangle, when it has
    // one, at `pos`, then runs Initialize.
    void InitializeBase(const std::string& name, DialogController* parent, const engine::Vector2& pos);
    // Runs Terminate, then destroys the module's object.
    void TerminateBase();
};

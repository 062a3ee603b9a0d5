#pragma once
// An animation button of the pet viewer: an active and an inactive background, the state's label,
// and a loop icon, opaque for the looping kinds.

#include <functional>

#include "content/tables/CharacterAnimationData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogModule.h"

class AnimViewerBtn : public DialogModule {
public:
    using PressHandler = std::function<void(AnimType type, bool loop)>;

    engine::Ref<engine::Image> ActiveBg;
    engine::Ref<engine::Image> InactiveBg;
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Image> LoopIcon;

    void SetUp(AnimType type, const std::string& label, bool loop, bool active, PressHandler onPress);
    void SetActive(bool active);
    // Bound to the button's press: logs and calls back with the kind and the loop flag.
    void Select();

    AnimType Type() const { return _type; }
    bool Loop() const { return _loop; }
    bool IsActive() const { return _active; }

private:
    AnimType _type = AnimType::None;
    bool _loop = false;
    bool _active = false;
    PressHandler _onPress;
};

#pragma once
// The camera shutter drawn over a camera picture: blades that slide up out of the way to open
// and down over the picture to close, while their container turns a little. Open: blades at
// anchored position (0, 1000), the container at z -10 after an opening (0 after the set-up);
// closed: blades 1000 lower, the container at z 0. Each move is relative to where the blades
// stand, so a close that cuts an opening short starts from there. The open state changes only
// when an animation ends.

#include <memory>
#include <vector>

#include "core/tween/LumoTweenType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class LumoTweenSet;

class ShutterControl : public engine::Component {
public:
    static constexpr float kAnimTime = 0.35f;
    static constexpr float kBladeTravel = 1000.0f;
    static constexpr float kOpenTurn = -10.0f;

    // Scene references: the rectangle that holds the blades and turns, and the blades.
    engine::Ref<engine::RectTransform> ShutterContainer;
    std::vector<engine::Ref<engine::RectTransform>> Shutters;

    // Animate to open / closed, starting after `delay` seconds; endAction runs when the shutter
    // is there, at once when it is there already and nothing moves it. An animation under way is
    // killed where it stands (its end action is dropped) and the new one moves on from there. A
    // shutter not yet set up is set up first (it is then open).
    void Open(TweenAction endAction = {}, float delay = 0.0f);
    void Close(TweenAction endAction = {}, float delay = 0.0f);

protected:
    void Start() override;

private:
    void SetUp();
    // Kills the running animation and plays `set`; at its end the shutter is open (or closed),
    // then endAction runs.
    void Run(const std::shared_ptr<LumoTweenSet>& set, bool opens, float delay, TweenAction endAction);

    bool _isOpen = false;
    std::shared_ptr<LumoTweenSet> _anim;
    bool _initialized = false;
};

#pragma once
// A door-like prop: a tap runs the prop's Action, plays its sound and changes place to
// TargetScene. While the progress meter blocks navigation a tap does nothing at all.

#include <string>

#include "pets/scroll/SceneClickable.h"

class Clickable_GoTo : public SceneClickable {
public:
    std::string TargetScene;  // scene data: the place to go to

    void OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) override;
};

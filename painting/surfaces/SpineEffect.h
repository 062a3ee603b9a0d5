#pragma once
// A wand effect on a 2D skeleton: drawn at the cell's order, it plays StartAnim once and then
// LoopAnim looping, each at a speed drawn from SpeedRange. An empty StartAnim goes straight to
// the loop; without SpineUtil nothing plays.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "painting/surfaces/BaseSpawnEffect.h"
#include "pets/props/SpineUtil.h"

class SpineEffect : public BaseSpawnEffect {
public:
    engine::Ref<::SpineUtil> SpineUtil;
    std::string StartAnim;
    std::string LoopAnim;
    engine::Vector2 SpeedRange = engine::Vector2(1.0f, 1.0f);

    void Init(const engine::Vector3& screenPos, int drawOrder) override;

protected:
    void Start() override;

private:
    void PlayLoop();
};

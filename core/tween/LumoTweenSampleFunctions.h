#pragma once
// Demo of the tween engine: each operation builds and plays a sample animation on a cube or a
// ball, logs when its actions fire ("COMPLETE!!! - " and the game time, ...) and, for some, shows
// the set's debug view at height 380. The objects an operation makes are destroyed by its set's
// end action. The test scene "TweenDemo" has one button per operation, named after it.

#include <string>

#include "core/tween/LumoTweenType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class LumoTweenSampleFunctions : public engine::Component {
public:
    static constexpr float kViewHeight = 380.0f;
    static constexpr float kBoxScale = 0.25f;

    // The box of the function demos.
    engine::Ref<engine::GameObject> mObject;

    void PlayComps();
    void InstantPlay();
    void ClipEndActionTest();
    void ManyClipsTest();
    void ClipRace();
    void InstantMoveToTest();
    void InstantMoveByTest();
    void MoveToTest();
    void MoveByTest();
    void MoveToWithModifierTest();
    void LocalMoveToTest();
    void LocalMoveByTest();
    void LocalMoveByNestedTest();
    void InstantScaleTest();
    void SimpleScaleToTest();
    void SimpleScaleFromTest();
    void LoopingScaleTest();
    void InstanctFunctionTest();
    void NormalFunctionTest();
    void ViewComps();

    void TestOnComplete();
    void OnCompleteOne();
    void OnCompleteTwo();
    void OnCompleteThree();
    void OnStartOne();
    // Puts mObject, when it exists, at (lerp(-2.5, 2.5, v), 0, 0).
    void FunctionTweenOne(float v);

    // A cube / a sphere at the world position with a uniform scale, under the parent (keeping
    // its world position) when one is given.
    static engine::GameObject* CreateBox(const engine::Vector3& position, float scale,
                                         engine::Transform* parent = nullptr);
    static engine::GameObject* CreateBall(const engine::Vector3& position, float scale,
                                          engine::Transform* parent = nullptr);

private:
    // Actions that do nothing once this component is gone.
    TweenAction Call(void (LumoTweenSampleFunctions::*action)());
    TweenFunction Step();
};

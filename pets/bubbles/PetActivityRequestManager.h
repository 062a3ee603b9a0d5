#pragma once
// The care requests of a scroll scene: a scene component that now and then has one pet in view
// ask for care (PetController::RequestActivity with a care kind, scale 1, offset 1.35) and ends
// the request when its time is up (PetController::RemoveRequest).
//
// After Initialize it waits a uniform time in [MinInterval, Maxinterval], then draws a pet among
// those in the camera's view that are not focused, not held by a drop target and not carried,
// each with as many tickets as whole numbers below its activeness x 10. No pet to ask: it tries
// again in 3 s. A drawn pet that is Excited is left alone and the draw is repeated next frame.
// A request lasts RequestDuration; then the wait starts again. The activity rotates
// (ChooseActivity) so that the same one never comes twice in a row. The chosen pet is a Ref: one
// gone when the time is up counts as none, and a new request is drawn instead.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "pets/bubbles/PetBubbleType.h"

class PetController;
class ScrollScene;

class PetActivityRequestManager : public engine::Component {
public:
    static constexpr float kRetry = 3.0f;
    static constexpr float kRequestScale = 1.0f;
    static constexpr float kRequestOffset = 1.35f;

    // Scene data.
    float MinInterval = 4.0f;
    float Maxinterval = 6.0f;
    float RequestDuration = 10.0f;

    // Run by the scroll scene when it initialises.
    void Initialize(ScrollScene* scene);
    void TriggerRequest();
    void RemoveRequest();
    PetBubbleType ChooseActivity();

    bool Initialized() const { return _initialized; }
    float Countdown() const { return _countdown; }
    PetController* ChosenOne() const { return _chosenOne.Get(); }
    PetBubbleType Last() const { return _last; }
    // For tests: the activity the next request follows.
    void SetLast(PetBubbleType last) { _last = last; }

protected:
    void Update() override;

private:
    float _countdown = 0.0f;
    bool _initialized = false;
    engine::Ref<ScrollScene> _scene;
    PetBubbleType _last = PetBubbleType::None;
    engine::Ref<PetController> _chosenOne;
};

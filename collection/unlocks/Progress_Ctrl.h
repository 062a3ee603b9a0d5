#pragma once
// The progress meter at the top of the screen: a bar that moves towards its fill target, a cap
// riding the fill edge along a wave, and a glow at the tip that the award starts and stops.
//
// Fill amounts are the meter's progress (points / cap) times FullPercent. Every frame, unless
// the meter is full or at its target, the shown fill moves 5 % of the gap (per frame, not per
// second) and snaps to the target once the gap is below 0.01, sending MeterReachedFillTarget.
// A fill at or above FullPercent marks the meter full ("Meter is Full!!!"): it then stops, and
// every later SetFillTarget answers at once with the signal, as does a target equal to the fill.
//
// Enter reads UnlockManager's progress (0 without one) and slides the panel in from 200 above;
// Exit slides it out again.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

class Progress_Ctrl : public DialogController {
public:
    static constexpr float kSlide = 200.0f;
    static constexpr float kSnapGap = 0.01f;
    static constexpr float kStepShare = 0.05f;
    // The cap's horizontal travel along the bar, anchored units.
    static constexpr float kCapStartX = 20.0f;
    static constexpr float kCapEndX = 445.0f;

    float FullPercent = 1.0f;
    engine::Ref<engine::RectTransform> TopContainer;
    engine::Ref<engine::Image> FillBar;
    engine::Ref<engine::RectTransform> FillCapContainer;
    engine::Ref<engine::ParticleSystem> GlowTip;
    float FillTarget = 0.0f;

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override;
    void Exit() override;

    // t is the progress as points / cap.
    void SetFillTarget(float t);

    float CurrentFill() const { return _currentFill; }
    bool IsFull() const { return _isFull; }

    // The cap's height over the fill f: 18 up to 0.05, then eased in-out sine to -12 at 0.36,
    // to 15 at 0.65 and to -12 at 1 (held there above 1).
    static float CapHeight(float f);
    // The cap's anchored position and horizontal scale for the fill f.
    static engine::Vector2 CapPosition(float f);
    static float CapWidthScale(float f);

protected:
    void Update() override;
    // Whatever flies into the meter's colliders is used up.
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // One step towards the target, then the bar and cap drawn.
    void Draw();
    void Render();
    void SendReached();
    void MarkFull();

    float _currentFill = 0.0f;
    bool _isFull = false;
};

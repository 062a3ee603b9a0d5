// FeedLocation: the presses on the machines' buttons, dispensing, picking up, dragging, tossing,
// the landing prediction, the pet's attention to a treat and the chomp.

#include <algorithm>

#include "care/feed/FeedLocation.h"
#include "care/feed/FlavorDispenser.h"
#include "care/feed/PetTreat.h"
#include "care/feed/TreatActionButton.h"
#include "care/feed/TreatDispenser.h"
#include "care/feed/TreatTrigger.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "pets/bubbles/PetBubbleController.h"
#include "pets/bubbles/PetSpeechBubble.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "places/onboarding/feeding/OnBoardingManager.h"

namespace {

// Turns presses and drags at the feeding place into dispensed, flavoured, tossed and eaten treats.
// A button press is armed on touch down and fires on touch up, while a drag holds a treat
// kinematic until its release gives it the averaged drag velocity. The release also starts a
// predictor that runs ahead of the treat, and a chomp can begin at once if treat and predictor are
// both in the mouth area. The chomp runs as a routine behind a busy flag, which also blocks new
// interest. OnDragEnd has to run before OnUp, since OnUp clears the drag flag that a toss needs.
void PlayFeedSound(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

// An effect copy under `parent`, shown at `position` (or where the template puts it), destroyed
// after `seconds` by a set with the tag.
void ShowEffect(const std::shared_ptr<engine::ObjectTemplate>& effect, engine::Transform* parent, const engine::Vector3* position,
                float seconds, const char* tag) {
    if (!effect) return;
    engine::GameObject* made = effect->Instantiate(parent);
    if (made == nullptr) return;
    // Placed before it is activated, so the effect does not start at the template's position and
    // then jump.
    if (position != nullptr) made->transform()->SetPosition(*position);
    made->SetActive(true);
    // The handle goes empty if the effect is destroyed earlier, for instance along with its
    // parent, and the timer then does nothing.
    engine::Ref<engine::GameObject> copy(made);
    LumoTween::Wait(
        seconds,
        [copy] {
            if (copy) engine::Object::Destroy(copy.Get());
        },
        tag);
}

}  // namespace

// Rays.

engine::GameObject* FeedLocation::RayHit(const engine::Vector3& position, int layerMask) const {
    engine::Camera* camera = Cam();
    if (camera == nullptr) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kRayLength, layerMask)) return nullptr;
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

engine::GameObject* FeedLocation::CheckTouch(const engine::Vector3& position, int layer) const {
    // Physics takes a bit mask, not a layer number: layer 16 becomes 1 << 16, or 65536.
    return RayHit(position, 1 << layer);
}

// Buttons.

void FeedLocation::OnDown(const engine::Vector3& position) {
    // Only arms the button. Its action waits for OnUp, so the player can still slide off to
    // cancel.
    if (engine::GameObject* hit = CheckTouch(position, kButtonLayer)) {
        _touchPosition = position;
        _clickButton = hit->GetComponent<TreatActionButton>();
        if (_clickButton) _clickButton->Press();
    }
    // Tested apart from the buttons with its own layer. The hit must be the bubble's own collider,
    // so another box on that layer does not count as a tap on the request.
    if (PetController* pet = _pet.Get())
        if (PetSpeechBubble* bubble = pet->BubbleController().GetBubble(PetBubbleType::Treat))
            if (bubble->TouchCollider() != nullptr)
                if (auto* box = CheckRay<engine::BoxCollider>(position, RequestTreatBubbleLayer);
                    box != nullptr && box == bubble->TouchCollider())
                    OnTouchTreatRequest();
}

void FeedLocation::OnUp(const engine::Vector3&) {
    _dragging = false;
    TreatActionButton* button = _clickButton.Get();
    // The handle is cleared before the action is invoked, so the press is already over if the
    // action leads back into this class.
    _clickButton.Reset();
    if (button == nullptr) return;
    button->Release();
    button->Action.Invoke(button);
}

void FeedLocation::SpawnSelection(TreatActionButton* button) {
    // The limit is enforced here and not in SpawnTreat, so a direct call to SpawnTreat can exceed
    // it. The count rises there and falls in Chomp.
    if (button == nullptr || _treatCount >= kMaxTreats) return;
    SpawnTreat(button->TreatId);
}

void FeedLocation::NextFlavor(TreatActionButton*) {
    engine::Log::Info("NextFlavor");
    if (Flavor) Flavor->GoToNextFlavor();
}

void FeedLocation::PrevFlavor(TreatActionButton*) {
    engine::Log::Info("PrevFlavor");
    if (Flavor) Flavor->GoToPrevFlavor();
}

void FeedLocation::ApplyFlavor(TreatActionButton*) {
    engine::Log::Info("ApplyFlavor");
    std::shared_ptr<PetTreatFlavorItem> item = Flavor ? Flavor->CurrentItem() : nullptr;
    if (!item) return;  // no flavours: the spray is idle
    // The dispenser sprays even when no treat is in the target area; only the onboarding steps
    // below depend on a treat having been flavoured.
    Flavor->ApplyFlavor();
    if (!FlavorTargetArea) return;
    int flavored = 0;
    for (PetTreat* treat : FlavorTargetArea->GetContainedTreats()) {
        treat->ApplyFlavor(*item);
        ++flavored;
    }
    if (flavored == 0) return;
    StopOnboardingPrompt(PetFeedOnboardingStep::DragAndTapSpray, false);
    if (!StepCompleted(PetFeedOnboardingStep::DragTreatToFeed))
        StartOnboardingDelayPrompt(10.0f, PetFeedOnboardingStep::DragTreatToFeed);
}

// Dispensing.

void FeedLocation::SpawnTreat(const std::string& id) {
    if (Treats) Treats->ShuffleTreats();
    auto item = GetItem<PetTreatItem>(InvType::PetTreat, id);
    if (!item || !item->TreatPrefab) {
        engine::Log::Warning("No inventory item or TreatPrefab found for treat, id = " + id + "!");
        return;
    }
    engine::GameObject* made = item->TreatPrefab->Instantiate(TreatSpawn.Get());
    if (made == nullptr) return;
    engine::Transform* t = made->transform();
    t->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    const engine::Vector3 scale = t->localScale();
    // Starts at half size and is scaled back to the template's own size by track 2, so the
    // original scale has to be read first.
    t->SetLocalScale(scale * 0.5f);
    t->SetLocalRotation(engine::Quaternion::Identity());
    PetTreat* treat = made->GetComponent<PetTreat>();
    engine::Rigidbody* body = treat != nullptr ? treat->Body() : made->GetComponent<engine::Rigidbody>();
    // Kinematic while the tweens move it, so gravity and collisions do not fight the path. The
    // last track hands it back to physics.
    if (body != nullptr) body->SetIsKinematic(true);
    ++_treatCount;
    if (treat != nullptr) {
        treat->Dispensed = true;
        _treats.emplace_back(treat);
    }
    auto set = LumoTween::CreateSet("treat");
    set->Track(0)->AddMoveTo(made, engine::Vector3(-3.85f, -2.0f, -2.01f), 0.3f, EaseType::Linear);
    // The two modifiers cancel out, -0.75 then +0.75 over 0.15 s each, so the path dips midway and
    // still ends at the move's target.
    set->Track(1)->AddMoveToModifier(made, engine::Vector3(0.0f, -0.75f, 0.0f), 0.15f, EaseType::EaseOutSine);
    set->Track(1)->AddMoveToModifier(made, engine::Vector3(0.0f, 0.75f, 0.0f), 0.15f, EaseType::EaseInSine);
    set->Track(2)->AddScaleTo(made, scale, 0.3f, EaseType::EaseInQuad);
    set->Track(3)->AddLocalRotateTo(made, engine::Vector3(60.0f, 0.0f, 0.0f), 0.3f, EaseType::EaseOutSine);
    // Weak handle, because the treat may be destroyed before the wait ends.
    engine::Ref<engine::Rigidbody> kicked(body);
    // The wait equals the 0.3 s of the move, so the random kick comes as the treat arrives. The
    // body must stop being kinematic before the force, which would otherwise have no effect.
    set->Track(4)->AddWait(0.3f, [kicked] {
        engine::Rigidbody* b = kicked.Get();
        if (b == nullptr) return;
        b->SetIsKinematic(false);
        const engine::Vector3 r(engine::Random::Range(2.0f, 16.0f), engine::Random::Range(4.0f, 14.0f),
                                engine::Random::Range(-6.0f, 0.0f));
        b->AddForce(r, engine::ForceMode::VelocityChange);
        b->AddTorque(r * 10.0f);
    });
    set->Play();
    PlayFeedSound(SoundId::Feed_Dispenser_Button);
    PlayFeedSound(SoundId::Feed_Dispenser_Shuffle);
    StopOnboardingPrompt(PetFeedOnboardingStep::TapForTreat, false);
    if (!StepCompleted(PetFeedOnboardingStep::DragAndTapSpray))
        StartOnboardingDelayPrompt(10.0f, PetFeedOnboardingStep::DragAndTapSpray);
}

std::vector<PetTreat*> FeedLocation::DispensedTreats() const {
    std::vector<PetTreat*> treats;
    // Entries stay in the list after their treat is destroyed, so empty handles are skipped here.
    for (const engine::Ref<PetTreat>& treat : _treats)
        if (treat) treats.push_back(treat.Get());
    return treats;
}

PetTreat* FeedLocation::PetTreatTarget() const { return _petTreatTarget.Get(); }

// Picking up, dragging, releasing.

void FeedLocation::OnDragStart(const engine::Vector3& position) {
    engine::GameObject* hit = CheckTouch(position, kTreatLayer);
    PetTreat* treat = hit != nullptr ? hit->GetComponent<PetTreat>() : nullptr;
    if (treat == nullptr) return;
    _treat = treat;
    engine::Log::Info("Player Touches Treat: " + hit->name());
    _dragging = true;
    // Drops the samples of the previous drag, which would otherwise be averaged into this toss.
    _velocityBuffer.Clear();
    if (engine::Rigidbody* body = treat->Body()) body->SetIsKinematic(true);
    PickUp(treat);
    if (OnBoardingManager* onboarding = Manager::OnBoardingManager())
        if (onboarding->IsPlaying()) onboarding->Stop();
}

void FeedLocation::PickUp(PetTreat* treat) {
    // Kept beyond the drag: ReleaseTreat and Update read this body to predict where the treat will
    // land.
    _body = treat->Body();
    engine::Ref<FeedLocation> self(this);
    auto set = LumoTween::CreateSet("RotateTreat");
    set->Track(0)->AddStepFunction(
        [self](float v) {
            if (self) self->StepRotate(v);
        },
        1.0f, EaseType::EaseOutQuad);
    set->Play();
    PlayFeedSound(SoundId::Feed_Food_PickUp);
}

void FeedLocation::StepRotate(float v) {
    PetTreat* treat = _treat.Get();
    if (treat != nullptr && LookTarget) {
        engine::Transform* t = treat->transform();
        const engine::Vector3 look = (LookTarget->position() - t->position()).Normalized();
        // A treat exactly at the look target has no direction, and LookRotation needs a non-zero
        // vector.
        if (look.SqrMagnitude() > 0.0f)
            t->SetRotation(engine::Quaternion::Slerp(t->rotation(), engine::Quaternion::LookRotation(look),
                                                     engine::Mathf::Clamp01((v - _lastVal) * 4.0f)));
    }
    _lastVal = v;
}

void FeedLocation::OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) {
    // Runs before the drag check, because a pressed button has to be cancelled even when no treat
    // is held. Once the handle is reset, OnUp finds no button and fires nothing.
    if (_clickButton && engine::Vector3::Distance(position, _touchPosition) > kButtonCancelDistance) {
        _clickButton->Release();
        _clickButton.Reset();
    }
    if (!_dragging) return;
    engine::Camera* camera = Cam();
    PetTreat* treat = _treat.Get();
    if (camera == nullptr || treat == nullptr) return;
    engine::RaycastHit hit;
    // If the ray misses the drag surface, the treat stays where it is and no velocity sample is
    // stored.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(position), hit, kRayLength, kDragLayerMask)) return;
    engine::Transform* t = treat->transform();
    // Depth eases towards one unit in front of the surface while x and y follow at once. A 0.02 s
    // frame covers 0.02 * 5 = 10% of the remaining depth.
    const float z = engine::Mathf::Lerp(t->position().z, hit.point.z - 1.0f, engine::Time::deltaTime() * 5.0f);
    t->SetPosition(engine::Vector3(hit.point.x, hit.point.y, z));
    _lastDragVelocity = delta;
    _velocityBuffer.Add(delta);
}

void FeedLocation::OnDragEnd(const engine::Vector3&) {
    if (!_dragging) return;
    _dragging = false;
    PetTreat* treat = _treat.Get();
    engine::Rigidbody* body = treat != nullptr ? treat->Body() : nullptr;
    if (body == nullptr) return;
    body->SetIsKinematic(false);
    // Stops the turn towards the look target, so it does not keep setting the rotation of a treat
    // now moved by physics.
    LumoTween::KillTweensWithTag("RotateTreat");
    engine::Vector3 v;
    const int count = _velocityBuffer.Size();
    if (count > 0) {
        for (int i = 0; i < count; ++i) v += _velocityBuffer.ValueAt(i);
        v = v / static_cast<float>(count);
        // Only upward speed is capped; a downward throw keeps its value. Half the result is
        // applied, so samples of 2 and 4 on x average to 3 and give a speed of 1.5.
        v.y = std::min(v.y, kTossCapY);
    }
    engine::Log::Info("Toss Velocity = " + v.ToString());
    body->SetVelocity(v * 0.5f);
    ReleaseTreat();
    // ReleaseTreat has just placed the predictor, so this tests both the treat and its predicted
    // position. The drag flag is already cleared, without which TriggerChomp would refuse the
    // treat.
    if (ChompTrigger && ChompTrigger->ContainsTreat(treat) && Predictor &&
        ChompTrigger->ContainsPos(Predictor->transform()->position())) {
        Predictor->SetActive(false);
        engine::Log::Info("InstantChomp");
        TriggerChomp(treat);
    }
}

void FeedLocation::ReleaseTreat() {
    // Ends the timer of an earlier toss before the follow is switched on, so that it cannot cut
    // this one short.
    LumoTween::KillTweensWithTag("drop");
    if (Predictor) Predictor->SetActive(true);
    _checkChomp = true;
    if (Predictor && _body)
        Predictor->transform()->SetPosition(Predict(_body.Get(), _body->transform()->position(), _body->velocity(), kPredictAhead));
    engine::Ref<FeedLocation> self(this);
    auto drop = LumoTween::CreateSet("drop", [self] {
        if (!self) return;
        self->_checkChomp = false;
        if (self->Predictor) self->Predictor->SetActive(false);
    });
    drop->Track(0)->AddWait(kPredictorFollowSeconds);
    drop->Play();
    PlayFeedSound(SoundId::Feed_Food_Drop);
}

void FeedLocation::Update() {
    // Follows the body with its current velocity each frame until the drop timer clears the flag,
    // so bounces are taken into account.
    if (_checkChomp && _body && Predictor)
        Predictor->transform()->SetPosition(Predict(_body.Get(), _body->transform()->position(), _body->velocity(), kPredictAhead));
}

// Steps the motion at the physics rate: gravity adds to the step, then drag scales it. With dt
// 0.02 and time 0.09 it returns on n = 6, as 5 * 0.02 is the first value to reach 0.09. The loop
// ends after 100 steps, and a time not reached by then yields the zero vector.
engine::Vector3 FeedLocation::Predict(const engine::Rigidbody* body, engine::Vector3 p, engine::Vector3 v, float time) {
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector3 d = engine::Physics::gravity() * (dt * dt);
    const float damping = 1.0f - dt * (body != nullptr ? body->drag() : 0.0f);
    engine::Vector3 s = v * dt;
    for (int n = 1; n <= 100; ++n) {
        s = (s + d) * damping;
        p += s;
        if (static_cast<float>(n - 1) * dt >= time) return p;
    }
    return engine::Vector3();
}

// Pet attention.

void FeedLocation::TriggerInterest(PetTreat* treat) {
    if (_chomping) return;
    if (PetController* pet = _pet.Get())
        if (pet->AnimationController) pet->AnimationController->GoToState(pet->FeedingInterestAnimation, 1.0f);
    // Has to be set before SetLookTarget, which reads the target from this member.
    _petTreatTarget = treat;
    SetLookTarget();
}

// The enable and disable sets both write the head's effect value. Each starter calls this first,
// so just one of them drives it.
void FeedLocation::KillLookSets() {
    if (_lookEnableAnim) _lookEnableAnim->Kill();
    if (_lookDisableAnim) _lookDisableAnim->Kill();
    _lookEnableAnim = nullptr;
    _lookDisableAnim = nullptr;
}

void FeedLocation::SetLookTarget() {
    HeadLookController* look = _headLook.Get();
    if (look == nullptr) return;
    KillLookSets();
    look->SetTargetTransform(_petTreatTarget ? _petTreatTarget->transform() : nullptr);
    look->StartLook();
    // Fading from the current value avoids a jump when a fade-out is interrupted: from 0.4, an
    // eased v of 0.5 gives 0.7.
    const float from = look->effect;
    engine::Ref<FeedLocation> self(this);
    engine::Ref<HeadLookController> head(look);
    _lookEnableAnim = LumoTween::CreateSet("lookEnableAnim", [self, head] {
        if (self) self->_lookEnableAnim = nullptr;
        if (head) head->effect = 1.0f;
    });
    _lookEnableAnim->Track(0)->AddStepFunction(
        [head, from](float v) {
            if (head) head->effect = engine::Mathf::LerpUnclamped(from, 1.0f, v);
        },
        0.5f, EaseType::EaseOutCubic);
    _lookEnableAnim->Play();
}

void FeedLocation::TriggerInterestExit(PetTreat* treat) {
    // Only the treat being watched ends the interest; other treats leaving the area change
    // nothing.
    if (treat == nullptr || treat != _petTreatTarget.Get()) return;
    // The head keeps following for 4 s before it fades. New interest within that time kills this
    // set and takes over.
    ClearLookTarget(4.0f, true);
    _petTreatTarget.Reset();
}

void FeedLocation::ClearLookTarget(float wait, bool eyes) {
    HeadLookController* look = _headLook.Get();
    if (look == nullptr) return;
    KillLookSets();
    const float from = look->effect;
    engine::Ref<FeedLocation> self(this);
    engine::Ref<HeadLookController> head(look);
    _lookDisableAnim = LumoTween::CreateSet("lookEnableAnim", [self, head, eyes] {
        if (head) {
            if (eyes) head->ResetEyes();
            // The target is dropped only at the end, so the head still has something to look at
            // while its effect fades.
            head->SetTargetTransform(nullptr);
            head->effect = 0.0f;
        }
        if (self) self->_lookDisableAnim = nullptr;
    });
    LumoTweenTrack* track = _lookDisableAnim->Track(0);
    track->AddWait(wait);
    track->AddStepFunction(
        [head, from, eyes](float v) {
            if (!head) return;
            if (eyes) head->EndLook(v);
            head->effect = engine::Mathf::LerpUnclamped(from, 0.0f, v);
        },
        0.5f, EaseType::EaseOutCubic);
    _lookDisableAnim->Play();
}

// The chomp.

void FeedLocation::TriggerChomp(PetTreat* treat) {
    if (_chomping) return;
    // A treat still in the player's hand is not bitten; OnDragEnd tries again after the release.
    if (_dragging && treat != nullptr && treat == _treat.Get()) return;
    engine::Log::Warning("START CHOMP!");
    // Blocks a second chomp and new interest. Chomp must clear it on every way out, or the pet
    // would never eat again.
    _chomping = true;
    _chompCoroutine = StartRoutine(Chomp());
}

engine::Routine FeedLocation::Chomp() {
    if (PetController* pet = _pet.Get())
        if (pet->AnimationController) pet->AnimationController->GoToState(AnimType::Chew, 1.0f);
    co_await engine::WaitSeconds(0.13f);
    // Pet and trigger are checked after the wait because either may have gone in the meantime.
    if (!_pet || !ChompTrigger) {
        _chomping = false;
        co_return;
    }
    int eaten = 0;
    // A copy by weak handle: a treat destroyed while others are eaten is skipped.
    const std::vector<PetTreat*> inMouth = ChompTrigger->GetContainedTreats();
    const std::vector<engine::Ref<PetTreat>> bite(inMouth.begin(), inMouth.end());
    for (const engine::Ref<PetTreat>& held : bite) {
        PetTreat* treat = held.Get();
        if (treat == nullptr) continue;
        EatTreat(treat);
        --_treatCount;
        ++eaten;
    }
    // The treat may have left the mouth during the 0.13 s wait. The chew then ends here without
    // effects or reaction.
    if (eaten == 0) {
        _chomping = false;
        co_return;
    }
    co_await engine::WaitSeconds(0.35f);
    ClearLookTarget(0.0f, false);
    if (_headLook) _headLook->ResetEyes();
    if (PetController* pet = _pet.Get())
        if (pet->AnimationController) pet->AnimationController->GoToState(AnimType::Chew, 1.0f);
    engine::Ref<FeedLocation> self(this);
    auto chew = LumoTween::CreateSet("chewFXAnim");
    int track = 0;
    // Four chew effects, all inside the 2 s wait below, so the last one at 1.6 s starts before the
    // reaction.
    for (float at : {0.2f, 0.7f, 1.15f, 1.6f})
        chew->Track(track++)->AddWait(at, [self] {
            if (self) self->TriggerChewFX();
        });
    chew->Play();
    co_await engine::WaitSeconds(2.0f);
    std::vector<PetTreat*> eatenTreats;
    for (const engine::Ref<PetTreat>& treat : _eatenTreats)
        if (treat) eatenTreats.push_back(treat.Get());
    TreatReaction(eatenTreats);
    // Only after the reaction, which is given pointers to these treats.
    ClearEatenTreats();
    co_await engine::WaitSeconds(1.0f);
    _chomping = false;
}

void FeedLocation::EatTreat(PetTreat* treat) {
    const engine::Vector3 at = treat->transform()->position();
    ShowEffect(TreatEatenFX, EffectsParent.Get(), &at, 0.75f, "treatEatenStop");
    // Hidden but not destroyed: the treat is kept in the eaten list until TreatReaction has run.
    treat->gameObject()->SetActive(false);
    _eatenTreats.emplace_back(treat);
    Signal::Send<SignalType::TreatRemoved>(treat);
    StopOnboardingPrompt(PetFeedOnboardingStep::DragTreatToFeed, false);
    if (SoundManager* sounds = Manager::SoundManager())
        for (SoundId voice : {SoundId::Feeding_FTUE_TapTreat, SoundId::Feeding_FTUE_Spray, SoundId::Feeding_FTUE_Feed})
            sounds->StopSounds(voice);
    // Both comparisons are made at the bite and passed as values, so the delayed sound needs
    // neither the treat nor an unchanged request.
    StartRoutine(JudgedSound(treat->TypeId == _treatRequest, treat->FlavorId == _flavorRequest));
}

engine::Routine FeedLocation::JudgedSound(bool shape, bool flavor) {
    // Counted from the bite, so the verdict sounds about 0.35 s before TreatReaction, which
    // follows waits of 0.35 s and 2 s.
    co_await engine::WaitSeconds(2.0f);
    // Checks the full match first. A treat with the requested flavour but another type gives
    // Feeding_WrongShape, and one with neither falls through to Feeding_Wrong.
    const SoundId sound = shape && flavor ? SoundId::Feeding_Correct
                          : flavor        ? SoundId::Feeding_WrongShape
                          : shape         ? SoundId::Feeding_WrongFlavor
                                          : SoundId::Feeding_Wrong;
    PlayFeedSound(sound);
}

void FeedLocation::ClearEatenTreats() {
    for (const engine::Ref<PetTreat>& treat : _eatenTreats)
        if (treat) engine::Object::Destroy(treat->gameObject());
    _eatenTreats.clear();
}

// Null position keeps the effect where its template puts it under the parent.
void FeedLocation::TriggerChewFX() { ShowEffect(ChewFX, EffectsParent.Get(), nullptr, 5.0f, "chewStop"); }

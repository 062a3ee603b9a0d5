/*
 * Turns six finished flags into a grade and stages it as a timed sequence on the result card. Open
 * adds up one running delay while it walks the checks, and the star, the reward, the end of the
 * opening state and the request for the next pet are all scheduled from that delay. Objects
 * already active count as shown, so Reset has to hide them before a new pet's card can play in
 * full.
 */
#include "care/checkup/Clipboard.h"

#include "care/checkup/CheckupLocation.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/analytics/AnalyticsParameters.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"

namespace Checkup {

namespace {

void Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

SoundId StarSound() {
    const float r = engine::Random::Value();
    if (r < 0.2f) return SoundId::Checkup_Sticker_1;
    if (r < 0.25f) return SoundId::Checkup_Sticker_2;
    if (r < 0.333f) return SoundId::Checkup_Sticker_3;
    if (r < 0.5f) return SoundId::Checkup_Sticker_4;
    return SoundId::Checkup_Sticker_5;
}

}  // namespace

const char* Clipboard::GradeName(Grade grade) {
    switch (grade) {
        case Grade::Gold: return "gold";
        case Grade::Silver: return "silver";
        case Grade::Bronze: return "bronze";
        default: return "none";
    }
}

// Never returns None, so a card opened with no finished check still gets bronze. For example 3
// gives Bronze, 4 and 5 give Silver, and 6 gives Gold.
Clipboard::Grade Clipboard::GradeFor(int checks) {
    if (checks >= 6) return Grade::Gold;
    if (checks >= 4) return Grade::Silver;
    return Grade::Bronze;
}

void Clipboard::Open(bool eyeFinished, bool temperatureFinished, bool noseFinished, bool heartFinished, bool measuringFinished,
                     bool bandaidFinished, PetController* pet) {
    _isOpening = true;
    float wait = 0.0f;
    int checks = 0;
    // The array order is the order in which the ticks pop, and it differs from the parameter
    // order.
    const std::pair<bool, engine::GameObject*> order[] = {
        {measuringFinished, _measureCheckmark.Get()}, {heartFinished, _heartCheckmark.Get()}, {bandaidFinished, _bandaidCheckmark.Get()},
        {eyeFinished, _eyeCheckmark.Get()},           {noseFinished, _noseCheckmark.Get()},   {temperatureFinished, _temperatureCheckmark.Get()}};
    for (const auto& [finished, checkmark] : order) {
        if (!finished) continue;
        // Counted before the checkmark is looked at, so a finished check raises the grade even
        // when its tick is already shown or not assigned. Only a tick that pops now lengthens the
        // delay.
        ++checks;
        if (checkmark != nullptr && !checkmark->activeSelf()) {
            PopCheckmarkIn(checkmark, wait);
            wait += 0.3f;
        }
    }
    // With six new ticks the pops start at 0, 0.3 and so on up to 1.5 s, leaving the delay at 1.8.
    // The star then comes at 2.0 s, the reward at 2.3, the opening state ends at 3.0 and the next
    // pet is asked for at 5.5. With no new tick the star's delay is just 0.2 s.
    wait += 0.2f;
    const Grade grade = GradeFor(checks);
    _grade = grade;
    _checks = checks;
    engine::GameObject* star = grade == Grade::Gold ? _goldStar.Get() : grade == Grade::Silver ? _silverStar.Get() : _bronzeStar.Get();
    if (star != nullptr && !star->activeSelf()) PopStarIn(star, wait);

    // The callbacks run seconds later, so they hold a weak handle and test it in case the card is
    // gone by then. The pet's id is copied now for the same reason: the reward must not depend on
    // the pet pointer staying valid.
    engine::Ref<Clipboard> self(this);
    const std::string petId = pet ? pet->Id : std::string();
    auto reward = LumoTween::CreateSet("reward");
    reward->Track(0)->AddWait(wait + 0.3f, [self, grade, petId] {
        if (self) self->Reward(grade, petId);
    });
    reward->Play();
    LumoTween::Wait(wait + 1.0f, [self] {
        if (self) self->_isOpening = false;
    });
    auto next = LumoTween::CreateSet("continue");
    next->Track(0)->AddWait(wait + 3.5f, [self] {
        if (self && self->_location) self->_location->NextPet();
    });
    next->Play();
}

// Closes the activity's tracking first and then adds the unlock progress. Gold earns the medium
// amount, while silver and bronze both earn the small one.
void Clipboard::Reward(Grade grade, const std::string& petId) {
    UnlockManager* unlocks = Manager::UnlockManager();
    const bool gold = grade == Grade::Gold;
    AnalyticsParameters parameters;
    parameters.Set(AnalyticsStrings::ACTIVITY_NAME, "Checkup");
    PetBuilder* builder = Manager::PetBuilder();
    parameters.Set(AnalyticsStrings::PET_NAME, builder ? builder->GetPetData(petId).Name : std::string());
    parameters.Set(AnalyticsStrings::POINTS_AWARDED, unlocks ? (gold ? unlocks->MedAmountValue() : unlocks->SmallAmountValue()) : 0);
    if (MiniGameManager* tracker = Manager::MiniGameManager()) tracker->EndTracking("Checkup", true, &parameters);
    if (SessionManager* session = Manager::SessionManager()) session->IncreasePetActivitiesCompleted();
    // Comes after the analytics calls, so tracking still ends and the session still counts the
    // activity when there is no unlock manager; the points are then reported as 0.
    if (unlocks == nullptr) return;
    engine::Vector2 at;
    LocationManager* places = Manager::LocationManager();
    LocationController* place = places ? places->CurrentLocation() : nullptr;
    engine::Camera* camera = place ? place->Cam() : nullptr;
    // The gold star's place is used for all grades. When gold was earned, its 0.1 s fall is
    // shorter than the 0.3 s before the reward, so the star has landed by now. Without a camera or
    // a gold star, the default-constructed point is passed on.
    if (camera != nullptr && _goldStar) {
        const engine::Vector3 viewport = camera->WorldToViewportPoint(_goldStar->transform()->position());
        at = engine::Vector2(viewport.x, viewport.y);
    }
    unlocks->AddProgress(gold ? ProgressType::Med : ProgressType::Small, at, false);
}

// Hides the ticks and stars but keeps the stored grade and count, so LastGrade and Checks still
// report the last result.
void Clipboard::Reset() {
    for (const auto* object : {&_eyeCheckmark, &_temperatureCheckmark, &_heartCheckmark, &_noseCheckmark, &_measureCheckmark,
                               &_bandaidCheckmark, &_goldStar, &_silverStar, &_bronzeStar})
        if (*object) (*object)->SetActive(false);
}

void Clipboard::PopCheckmarkIn(engine::GameObject* checkmark, float wait) {
    // Activated at once but at zero scale, so it stays invisible until its wait is over, while a
    // further Open already sees it as shown.
    checkmark->SetActive(true);
    checkmark->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto set = LumoTween::CreateSet(checkmark->name());
    LumoTweenTrack* track = set->Track(0);
    track->AddWait(wait, [] { Play(SoundId::Checkup_Clipboard_Check_Mark_1); });
    track->AddScaleTo(checkmark, 1.1f, 0.5f, EaseType::EaseOutElastic);
    set->Play();
}

void Clipboard::PopStarIn(engine::GameObject* star, float wait) {
    star->transform()->SetLocalScale(engine::Vector3(10.0f, 10.0f, 10.0f));
    star->transform()->SetLocalPosition(engine::Vector3(0.0f, 200.0f, 0.0f));
    engine::Ref<engine::GameObject> shown(star);
    auto set = LumoTween::CreateSet(star->name());
    LumoTweenTrack* grow = set->Track(0);
    // Unlike a tick, the star starts at ten times its size and would be seen, so it stays inactive
    // until the wait ends. Both tracks use the same wait, which makes the shrink and the fall run
    // together.
    grow->AddWait(wait, [shown] {
        if (shown) shown->SetActive(true);
    });
    grow->AddScaleTo(star, 1.0f, 0.1f, EaseType::Linear);
    LumoTweenTrack* fall = set->Track(1);
    fall->AddWait(wait, [] { Play(StarSound()); });
    fall->AddLocalMoveTo(star, engine::Vector3(0.0f, 0.0f, 0.0f), 0.1f, EaseType::Linear);
    set->Play();
}

}  // namespace Checkup

// FeedLocation: the place protocol, the pet, the rounds, the requests and their bubbles, the
// reaction to a bite and the hand prompts.

#include <algorithm>
#include <utility>

#include "care/feed/FeedLocation.h"
#include "care/feed/FlavorDispenser.h"
#include "care/feed/PetTreat.h"
#include "care/feed/TreatActionButton.h"
#include "care/feed/TreatDispenser.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/analytics/AnalyticsParameters.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "pets/bubbles/PetBubbleController.h"
#include "pets/bubbles/PetSpeechBubble.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"
#include "places/onboarding/feeding/OnBoardingManager.h"

namespace {

// The same name is the key for StartTracking and EndTracking and the sound label that
// InitializeAsync adds and Terminate removes, so both ends of each pair have to keep using this
// constant.
constexpr const char* kActivity = "Feed";

// With no sound manager the call does nothing, so callers can play a sound without a check of
// their own.
void PlaySound(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

}  // namespace

// Callers have to be ready for null: the reference is empty until OnPetBuilt stores a pet, and it
// stays empty when the pet could not be built.
PetController* FeedLocation::LivePet() const { return _pet.Get(); }

HeadLookController* FeedLocation::HeadLook() const { return _headLook.Get(); }

// Start-up.

engine::Routine FeedLocation::Initialize() {
    // Gravity is saved only while the flag is down. A second Initialize before RestoreGravity
    // would otherwise save the feed gravity as the previous one, and the original value would be
    // lost.
    if (!_gravityChanged) _previousGravity = engine::Physics::gravity();
    _gravityChanged = true;
    engine::Physics::SetGravity(FeedGravity());
    std::string returnScene;
    LocationStateInfo().GetString(DEST, "ReturnLocation", returnScene);
    _returnScene = returnScene.empty() ? "Habitat" : returnScene;
    InitForScreenSize();
    // Input is registered only after the whole load has been awaited, so a touch cannot reach
    // OnDown or OnUp through these listeners while the treats, the requests or the pet are still
    // being set up.
    engine::Routine load = InitializeAsync();
    co_await load;
    RegisterInput();
    _velocityBuffer.Clear();
    co_await engine::NextFrame();
}

void FeedLocation::InitForScreenSize() {
    const float height = static_cast<float>(engine::Screen::Height());
    // A height of zero gives aspect 0 instead of a division by zero; the floor guard then stays
    // off.
    const float aspect = height > 0.0f ? static_cast<float>(engine::Screen::Width()) / height : 0.0f;
    const float t = engine::Mathf::InverseLerp(1.3f, 2.3f, aspect);
    if (Treats) Treats->transform()->Translate(engine::Vector3(-t, 0.0f, 0.0f), engine::Space::Self);
    if (Flavor) Flavor->transform()->Translate(engine::Vector3(t, 0.0f, 0.0f), engine::Space::Self);
    // Only very wide screens get the extra floor piece: 19.5:9 is about 2.17 and turns it on, 16:9
    // is about 1.78 and turns it off.
    if (iPhoneXFloorGuard) iPhoneXFloorGuard->SetActive(aspect > 2.0f);
}

// Loads in order of need. The treat and flavour lists load side by side and are joined, then the
// buttons are filled, the flavour machine is initialized and the requests are drawn, and after
// that come the pet and its sounds. PickRequests reads the options, the button count and the
// flavour machine, so it cannot move ahead of them.
engine::Routine FeedLocation::InitializeAsync() {
    {
        CoroutineJoin join(this);
        join.StartSubtask(LoadPetTreats());
        join.StartSubtask(LoadPetTreatFlavors());
        co_await join.WaitForAll();
    }
    LoadDispenser();
    if (Flavor) Flavor->Initialize();
    // The first requests are drawn among the buttons round 0 shows.
    _roundButtonCount = RoundButtonCount(_round);
    PickRequests();
    if (PetContainer) {
        // The pet id is looked up under "PetId", then under "pet", then taken from the location
        // manager's focus pet. If all three are empty the empty id goes to the builder, and
        // OnPetBuilt takes the id of whatever pet comes back.
        LocationStateInfo().GetString(DEST, "PetId", _petId);
        if (_petId.empty()) LocationStateInfo().GetString(DEST, "pet", _petId);
        if (_petId.empty())
            if (LocationManager* places = Manager::LocationManager()) _petId = places->FocusPet;
        if (PetBuilder* builder = Manager::PetBuilder()) {
            // The build can finish after this place is gone, so the callback holds a reference it
            // can test and not a bare this.
            engine::Ref<FeedLocation> self(this);
            engine::Routine build = builder->InstantiatePet(
                _petId, PetContainer.Get(), engine::Vector3(0.0f, 0.0f, 0.0f),
                [self](PetController* pet) {
                    // A pet that arrives when its place no longer exists has no one to own it, so
                    // it goes back to the builder to be destroyed.
                    if (self) {
                        self->OnPetBuilt(pet);
                    } else if (pet != nullptr) {
                        if (PetBuilder* owner = Manager::PetBuilder()) owner->DestroyPet(pet);
                    }
                },
                false, false);
            co_await build;
        } else {
            engine::Log::Error("Could not load pet: " + _petId + " in Feed Scene.");
        }
    }
    if (SoundManager* sounds = Manager::SoundManager()) {
        engine::Routine label = sounds->AddLabel(kActivity);
        co_await label;
        // Set after the await, because Terminate removes the label only when this flag says it was
        // loaded.
        _soundLabelLoaded = true;
        // The second label depends on the pet, so it can be asked for only after the build above.
        // It stays empty without a pet, and then neither this method nor Terminate touches it.
        if (_pet) _weightLabel = _pet->GetLabelAudioAddressables();
        if (!_weightLabel.empty()) {
            engine::Routine weight = sounds->AddLabel(_weightLabel);
            co_await weight;
        }
    }
}

// Takes over the pet from the builder: stores it, switches it on, starts its head look, prepares
// the two request bubbles and places it by its own feed mapping. A null pet is logged and leaves
// the place running without one, which is why the other methods test _pet before they use it.
void FeedLocation::OnPetBuilt(PetController* pet) {
    if (pet == nullptr) {
        engine::Log::Error("Could not load pet: " + _petId + " in Feed Scene.");
        return;
    }
    _pet = pet;
    if (_petId.empty()) _petId = pet->Id;  // the builder's default pet
    pet->gameObject()->SetActive(true);
    // The argument true asks for inactive children as well, so a head look controller that starts
    // switched off is still found. It is then enabled before its Initialize routine starts.
    _headLook = pet->GetComponentInChildren<HeadLookController>(true);
    if (_headLook) {
        _headLook->SetEnabled(true);
        _headLook->StartRoutine(_headLook->Initialize());
    }
    PetBubbleController& bubbles = pet->BubbleController();
    if (PetSpeechBubble* treat = bubbles.LoadBubble(PetBubbleType::Treat, 0.65f, 4.0f, false)) {
        // The two bubbles lean away from each other: this direction is up and to the left, about
        // (-0.45, 0.89) once normalized, and the flavour bubble below uses its mirror image. Both
        // can then be shown at once without sharing a place.
        bubbles.SetBubbleCustomPosition(treat, PetBubblePosition::TopLeft, engine::Vector3(-0.5f, 1.0f, 0.0f).Normalized());
        treat->SetZOffset(3.0f);
    }
    if (PetSpeechBubble* flavor = bubbles.LoadBubble(PetBubbleType::Flavor, 0.65f, 4.0f, false)) {
        bubbles.SetBubbleCustomPosition(flavor, PetBubblePosition::TopRight, engine::Vector3(0.5f, 1.0f, 0.0f).Normalized());
        flavor->SetZOffset(3.0f);
        flavor->SetIconScale(_flavorIconBaseScale);
    }
    const MappingData& mapping = pet->Data().FeedMapping;
    // Without an initialized mapping the pet keeps the transform it was built with. The mapping
    // values are local, so the scale of the pet's container multiplies them.
    if (mapping.Initialized()) {
        engine::Transform* t = pet->transform();
        t->SetLocalPosition(engine::Vector3(mapping.xOffset, mapping.yOffset, mapping.zOffset));
        t->SetLocalScale(engine::Vector3(mapping.Scale, mapping.Scale, mapping.Scale));
        t->SetLocalEulerAngles(engine::Vector3(0.0f, mapping.yRotation, 0.0f));
    }
}

// Gives each button a treat and records the same id at the same index of _treatOptions. That
// shared index lets PickRequests draw from the first options and know that they sit on buttons the
// round shows.
void FeedLocation::LoadDispenser() {
    std::vector<std::shared_ptr<PetTreatItem>> items;
    for (auto& item : GetItemList<PetTreatItem>(InvType::PetTreat))
        if (item) items.push_back(item);
    // Cleared before the early return, so a load without treats leaves no old options and
    // PickRequests ends with an empty treat request.
    _treatOptions.clear();
    if (items.empty()) {
        engine::Log::Error("[Feed] No treats to put behind the treat buttons.");
        return;
    }
    // Shuffled before the buttons are filled, so the treats of round 0 differ from one visit to
    // the next.
    Shuffle(items);
    for (size_t i = 0; i < TreatButtons.size(); ++i) {
        // The modulo repeats the list when there are fewer treats than buttons: three treats on
        // eight buttons are dealt as 0, 1, 2, 0, 1, 2, 0, 1.
        const std::shared_ptr<PetTreatItem>& item = items[i % items.size()];
        // The id is added even when the button reference is empty; skipping it would move every
        // later option off its button's index.
        _treatOptions.push_back(item->Id);
        if (TreatButtons[i]) TreatButtons[i]->Initialize(item->Icon, item->Id);
    }
}

void FeedLocation::RegisterInput() {
    InputManager* input = Manager::InputManager();
    // The flag keeps a repeated call from adding the listeners twice, which would deliver each
    // touch twice.
    if (input == nullptr || _inputRegistered) return;
    input->AddDownListener(InputPosition(this, &FeedLocation::OnDown, "OnDown"));
    input->AddUpListener(InputPosition(this, &FeedLocation::OnUp, "OnUp"));
    input->AddDragListener(this);
    _inputRegistered = true;
}

void FeedLocation::UnregisterInput() {
    if (!_inputRegistered) return;
    // The flag drops before the manager is looked up, so the place counts as unregistered even
    // when the input manager is already gone.
    _inputRegistered = false;
    InputManager* input = Manager::InputManager();
    if (input == nullptr) return;
    // The removal describes each listener by the same object, method and name as RegisterInput
    // did; change one side and the other has to follow.
    input->RemoveDownListener(InputPosition(this, &FeedLocation::OnDown, "OnDown"));
    input->RemoveUpListener(InputPosition(this, &FeedLocation::OnUp, "OnUp"));
    input->RemoveDragListener(this);
}

void FeedLocation::RestoreGravity() {
    // Only the first call after Initialize has an effect. Terminate and OnDestroy both come here,
    // and a second restore could overwrite a gravity set by someone else in between.
    if (!_gravityChanged) return;
    _gravityChanged = false;
    engine::Physics::SetGravity(_previousGravity);
}

// Entry, exit, clean-up.

void FeedLocation::Enter() {
    // SetupRound goes first, so the buttons of the current round are in place when the bubbles ask
    // for a treat. The requests themselves were already drawn in InitializeAsync.
    SetupRound();
    ShowRequestBubbles();
    engine::Ref<FeedLocation> self(this);
    // The container is filled half a second after entry. The place may be gone by then, so the
    // callback tests its reference and the machine before it uses them.
    LumoTween::Wait(0.5f, [self] {
        if (self && self->Treats) self->Treats->SpawnContainerTreats(self->_treatOptions);
    });
    PlaySound(SoundId::Feed_Dispenser_Fill);
    PlaySound(SoundId::Feeding_Intro);
    // The first hand prompt waits ten seconds, which gives the child time to tap a treat without
    // help.
    StartOnboardingDelayPrompt(10.0f, PetFeedOnboardingStep::TapForTreat);
    if (MusicManager* music = Manager::MusicManager()) music->PlayMusic(MusicId::Music_Lobby, 0.35f, false);
    if (_pet) _pet->SetUpgradeEffect(TierEffectQuality::VeryHigh);
    Entered(true);
}

// Stops what could still act on the place after the child leaves: the pending next round, the look
// tweens, the chomp routine, the button pops and the tweens tagged "drop". The tracked activity is
// ended with false here, while a full match in TreatReaction ends it with true.
void FeedLocation::Exit(bool) {
    if (MiniGameManager* tracker = Manager::MiniGameManager()) {
        AnalyticsParameters parameters{{AnalyticsStrings::ACTIVITY_NAME, kActivity}};
        tracker->EndTracking(kActivity, false, &parameters);
    }
    // This tag is the name ResetRequests gives its set. If the set kept running, a new round and
    // new bubbles would start after the exit.
    LumoTween::KillTweensWithTag("NextRequest");
    if (LocationManager* places = Manager::LocationManager()) places->SetDestinationData("FocusPet", _petId);
    if (_lookEnableAnim) _lookEnableAnim->Kill();
    _lookEnableAnim = nullptr;
    // The call goes through a local copy, so it does not depend on the member staying set while
    // ForceEnd runs.
    if (auto disable = _lookDisableAnim) disable->ForceEnd();
    _lookDisableAnim = nullptr;
    if (_headLook) {
        // The look tweens are stopped before this point; one still running could write the effect
        // again after it is set to zero.
        _headLook->effect = 0.0f;
        _headLook->SetEnabled(false);
    }
    if (_chomping) {
        // The routine is stopped part way, so the flag it would have cleared has to be cleared by
        // hand, or the place would go on reporting that the pet is chomping.
        StopRoutine(_chompCoroutine);
        _chomping = false;
    }
    for (const auto& set : _animateButtons)
        if (set) set->Kill();
    _animateButtons.clear();
    LumoTween::KillTweensWithTag("drop");
    Exited(true);
}

// Input goes first, so no touch arrives while the treats and flavours are being unloaded. The
// sound flag and label are reset and the input and gravity steps check flags of their own, so
// those parts do nothing if they run again.
void FeedLocation::Terminate() {
    UnregisterInput();
    UnloadPetTreats();
    UnloadPetTreatFlavors();
    if (SoundManager* sounds = Manager::SoundManager()) {
        if (_soundLabelLoaded) sounds->RemoveLabel(kActivity);
        if (!_weightLabel.empty()) sounds->RemoveLabel(_weightLabel);
    }
    _soundLabelLoaded = false;
    _weightLabel.clear();
    RestoreGravity();
    LocationController::Terminate();
}

void FeedLocation::OnDestroy() {
    // Gone without a Terminate: nothing it holds stays loaded or registered.
    UnregisterInput();
    UnloadPetTreats();
    UnloadPetTreatFlavors();
    RestoreGravity();
    LocationController::OnDestroy();
}

// Rounds.

int FeedLocation::RoundButtonCount(int round) const {
    const int buttons = static_cast<int>(TreatButtons.size());
    if (ButtonsPerRound.empty()) {
        engine::Log::Warning("[Feed] ButtonsPerRound is empty: every treat button is shown.");
        return buttons;
    }
    const int index = std::clamp(round, 0, static_cast<int>(ButtonsPerRound.size()) - 1);
    int count = ButtonsPerRound[static_cast<size_t>(index)];
    if (count < 1) {
        engine::Log::Warning("[Feed] ButtonsPerRound[" + std::to_string(index) + "] is " + std::to_string(count) +
                             ": one treat button is shown.");
        count = 1;
    }
    // The result is used as a bound on TreatButtons, so an entry larger than the list is cut to
    // its size.
    return std::min(count, buttons);
}

void FeedLocation::NextRound() {
    // The last round repeats for good: with three entries the round goes 0, 1, 2, 2. The max keeps
    // it at 0 when the table is empty, where size minus one would be -1.
    const int last = std::max(0, static_cast<int>(ButtonsPerRound.size()) - 1);
    _round = std::min(_round + 1, last);
}

void FeedLocation::SetupRound() {
    // The count is stored as well as used, because PickRequests reads it afterwards to limit the
    // treat it draws.
    _roundButtonCount = RoundButtonCount(_round);
    for (size_t i = 0; i < TreatButtons.size(); ++i) {
        TreatActionButton* button = TreatButtons[i].Get();
        if (button == nullptr) continue;
        engine::GameObject* object = button->gameObject();
        if (static_cast<int>(i) < _roundButtonCount) {
            // Only a button that was hidden is animated. Going from four to six buttons pops in
            // the buttons at index 4 and 5 and leaves the first four still.
            if (!object->activeSelf()) {
                object->SetActive(true);
                AnimateButtonIn(button);
            }
        } else {
            object->SetActive(false);
        }
    }
}

// Pops a button in from half size to 1.2, back to 0.9 and then to its full size, in 0.45 seconds
// altogether.
void FeedLocation::AnimateButtonIn(TreatActionButton* button) {
    engine::GameObject* object = button->gameObject();
    object->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    auto set = LumoTween::CreateSet("AnimateButton");
    LumoTweenTrack* track = set->Track(0);
    track->AddScaleTo(object, 1.2f, 0.25f, EaseType::EaseInBack);
    track->AddScaleTo(object, 0.9f, 0.1f, EaseType::EaseInBack);
    track->AddScaleTo(object, 1.0f, 0.1f, EaseType::EaseOutBack);
    set->Play();
    // Finished sets are dropped before the new one is added, so the list does not grow with each
    // round and Exit has only recent ones to kill.
    std::erase_if(_animateButtons, [](const std::shared_ptr<LumoTweenSet>& s) { return !s || !s->Active(); });
    _animateButtons.push_back(std::move(set));
}

// Requests.

void FeedLocation::PickRequests() {
    std::shared_ptr<PetTreatFlavorItem> flavor = Flavor ? Flavor->GetRandomFlavor() : nullptr;
    _flavorRequest = flavor ? flavor->Id : std::string();
    const int options = std::min(_roundButtonCount, static_cast<int>(_treatOptions.size()));
    // The index counts on Range leaving out its upper bound: four options have to give 0 to 3.
    _treatRequest = options > 0 ? _treatOptions[static_cast<size_t>(engine::Random::Range(0, options))] : std::string();
}

// Writes the current requests into the pet's bubbles and shows them. A flavour id that finds no
// item hides its bubble, while the treat bubble is shown even without an icon.
void FeedLocation::ShowRequestBubbles() {
    if (PetController* pet = _pet.Get()) {
        PetBubbleController& bubbles = pet->BubbleController();
        auto flavor = GetItem<PetTreatFlavorItem>(InvType::PetTreatFlavor, _flavorRequest);
        if (flavor) {
            bubbles.UpdateBubbleIcon(PetBubbleType::Flavor, flavor->Icon, flavor->BaseColor);
            bubbles.UpdateBubbleIcon2(PetBubbleType::Flavor, flavor->Icon2, flavor->AccentColor);
            if (flavor->Icon) {
                const float height = flavor->Icon->bounds().Size().y;
                if (height > 1.8f)
                    if (PetSpeechBubble* bubble = bubbles.GetBubble(PetBubbleType::Flavor))
                        bubble->SetIconScale(_flavorIconBaseScale * 1.8f / height);
            }
            bubbles.DisplayBubble(PetBubbleType::Flavor, 0.75f, 0.8f, 1.2f, true, false);
        } else {
            bubbles.HideBubble(PetBubbleType::Flavor, 0.0f);
        }
        auto treat = GetItem<PetTreatItem>(InvType::PetTreat, _treatRequest);
        bubbles.UpdateBubbleIcon(PetBubbleType::Treat, treat ? treat->Icon : nullptr, RequestTreatIconColor);
        bubbles.DisplayBubble(PetBubbleType::Treat, 0.2f, 0.8f, 1.2f, true, false);
    }
    // Tracking starts with each set of requests and not once per visit, so each round is measured
    // by itself and ended by a full match or by Exit. It starts even when there is no pet to show
    // bubbles.
    if (MiniGameManager* tracker = Manager::MiniGameManager()) tracker->StartTracking(kActivity);
}

void FeedLocation::HideRequestBubbles() {
    if (PetController* pet = _pet.Get()) {
        pet->BubbleController().HideBubble(PetBubbleType::Treat, 0.0f);
        pet->BubbleController().HideBubble(PetBubbleType::Flavor, 0.25f);
    }
}

// When a treat sits on several buttons the lowest index wins. Rounds show buttons from index 0 up,
// so for the requested treat that button is among those on show.
TreatActionButton* FeedLocation::GetTreatButton(const std::string& treatId) const {
    for (const engine::Ref<TreatActionButton>& button : TreatButtons)
        if (button && button->TreatId == treatId) return button.Get();
    return nullptr;
}

void FeedLocation::OnTouchTreatRequest() {
    if (TreatActionButton* button = GetTreatButton(_treatRequest)) button->Shake();
}

// The reaction to a bite.

void FeedLocation::TreatReaction(const std::vector<PetTreat*>& eatenTreats) {
    bool shape = false, flavor = false;
    for (const PetTreat* treat : eatenTreats) {
        if (treat == nullptr) continue;
        shape = shape || treat->TypeId == _treatRequest;
        flavor = flavor || treat->FlavorId == _flavorRequest;
    }
    PetController* pet = _pet.Get();
    if (pet == nullptr) return;
    PetReactTrigger trigger = PetReactTrigger::TreatGross;
    AnimType animation = AnimType::Disgust;
    if (shape && flavor) {
        AnalyticsParameters parameters;
        parameters.Set(AnalyticsStrings::ACTIVITY_NAME, kActivity);
        PetBuilder* builder = Manager::PetBuilder();
        parameters.Set(AnalyticsStrings::PET_NAME, builder ? builder->GetPetData(pet->Id).Name : std::string());
        UnlockManager* unlocks = Manager::UnlockManager();
        parameters.Set(AnalyticsStrings::POINTS_AWARDED, unlocks ? unlocks->MedAmountValue() : 0);
        if (MiniGameManager* tracker = Manager::MiniGameManager()) tracker->EndTracking(kActivity, true, &parameters);
        if (SessionManager* session = Manager::SessionManager()) session->IncreasePetActivitiesCompleted();
        // The request bubbles are hidden and the next round is scheduled here, before the pet is
        // told to react with a bubble of its own.
        ResetRequests();
        if (unlocks != nullptr) {
            engine::Vector2 at;
            // The progress is given the pet's place in viewport coordinates; without a camera the
            // vector keeps its default.
            if (engine::Camera* camera = Cam()) {
                const engine::Vector3 viewport = camera->WorldToViewportPoint(pet->transform()->position());
                at = engine::Vector2(viewport.x, viewport.y);
            }
            unlocks->AddProgress(ProgressType::Med, at, false);
        }
        trigger = PetReactTrigger::TreatTasty;
        animation = AnimType::Happy;
    } else if (shape || flavor) {
        trigger = PetReactTrigger::TreatMeh;
        animation = AnimType::LookUp;
    }
    if (!_pet) return;  // a handler above may have taken the pet
    PetReaction reaction;
    reaction.Offset = 5.8f;
    reaction.Override.InUse = true;
    reaction.Override.Direction = engine::Vector3(-0.2f, 1.0f, 0.0f).Normalized();
    reaction.Override.Position = PetBubblePosition::Top;
    pet->PersonalityController().ReactTo(trigger, &reaction);
    if (pet->AnimationController) pet->AnimationController->GoToState(animation, 1.0f);
}

// Hides the bubbles at once and schedules the next round on one tween track, which leaves time for
// the reaction to the bite. The set's name is the tag Exit kills it by.
void FeedLocation::ResetRequests() {
    HideRequestBubbles();
    engine::Ref<FeedLocation> self(this);
    auto set = LumoTween::CreateSet("NextRequest");
    LumoTweenTrack* track = set->Track(0);
    track->AddWait(1.0f);
    track->AddWait(3.0f, [self] {
        if (!self) return;
        // The order matters: SetupRound reads the new round, PickRequests reads the button count
        // SetupRound stores, and the bubbles read the new requests.
        self->NextRound();
        self->SetupRound();
        self->PickRequests();
        self->ShowRequestBubbles();
    });
    track->AddWait(0.5f, [self] {
        if (!self) return;
        if (PetController* pet = self->_pet.Get())
            if (pet->AnimationController) pet->AnimationController->GoToState(AnimType::Investigate, 1.0f);
    });
    set->Play();
}

// Hand prompts.

const char* FeedLocation::StepId(PetFeedOnboardingStep step) {
    switch (step) {
        case PetFeedOnboardingStep::TapForTreat: return "TapForTreat";
        case PetFeedOnboardingStep::DragAndTapSpray: return "DragAndTapSpray";
        case PetFeedOnboardingStep::DragTreatToFeed: return "DragTreatToFeed";
    }
    return "";
}

void FeedLocation::StartOnboardingDelayPrompt(float time, PetFeedOnboardingStep step) {
    // Cancels a prompt of this step that is still waiting, without marking the step as done, so
    // calling again restarts the delay instead of running two prompts.
    StopOnboardingPrompt(step, true);
    OnBoardingManager* onboarding = Manager::OnBoardingManager();
    if (onboarding == nullptr) return;
    // The editor switch goes around CheckStep, so a step can be replayed in the editor even after
    // it has been completed.
    const bool editorTest = engine::Application::IsEditor() && EditorTestOnboarding;
    if (!editorTest && !onboarding->CheckStep(StepId(step))) return;
    _prompts[static_cast<int>(step)] = StartRoutine(ShowOnboardingStep(step, time));
}

// Cancels the prompt in both modes; forceStop decides what follows. With true the step stays open
// and may be prompted again, with false it is recorded as done. Nothing happens without an
// onboarding manager or once the step has been played.
void FeedLocation::StopOnboardingPrompt(PetFeedOnboardingStep step, bool forceStop) {
    OnBoardingManager* onboarding = Manager::OnBoardingManager();
    const int index = static_cast<int>(step);
    if (onboarding == nullptr || _played[index]) return;
    if (_prompts[index].IsRunning()) StopRoutine(_prompts[index]);
    _prompts[index] = engine::RoutineHandle();
    if (forceStop) return;
    // Marked before the manager is told, so a later call returns at the check above and does not
    // complete the step twice.
    _played[index] = true;
    onboarding->CompleteStep(StepId(step), true);
}

// Returns the first treat still alive that has the requested type, whatever its flavour; empty
// references in the list are passed over.
PetTreat* FeedLocation::RequestedDispensedTreat() const {
    for (const engine::Ref<PetTreat>& treat : _treats)
        if (treat && treat->TypeId == _treatRequest) return treat.Get();
    return nullptr;
}

// Waits, then plays the spoken hint and, where its targets exist, the hand gesture. Targets are
// looked up after the delay, so the hand points at where things are by then. The voice plays even
// when the gesture cannot.
engine::Routine FeedLocation::ShowOnboardingStep(PetFeedOnboardingStep step, float delay) {
    co_await engine::WaitSeconds(delay);
    OnBoardingManager* onboarding = Manager::OnBoardingManager();
    switch (step) {
        case PetFeedOnboardingStep::TapForTreat: {
            PlaySound(SoundId::Feeding_FTUE_TapTreat);
            TreatActionButton* button = GetTreatButton(_treatRequest);
            if (onboarding != nullptr && button != nullptr) {
                OnboardingGesturePrompt tap;
                tap.Gesture = OnboardingGesture::TAP;
                tap.Positions = {button->transform()->position()};
                tap.Time = 0.75f;
                tap.Delay = 1.5f;
                onboarding->Play(Cam(), tap);
            }
            break;
        }
        case PetFeedOnboardingStep::DragAndTapSpray: {
            PlaySound(SoundId::Feeding_FTUE_Spray);
            // While the child is dragging, the treat is left out on purpose, so no hand appears
            // over a drag that is already under way.
            PetTreat* treat = _dragging ? nullptr : RequestedDispensedTreat();
            if (onboarding != nullptr && treat != nullptr) {
                OnboardingGesturePrompt drag;
                drag.Gesture = OnboardingGesture::DRAG;
                drag.Positions = {treat->transform()->position(),
                                  FlavorStationPedestal ? FlavorStationPedestal->position() : treat->transform()->position()};
                drag.Time = 0.75f;
                drag.Delay = 0.5f;
                OnboardingGesturePrompt tap;
                tap.Gesture = OnboardingGesture::TAP;
                tap.Positions = {Flavor ? Flavor->transform()->position() : engine::Vector3()};
                tap.Time = 0.5f;
                tap.Delay = 0.5f;
                // Two gestures are handed over together: drag the treat to the pedestal, then tap
                // at the flavour machine.
                onboarding->Play(Cam(), std::vector<OnboardingGesturePrompt>{drag, tap});
            }
            break;
        }
        case PetFeedOnboardingStep::DragTreatToFeed: {
            PlaySound(SoundId::Feeding_FTUE_Feed);
            PetTreat* treat = _dragging ? nullptr : RequestedDispensedTreat();
            // Without a pet, or without a chest socket on it, there is nowhere to drag to and only
            // the voice plays.
            engine::Transform* chest = _pet ? _pet->GetSocketTransform(PetSocket::CHEST) : nullptr;
            if (onboarding != nullptr && treat != nullptr && chest != nullptr) {
                OnboardingGesturePrompt drag;
                drag.Gesture = OnboardingGesture::DRAG;
                // The drag ends one unit above the chest socket.
                drag.Positions = {treat->transform()->position(), chest->position() + engine::Vector3(0.0f, 1.0f, 0.0f)};
                drag.Time = 0.75f;
                drag.Delay = 0.75f;
                onboarding->Play(Cam(), drag);
            }
            break;
        }
    }
}

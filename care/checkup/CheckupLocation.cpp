// CheckupLocation: start-up, the pet's set-up and entrance, input, the card, the next pet, the
// look at a tool and the clean-up.

#include "care/checkup/CheckupLocation.h"

#include <algorithm>

#include "care/checkup/Bandaid.h"
#include "care/checkup/CheckupItem.h"
#include "care/checkup/Clipboard.h"
#include "care/checkup/EyeChecker.h"
#include "care/checkup/HeartMonitor.h"
#include "care/checkup/MeasuringTape.h"
#include "care/checkup/Thermometer.h"
#include "care/checkup/Tissue.h"
#include "care/tools/CarePlace.h"
#include "content/analytics/MiniGameManager.h"
#include "content/assets/AssetManager.h"
#include "content/assets/AssetRelease.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/navigation/Navigation_Ctrl.h"
#include "places/widgets/StandardButton.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"

namespace Checkup {

namespace {

constexpr const char* kActivity = "Checkup";
constexpr const char* kTag = "[Checkup]";
// Local offsets from the resting place, which is local zero for both the button and the card. The
// slides run between these offsets and zero, and ButtonIn depends on that convention.
const engine::Vector3 kButtonAway(300.0f, 0.0f, 0.0f);
const engine::Vector3 kClipboardAway(0.0f, -2000.0f, 0.0f);
// Distance the chair and pet sink when a pet leaves; the entrance uses the same drop.
constexpr float kDrop = 22.0f;

void PlaySound(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

SoundId SlideSound() {
    return engine::Random::Value() > 0.5f ? SoundId::Checkup_Clipboard_Slide_1 : SoundId::Checkup_Clipboard_Slide_2;
}

}  // namespace

// Start-up.

engine::Routine CheckupLocation::Initialize() {
    Signal::AddListener<SignalType::ScrubPet>(this, &CheckupLocation::HandleScrub);
    RegisterInput();
    _checkupState.CreateStates(CheckupState::Intro, true);
    if (_clipboardButton) _clipboardButton->SetLocalPosition(kButtonAway);
    if (_clipboard) _clipboard->gameObject()->SetActive(false);
    LocationStateInfo().GetString(DEST, "pet", _petId);
    // An override, when set, wins over the pet named in the location's state info.
    if (!PetIdOverride.empty()) _petId = PetIdOverride;
    engine::Routine setup = SetupPet(_petId, {});
    co_await setup;
    // The labels depend on the built pet, so this has to follow the awaited set-up.
    engine::Routine labels = CarePlace::AddSoundLabels(CarePlace::CareLabels(kActivity, _petCharacter.Get()), _labels);
    co_await labels;
}

void CheckupLocation::RegisterInput() { CarePlace::RegisterInput(this, _inputRegistered); }

void CheckupLocation::UnregisterInput() { CarePlace::UnregisterInput(this, _inputRegistered); }

// Tears down the previous pet and its marks, builds the new pet, readies the tools, loads the
// marks rig and starts the entrance. It serves both start-up and NextPet. The parameters are taken
// by value because the coroutine goes on using them after its caller has returned.
engine::Routine CheckupLocation::SetupPet(std::string petId, std::function<void()> completed) {
    _checkupState.SetState(CheckupState::Cleaning);
    if (PetController* old = _petCharacter.Get()) engine::Object::Destroy(old->gameObject());
    _petCharacter = nullptr;
    _headLook = nullptr;
    _headLookEnabled = false;
    if (CheckupPetEffects* rig = _petEffects.Get()) {
        rig->ClearEffects();
        // When the current rig is the object PetEffectsPrefab refers to, it is cleared but kept,
        // since later pets may still need it.
        if (!PetEffectsPrefab || rig->gameObject() != PetEffectsPrefab.Get()) engine::Object::Destroy(rig->gameObject());
    }
    _petEffects = nullptr;
    // The load callback can run after the location is gone, so it holds this weak handle and tests
    // it first.
    engine::Ref<CheckupLocation> self(this);
    if (PetBuilder* builder = Manager::PetBuilder()) {
        engine::Routine build = builder->InstantiatePet(petId, PetTarget.Get(), engine::Vector3(kPetOffset, 0.0f, 0.0f),
                                                        CarePlace::PetBuilt(this, kTag, petId, &CheckupLocation::OnPetBuilt), false, false);
        co_await build;
    } else {
        CarePlace::LogNoBuilder(kTag, petId);
    }
    // OnPetBuilt fills _petCharacter during the build. If that did not happen it is still null,
    // and the pet and marks steps below are skipped while the tools and the chair are still set
    // up.
    PetController* pet = _petCharacter.Get();
    if (pet != nullptr) {
        // The built pet's own Id replaces the requested one, so ChooseNextPet later excludes the
        // pet that is really in the chair.
        _petId = pet->Id;
        pet->SetColliderActive(false);
    }
    if (_clipboard) _clipboard->transform()->SetLocalPosition(kClipboardAway);
    if (pet != nullptr && pet->Shadow) {
        pet->Shadow->SetActive(true);
        if (auto* sprite = pet->Shadow->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(500);
    }
    // Initialize records a bandage's current parent as its home, so the bandages must be back in
    // place by now. NextPet resets them before it starts this routine.
    for (CheckupItem* tool : Tools())
        if (tool) tool->Initialize(_burstEffect.Get());
    if (pet != nullptr) {
        const std::string asset = pet->Data().CheckupAsset;
        if (asset.empty() || Manager::AssetManager() == nullptr) {
            // With no asset name or no asset manager, the rig is chosen without a loaded template,
            // from the pet, the prefab or the rig already held.
            InitializePetEffects(nullptr);
        } else {
            engine::Routine load = CarePlace::LoadTemplate(asset, self, kTag, "check-up template", [self](std::shared_ptr<engine::ObjectTemplate> loaded) {
                if (!self) return;
                // The previous pet's template is released before the handle is overwritten;
                // afterwards nothing here would refer to it any more.
                self->ReleaseTemplate();
                self->_checkupTemplate = loaded;
                self->InitializePetEffects(loaded);
            });
            co_await load;
        }
    }
    LumoTween::KillTweensWithTag("look_anim");
    BringPetIn();
    // Called even when no pet was built. NextPet relies on this to clear _isTransitioning,
    // otherwise one failed build would block further changes of pet.
    if (completed) completed();
    if (MiniGameManager* tracker = Manager::MiniGameManager()) tracker->StartTracking(kActivity);
}

void CheckupLocation::OnPetBuilt(PetController* pet) {
    if (pet == nullptr) return;
    _petCharacter = pet;
    engine::GameObject* object = pet->gameObject();
    // The pet stays hidden while its marks load; BringPetIn activates it again as the entrance
    // starts.
    object->SetActive(false);
    engine::Transform* t = pet->transform();
    t->SetLocalPosition(engine::Vector3());
    _headLook = pet->GetComponentInChildren<HeadLookController>(true);
    if (HeadLookController* look = _headLook.Get()) {
        // Scales the value in place, so it must happen once per built pet: a second pass would
        // leave a quarter of the original.
        look->EyeTracking *= 0.5f;
        look->SetEnabled(true);
        look->StartRoutine(look->Initialize());
    }
    if (pet->WashCollider) pet->WashCollider->gameObject()->SetActive(false);
    if (_petOutlinMaterial) {
        // The plain body mesh is preferred, and the skinned body is the fallback when there is
        // none. Both may be missing, hence the null test below.
        engine::Renderer* body = pet->BodyMesh ? static_cast<engine::Renderer*>(pet->BodyMesh.Get())
                                               : static_cast<engine::Renderer*>(pet->BodySkin.Get());
        if (body != nullptr) {
            // The outline is appended to a copy of the list and the whole list is set back, so the
            // existing materials keep their slots.
            std::vector<std::shared_ptr<engine::Material>> materials = body->sharedMaterials();
            materials.push_back(_petOutlinMaterial);
            body->SetSharedMaterials(std::move(materials));
        }
    }
    CarePlace::ApplyWashPlacement(*pet);
    pet->ClearTierEffect();
}

void CheckupLocation::ReleaseTemplate() {
    if (_checkupTemplate) AssetRelease::Release(_checkupTemplate);
    // Clearing the handle makes a repeated call do nothing, which matters because Terminate and
    // OnDestroy both come here.
    _checkupTemplate = nullptr;
}

// Chooses the marks rig for the current pet and prepares it. The effect prefabs and the pet are
// handed over before rig->Initialize, so they are in place when it runs. If no rig is found,
// _petEffects stays null, PetEffect returns null for each tool, and the clipboard treats the
// checks as done.
void CheckupLocation::InitializePetEffects(const std::shared_ptr<engine::ObjectTemplate>& rigTemplate) {
    PetController* pet = _petCharacter.Get();
    CheckupPetEffects* rig = CarePlace::ChooseRig<CheckupPetEffects>(rigTemplate, pet, PetEffectsPrefab, _petEffects.Get(), [](const std::string& name) {
        return "[Checkup] The check-up template '" + name + "' has no marks rig.";
    });
    _petEffects = rig;
    if (rig == nullptr) return;
    rig->TemperatureEffect().EffectPrefab = _temperatureEffect;
    rig->NoseEffect().EffectPrefab = _noseEffect;
    rig->BandaidEffect().EffectPrefab = _bandaidEffect;
    rig->MeasuringEffect().EffectPrefab = _measingEffect;
    rig->EyesEffect().EffectPrefab = _eyesEffect;
    rig->HeartEffect().EffectPrefab = _heartEffect;
    rig->transform()->SetLocalPosition(engine::Vector3());
    rig->transform()->SetLocalRotation(engine::Quaternion::Identity());
    rig->SetPetController(pet);
    rig->Initialize();
}

// Shows the pet and the chair and raises them together. The chair is first lowered by kDrop from
// wherever it stands, then moved to local zero, so it comes to rest at the same spot however far
// down it began.
void CheckupLocation::BringPetIn() {
    PetController* pet = _petCharacter.Get();
    if (pet != nullptr) pet->gameObject()->SetActive(true);
    if (_clipboard) _clipboard->Reset();
    if (_chair) _chair->gameObject()->SetActive(true);
    const engine::Vector3 down(0.0f, -kDrop, 0.0f);
    if (_chair) _chair->SetPosition(_chair->position() + down);
    auto set = LumoTween::CreateSet("pet_entrance");
    if (_chair) set->Track(0)->AddLocalMoveTo(_chair->gameObject(), engine::Vector3(), 1.5f, EaseType::EaseOutCubic);
    if (pet != nullptr) CarePlace::AddPetEntrance(*set, *pet, kDrop);
    // With neither chair nor pet the set has no tracks, and it is not played.
    if (set->TrackCount() > 0) set->Play();
}

// The place protocol.

void CheckupLocation::Enter() {
    _checkupState.SetState(CheckupState::Cleaning);
    if (MusicManager* music = Manager::MusicManager()) music->PlayMusic(MusicId::Music_Lobby, 0.35f, false);
    Entered(true);
}

void CheckupLocation::Exit(bool) {
    CarePlace::EndActivity(kActivity);
    Exited(true);
}

// Undoes what Initialize and SetupPet registered or loaded: the signal listener, input, marks,
// sound labels and template. It then stops the tweens by tag, before the base class shuts down.
void CheckupLocation::Terminate() {
    Signal::RemoveListener<SignalType::ScrubPet>(this, &CheckupLocation::HandleScrub);
    UnregisterInput();
    if (CheckupPetEffects* rig = _petEffects.Get()) rig->ClearEffects();
    // Labels are removed in the reverse of the order they were added.
    if (SoundManager* sounds = Manager::SoundManager())
        for (auto it = _labels.rbegin(); it != _labels.rend(); ++it) sounds->RemoveLabel(*it);
    _labels.clear();
    ReleaseTemplate();
    for (const char* tag : {"pet_entrance", "clipboard", "drip", "reward", "continue", "transition", "lookEnableAnim",
                            "button_entrance", "look_anim"})
        LumoTween::KillTweensWithTag(tag);
    LocationController::Terminate();
}

// Repeats the essential part of Terminate for a location destroyed without it. After a normal
// Terminate the template handle is already null, so nothing is released twice.
void CheckupLocation::OnDestroy() {
    Signal::RemoveListener<SignalType::ScrubPet>(this, &CheckupLocation::HandleScrub);
    UnregisterInput();
    ReleaseTemplate();
    LocationController::OnDestroy();
}

// Input.

bool CheckupLocation::DragWallCast(const engine::Vector3& position, engine::RaycastHit& hit) const {
    return CarePlace::DragWallCast(*this, position, hit);
}

// Taps are not limited by state, unlike drags. The tool gets a zero vector instead of the point
// that was hit.
void CheckupLocation::OnTap(const engine::Vector3& position) {
    engine::Vector3 point;
    if (CheckupItem* item = CarePlace::ItemAt<CheckupItem>(*this, position, point)) item->OnTap(position, engine::Vector3());
}

void CheckupLocation::OnDragStart(const engine::Vector3& position) {
    const CheckupState state = _checkupState.CurrentState();
    // No tool can be picked up in Intro or Finished. SetupPet and Enter both set Cleaning, which
    // opens the drags.
    if (state == CheckupState::Intro || state == CheckupState::Finished) return;
    engine::Vector3 point;
    CheckupItem* item = CarePlace::ItemAt<CheckupItem>(*this, position, point);
    if (item == nullptr) return;
    // The tool is remembered for the whole drag, so updates keep reaching it when the finger is no
    // longer over it. The weak handle turns updates into no-ops if the tool is destroyed
    // meanwhile.
    _draggedItem = item;
    item->DragStart(position, point);
}

void CheckupLocation::OnDragUpdate(const engine::Vector3& position, const engine::Vector3&) {
    if (CheckupItem* item = _draggedItem.Get()) item->DragUpdate(position);
}

void CheckupLocation::OnDragEnd(const engine::Vector3& position) {
    if (CheckupItem* item = _draggedItem.Get()) item->DragEnd(position);
    _draggedItem = nullptr;
}

// What the tools and the card call.

std::vector<CheckupItem*> CheckupLocation::Tools() const {
    // Bandages come first, then the single tools, with empty handles skipped, so callers get no
    // null entries at the time of the call.
    std::vector<CheckupItem*> tools;
    for (const auto& bandage : _bandaids)
        if (bandage) tools.push_back(bandage.Get());
    // The casts give the list one element type, as the handles refer to different subclasses.
    for (CheckupItem* tool : {static_cast<CheckupItem*>(_heartMonitor.Get()), static_cast<CheckupItem*>(_thermometer.Get()),
                              static_cast<CheckupItem*>(_eyeChecker.Get()), static_cast<CheckupItem*>(_measuringTape.Get()),
                              static_cast<CheckupItem*>(_tissue.Get())})
        if (tool) tools.push_back(tool);
    return tools;
}

// Maps a tool to its group of marks. The result is null while there is no rig and for a tool
// without a group. It points at the current rig's group, so it must not be kept across SetupPet,
// which replaces the rig.
CheckupPetEffects::PetEffect* CheckupLocation::PetEffect(CheckupTool tool) const {
    CheckupPetEffects* rig = _petEffects.Get();
    if (rig == nullptr) return nullptr;
    switch (tool) {
        case CheckupTool::Tissue: return &rig->NoseEffect();
        case CheckupTool::Thermometer: return &rig->TemperatureEffect();
        case CheckupTool::VisualChecker: return &rig->EyesEffect();
        case CheckupTool::MeasuringTape: return &rig->MeasuringEffect();
        case CheckupTool::HeartMonitor: return &rig->HeartEffect();
        case CheckupTool::BandAid: return &rig->BandaidEffect();
        default: return nullptr;
    }
}

// Reacts to progress that rises, and to 1.0 or more even when repeated. The last value is stored
// even if it fell: after 0.4, a call with 0.3 gives no reaction, but 0.35 then does because it is
// compared with 0.3.
void CheckupLocation::UpdateRequestProgress(float percent) {
    if (percent >= 1.0f || percent > _previousPercent)
        CarePlace::ReactToCare(_petCharacter.Get(), engine::Vector3(1.0f, 1.0f, 0.0f), 0.15f, _emotionAnchor.Get());
    _previousPercent = percent;
}

void CheckupLocation::TriggerPetAnimation(AnimType animation) {
    engine::Log::Info("[Checkup] Pet animation: " + EnumUtils::ToString(animation));
    PetController* pet = _petCharacter.Get();
    if (pet != nullptr && pet->AnimationController) pet->AnimationController->GoToState(animation, 1.0f);
}

// Slides in the clipboard button and makes the pet happy once it has arrived. Without a button, a
// wait of the same half second takes its place, so the pet's reaction still comes at the same
// moment.
void CheckupLocation::HandleCompleteCheckup() {
    engine::Ref<CheckupLocation> self(this);
    auto set = LumoTween::CreateSet("button_entrance");
    if (_clipboardButton)
        set->Track(0)->AddLocalMoveTo(_clipboardButton->gameObject(), engine::Vector3(), 0.5f, EaseType::EaseOutCubic, [self] {
            if (self) self->TriggerPetAnimation(AnimType::Happy);
        });
    else
        set->Track(0)->AddWait(0.5f, [self] {
            if (self) self->TriggerPetAnimation(AnimType::Happy);
        });
    set->Play();
}

bool CheckupLocation::ButtonIn() const {
    // The button rests at local zero and waits 300 units away, so less than one unit from zero
    // means it has practically arrived. A missing button counts as not in.
    return _clipboardButton && _clipboardButton->localPosition().Magnitude() < 1.0f;
}

void CheckupLocation::ShowBackButton(bool shown) {
    DialogManager* dialogs = Manager::DialogManager();
    Navigation_Ctrl* navigation = dialogs ? dialogs->GetActiveDialog<Navigation_Ctrl>() : nullptr;
    // The button is touched only while the navigation itself is active in the scene.
    if (navigation != nullptr && navigation->gameObject()->activeInHierarchy() && navigation->BackButton)
        navigation->BackButton->gameObject()->SetActive(shown);
}

// Brings the card in while the button slides out. The opening flag is raised before the slide so
// that NextPet is refused in the meantime.
void CheckupLocation::OpenClipboard() {
    Clipboard* card = _clipboard.Get();
    if (card == nullptr) return;
    ShowBackButton(false);
    card->gameObject()->SetActive(true);
    card->SetIsOpening(true);
    engine::Ref<CheckupLocation> self(this);
    auto set = LumoTween::CreateSet("clipboard");
    if (_clipboardButton) set->Track(0)->AddLocalMoveTo(_clipboardButton->gameObject(), kButtonAway, 1.0f, EaseType::EaseInCubic);
    PlaySound(SlideSound());
    // The results are read when the card arrives, not when the slide starts, so they reflect the
    // marks at that moment. The location and the card are tested again because either may have
    // gone during the second in between.
    set->Track(1)->AddLocalMoveTo(card->gameObject(), engine::Vector3(), 1.0f, EaseType::EaseOutCubic, [self] {
        if (!self || !self->_clipboard) return;
        CheckupPetEffects* rig = self->_petEffects.Get();
        // Takes the group's accessor as a member pointer, so one test serves the six checks. A
        // missing rig makes each check count as done.
        const auto done = [rig](CheckupPetEffects::PetEffect& (CheckupPetEffects::*group)()) {
            return rig == nullptr || (rig->*group)().IsComplete();
        };
        self->_clipboard->Open(done(&CheckupPetEffects::EyesEffect), done(&CheckupPetEffects::TemperatureEffect),
                               done(&CheckupPetEffects::NoseEffect), done(&CheckupPetEffects::HeartEffect),
                               done(&CheckupPetEffects::MeasuringEffect), done(&CheckupPetEffects::BandaidEffect),
                               self->_petCharacter.Get());
    });
    set->Play();
}

// Picks a random unlocked pet other than the current one. With at most one unlocked, the current
// pet stays. Drawing the current pet falls back to the first remaining id: with A, B and C
// unlocked and A in the chair, drawing A gives B, while drawing C gives C.
std::string CheckupLocation::ChooseNextPet() const {
    std::vector<std::string> ids;
    if (SaveManager* saves = Manager::SaveManager())
        for (const auto& entry : saves->GetUnlockedPets()) ids.push_back(entry.first);
    if (ids.size() <= 1) return _petId;
    const std::string drawn = ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    std::erase(ids, _petId);
    if (drawn == _petId) return ids.empty() ? _petId : ids.front();
    return drawn;
}

void CheckupLocation::NextPet() {
    // Refused while a change is already running or the card is still opening; two overlapping
    // changes would both rebuild the pet.
    if (_isTransitioning || (_clipboard && _clipboard->IsOpening())) return;
    ShowBackButton(true);
    _isTransitioning = true;
    const engine::Vector3 down(0.0f, -kDrop, 0.0f);
    engine::Ref<CheckupLocation> self(this);
    auto set = LumoTween::CreateSet("transition");
    if (_chair) set->Track(0)->AddMoveTo(_chair->gameObject(), _chair->position() + down, 1.0f, EaseType::EaseInCubic);
    if (PetController* pet = _petCharacter.Get())
        set->Track(1)->AddMoveTo(pet->gameObject(), pet->transform()->position() + down, 1.0f, EaseType::EaseOutCubic);
    PlaySound(SlideSound());
    if (_clipboard) set->Track(2)->AddLocalMoveTo(_clipboard->gameObject(), kClipboardAway, 1.0f, EaseType::EaseInCubic);
    // The wait of 1.2 seconds outlasts the one-second slides, so the old pet has finished sinking
    // before it is destroyed and the tools are reset.
    set->Track(3)->AddWait(1.2f, [self] {
        if (!self) return;
        const std::string next = self->ChooseNextPet();
        if (self->_tissue) self->_tissue->Reset();
        // This must come before SetupPet. A bandage still parented to a mark would otherwise have
        // that mark recorded as its home by Initialize.
        for (const auto& bandage : self->_bandaids)
            if (bandage) bandage->Reset();
        for (CheckupItem* tool : {static_cast<CheckupItem*>(self->_heartMonitor.Get()), static_cast<CheckupItem*>(self->_eyeChecker.Get()),
                                  static_cast<CheckupItem*>(self->_thermometer.Get()), static_cast<CheckupItem*>(self->_measuringTape.Get())})
            if (tool) tool->Reset();
        self->StartRoutine(self->SetupPet(next, [self] {
            // Further changes of pet are allowed again once set-up has reached its end, not when
            // the slides finish.
            if (self) self->_isTransitioning = false;
        }));
    });
    set->Play();
}

// Looking at a tool.

void CheckupLocation::KillLookSets() {
    // Stops both fades, since a running one would go on writing the same look effect as its
    // replacement. The handles are dropped so that a finished or killed set is not kept.
    if (_lookEnableAnim) _lookEnableAnim->Kill();
    if (_lookDisableAnim) _lookDisableAnim->Kill();
    _lookEnableAnim = nullptr;
    _lookDisableAnim = nullptr;
}

// Turns the pet's head to a target, raising the look effect over half a second. It starts from the
// present effect, so interrupting a fade-out causes no jump: from 0.4 with a limit of 1.0, an
// eased t of 0.5 gives 0.7.
void CheckupLocation::SetLookTarget(engine::Transform* target) {
    LumoTween::KillTweensWithTag("look_anim");
    HeadLookController* look = _headLook.Get();
    if (look == nullptr) return;
    KillLookSets();
    look->StartLook();
    look->SetTargetTransform(target);
    engine::Ref<CheckupLocation> self(this);
    engine::Ref<HeadLookController> held(look);
    const float start = look->effect;
    // On completion the effect is set to its exact limit and the location lets go of the finished
    // set.
    auto set = LumoTween::CreateSet("lookEnableAnim", [self, held] {
        if (held) held->effect = held->EffectLimit;
        if (self) self->_lookEnableAnim = nullptr;
    });
    set->Track(0)->AddStepFunction(
        [held, start](float t) {
            if (held) held->effect = start + (held->EffectLimit - start) * t;
        },
        0.5f, EaseType::EaseOutCubic);
    _lookEnableAnim = set;
    set->Play();
}

// Fades the look out, after an optional wait, and drops the target when the fade has finished.
// Until then the head still has something to look at while the effect falls.
void CheckupLocation::ClearLookTarget(float wait) {
    HeadLookController* look = _headLook.Get();
    if (look == nullptr) return;
    KillLookSets();
    engine::Ref<CheckupLocation> self(this);
    engine::Ref<HeadLookController> held(look);
    auto set = LumoTween::CreateSet("lookEnableAnim", [self, held] {
        if (held) {
            held->ResetEyes();
            held->SetTargetTransform(nullptr);
            held->effect = 0.0f;
        }
        if (self) self->_lookDisableAnim = nullptr;
    });
    // Shared between the wait and the fade. The wait overwrites it with the effect at its end, so
    // the fade starts from that value and not from an outdated one. From 0.8, an eased t of 0.25
    // gives 0.6.
    auto start = std::make_shared<float>(look->effect);
    LumoTweenTrack* track = set->Track(0);
    if (wait > 0.0f)
        track->AddWait(wait, [held, start] {
            if (held) *start = held->effect;
        });
    track->AddStepFunction(
        [held, start](float t) {
            if (!held) return;
            held->EndLook(t);
            held->effect = *start * (1.0f - t);
        },
        0.5f, EaseType::EaseOutCubic);
    _lookDisableAnim = set;
    set->Play();
}

void CheckupLocation::EnableHeadLook(engine::Transform* target, float strength) {
    CarePlace::EnableHeadLook(_headLook.Get(), target, strength, _headLookEnabled, _headLookStrengthTarget);
}

// Sets just the target strength; the change itself is left to StepHeadLook, which Update calls
// each frame.
void CheckupLocation::DisableHeadLook() { _headLookStrengthTarget = 0.0f; }

void CheckupLocation::Update() {
    LocationController::Update();
    CarePlace::StepHeadLook(_headLook.Get(), _headLookEnabled, _headLookStrengthTarget, engine::Time::deltaTime());
}

// Plays the reveal and returns a random value from 1.0 to 1.2, or 0 when there is no pet to
// animate.
float CheckupLocation::AnimatePet() {
    if (!_petCharacter) return 0.0f;
    TriggerPetAnimation(AnimType::Reveal);
    return engine::Random::Range(1.0f, 1.2f);
}

void CheckupLocation::HandleScrub(bool scrubbing) {
    engine::Log::Info(std::string("[Checkup] Scrub ") + (scrubbing ? "started" : "stopped"));
    PetController* pet = _petCharacter.Get();
    if (pet == nullptr || !pet->AnimationController) return;
    // When scrubbing stops, the pet goes to its own FeedingInterestAnimation, so the resulting
    // pose can differ from pet to pet.
    pet->AnimationController->GoToState(scrubbing ? AnimType::LookUp : pet->FeedingInterestAnimation, 1.0f);
}

}  // namespace Checkup

// GroomingLocation: start-up, the pet's set-up and entrance, input, the request bubbles and the
// help step, the end of the cleaning, the head look, leaving and the clean-up.

#include "care/grooming/GroomingLocation.h"

#include <algorithm>

#include "care/grooming/Accessory.h"
#include "care/grooming/Brush.h"
#include "care/grooming/Buffer.h"
#include "care/grooming/Clippers.h"
#include "care/grooming/Dryer.h"
#include "care/grooming/GroomingItem.h"
#include "care/grooming/GroomingWindowBackground.h"
#include "care/grooming/Perfume.h"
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
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/bubbles/PetBubbleController.h"
#include "pets/bubbles/PetSpeechBubble.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"

namespace Grooming {

namespace {

constexpr const char* kActivity = "Groom";
constexpr const char* kTag = "[Grooming]";
// Added to the recorded start position of the picture button while it is put away;
// HandleCompleteGrooming slides it back.
const engine::Vector3 kButtonAway(200.0f, 0.0f, 0.0f);
constexpr float kChairDrop = 22.0f;
constexpr float kPetDrop = 20.0f;
// Local height at which a tool holder waits out of use; its raised height is 0.
constexpr float kHolderDown = -5.0f;

void PlaySound(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

void SetLocalY(engine::Transform* t, float y) {
    if (t == nullptr) return;
    engine::Vector3 at = t->localPosition();
    at.y = y;
    t->SetLocalPosition(at);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Request bubbles.

void GroomingLocation::RequestBubble::Initialize(PetController* pet) {
    // Stored before the null test, so that without a pet Bubble() returns null and Show, Hide and
    // SetProgress do nothing.
    _pet = pet;
    _isComplete = false;
    if (pet == nullptr) return;
    PetSpeechBubble* bubble = pet->BubbleController().LoadBubble(_type, 1.0f, 1.8f, false);
    if (bubble == nullptr) return;
    bubble->SetPosition(PetBubblePosition::TopRight);
    bubble->Initialize(_requestAnchor.Get(), 1.0f, 1.8f);
    bubble->SetIconScale(0.3f);
    bubble->SetIcon(_icon, _requestColor);
    bubble->SetIcon2(_icon, _requestColor2);
    bubble->SetIconMask(_requestIconMask, false, true, engine::Vector3(0.0f, -1.5f, 0.0f));
    bubble->UpdateProgress(0.0f);
    // The bubble is prepared in full but left hidden; ShowBubble brings it up when its tool is
    // picked up or HelpStep suggests it.
    bubble->HideBubble(0.0f);
}

PetSpeechBubble* GroomingLocation::RequestBubble::Bubble() const {
    // The bubble is looked up through the pet on each call, never kept, so callers have to expect
    // null when there is no pet or no bubble of this type.
    PetController* pet = _pet.Get();
    if (pet == nullptr) return nullptr;
    PetSpeechBubble* bubble = pet->BubbleController().GetBubble(_type);
    return bubble;
}

void GroomingLocation::RequestBubble::Complete() {
    if (_isComplete) return;
    // Set before the bubble is looked up, so the objective sound plays once per pet even if no
    // bubble exists. Initialize clears it for the next pet.
    _isComplete = true;
    if (PetSpeechBubble* bubble = Bubble()) {
        bubble->SetIconScale(0.35f);
        bubble->SetIcon(_requestIconComplete, _requestColor2);
        // The finished icon stands alone, so the second icon and the mask that showed the progress
        // are taken off.
        bubble->SetIcon2(nullptr, _requestColor2);
        bubble->SetIconMask(nullptr, false, false, engine::Vector3());
        bubble->BounceIcon();
    }
    PlaySound(SoundId::General_ObjectiveComplete);
}

void GroomingLocation::RequestBubble::Show() {
    if (PetSpeechBubble* bubble = Bubble()) bubble->ShowBubble(0.0f);
}

void GroomingLocation::RequestBubble::Hide() {
    if (PetController* pet = _pet.Get()) pet->BubbleController().HideBubble(_type, 0.0f);
}

void GroomingLocation::RequestBubble::SetProgress(float percent) {
    if (PetSpeechBubble* bubble = Bubble()) bubble->UpdateProgress(percent);
}

std::vector<GroomingLocation::RequestBubble*> GroomingLocation::Bubbles() {
    return {&_brushBubble, &_bufferBubble, &_clipperBubble, &_hairDryerBubble, &_perfumeBubble};
}

GroomingLocation::RequestBubble* GroomingLocation::BubbleFor(GroomingTool tool) {
    // Decorations and None have no request bubble and give null.
    switch (tool) {
        case GroomingTool::Brush: return &_brushBubble;
        case GroomingTool::Buffer: return &_bufferBubble;
        case GroomingTool::Clippers: return &_clipperBubble;
        case GroomingTool::HairDryer: return &_hairDryerBubble;
        case GroomingTool::Perfume: return &_perfumeBubble;
        default: return nullptr;
    }
}

GroomingPetEffects::PetEffect* GroomingLocation::SetOf(const RequestBubble* bubble) const {
    GroomingPetEffects* sets = _petEffects.Get();
    if (sets == nullptr || bubble == nullptr) return nullptr;
    // Compares addresses, so only pointers to this object's own bubble members find a set. The
    // pairs have to agree with BubbleFor and PetEffect: if the brush bubble led to another set
    // than the brush tool, HelpStep would wait for the wrong spots.
    if (bubble == &_brushBubble) return &sets->DirtEffect();
    if (bubble == &_bufferBubble) return &sets->ScuffEffect();
    if (bubble == &_clipperBubble) return &sets->HairEffect();
    if (bubble == &_hairDryerBubble) return &sets->LeavesEffect();
    if (bubble == &_perfumeBubble) return &sets->StinkEffect();
    return nullptr;
}

// Start-up.

engine::Routine GroomingLocation::Initialize() {
    Signal::AddListener<SignalType::ScrubPet>(this, &GroomingLocation::HandleScrub);
    RegisterInput();
    // Input is already registered here, but OnDragStart ignores drags in Intro until SetupPet sets
    // Cleaning.
    _groomingState.CreateStates(GroomingState::Intro, true);
    // Read before SetupPet moves the button. Each later move is worked out from this position, so
    // repeated set-ups do not push the button 200 units further each time.
    if (_pictureButton) _pictureButtonStartPosition = _pictureButton->transform()->localPosition();
    LocationStateInfo().GetString(DEST, "pet", _petId);
    // A non-empty override wins over the pet named in the location state.
    if (!PetIdOverride.empty()) _petId = PetIdOverride;
    engine::Routine setup = SetupPet(_petId, {}, false);
    co_await setup;
    // Comes after SetupPet because the list of labels is made from the built pet.
    engine::Routine labels = CarePlace::AddSoundLabels(CarePlace::CareLabels(kActivity, _petCharacter.Get()), _labels);
    co_await labels;
}

void GroomingLocation::RegisterInput() { CarePlace::RegisterInput(this, _inputRegistered); }

void GroomingLocation::UnregisterInput() { CarePlace::UnregisterInput(this, _inputRegistered); }

std::vector<GroomingItem*> GroomingLocation::Tools() const {
    std::vector<GroomingItem*> tools;
    // The casts bring the different tool types to one pointer type, which the braced list needs.
    // Tools that are not set are left out, so callers need no null test.
    for (GroomingItem* tool : {static_cast<GroomingItem*>(_brush.Get()), static_cast<GroomingItem*>(_buffer.Get()),
                               static_cast<GroomingItem*>(_clippers.Get()), static_cast<GroomingItem*>(_dryer.Get()),
                               static_cast<GroomingItem*>(_perfume.Get())})
        if (tool) tools.push_back(tool);
    for (const auto& accessory : _accessories)
        if (accessory) tools.push_back(accessory.Get());
    return tools;
}

// Replaces the pet and all that depends on it, and can run again for another pet. The order
// matters: the old pet and sets go first, then the new pet is built, then the bubbles, tools and
// effect sets are set up for it, and last it is brought in. The id is taken by value because the
// routine still uses it after its first wait.
engine::Routine GroomingLocation::SetupPet(std::string petId, std::function<void()> finished, bool changeWindow) {
    // 1-2. The photo controls out, the flags cleared.
    if (_pictureButton) {
        _pictureButton->transform()->SetLocalPosition(_pictureButtonStartPosition + kButtonAway);
        _pictureButton->SetActive(false);
    }
    SetShown(_cancelPhotoButton, false);
    SetShown(_frame, false);
    _wasRewarded = false;
    _isTakingPicture = false;
    _groomingState.SetState(GroomingState::Cleaning);
    SetShown(_cleanBurstEffect, false);
    // 3. The previous pet and its effect sets go (the default rig is cleared and kept).
    HideCurrentBubble();
    // The bubble is reached through the old pet, so it has to be hidden before that pet is
    // destroyed.
    if (PetController* old = _petCharacter.Get()) engine::Object::Destroy(old->gameObject());
    _petCharacter = nullptr;
    if (GroomingPetEffects* sets = _petEffects.Get()) {
        sets->ClearEffects();
        sets->BowtieEffect().ClearEffects();
        // The default rig is offered to ChooseRig again on the next set-up, so destroying it here
        // would leave that set-up without one. A rig other than the default belongs to the old pet
        // and goes with it.
        if (!PetEffectsPrefab || sets->gameObject() != PetEffectsPrefab.Get()) engine::Object::Destroy(sets->gameObject());
    }
    _petEffects = nullptr;
    // 4. Both holders hidden, the cleaning tools below the table.
    if (_cleaningObjects) {
        _cleaningObjects->gameObject()->SetActive(false);
        SetLocalY(_cleaningObjects.Get(), kHolderDown);
    }
    if (_decorateObjects) _decorateObjects->gameObject()->SetActive(false);
    // 5-6. The pet is built (behind the window change when asked).
    engine::Ref<GroomingLocation> self(this);
    engine::RoutineHandle build;
    if (PetBuilder* builder = Manager::PetBuilder()) {
        // Started before the window change and awaited after it, so the two overlap and the longer
        // one sets the waiting time.
        build = StartRoutine(builder->InstantiatePet(petId, PetTarget.Get(), engine::Vector3(kPetOffset, 0.0f, 0.0f),
                                                     CarePlace::PetBuilt(this, kTag, petId, &GroomingLocation::OnPetBuilt), false, false));
    } else {
        CarePlace::LogNoBuilder(kTag, petId);
    }
    if (changeWindow && _windowBackground) {
        engine::Routine change = _windowBackground->Change();
        co_await change;
    }
    // OnPetBuilt fills _petCharacter during the build; read before this wait, it could still be
    // null from the clearing above.
    co_await build;
    // 8. Collider off, shadow on.
    PetController* pet = _petCharacter.Get();
    PetUnlockRecord* record = nullptr;
    if (pet != nullptr) {
        // From here on the id is that of the pet that was built, not the one that was asked for.
        _petId = pet->Id;
        pet->SetColliderActive(false);
        if (pet->Shadow) {
            pet->Shadow->SetActive(true);
            if (auto* sprite = pet->Shadow->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(500);
        }
        if (SaveManager* saves = Manager::SaveManager()) record = saves->GetPetUnlockRecord(pet->Id);
        if (record == nullptr)
            engine::Log::Warning("[Grooming] The pet '" + pet->Id + "' has no unlock record; its spots and the clippers keep their own colours.");
    }
    // 9. The request bubbles.
    for (RequestBubble* bubble : Bubbles()) bubble->Initialize(pet);
    // 10. The tools.
    if (_brush) _brush->Initialize();
    if (_buffer) _buffer->Initialize();
    if (_clippers) {
        _clippers->Initialize();
        if (record != nullptr) _clippers->SetEffectColor(record->PrimaryColor, record->SecondaryColor);
    }
    if (_dryer) _dryer->Initialize();
    if (_perfume) _perfume->Initialize();
    // The first hint may come 20 s after set-up; HelpStep puts 10 s between its later steps.
    _helpBubbleTimer = 20.0f;
    for (const auto& accessory : _accessories)
        if (accessory) accessory->Initialize();
    // 11. The effect sets.
    const std::string asset = pet != nullptr ? pet->Data().GroomingAsset : std::string();
    // Without an asset name or an asset manager there is nothing to wait for, so the sets are
    // chosen at once with no template.
    if (asset.empty() || Manager::AssetManager() == nullptr) {
        InitializePetEffects(nullptr);
    } else {
        engine::Routine load = CarePlace::LoadTemplate(asset, self, kTag, "grooming template", [self](std::shared_ptr<engine::ObjectTemplate> loaded) {
            if (!self) return;
            // The previous template is released only when the new one has arrived, and before its
            // pointer is overwritten; the other way round, the old one could no longer be
            // released.
            self->ReleaseTemplate();
            self->_groomingPrefab = loaded;
            self->InitializePetEffects(loaded);
        });
        co_await load;
    }
    // Left until the spots and tools are ready, because this is what makes the built pet active.
    BringPetIn();
    if (finished) finished();
}

void GroomingLocation::OnPetBuilt(PetController* pet) {
    // A failed build leaves _petCharacter null, as SetupPet set it, and the later steps test for
    // that.
    if (pet == nullptr) return;
    _petCharacter = pet;
    // Hidden until BringPetIn, so the pet is not seen while the rest of the set-up still waits.
    pet->gameObject()->SetActive(false);
    engine::Transform* t = pet->transform();
    t->SetLocalPosition(engine::Vector3());
    if (pet->BodyMesh) {
        pet->HeadMatInstance = pet->BodyMesh->material();
        // Head and body are given the same material here, so a change made through one field shows
        // on both.
        pet->BodyMatInstance = pet->HeadMatInstance;
    } else if (pet->BodySkin) {
        pet->HeadMatInstance = pet->BodySkin->material();
        pet->BodyMatInstance = pet->HeadMatInstance;
        // An index outside the list gives null instead of reading past it: with two materials, 1
        // gives the second, while 2 and -1 give null.
        const auto eye = [](const engine::Ref<engine::SkinnedMeshRenderer>& skin, int index) -> std::shared_ptr<engine::Material> {
            if (!skin) return nullptr;
            const auto& materials = skin->materials();
            return index >= 0 && static_cast<size_t>(index) < materials.size() ? materials[static_cast<size_t>(index)] : nullptr;
        };
        if (pet->LeftEyeSkin) pet->EyesLeftMatInstance = eye(pet->LeftEyeSkin, pet->LeftEyeMaterialIndex);
        if (pet->RightEyeSkin) pet->EyesRightMatInstance = eye(pet->RightEyeSkin, pet->RightEyeMaterialIndex);
    }
    CarePlace::ApplyWashPlacement(*pet);
}

void GroomingLocation::ReleaseTemplate() {
    if (_groomingPrefab) AssetRelease::Release(_groomingPrefab);
    // Cleared so that a second call does not release the template again; Terminate and OnDestroy
    // both come here.
    _groomingPrefab = nullptr;
}

void GroomingLocation::InitializePetEffects(const std::shared_ptr<engine::ObjectTemplate>& effectsTemplate) {
    PetController* pet = _petCharacter.Get();
    GroomingPetEffects* sets = CarePlace::ChooseRig<GroomingPetEffects>(effectsTemplate, pet, PetEffectsPrefab, _petEffects.Get(), [](const std::string& name) {
        return "[Grooming] The grooming template '" + name + "' has no effect sets.";
    });
    _petEffects = sets;
    if (sets == nullptr) {
        // With no sets there is no hair to ask about, so the clippers are shown and the buffer is
        // hidden, the same as for a pet with hair.
        if (_clippers) _clippers->gameObject()->SetActive(true);
        if (_buffer) _buffer->gameObject()->SetActive(false);
        return;
    }
    sets->transform()->SetLocalPosition(engine::Vector3());
    sets->transform()->SetLocalRotation(engine::Quaternion::Identity());
    // The pet and the effect prefabs are handed over before Initialize, so that the sets have them
    // when it runs. SetupDecoration follows once the sets are initialized.
    sets->SetPetController(pet);
    sets->HairEffect().EffectPrefab = _hairEffect;
    sets->StinkEffect().EffectPrefab = _stinkEffect;
    sets->ScuffEffect().EffectPrefab = _scuffEffect;
    sets->LeavesEffect().EffectPrefab = _leavesEffect;
    sets->DirtEffect().EffectPrefab = _dirtEffect;
    sets->BowtieEffect().EffectPrefab = _bowtieAreaEffect;
    sets->Initialize();
    sets->SetupDecoration();
    // Clippers and buffer exclude each other: a pet with hair gets the clippers, one without gets
    // the buffer.
    if (_clippers) _clippers->gameObject()->SetActive(sets->HasHair());
    if (_buffer) _buffer->gameObject()->SetActive(!sets->HasHair());
}

void GroomingLocation::BringPetIn() {
    PetController* pet = _petCharacter.Get();
    if (pet != nullptr) pet->gameObject()->SetActive(true);
    if (_chair) _chair->gameObject()->SetActive(true);
    auto set = LumoTween::CreateSet("pet_entrance");
    if (_chair) {
        // Read before the chair is lowered, so the tween brings it back to where it stood. The
        // drop is applied in world space, while the way back runs in local space.
        const engine::Vector3 home = _chair->localPosition();
        _chair->SetPosition(_chair->position() + engine::Vector3(0.0f, -kChairDrop, 0.0f));
        set->Track(0)->AddLocalMoveTo(_chair->gameObject(), home, 1.5f, EaseType::EaseOutCubic);
    }
    if (pet != nullptr) CarePlace::AddPetEntrance(*set, *pet, kPetDrop);
    // The callback holds its own reference to the holder and tests it, because the wait ends well
    // after this method has returned.
    engine::Ref<engine::Transform> holder = _cleaningObjects;
    // The holder appears after 1.25 s and then rises for 0.5 s, so the tools are in place at 1.75
    // s, just after the chair settles at 1.5 s.
    set->Track(3)->AddWait(1.25f, [holder] {
        if (holder) holder->gameObject()->SetActive(true);
    });
    if (_cleaningObjects) {
        engine::Vector3 up = _cleaningObjects->localPosition();
        up.y = 0.0f;
        set->Track(3)->AddLocalMoveTo(_cleaningObjects->gameObject(), up, 0.5f, EaseType::EaseOutCubic);
    }
    set->Play();
    // Tracking starts with each set-up, not in Enter, so a change of pet starts it again.
    if (MiniGameManager* tracker = Manager::MiniGameManager()) tracker->StartTracking(kActivity);
}

// The place protocol.

void GroomingLocation::Enter() {
    _groomingState.SetState(GroomingState::Cleaning);
    if (MusicManager* music = Manager::MusicManager()) music->PlayMusic(MusicId::Music_Lobby, 0.35f, false);
    if (PetController* pet = _petCharacter.Get()) pet->SetUpgradeEffect(TierEffectQuality::VeryHigh);
    Entered(true);
}

void GroomingLocation::Exit(bool) {
    CarePlace::EndActivity(kActivity);
    Exited(true);
}

void GroomingLocation::Terminate() {
    Signal::RemoveListener<SignalType::ScrubPet>(this, &GroomingLocation::HandleScrub);
    UnregisterInput();
    if (GroomingPetEffects* sets = _petEffects.Get()) sets->ClearEffects();
    // "Groom", "Lobby", "Wash", then the pet's weight class (those that were loaded).
    if (SoundManager* sounds = Manager::SoundManager())
        for (const std::string& label : {std::string("Groom"), std::string("Lobby"), std::string("Wash"),
                                         _labels.size() > 3 ? _labels[3] : std::string()})
            if (std::find(_labels.begin(), _labels.end(), label) != _labels.end()) sounds->RemoveLabel(label);
    // Emptied only after the loop, which looks each name up here so that a label that was not
    // loaded is not removed. A second call then finds nothing left to remove.
    _labels.clear();
    ReleaseTemplate();
    // The last three are sets created by this class, whose callbacks and moves should not run on
    // after leaving. A further set created here needs its name in this list as well.
    for (const char* tag : {"background_change", "mov", "pet_entrance", "finished"}) LumoTween::KillTweensWithTag(tag);
}

void GroomingLocation::OnDestroy() {
    // Repeats part of Terminate, so that the listener, the input and the template are also let go
    // when the object is destroyed without it.
    Signal::RemoveListener<SignalType::ScrubPet>(this, &GroomingLocation::HandleScrub);
    UnregisterInput();
    ReleaseTemplate();
    LocationController::OnDestroy();
}

// Input.

bool GroomingLocation::DragWallCast(const engine::Vector3& position, engine::RaycastHit& hit) const {
    return CarePlace::DragWallCast(*this, position, hit);
}

void GroomingLocation::OnTap(const engine::Vector3& position) {
    engine::Vector3 point;
    // Taps are not held back by the state, as drags are. The tool gets a zero hit point, not the
    // point found here.
    if (GroomingItem* item = CarePlace::ItemAt<GroomingItem>(*this, position, point)) item->OnTap(position, engine::Vector3());
}

void GroomingLocation::OnDragStart(const engine::Vector3& position) {
    const GroomingState state = _groomingState.CurrentState();
    // Cleaning and Decorate both let a drag through, since accessories are dragged by the same
    // path as the cleaning tools.
    if (state == GroomingState::Intro || state == GroomingState::Finished) return;
    engine::Vector3 point;
    GroomingItem* item = CarePlace::ItemAt<GroomingItem>(*this, position, point);
    if (item == nullptr) return;
    // Later moves and the drop go to this tool wherever the finger is, without another search for
    // what lies under it.
    _draggedItem = item;
    item->DragStart(position, point);
}

void GroomingLocation::OnDragUpdate(const engine::Vector3& position, const engine::Vector3&) {
    if (GroomingItem* item = _draggedItem.Get()) item->DragUpdate(position);
}

void GroomingLocation::OnDragEnd(const engine::Vector3& position) {
    if (GroomingItem* item = _draggedItem.Get()) item->DragEnd(position);
    // HelpStep suggests nothing while a tool is remembered here, so this has to be cleared after
    // each drop.
    _draggedItem = nullptr;
}

// What the tools call.

GroomingPetEffects::PetEffect* GroomingLocation::PetEffect(GroomingTool tool) const {
    GroomingPetEffects* sets = _petEffects.Get();
    if (sets == nullptr) return nullptr;
    switch (tool) {
        case GroomingTool::Brush: return &sets->DirtEffect();
        case GroomingTool::Clippers: return &sets->HairEffect();
        case GroomingTool::Buffer: return &sets->ScuffEffect();
        case GroomingTool::HairDryer: return &sets->LeavesEffect();
        case GroomingTool::Perfume: return &sets->StinkEffect();
        // The decorations share one set, as any of them can sit on any spot of it that fits; None
        // falls through to null.
        case GroomingTool::Flower:
        case GroomingTool::Bowtie:
        case GroomingTool::FlowerHat:
        case GroomingTool::CrayonHat:
        case GroomingTool::TiaraHat: return &sets->BowtieEffect();
        default: return nullptr;
    }
}

void GroomingLocation::HideCurrentBubble() {
    if (_currentBubble != nullptr) _currentBubble->Hide();
    // Cleared as well as hidden, because ShowBubble ignores a bubble that is still the current one
    // and would not show it again.
    _currentBubble = nullptr;
}

void GroomingLocation::ShowBubble(RequestBubble* bubble) {
    // Asking for the bubble that already shows changes nothing, so it is not hidden and shown
    // anew. Null simply hides the current one.
    if (bubble == _currentBubble) return;
    HideCurrentBubble();
    _currentBubble = bubble;
    if (bubble != nullptr) bubble->Show();
}

void GroomingLocation::ShowRequest(GroomingTool tool) {
    // A tool is picked up with this call. None and Bowtie take the request away; the other
    // decorations have no bubble of their own, so they leave the current one up and only restart
    // the timer below.
    if (tool == GroomingTool::None || tool == GroomingTool::Bowtie) {
        HideCurrentBubble();
        return;
    }
    _helpBubbleTimer = 10.0f;
    if (RequestBubble* bubble = BubbleFor(tool)) ShowBubble(bubble);
    // A request that is already fulfilled is shown for just 2.5 s. An open one stays longer than
    // its timer says, as HelpStep does not count down until the set is clean.
    if (_currentBubble != nullptr && _currentBubble->IsComplete()) _helpBubbleTimer = 2.5f;
}

void GroomingLocation::UpdateRequestProgress(float percent) {
    // The pet reacts when the percentage has grown since the last call, or is full; a tool held
    // still at 0.4 gives no reaction. After a change from a set at 0.8 to one at 0.2, the first
    // call gives none either, and the next is compared with 0.2.
    if (percent >= 1.0f || percent > _previousPercent)
        CarePlace::ReactToCare(_petCharacter.Get(), engine::Vector3(-1.0f, 1.0f, 0.0f), 0.0f, _emotionAnchor.Get());
    if (_currentBubble != nullptr && !_currentBubble->IsComplete()) {
        _currentBubble->SetProgress(percent);
        if (percent >= 1.0f) {
            auto set = LumoTween::CreateSet("finished");
            set->Track(0)->AddWait(0.1f, [] { PlaySound(SoundId::Lobby_Marquee_Bing); });
            set->Play();
            // Marks the bubble complete, which closes this branch: a tool still held goes on
            // reporting 1, but the sounds and the bounce are not repeated.
            _currentBubble->Complete();
            // The finished icon stays for about 1 s; HelpStep, finding the set clean, then counts
            // this down and hides the bubble.
            _helpBubbleTimer = 1.0f;
        }
    }
    // Kept on each call, even with no open request, so the next comparison is with the latest
    // value.
    _previousPercent = percent;
}

void GroomingLocation::HelpStep(float dt) {
    if (_currentBubble != nullptr) {
        GroomingPetEffects::PetEffect* set = SetOf(_currentBubble);
        // While the shown request still has work left the timer stands still, so the bubble stays
        // up however long the cleaning takes.
        if (set != nullptr && !set->IsClean()) return;
    }
    _helpBubbleTimer -= dt;
    if (_helpBubbleTimer > 0.0f) return;
    // Each time the timer runs out, one step is taken: a showing bubble is hidden, or, if none
    // shows, the next request is suggested. After a completed request that means about 1 s until
    // its bubble goes and 10 s more until a suggestion.
    _helpBubbleTimer = 10.0f;
    if (_currentBubble != nullptr) {
        HideCurrentBubble();
        return;
    }
    // A held tool puts the suggestion off; the timer is already set again, so the next try comes
    // 10 s later.
    if (_draggedItem) return;
    // The order of this list is the order of the suggestions, and the first set that is not clean
    // wins. With dirt and scuffs gone but hair and leaves left, the clippers bubble is shown.
    for (RequestBubble* bubble : {&_brushBubble, &_bufferBubble, &_clipperBubble, &_hairDryerBubble, &_perfumeBubble}) {
        GroomingPetEffects::PetEffect* set = SetOf(bubble);
        if (set != nullptr && !set->IsClean()) {
            ShowBubble(bubble);
            return;
        }
    }
}

void GroomingLocation::HandleCompleteGrooming() {
    // Only Cleaning can be finished. The state changes below before the animations start, so a
    // further call does not play the ending twice.
    if (_groomingState.CurrentState() != GroomingState::Cleaning) return;
    for (RequestBubble* bubble : Bubbles()) bubble->Hide();
    GroomingPetEffects* sets = _petEffects.Get();
    // The dropped tool has checked only its own set and the leaves, so other spots may still be
    // open; in that case the state stays Cleaning and a later drop asks again.
    if (sets != nullptr && !sets->IsComplete()) return;
    _groomingState.SetState(GroomingState::Decorate);
    TriggerPetAnimation(AnimType::Happy);
    SetShown(_cleanBurstEffect, true);
    if (_cleaningObjects) {
        engine::Ref<engine::Transform> holder = _cleaningObjects;
        engine::Vector3 down = _cleaningObjects->localPosition();
        down.y = kHolderDown;
        // The holder is switched off in the end callback, not here, so the tools are still seen
        // sliding down for 0.5 s.
        LumoTween::LocalMoveTo(_cleaningObjects->gameObject(), down, 0.5f, EaseType::EaseInCubic, [holder] {
            if (holder) holder->gameObject()->SetActive(false);
        });
    }
    auto set = LumoTween::CreateSet("mov");
    if (_decorateObjects) {
        _decorateObjects->gameObject()->SetActive(true);
        // Lowered before the goal is read, so the goal differs from the start only in height: y
        // goes from -5 to 0, while x and z stay as authored.
        SetLocalY(_decorateObjects.Get(), kHolderDown);
        engine::Vector3 up = _decorateObjects->localPosition();
        up.y = 0.0f;
        // Waits as long as the cleaning tools take to slide away, so the decorations start to rise
        // at 0.5 s and are up at 1 s.
        set->Track(0)->AddWait(0.5f);
        set->Track(0)->AddLocalMoveTo(_decorateObjects->gameObject(), up, 0.5f, EaseType::EaseOutCubic);
    }
    set->Play();
    if (_pictureButton) {
        // Made active before the move, which brings it the 200 units back to its recorded start
        // position in 1 s.
        _pictureButton->SetActive(true);
        LumoTween::LocalMoveTo(_pictureButton.Get(), _pictureButtonStartPosition, 1.0f, EaseType::EaseInOutQuad);
    }
    PlaySound(SoundId::Grooming_Finished_Sparkles);
}

void GroomingLocation::TriggerPetAnimation(AnimType animation) {
    PetController* pet = _petCharacter.Get();
    if (pet != nullptr && pet->AnimationController) pet->AnimationController->GoToState(animation, 1.0f);
}

// The scrub signal and the head look.

void GroomingLocation::HandleScrub(bool scrubbing) {
    PetController* pet = _petCharacter.Get();
    // The end of a scrub takes the pet back to its feeding interest animation at once, without
    // waiting for the routine below.
    if (!scrubbing) {
        if (pet != nullptr) TriggerPetAnimation(pet->FeedingInterestAnimation);
        return;
    }
    TriggerPetAnimation(AnimType::LookUp);
    StartRoutine(ScrubRoutine());
}

engine::Routine GroomingLocation::ScrubRoutine() {
    while (true) {
        co_await engine::WaitSeconds(4.0f);
        // Tool and pet are read again after each wait, because either may have changed during the
        // 4 s.
        GroomingItem* item = _currentItem.Get();
        PetController* pet = _petCharacter.Get();
        // Ends the routine at the first check that finds no tool or one that is not cleaning. As
        // long as cleaning goes on, the pet is put back into its feeding interest animation every
        // 4 s.
        if (item == nullptr || !item->IsCleaning()) co_return;
        if (pet != nullptr) TriggerPetAnimation(pet->FeedingInterestAnimation);
    }
}

void GroomingLocation::EnableHeadLook(engine::Transform* target, float strength) {
    CarePlace::EnableHeadLook(_headLook.Get(), target, strength, _headLookEnabled, _headLookStrengthTarget);
}

// Only the strength aimed for is set to zero; the look itself is handled by StepHeadLook, which
// Update calls each frame with this value.
void GroomingLocation::DisableHeadLook() { _headLookStrengthTarget = 0.0f; }

void GroomingLocation::Update() {
    LocationController::Update();
    const float dt = engine::Time::deltaTime();
    // Runs in each state, but suggests something only while a set is not clean, so after a
    // completed cleaning it finds nothing to show.
    HelpStep(dt);
    CarePlace::StepHeadLook(_headLook.Get(), _headLookEnabled, _headLookStrengthTarget, dt);
}

}  // namespace Grooming

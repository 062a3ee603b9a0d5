#pragma once
// The grooming salon ("PetGrooming"): one pet at a time on a salon chair before a window; its
// parent is the habitat. The pet is the destination field "pet" (PetIdOverride wins; empty builds
// the builder's default pet), built 5000 units aside and raised in with the chair (set
// "pet_entrance"); tracking "Groom" starts as each pet comes in. It is dirty in one to four ways
// (the effect sets of its grooming template, else the default rig PetEffectsPrefab, which is
// cleared and kept between pets). A request bubble over its head names the tool it wants and
// fills while that tool works; the help step brings the next request 20 s after a pet comes in
// and 10 s after each pause. When every set is clean (a drop ends the cleaning) the cleaning
// tools sink, the decorations rise (set "mov") and the camera button slides in.
//
// The camera button renders the pet from the picture camera into "UserCreatedPages/ucp_<GUID>.jpg"
// (the largest 4:3 rectangle of the screen, quality 100) with a 640 x 480 "_thumb.jpg" (quality
// 90) and records the photo in the player save; the first photo of each pet completes "Groom"
// and awards Med. A photo or thumbnail that cannot be written is logged with its path, what was
// written is removed, nothing is recorded or awarded and the place returns to decorating. The
// oldest photo is removed only after the new one is saved, while more than PhotoSaveLimit are
// stored (a limit of 0 or less keeps them all, with a warning). Continuing brings another
// unlocked pet, three times in four behind a new window view; with no other pet, the same again.
//
// Drags are ignored in Intro; taps and drags hit the layer "SceneObject" with a 50-unit ray,
// held tools slide on "SceneWall". A pet without unlock record keeps the authored colours of its
// spots and of the clippers' hair (one warning). The pet, the rig, the tools and the spots are
// held by weak handle. Terminate leaves the tween tag "Pause" alone: its only set is the
// progress meter's award timer, which must run to its end or every later award would be ignored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "care/grooming/GroomingPetEffects.h"
#include "care/grooming/GroomingTool.h"
#include "content/tables/CharacterAnimationData.h"
#include "core/input/InputInterfaces.h"
#include "core/states/EnumStates.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "pets/bubbles/PetBubbleType.h"
#include "places/framework/LocationController.h"

class HeadLookController;
class PetController;
class PetSpeechBubble;
class ShutterControl;

namespace Grooming {

class Accessory;
class Brush;
class Buffer;
class Clippers;
class Dryer;
class GroomingItem;
class GroomingWindowBackground;
class Perfume;

class GroomingLocation : public LocationController, public InputInterfaces::IDragListener {
public:
    static constexpr float kPetOffset = 5000.0f;

    // One request bubble (one per cleaning tool).
    class RequestBubble {
    public:
        std::shared_ptr<engine::Sprite> _icon;
        PetBubbleType _type = PetBubbleType::None;
        engine::Color _requestColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        engine::Color _requestColor2 = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        std::shared_ptr<engine::Sprite> _requestIconMask;
        engine::Ref<engine::Transform> _requestAnchor;
        std::shared_ptr<engine::Sprite> _requestIconComplete;

        void Initialize(PetController* pet);
        // Once: the completed icon bounces.
        void Complete();
        void Show();
        void Hide();
        void SetProgress(float percent);
        bool IsComplete() const { return _isComplete; }
        // The bubble on the live pet, or none once the pet is gone.
        PetSpeechBubble* Bubble() const;
        PetBubbleType Type() const { return _type; }

    private:
        engine::Ref<PetController> _pet;
        bool _isComplete = false;
    };

    // Scene data.
    engine::Ref<engine::GameObject> _pictureButton;
    RequestBubble _brushBubble, _clipperBubble, _bufferBubble, _hairDryerBubble, _perfumeBubble;
    engine::Ref<engine::Transform> _chair;
    engine::Ref<engine::GameObject> PetEffectsPrefab;
    engine::Ref<engine::Transform> PetTarget;
    std::string PetIdOverride;
    engine::Ref<Clippers> _clippers;
    engine::Ref<Buffer> _buffer;
    engine::Ref<Perfume> _perfume;
    engine::Ref<Brush> _brush;
    engine::Ref<Dryer> _dryer;
    std::vector<engine::Ref<Accessory>> _accessories;
    engine::Ref<engine::Transform> _cleaningObjects, _decorateObjects;
    engine::Ref<engine::GameObject> _cleanBurstEffect;
    std::shared_ptr<engine::ObjectTemplate> _dirtEffect, _leavesEffect, _hairEffect, _scuffEffect, _stinkEffect, _bowtieAreaEffect;
    engine::Ref<engine::Transform> _emotionAnchor;
    engine::Ref<GroomingWindowBackground> _windowBackground;
    engine::Ref<GroomingItem> _currentItem;
    engine::Ref<HeadLookController> _headLook;
    // The photo.
    engine::Ref<engine::Camera> _pictureCamera;
    engine::Ref<engine::GameObject> _tableCanvas, _uiCanvas;
    engine::Ref<ShutterControl> _shutter;
    engine::Ref<engine::GameObject> _frame;
    engine::Ref<engine::GameObject> _pictureHolder;
    engine::Ref<engine::RawImage> _picture;
    engine::Ref<engine::GameObject> _cancelPhotoButton;

    // The place protocol.
    std::string Parent() const override { return "Habitat"; }
    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit(bool back) override;

    // Input.
    void OnTap(const engine::Vector3& position);
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
    bool DragWallCast(const engine::Vector3& position, engine::RaycastHit& hit) const;

    // What the tools call.
    GroomingPetEffects::PetEffect* PetEffect(GroomingTool tool) const;
    void ShowRequest(GroomingTool tool);
    void UpdateRequestProgress(float percent);
    void HandleCompleteGrooming();
    void TriggerPetAnimation(AnimType animation);
    GroomingState GetGroomingState() const { return _groomingState.CurrentState(); }
    PetController* Pet() const { return _petCharacter.Get(); }
    GroomingPetEffects* PetEffects() const { return _petEffects.Get(); }

    // Buttons.
    void TakePicture();
    void BackOutPhoto();
    void ContinueFromPhoto() { NextPet(); }
    void NextPet();

    void HandleScrub(bool scrubbing);
    void EnableHeadLook(engine::Transform* target, float strength);
    void DisableHeadLook();

    engine::Routine SetupPet(std::string petId, std::function<void()> finished, bool changeWindow);

    // Queries.
    const std::string& PetId() const { return _petId; }
    RequestBubble* CurrentBubble() const { return _currentBubble; }
    float HelpBubbleTimer() const { return _helpBubbleTimer; }
    bool WasRewarded() const { return _wasRewarded; }
    bool IsTakingPicture() const { return _isTakingPicture; }
    bool IsTransitioning() const { return _isTransitioning; }
    const std::shared_ptr<engine::Texture2D>& PictureTexture() const { return _pictureTexture; }
    std::vector<GroomingItem*> Tools() const;
    std::vector<RequestBubble*> Bubbles();
    // The request bubble of a tool kind, or none.
    RequestBubble* BubbleFor(GroomingTool tool);
    // The effect set a request bubble asks for.
    GroomingPetEffects::PetEffect* SetOf(const RequestBubble* bubble) const;
    // The pet drawn to come next from the unlocked ids.
    std::string ChooseNextPet() const;
    // The photo id written last ("" before any).
    const std::string& LastPhotoId() const { return _lastPhotoId; }
    // Renders and writes the photo and its thumbnail and records it; false (nothing recorded, no
    // file left) when a write failed.
    bool SavePhoto();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnPetBuilt(PetController* pet);
    void InitializePetEffects(const std::shared_ptr<engine::ObjectTemplate>& effectsTemplate);
    void BringPetIn();
    void HelpStep(float dt);
    void ShowBubble(RequestBubble* bubble);
    void HideCurrentBubble();
    void TakePhoto();
    void ReturnToDecorating();
    void ShowBackButton(bool shown);
    void RegisterInput();
    void UnregisterInput();
    void ReleaseTemplate();
    engine::Routine ScrubRoutine();

    std::string _petId;
    engine::Ref<PetController> _petCharacter;
    engine::Ref<GroomingPetEffects> _petEffects;
    std::shared_ptr<engine::ObjectTemplate> _groomingPrefab;
    EnumStates<GroomingState> _groomingState;
    engine::Ref<GroomingItem> _draggedItem;
    RequestBubble* _currentBubble = nullptr;
    float _helpBubbleTimer = 10.0f;
    float _previousPercent = -1.0f;
    bool _wasRewarded = false;
    bool _isTakingPicture = false;
    bool _isTransitioning = false;
    engine::Vector3 _pictureButtonStartPosition;
    bool _headLookEnabled = false;
    float _headLookStrengthTarget = 0.0f;
    std::shared_ptr<engine::Texture2D> _pictureTexture;
    std::string _lastPhotoId;
    bool _inputRegistered = false;
    std::vector<std::string> _labels;
};

}  // namespace Grooming

#pragma once
// The pet viewer's screen (on "DefaultCanvas"): the sliding list of catalogue pets, the test
// textures, the animation buttons of the shown pet, the mirror button and the close button.
// Every choice goes to the place over the bus (SelectPet, SelectTexture, SelectPetAnimation); the
// place tells the screen which pet it now shows (SetActivePet).
//
// Button controls are named "PetBtn_" + pet id, "TexBtn_" + index, "AnimBtn_" + kind,
// "MirrorBtn" and "CloseBtn". While an animation plays the screen listens to PetAnimationEnd and
// moves the highlight back to "Idle" at its end.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/viewer/AnimViewerBtn.h"
#include "collection/viewer/PetViewerBtn.h"
#include "collection/viewer/TextureViewerBtn.h"
#include "content/tables/CharacterAnimationData.h"
#include "content/tables/PetsData.h"
#include "core/tween/LumoTweenType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

class LumoTweenSet;
class PetController;

class PetViewer_Ctrl : public DialogController {
public:
    static constexpr const char* kPetButton = "PetSelectButton";
    static constexpr const char* kTextureButton = "TextureViewButton";
    static constexpr const char* kAnimationButton = "PetViewButton";
    static constexpr float kSlideTime = 0.25f;
    static constexpr const char* kSlideTag = "pets";

    // Scene data.
    engine::Ref<engine::RectTransform> AnimationButtonsContainer;
    engine::Ref<engine::RectTransform> TextureButtonsContainer;
    engine::Ref<engine::RectTransform> PetButtonsContainer;
    engine::Ref<engine::RectTransform> PetsTab;
    std::vector<std::shared_ptr<engine::Texture2D>> Textures;
    engine::Ref<engine::Image> MirrorBtn;
    engine::Ref<engine::Image> MirrorCheckmark;

    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit() override;
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    // Bound in the template.
    void CloseWindow();
    void HandleToggleMirror();
    void ShowHidePets();

    // The modules' handlers.
    void HandleSelectPet(const std::string& id);
    void HandleSelectTexture(const std::string& id);
    void HandleSelectAnimation(AnimType type, bool loop);
    // PetAnimationEnd while an animation plays: the chosen kind's end moves the highlight to Idle.
    void ReturnToIdle(AnimType type);

    // Called by the place once a new pet stands on the turntable.
    void SetActivePet(PetController* pet);

    // The texture of a list entry, shared (null for one not in Textures).
    std::shared_ptr<engine::Texture2D> FindTexture(const engine::Texture2D* texture) const;

    // Queries.
    PetController* ActivePet() const { return _activePet.Get(); }
    TextureViewerBtn* ActiveTextureButton() const { return _activeTextureBtn.Get(); }
    AnimViewerBtn* ActiveAnimationButton() const { return _activeAnimationBtn.Get(); }
    bool PetsShowing() const { return _petsShowing; }
    bool Sliding() const { return _anim != nullptr; }
    PetViewerBtn* PetButton(const std::string& id) const;
    TextureViewerBtn* TextureButton(const std::string& id) const;
    AnimViewerBtn* AnimationButton(AnimType type) const;
    int AnimationButtonCount() const { return static_cast<int>(_animationBtns.size()); }
    engine::Renderer* PetMesh() const { return _petMesh.Get(); }

    // Builds the screen's content under its root (the template's builder).
    static void BuildContent(PetViewer_Ctrl& screen);
    static std::vector<ModuleTemplate> ModuleTemplates();

protected:
    void OnDestroy() override;

private:
    void BuildPetList();
    void BuildTextureList();
    void BuildAnimationList();
    void UpdateMirrorButton();
    void StopListening();

    std::shared_ptr<const CharacterAnimationData> _animationData;
    std::shared_ptr<const PetsData> _petsData;
    std::map<AnimType, engine::Ref<AnimViewerBtn>> _animationBtns;
    std::map<std::string, engine::Ref<TextureViewerBtn>> _textureBtns;
    std::map<std::string, engine::Ref<PetViewerBtn>> _petBtns;
    engine::Ref<AnimViewerBtn> _activeAnimationBtn;
    engine::Ref<TextureViewerBtn> _activeTextureBtn;
    engine::Ref<PetViewerBtn> _activePetBtn;
    bool _petsShowing = false;
    bool _listening = false;
    std::shared_ptr<LumoTweenSet> _anim;
    engine::Ref<PetController> _activePet;
    engine::Ref<engine::Renderer> _petMesh;
};

#pragma once
// The pet reveal, shown on "ModalCanvas": every new or upgraded pet reaches the child through it,
// by three roads.
//  - Reward (the meter, the starter pet): a mystery box slides in; a tap on "ClickToOpen" opens
//    it and the pet comes out.
//  - Scan: the instructions, then "CamButton" (GoToCamera) shows Scan_Ctrl on "DefaultCanvas"
//    underneath and sends ScanDialogOpened. A successful code starts ScanComplete: the pets are
//    built, the dots change colour, 0.75 s later the pet, the bundle or the box shows, and 2 s
//    later the scanner goes.
//  - Manual (a typed code): only the text frame until the pets arrive.
// The last tap removes the screen; its exit marks first-time pets recently unlocked, saves the
// last unlocked pet and the newly unlocked count, and routes: to "PetSalon" while the starter
// pet is recently unlocked, back into the shelf place, or into the habitat (SpawnUnlockedPet /
// FocusUpgradedPet). The built pets belong to the screen and go with it.
//
// A scanned pet that fails to build in ScanComplete is skipped with the error line; with none
// built the reveal and the scanner close (the pets stay recorded). Tween and build callbacks
// hold engine::Refs.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/reveal/RevealDotGrid.h"
#include "collection/reveal/RevealTextModule.h"
#include "collection/unlocks/RevealResult.h"
#include "content/saves/UnlockMethod.h"
#include "core/util/AspectType.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"

class PetController;
class StandardButton;

class PetReveal_Ctrl : public DialogController {
public:
    enum class State : int { Entering = 0, ScanDemo, Scan, Processing, ScanError, Box, Opening, Pet, Transition, Exiting };

    static constexpr float kBoxDrop = 1200.0f;
    static constexpr float kCamButtonSlide = 250.0f;
    static constexpr float kDriftTime = 15.0f;
    static constexpr int kUiLayer = 5;

    // Scene data.
    engine::Ref<engine::RectTransform> PetBox;
    engine::Ref<engine::GameObject> BoxImage;
    std::shared_ptr<engine::ObjectTemplate> Burst;
    engine::Ref<engine::RectTransform> BurstContainer;
    engine::Ref<engine::Image> FlatBackground;
    engine::Ref<RevealTextModule> RevealText;
    engine::Ref<StandardButton> CamButton;
    engine::Ref<engine::RectTransform> InstructionContainer;
    engine::Ref<engine::GameObject> TouchBlocker;
    engine::Ref<engine::Text> OfText;
    engine::Ref<engine::RectTransform> BackgroundContainer;
    RevealDotGrid DotGrid;
    bool ShowCloseOnScan = false;

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override;
    void Exit() override;
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    // The recorded pets of a successful scan or typed code (at least one).
    engine::Routine ScanComplete(std::vector<RevealResult> results, UnlockMethod method, bool mysteryReveal);
    void GoToCamera();
    void GoBackFromInstructions();
    void HandleClickToOpen();

    State RevealState() const { return _revealState; }
    UnlockMethod Method() const { return _method; }
    const std::vector<RevealResult>& ScanResults() const { return _petIds; }
    const std::map<std::string, engine::Ref<PetController>>& Pets() const { return _pets; }
    int CurrentFocusIndex() const { return _currentFocusIndex; }
    bool MysteryReveal() const { return _mysteryReveal; }

    // The dot grid behind the pets: added under BackgroundContainer, opened, recoloured ring by
    // ring (the flat cover first taking its colour when hideFirst), folded away after d.
    void LoadBackground();
    void StartbackgroundReveal();
    void ChangeBackground(bool hideFirst);
    void HideBackground(float d);

    // Where a built pet stands and how big it is, by the screen's aspect class.
    static void PetPlacement(AspectType aspect, float& y, float& scale);

protected:
    void Update() override;

private:
    // Sets _buildFailed when the initialisation failed.
    engine::Routine BuildPets(bool failInitialization);
    PetController* PetOf(const std::string& id) const;
    void ShowScanInstructions();
    void ShowMysteryBox(std::function<void()> endAction);
    void RevealSingleScanPet();
    void RevealBundle();
    void ShowPet(PetController* pet);
    void ShowBurst();
    void OpenBox();
    void NextBundlePet();
    void OverrideLight();
    void RestoreLight();
    void ExitRouting();
    void CloseWithoutPets();

    std::map<std::string, engine::Ref<PetController>> _pets;
    std::vector<RevealResult> _petIds;
    State _revealState = State::Entering;
    UnlockMethod _method = UnlockMethod::Reward;
    bool _mysteryReveal = false;
    int _currentFocusIndex = 0;
    bool _hasCliked = false;
    float _timer = 0.0f;
    bool _buildFailed = false;
    engine::Ref<engine::GameObject> _currentBurst;
    engine::Color _originSky, _originEquator, _originFloor;
    bool _hasLight = false;
    engine::Vector3 _originLightAngle;
    bool _lightOverridden = false;
    engine::Color _coverBkgColor;
};

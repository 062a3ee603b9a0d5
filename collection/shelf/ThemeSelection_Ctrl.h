#pragma once
// The shelf's theme bar: one tab per shelf theme (PetsTab, SafariTab, WhimsyPetsTab, OceanPetsTab,
// 140 units apart), a selector that slides under the chosen tab in the theme's UI colour, a
// loading spinner shown while a switch rebuilds the shelf, and the add-pets button that opens the
// reveal's scan road.
//
// States: loading (until the tab pictures are in), ready (finishedThemeSetup), switching (from a
// tab press until the shelf place's switch calls back); choices are refused while not ready. The
// bar keeps its state when it is hidden and shown again. It initialises only over the shelf place
// ("Location is not correct" otherwise). The spinner turns 6 degrees a frame, shown or not.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"

class ThemeSelection_Ctrl : public DialogController {
public:
    static constexpr const char* kMoveTag = "MoveThemeSelector";
    static constexpr float kTabPitch = 140.0f;
    static constexpr float kMoveTime = 0.25f;
    static constexpr const char* kTabKeys[] = {"General_PetsInventoryThemeImg", "General_SafariPetsInventoryThemeImg",
                                               "General_WhimsyPetsInventoryThemeImg",
                                               "General_OceanPetsInventoryThemeImg"};

    // Template data.
    engine::Ref<engine::Image> themeSelector;
    engine::Ref<engine::Image> loadingSpinner;
    engine::Ref<engine::Text> AddPetText;
    engine::Ref<engine::Image> PetsImage, SafariImage, WhimsyPetsImage, OceanPetsImage;

    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    // A tab press; ignored for the chosen tab and while not ready.
    void SetTheme(int theme);
    void HandleScanBarCode();
    void ShowSpinner();
    void InitializeTheme(int theme);

    int CurrentTheme() const { return currentTheme; }
    bool FinishedThemeSetup() const { return finishedThemeSetup; }
    float SpinAngle() const { return _spinEulers.z; }
    // "#" + the theme row's UIThemeColor; false when there is no row or it does not parse.
    static bool ThemeColor(int theme, engine::Color& out);

protected:
    void Update() override;

private:
    void UpdateLoadingSpinner();
    void MoveSelector(float dx, int theme);
    engine::Image* TabImage(int index) const;

    int currentTheme = 0;
    bool finishedThemeSetup = false;
    engine::Vector3 _spinEulers;
    int overrideTheme = 0;
};

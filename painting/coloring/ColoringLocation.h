#pragma once
// The colouring book ("Coloring"): today's page of the colouring calendar over the full painting
// stack, without bars. It is entered from the habitat's colouring station and every back step
// leads to "Habitat".
//
//  Initialize: 1. the colouring inventory (colouring content, no line art, the studio's tools);
//              2. the signal and touch-down listeners, the sound label "Coloring";
//              3. a random background gradient, the stack, today's page.
//  Enter:      no page for today goes back at once (the entry ends as failed); a page with
//              a save shows the page preview, which calls HandleAdvanceToColoring with the child's
//              choice; any other page starts colouring at once.
//  Exit:       finalizes a movable sticker, starts the save on the stack's routine and reports
//              exited at once; a save still running when the stack cleans up finishes there.
//
// Onboarding: the first touch of a visit starts a 60 s timer (once a visit) after which a hand
// taps the tool box button, unless the tool box has been opened by then.

#include <optional>
#include <string>
#include <vector>

#include "content/tables/ToolsData.h"
#include "core/input/InputInterfaces.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/effects/Gradient.h"
#include "painting/art/ColoringPage.h"
#include "painting/art/ColoringType.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/ISurfaceManagerReference.h"
#include "places/framework/LocationController.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class ColoringHud_Ctrl;

class ColoringLocation : public LocationController,
                         public InputInterfaces::IDownListener,
                         public ISurfaceManagerReference {
public:
    static constexpr const char* kLocationName = "Coloring";
    static constexpr const char* kBackLocation = "Habitat";
    static constexpr const char* kSoundLabel = "Coloring";
    static constexpr const char* kActivity = "SKB_Color";
    static constexpr float kOpenToolsPromptDelay = 60.0f;

    enum class ColoringOnboardingStep { Draw = 0, OpenToolbox = 1 };

    // Scene data.
    engine::Ref<ColoringAssets> ColorAssets;
    engine::Ref<::SurfaceManager> Surface;
    engine::Ref<engine::Camera> BackgroundGrad;  // the background: its clear colour takes the chosen gradient
    std::vector<engine::Gradient> Gradients;
    engine::Ref<engine::Camera> EnvCamera;
    engine::Ref<engine::GameObject> PaperImageObject;
    engine::Ref<engine::GameObject> _glowEffect;
    std::vector<std::string> _brushExclusions;
    std::string DefaultBrushId;  // the inventory brush the colouring surface starts with; "" keeps its own
    std::string _backLocation = kBackLocation;
    ToolType _defaultTool = ToolType::Crayon;
    ColoringType _defaultColoringType = ColoringType::Coloring;

    bool ShowBars() const override { return false; }
    std::string Parent() const override;
    engine::Routine Initialize() override;
    void Terminate() override;
    void Enter() override;
    void Exit(bool back) override;
    engine::Ref<::SurfaceManager> SurfaceManager() const override { return Surface; }
    void OnDown(const engine::Vector3& position) override;

    // Today's page, or none when there is no page for today or the catalogue lacks it.
    std::optional<ColoringPage> LoadColoringPage() const;
    // Starts colouring today's page: the finish panel, its lines, the save id (loading the save
    // when asked), the music, then the controls and the HUD once the load reports.
    void HandleAdvanceToColoring(bool loadSave);
    void SetColoringLines(const ColoringPage& page, ColoringType type);
    void ColoringHudSetup(ColoringHud_Ctrl& hud);
    // The drawing as a new user tracing page; its id ("" when it could not be captured).
    std::string SaveNewPage();

    void StopOnboardingPrompt(ColoringOnboardingStep step, bool forceStop);
    void StartOnboardingDelayPrompt(float time, ColoringOnboardingStep step);

    // Queries.
    ColoringType PageType() const { return _pageType; }
    float ColoringTime() const { return _coloringTime; }
    std::string PageId() const { return _page ? _page->Id : std::string(); }
    const std::optional<ColoringPage>& CurrentPage() const { return _currentPage; }
    bool Pressed() const { return _pressed; }
    bool ToolsOpened() const { return _coloringToolsOpened; }
    bool UndoRedoPressed() const { return _undoRedoPressed; }
    bool CheckingForOpenTools() const { return _checkingForOpenTools; }
    bool PromptingToOpenTools() const { return _promptToOpenTools.IsRunning(); }
    // The gradient picked at initialisation (-1 without gradients).
    int GradientIndex() const { return _gradientIndex; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetBackgroundGradient();
    void AddListeners();
    void RemoveListeners();
    void OnColoringDrawerOpened();
    void OnUndoRedo();
    engine::Routine ShowOnboardingStep(ColoringOnboardingStep step, float delay);
    void StopPrompt(engine::RoutineHandle& prompt);

    std::optional<ColoringPage> _currentPage;
    std::optional<ColoringPage> _page;
    ColoringType _pageType = ColoringType::FreeDraw;
    float _coloringTime = 0.0f;
    bool _pressed = false;
    bool _undoRedoPressed = false;
    bool _coloringToolsOpened = false;
    bool _checkingForOpenTools = false;
    engine::RoutineHandle _promptToDraw;
    engine::RoutineHandle _promptToOpenTools;
    bool _listening = false;
    int _gradientIndex = -1;
};

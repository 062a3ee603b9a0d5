/*
 * Runs a visit to a colouring page, from loading the inventory to saving the result. Initialize
 * loads the assets, prepares the surface stack and picks the page. Enter then shows a preview for
 * a page with a save, or starts colouring through HandleAdvanceToColoring, which has the stack
 * restore its state before the controls and HUD come up. Touches and tool box signals meanwhile
 * steer timed prompts through flags that Enter resets. Exit draws in an active sticker, saves and
 * takes the screens down, and Terminate releases what Initialize loaded.
 */
#include "painting/coloring/ColoringLocation.h"

#include <memory>

#include "collection/unlocks/UnlockManager.h"
#include "content/analytics/AnalyticsFlags.h"
#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsParameters.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/MiniGameManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/inventory/BrushItem.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/art/ColoringSerialization.h"
#include "painting/coloring/ColoringControls_Ctrl.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringPagePreviewSetUp.h"
#include "painting/coloring/ColoringPagePreview_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/skb/SkBColoring_Ctrl.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/StickerSurface.h"
#include "places/devices/ImageCapturer.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/onboarding/OnboardingManager.h"

namespace {

void PlaySound(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

// Whether the screen is registered on some canvas (asked without the manager's warning).
bool HasScreen(const DialogManager& dialogs, const std::string& id) {
    for (const auto& canvas : dialogs.DialogsByCanvas())
        for (const std::string& screen : canvas.second)
            if (screen == id) return true;
    return false;
}

}  // namespace

std::string ColoringLocation::Parent() const { return _backLocation; }

// Start-up.

engine::Routine ColoringLocation::Initialize() {
    // 1. The inventory.
    if (ColoringAssets* assets = ColorAssets.Get()) {
        // Awaited before the rest, because the default brush below is looked up in this inventory.
        engine::Routine load = assets->LoadColoringAssets(true, false, true);
        co_await load;
    } else {
        engine::Log::Error("[Coloring] The colouring inventory is missing.");
    }

    // 2. Listeners and sounds.
    const float start = engine::Time::time();
    AddListeners();
    if (SoundManager* sounds = Manager::SoundManager()) {
        engine::Routine label = sounds->AddLabel(kSoundLabel);
        co_await label;
    }

    // 3. Background, stack, page.
    SetBackgroundGradient();
    if (::SurfaceManager* surface = Surface.Get()) {
        // The default brush is assigned before the stack's Initialize, so that it is in place when
        // the stack sets itself up. An empty id, or one the inventory lacks, leaves the surface's
        // own DefaultBrush.
        if (!DefaultBrushId.empty())
            if (ColoringAssets* assets = ColorAssets.Get())
                if (auto brush = assets->GetItem<BrushItem>(InvType::Brush, DefaultBrushId))
                    if (ColoringSurface* coloring = surface->Coloring.Get()) coloring->DefaultBrush = *brush;
        surface->Initialize();
    } else {
        engine::Log::Error("[Coloring] The painting stack is missing.");
    }
    // The start time was taken after the inventory load, so the logged delta covers the sound
    // label and the stack but not that load.
    const float now = engine::Time::time();
    engine::Log::Info("==>* ColoringLocation: END  Time: " + std::to_string(now) +
                      "  Delta: " + std::to_string(now - start));
    _currentPage = LoadColoringPage();
}

void ColoringLocation::SetBackgroundGradient() {
    if (Gradients.empty()) return;
    // The index is used directly below, so it relies on Range leaving out its upper bound: for
    // three gradients it must be 0, 1 or 2. The camera gets one flat colour, taken from the middle
    // of the chosen gradient.
    _gradientIndex = engine::Random::Range(0, static_cast<int>(Gradients.size()));
    if (engine::Camera* background = BackgroundGrad.Get())
        background->SetBackgroundColor(Gradients[static_cast<size_t>(_gradientIndex)].Evaluate(0.5f));
}

// Returns a copy, so the page kept by the location does not point into the catalogue. An empty
// current id, no catalogue and an unknown id all give an empty result, which Enter answers by
// going back.
std::optional<ColoringPage> ColoringLocation::LoadColoringPage() const {
    const UnlockManager* unlocks = Manager::UnlockManager();
    const ArtOrganizer* art = Manager::ArtOrganizer();
    const std::string id = unlocks != nullptr ? unlocks->GetCurrentColoringPage() : std::string();
    if (id.empty() || art == nullptr) return std::nullopt;
    const ColoringPage* page = art->GetPage(id);
    if (page == nullptr) return std::nullopt;
    return *page;
}

void ColoringLocation::AddListeners() {
    if (_listening) return;
    _listening = true;
    Signal::AddListener<SignalType::ColoringToolsOpened, &ColoringLocation::OnColoringDrawerOpened>(this);
    Signal::AddListener<SignalType::Undo, &ColoringLocation::OnUndoRedo>(this);
    Signal::AddListener<SignalType::Redo, &ColoringLocation::OnUndoRedo>(this);
    // RemoveListeners builds an equal InputPosition to take this one off, so the object, method
    // and name must stay the same in both places.
    if (InputManager* input = Manager::InputManager())
        input->AddDownListener(InputPosition(this, &ColoringLocation::OnDown, "OnDown"));
}

void ColoringLocation::RemoveListeners() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::ColoringToolsOpened, &ColoringLocation::OnColoringDrawerOpened>(this);
    Signal::RemoveListener<SignalType::Undo, &ColoringLocation::OnUndoRedo>(this);
    Signal::RemoveListener<SignalType::Redo, &ColoringLocation::OnUndoRedo>(this);
    if (InputManager* input = Manager::InputManager())
        input->RemoveDownListener(InputPosition(this, &ColoringLocation::OnDown, "OnDown"));
}

// Entry and colouring.

void ColoringLocation::Enter() {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs != nullptr) dialogs->Remove<ColoringTools_Ctrl>();
    PlaySound(SoundId::SkB_2_YouFound);
    _coloringTime = 0.0f;
    _coloringToolsOpened = _checkingForOpenTools = _undoRedoPressed = _pressed = false;
    if (!_currentPage) {
        engine::Log::Warning("[Coloring] No colouring page for today; going back.");
        if (LocationManager* places = Manager::LocationManager()) places->GoBack();
        // The back step waits for the entry to end, so the entry ends, failed.
        Entered(false);
        return;
    }
    // A saved page waits in the preview and is not opened here. Without a dialog manager no
    // preview can be shown, so even a saved page goes straight to colouring, with loadSave false.
    if (_currentPage->HasSave() && dialogs != nullptr) {
        auto setup = std::make_shared<ColoringPagePreviewSetUp>();
        setup->page = *_currentPage;
        dialogs->Show<ColoringPagePreview_Ctrl>(DialogManager::kDefaultCanvasId, setup);
    } else {
        HandleAdvanceToColoring(false);
    }
    if (AnalyticsManager* analytics = Manager::AnalyticsManager())
        analytics->LogEvent("SKB_Engage", AnalyticsParameters(), AnalyticsFlags::ALL);
    Entered(true);
}

// The lines and the save id are given to the stack before Deserialize starts, and the controls and
// HUD are shown from its callback, so they do not come up before the restore has reported back.
// The callback ignores the result, so they appear even when nothing was restored.
void ColoringLocation::HandleAdvanceToColoring(bool loadSave) {
    if (!_currentPage) return;
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs != nullptr) dialogs->Show<SkBColoring_Ctrl>(DialogManager::kDefaultCanvasId);
    SetColoringLines(*_currentPage, _defaultColoringType);
    ::SurfaceManager* surface = Surface.Get();
    if (surface != nullptr) surface->SetColoringSavePageId(_currentPage->Id, loadSave);
    PlaySound(SoundId::General_Award_Points);
    if (MusicManager* music = Manager::MusicManager()) music->PlayMusic(MusicId::Music_Lobby, 0.2f, false);
    // Deserialize may finish after this location is gone, so the callback holds a Ref and gives up
    // when it is empty.
    engine::Ref<ColoringLocation> self(this);
    auto showScreens = [self](bool) {
        ColoringLocation* place = self.Get();
        DialogManager* screens = Manager::DialogManager();
        if (place == nullptr || screens == nullptr) return;
        place->StartRoutine(screens->ShowAsync<ColoringControls_Ctrl>(DialogManager::kDefaultCanvasId));
        place->StartRoutine(screens->ShowAsync<ColoringHud_Ctrl>(DialogManager::kDefaultCanvasId));
    };
    if (surface != nullptr)
        surface->Deserialize(showScreens);
    else
        showScreens(false);
    Signal::Send<SignalType::SelectColoringTool>(_defaultTool);
}

void ColoringLocation::SetColoringLines(const ColoringPage& page, ColoringType type) {
    // Exit reads both: _page supplies the id handed to the next place, which happens only when
    // _pageType is Coloring. The prompts test the type as well.
    _page = page;
    _pageType = type;
    if (::SurfaceManager* surface = Surface.Get()) surface->SetColoringLines(page);
}

void ColoringLocation::ColoringHudSetup(ColoringHud_Ctrl&) {
    // The HUD's undo flag and tool exclusions come with the HUD itself.
    Signal::Send<SignalType::SelectColoringTool>(_defaultTool);
}

// Returns the new id only after the image has been written; no stack, no catalogue or a failed
// capture gives an empty string and no catalogue entry.
std::string ColoringLocation::SaveNewPage() {
    ::SurfaceManager* surface = Surface.Get();
    ArtOrganizer* art = Manager::ArtOrganizer();
    if (surface == nullptr || art == nullptr) {
        engine::Log::Error("[Coloring] No painting stack or page catalogue to save a new page.");
        return "";
    }
    const std::string id = ColoringSerialization::GenerateUserCreatedPageId();
    const std::string imagePath = ColoringSerialization::GetUserCreatedPagePath(id, ColoringType::Tracing);
    const std::string thumbPath = ColoringSerialization::GetUserCreatedPageThumbnailPath(id, ColoringType::Tracing);
    // The glow and the paper are hidden so that they do not show in the captured image.
    if (engine::GameObject* glow = _glowEffect.Get()) glow->SetActive(false);
    if (engine::GameObject* paper = PaperImageObject.Get()) paper->SetActive(false);
    int width = 0, height = 0;
    if (ColoringSurface* coloring = surface->Coloring.Get()) coloring->CalculateRenderTextureSize(width, height, true);
    const bool captured = ImageCapturer::CaptureJPG(surface->CaptureCamera.Get(), width, height, imagePath, 100);
    // Shown again before the result is tested, so a failed capture does not leave them hidden.
    // Both end up active, whatever they were before.
    if (engine::GameObject* glow = _glowEffect.Get()) glow->SetActive(true);
    if (engine::GameObject* paper = PaperImageObject.Get()) paper->SetActive(true);
    if (!captured) {
        engine::Log::Error("[Coloring] The new page could not be written: " + imagePath);
        return "";
    }
    ColoringSerialization::CaptureThumbnail(surface->CaptureCamera.Get(), thumbPath);
    art->SaveUserColoringPage(id, "TracingPage", imagePath, thumbPath, ColoringType::Tracing, false);
    return id;
}

// Exit and clean-up.

void ColoringLocation::Exit(bool) {
    // 1.
    if (MiniGameManager* tracker = Manager::MiniGameManager()) {
        AnalyticsParameters parameters{{AnalyticsStrings::ACTIVITY_NAME, kActivity}};
        tracker->EndTracking(kActivity, false, &parameters);
    }
    // 2.
    ::SurfaceManager* surface = Surface.Get();
    // Input stops before the sticker and save steps, so that no new stroke reaches the painting
    // while it is being finished.
    if (surface != nullptr) surface->DeactivateInputs();
    if (MusicManager* music = Manager::MusicManager()) music->StopMusic(1.0f);
    LocationManager* places = Manager::LocationManager();
    if (places != nullptr) places->SetDestinationData("ColoringStation", true);
    // 3.
    if (surface != nullptr)
        if (StickerSurface* stickers = surface->Stickers.Get(); stickers != nullptr && stickers->HasStickers()) {
            engine::Log::Info("Draw active sticker.");
            // This has to come before the Serialize below, so that the sticker drawn here is part
            // of what is saved.
            stickers->DeselectSticker();
            stickers->DrawSticker();
        }
    // 4.
    if (surface != nullptr) surface->Serialize({});
    // 5.
    if (_pageType == ColoringType::Coloring && _page && places != nullptr) places->SetDestinationData("SelectedPage", _page->Id);
    // 6.
    if (DialogManager* dialogs = Manager::DialogManager()) {
        dialogs->Remove<ColoringHud_Ctrl>();
        // Plays only if a touch arrived during this visit, since Enter clears _pressed and OnDown
        // sets it.
        if (_pressed) PlaySound(SoundId::Coloring_Finished);
        dialogs->Remove<ColoringControls_Ctrl>();
        // A way out other than the panel's close (the back key) must not leave the panel over
        // the next place.
        if (HasScreen(*dialogs, DialogManager::ScreenId<SkBColoring_Ctrl>())) dialogs->Remove<SkBColoring_Ctrl>();
    } else if (_pressed) {
        PlaySound(SoundId::Coloring_Finished);
    }
    // 7.
    _coloringToolsOpened = true;
    StopOnboardingPrompt(ColoringOnboardingStep::Draw, false);
    StopPrompt(_promptToOpenTools);
    // 8.
    Exited(true);
}

void ColoringLocation::Terminate() {
    if (ColoringAssets* assets = ColorAssets.Get()) assets->UnloadColoringAssets();
    if (::SurfaceManager* surface = Surface.Get()) surface->CleanUp();
    if (SoundManager* sounds = Manager::SoundManager()) sounds->RemoveLabel(kSoundLabel);
    RemoveListeners();
    LocationController::Terminate();
}

void ColoringLocation::OnDestroy() {
    RemoveListeners();
    LocationController::OnDestroy();
}

void ColoringLocation::Update() { _coloringTime += engine::Time::deltaTime(); }

// Touches, signals and prompts.

void ColoringLocation::OnDown(const engine::Vector3&) {
    _pressed = true;
    // The first touch ends the draw prompt and, through the same call, can start the wait for the
    // tool box prompt. Later touches do not restart that wait, because _checkingForOpenTools is
    // then set.
    StopOnboardingPrompt(ColoringOnboardingStep::Draw, false);
}

void ColoringLocation::OnColoringDrawerOpened() {
    _coloringToolsOpened = true;
    _checkingForOpenTools = false;
    StopPrompt(_promptToOpenTools);
}

void ColoringLocation::OnUndoRedo() {
    // Undo and redo share one flag, so the sound is heard once in a visit, whichever comes first.
    if (_undoRedoPressed) return;
    _undoRedoPressed = true;
    PlaySound(SoundId::Coloring_UndoRedo);
}

void ColoringLocation::StopPrompt(engine::RoutineHandle& prompt) {
    if (prompt.IsRunning()) StopRoutine(prompt);
    prompt = engine::RoutineHandle();
}

// For the draw step, stopping also moves the guidance on: unless forced, it schedules the tool box
// prompt after kOpenToolsPromptDelay. That follow-up is skipped when the tool box has been opened,
// when its wait has already been started, or for a tracing page. Stopping the tool box step
// schedules nothing.
void ColoringLocation::StopOnboardingPrompt(ColoringOnboardingStep step, bool forceStop) {
    if (step == ColoringOnboardingStep::OpenToolbox) {
        StopPrompt(_promptToOpenTools);
        return;
    }
    StopPrompt(_promptToDraw);
    if (forceStop || _coloringToolsOpened || _checkingForOpenTools || _pageType == ColoringType::Tracing) return;
    _checkingForOpenTools = true;
    StartOnboardingDelayPrompt(kOpenToolsPromptDelay, ColoringOnboardingStep::OpenToolbox);
}

void ColoringLocation::StartOnboardingDelayPrompt(float time, ColoringOnboardingStep step) {
    // Forced, so that replacing a draw prompt does not schedule the tool box one, and a step has
    // no more than one routine running. The call back into StopOnboardingPrompt ends there, as
    // both paths return early.
    StopOnboardingPrompt(step, true);
    engine::RoutineHandle routine = StartRoutine(ShowOnboardingStep(step, time));
    (step == ColoringOnboardingStep::OpenToolbox ? _promptToOpenTools : _promptToDraw) = routine;
}

engine::Routine ColoringLocation::ShowOnboardingStep(ColoringOnboardingStep step, float delay) {
    if (_pageType == ColoringType::Tracing) co_return;
    // StopPrompt can end the routine during this wait, in which case neither the sound nor the
    // gesture plays.
    co_await engine::WaitSeconds(delay);
    OnboardingManager* onboarding = Manager::OnboardingManager();
    if (step == ColoringOnboardingStep::OpenToolbox) {
        PlaySound(SoundId::Coloring_TapToolBox);
        engine::Camera* camera = EnvCamera.Get();
        if (onboarding != nullptr && camera != nullptr) {
            OnboardingGesturePrompt tap;
            tap.Gesture = OnboardingGesture::TAP;
            // The point is given as a share of the view and converted to world space, so it
            // follows the camera. In a view 1000 wide and 500 high, 0.5 and 0.08 mean x 500 and y
            // 40.
            tap.Positions = {camera->ViewportToWorldPoint(engine::Vector3(0.5f, 0.08f, 0.0f))};
            tap.Time = 0.75f;
            tap.Delay = 1.5f;
            onboarding->Play(camera, tap);
        }
    } else {
        PlaySound(SoundId::Coloring_UseFinger);
        if (onboarding != nullptr) {
            OnboardingGesturePrompt drag;
            drag.Gesture = OnboardingGesture::DRAG;
            // Fixed points on either side of the origin: the drag covers 500 in x and 200 in y.
            // Unlike the tap, it needs no camera to work them out, so only the onboarding manager
            // is tested.
            drag.Positions = {engine::Vector3(-250.0f, -100.0f, 0.0f), engine::Vector3(250.0f, 100.0f, 0.0f)};
            drag.Time = 0.75f;
            drag.Delay = 1.0f;
            onboarding->Play(EnvCamera.Get(), drag);
        }
    }
}

/*
 * Keeps the current painting selections and turns them into the tool panel and brush in use.
 * Selections arrive as signals, and Enter sends the starting tool and colour the same way, so the
 * same handlers serve first and later choices. Initialize must run before Enter, because it fills
 * the brush map and adds the listeners that Enter's signals need. A tool signal rebuilds the panel
 * and sends that tool's brush on; colour and pattern signals then act on that panel.
 */
#include "painting/coloring/ColoringHud_Ctrl.h"

#include <utility>

#include "content/inventory/InvType.h"
#include "content/inventory/PatternItem.h"
#include "content/inventory/StampItem.h"
#include "content/inventory/StickerItem.h"
#include "content/tables/DataManager.h"
#include "content/tables/StampsData.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "painting/coloring/ColoringToolsSetup.h"
#include "painting/coloring/ColoringToolsTemplates.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/ItemPanelTemplates.h"
#include "painting/lists/Tool_Module.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"

namespace {

const bool kRegistered =
    DialogScreenTable::Add<ColoringHud_Ctrl>(0, ItemPanelTemplates::ToolDisplays(), &ColoringToolsTemplates::BuildHud);

constexpr const char* kStudioPlace = "Coloring";
// A zero-based index, so 39 is the 40th row, and a table needs at least 40 rows to have it.
constexpr int kDefaultColorRow = 39;

SurfaceManager* ActiveSurfaces() {
    LocationManager* places = Manager::LocationManager();
    return places ? places->ActiveSurfaceManager.Get() : nullptr;
}

ColoringAssets* ActiveAssets() {
    SurfaceManager* surfaces = ActiveSurfaces();
    return surfaces ? surfaces->Assets.Get() : nullptr;
}

bool InStudio() {
    LocationManager* places = Manager::LocationManager();
    return places && places->CurrentLocationName() == kStudioPlace;
}

}  // namespace

bool ColoringHud_Ctrl::RedoShown() const { return RedoBtn && RedoBtn->activeSelf(); }

bool ColoringHud_Ctrl::UndoShown() const { return UndoBtn && UndoBtn->activeSelf(); }

engine::Routine ColoringHud_Ctrl::Initialize() {
    engine::Ref<ColoringHud_Ctrl> self(this);
    // 1.
    if (ToolBoxContainer) MoveBy(ToolBoxContainer->gameObject(), engine::Vector3(0.0f, -300.0f, 0.0f));
    SelectedPattern = "23";
    // 2.
    DataManager* data = Manager::DataManager();
    // The start-up table is fetched even in the studio, where it takes over when the studio's own
    // table does not load.
    const ToolsData* startTools = data ? data->GetData<ToolsData>() : nullptr;
    std::shared_ptr<ToolsData> studioTools;
    if (InStudio() && data) {
        // The callback fills studioTools by reference, so the local must outlive the load; the
        // routine waits for it just below.
        engine::Routine load = data->LoadDataAsync<ToolsData>(
            "SkBToolsData", [&studioTools](std::shared_ptr<ToolsData> t) { studioTools = std::move(t); });
        co_await load;
        // The screen can be destroyed during the wait, and the code below touches members, so the
        // Ref is tested before going on.
        if (!self) co_return;
        if (!studioTools) engine::Log::Error("[ColoringHud] SkBToolsData did not load; the start-up ToolsData is used.");
    }
    // 3.
    if (studioTools)
        MapBrushes(*studioTools);
    else if (startTools)
        MapBrushes(*startTools);
    else
        engine::Log::Error("[ColoringHud] No tool table; the tools keep their own brushes.");
    // 4.
    AddListeners();
    if (RedoBtn) RedoBtn->SetActive(false);
    // This is where _showUndo takes effect, so setting it later leaves the button as it is.
    if (UndoBtn && !_showUndo) UndoBtn->SetActive(false);
    // 5.
    co_await engine::NextFrame();
}

// Rows that are not brushes yet name a main brush are left out. A row with an empty id is stored
// as empty, which SetBrush treats the same as no entry, and a later row for the same tool replaces
// an earlier one.
void ColoringHud_Ctrl::MapBrushes(const ToolsData& table) {
    _defaultBrushes.clear();
    for (const ToolData& row : table.Tools)
        if (row.IsBrush || row.MainBrushId.empty()) _defaultBrushes[static_cast<ToolType>(row.ToolType)] = row.MainBrushId;
}

bool ColoringHud_Ctrl::PickDefaultSwatch() {
    DataManager* data = Manager::DataManager();
    const ::ColorsData* colors = data ? data->GetData<::ColorsData>() : nullptr;
    if (colors == nullptr || colors->Colors.empty()) {
        engine::Log::Warning("[ColoringHud] The colour table is empty; no starting colour is sent.");
        return false;
    }
    // With 12 rows the test 12 <= 39 holds and row 11 is used; with 40 rows it fails and row 39 is
    // read.
    if (static_cast<int>(colors->Colors.size()) <= kDefaultColorRow) {
        engine::Log::Warning("[ColoringHud] The colour table has " + std::to_string(colors->Colors.size()) +
                             " rows; its last row is the starting colour.");
        _defaultSwatch = colors->Colors.back();
        return true;
    }
    _defaultSwatch = colors->Colors[kDefaultColorRow];
    return true;
}

void ColoringHud_Ctrl::Enter() {
    // 1.
    const bool haveSwatch = PickDefaultSwatch();
    // 2.
    DataManager* data = Manager::DataManager();
    const StampsData* stamps = data ? data->GetData<StampsData>() : nullptr;
    // The table's default is taken only if the active inventory holds that stamp; otherwise
    // SelectedStamp stays as it was.
    if (ColoringAssets* assets = ActiveAssets(); assets && stamps && assets->GetItem(InvType::Stamp, stamps->Default))
        SelectedStamp = stamps->Default;
    // 3.
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Marker);
    // The colour has to follow the tool: the tool signal builds the panel, and
    // HandleColorSelection ignores a colour while there is no panel.
    if (haveSwatch) Signal::Send<SignalType::SelectColor>(_defaultSwatch);
    // 4.
    if (ToolBoxContainer) SlideUp(ToolBoxContainer->gameObject(), 300.0f, 0.25f, {}, 0.0f, EaseType::EaseOutQuart);
    // Entry is reported without waiting for the strip, since SlideUp gets no end action here;
    // Exit, by contrast, reports only when its slide has ended.
    Entered();
}

void ColoringHud_Ctrl::Exit() {
    engine::Ref<ColoringHud_Ctrl> self(this);
    auto done = [self] {
        if (self) self->Exited();
    };
    if (!ToolBoxContainer) {
        done();
        return;
    }
    SlideDown(ToolBoxContainer->gameObject(), 300.0f, 0.25f, done, 0.0f, EaseType::EaseOutQuad);
}

void ColoringHud_Ctrl::Terminate() { RemoveListeners(); }

void ColoringHud_Ctrl::OnDestroy() { RemoveListeners(); }

// The flag keeps the set from being added twice, and lets Terminate and OnDestroy both call
// RemoveListeners. Each listener added here needs its match there.
void ColoringHud_Ctrl::AddListeners() {
    if (_listening) return;
    _listening = true;
    Signal::AddListener<SignalType::SelectColoringTool>(this, &ColoringHud_Ctrl::HandleToolSelection);
    Signal::AddListener<SignalType::SelectColor>(this, &ColoringHud_Ctrl::HandleColorSelection);
    Signal::AddListener<SignalType::SelectStampColor>(this, &ColoringHud_Ctrl::HandleColorSelection);
    Signal::AddListener<SignalType::UndoItemAdded>(this, &ColoringHud_Ctrl::DeactivateRedo);
    Signal::AddListener<SignalType::SelectPattern>(this, &ColoringHud_Ctrl::HandlePatternSelection);
    Signal::AddListener<SignalType::SelectStamp>(this, &ColoringHud_Ctrl::HandleStampSelection);
    Signal::AddListener<SignalType::SelectSticker>(this, &ColoringHud_Ctrl::HandleStickerSelection);
}

void ColoringHud_Ctrl::RemoveListeners() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::SelectColoringTool>(this, &ColoringHud_Ctrl::HandleToolSelection);
    Signal::RemoveListener<SignalType::SelectColor>(this, &ColoringHud_Ctrl::HandleColorSelection);
    Signal::RemoveListener<SignalType::SelectStampColor>(this, &ColoringHud_Ctrl::HandleColorSelection);
    Signal::RemoveListener<SignalType::UndoItemAdded>(this, &ColoringHud_Ctrl::DeactivateRedo);
    Signal::RemoveListener<SignalType::SelectPattern>(this, &ColoringHud_Ctrl::HandlePatternSelection);
    Signal::RemoveListener<SignalType::SelectStamp>(this, &ColoringHud_Ctrl::HandleStampSelection);
    Signal::RemoveListener<SignalType::SelectSticker>(this, &ColoringHud_Ctrl::HandleStickerSelection);
}

void ColoringHud_Ctrl::OpenToolBox(BtnUtil* btn) {
    (void)btn;
    // 1.
    auto setup = std::make_shared<ColoringToolsSetup>(_selectedColor, _toolExclusions);
    setup->SkB = InStudio();
    // 2.
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Show<ColoringTools_Ctrl>("PerspectiveCanvas", setup);
    // 3.
    if (SurfaceManager* surfaces = ActiveSurfaces())
        if (surfaces->Stickers) surfaces->Stickers->DeselectSticker();
    // 4.
    Signal::Send<SignalType::ColoringToolsOpened>();
}

void ColoringHud_Ctrl::HandleUndo() {
    Signal::Send<SignalType::Undo>();
    // DeactivateRedo may be partway through shrinking the button, and its end action would hide it
    // again, so that animation is killed and the full scale restored before the button is shown.
    if (_redoAnim) _redoAnim->Kill();
    _redoAnim.reset();
    if (RedoBtn) {
        RedoBtn->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        RedoBtn->SetActive(true);
    }
}

void ColoringHud_Ctrl::HandleRedo() {
    Signal::Send<SignalType::Redo>();
    // Asked after the redo has been signalled, so that redoing the last step hides the button.
    if (SurfaceManager* surfaces = ActiveSurfaces(); surfaces && !surfaces->RedoAvailable()) DeactivateRedo();
}

void ColoringHud_Ctrl::HandleRefresh() { Signal::Send<SignalType::RefreshColoringPage>(); }

void ColoringHud_Ctrl::SetToolExclusions(std::vector<std::string> exclusions, bool showUndo) {
    _toolExclusions = std::move(exclusions);
    _showUndo = showUndo;
}

void ColoringHud_Ctrl::ClickTest(const engine::Vector3& position) {
    engine::Log::Info("Click at : " + position.ToString());
}

// Swaps the old panel for the new tool's and then selects its brush. The old panel is destroyed
// and its Ref cleared first, so when no new panel is made the colour and pattern handlers find
// none and leave it at that.
void ColoringHud_Ctrl::HandleToolSelection(ToolType tool) {
    // 1.
    if (_selectedModule) DestroyModule(_selectedModule.Get());
    _selectedModule.Reset();
    // 2.
    _selectedTool = tool;
    // 3.
    if (_hideToolBox) {
        SetBrush(tool);
        return;
    }
    // 4.
    Tool_Module* panel = ToolContainer ? AddModule<Tool_Module>("Tool_" + EnumUtils::ToString(tool),
                                                                 ToolContainer->transform(), engine::Vector3())
                                       : nullptr;
    _selectedModule = panel;
    if (panel != nullptr) {
        // 5.
        switch (tool) {
            case ToolType::Sticker: panel->SetUpSticker(); break;
            case ToolType::Stamp: panel->SetUpStamp(); break;
            case ToolType::Pattern: panel->SetUpPattern(); break;
            case ToolType::Wand: panel->SetUpWand(); break;
            default: break;
        }
        // 6.
        panel->SetColor(_selectedColor);
        panel->Deactivate();
        panel->Unselect();
    }
    // 7.
    SetBrush(tool);
}

// A tool with no entry, or with an empty id, sends nothing, so this leaves the brush in use alone.
void ColoringHud_Ctrl::SetBrush(ToolType tool) {
    auto it = _defaultBrushes.find(tool);
    if (it != _defaultBrushes.end() && !it->second.empty()) Signal::Send<SignalType::SelectBrush>(it->second);
}

// The table's hex text has no leading sign, so FF8000 is parsed as #FF8000. Text that does not
// parse leaves the swatch, the colour and the panel as they were, which keeps the three in step.
void ColoringHud_Ctrl::HandleColorSelection(const SwatchData& swatch) {
    if (!_selectedModule) return;
    engine::Color color;
    if (!engine::Color::TryParseHex("#" + swatch.Color, color)) {
        engine::Log::Warning("[ColoringHud] The colour " + swatch.Id + " has no readable colour: " + swatch.Color);
        return;
    }
    _selectedColorData = swatch;
    _selectedColor = color;
    _selectedModule->SetColor(_selectedColor);
}

// The id is remembered before any test, so it is kept even when no panel exists or the inventory
// lacks the pattern. The panel is then tinted again, whether or not a pattern was set.
void ColoringHud_Ctrl::HandlePatternSelection(std::string id) {
    SelectedPattern = id;
    if (!_selectedModule) return;
    if (ColoringAssets* assets = ActiveAssets(); assets && !id.empty())
        if (auto pattern = assets->GetItem<PatternItem>(InvType::Pattern, id)) _selectedModule->SetPattern(pattern);
    _selectedModule->SetColor(_selectedColor);
}

void ColoringHud_Ctrl::HandleStampSelection(const StampItem& stamp) { SelectedStamp = stamp.Id; }

void ColoringHud_Ctrl::HandleStickerSelection(const StickerItem& sticker, const engine::Vector2& position) {
    (void)position;
    SelectedSticker = sticker.Id;
}

// A button that is already hidden is left alone. Otherwise it stays active until the animation
// ends, so RedoShown remains true during the shrink.
void ColoringHud_Ctrl::DeactivateRedo() {
    if (!RedoBtn || !RedoBtn->activeSelf()) return;
    if (_redoAnim) _redoAnim->Kill();
    engine::Ref<ColoringHud_Ctrl> self(this);
    _redoAnim = LumoTween::CreateSet("redo", [self] {
        if (!self) return;
        if (self->RedoBtn) self->RedoBtn->SetActive(false);
        self->_redoAnim.reset();
    });
    _redoAnim->Track(0)->AddScaleTo(RedoBtn.Get(), 1.0f, 0.1f, EaseType::EaseOutQuad);
    _redoAnim->Track(0)->AddScaleTo(RedoBtn.Get(), 0.2f, 0.06f, EaseType::EaseOutQuad);
    _redoAnim->Play();
}

void ColoringHud_Ctrl::OnApplicationPause(bool paused) {
    if (engine::Application::IsEditor()) return;
    engine::Log::Info(std::string("~~~> App Pause: ") + (paused ? "True" : "False"));
}

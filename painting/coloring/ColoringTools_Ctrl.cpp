/*
 * Runs the tool box dialog: it slides the box in and out, turns and shades its lid, lists the
 * tools and swaps the drawer that belongs to the chosen tool. SetData must come before Initialize,
 * which places the closed box, loads the tool table and list, and then subscribes to the selection
 * signals. Enter only raises a flag, and the next Update starts the opening. A tool choice changes
 * the drawer, while choosing a colour, stamp, pattern or sticker hides the box. The slides are
 * relative moves, so each way out must match one way in. Waits and callbacks hold a Ref and test
 * it before touching the box.
 */
#include "painting/coloring/ColoringTools_Ctrl.h"

#include <algorithm>
#include <utility>

#include "content/audio/SoundManager.h"
#include "content/inventory/InvType.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "painting/coloring/ColoringDrawer.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringToolsSetup.h"
#include "painting/coloring/ColoringToolsTemplates.h"
#include "painting/coloring/StickersDrawer.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"

namespace {

// Runs during static initialisation and registers the dialog together with its drawer and panel
// modules and the builder of its objects.
const bool kRegistered = DialogScreenTable::Add<ColoringTools_Ctrl>(0, ColoringToolsTemplates::ToolBoxModules(),
                                                                      &ColoringToolsTemplates::BuildToolBox);

// Used for the drop in Initialize and for both slides; because the moves are relative, one shared
// distance is what brings the box back to its resting place.
constexpr float kBoxTravel = 800.0f;
constexpr float kCloseTravel = 200.0f;
constexpr float kLidOpenAngle = 65.0f;
// The lid angle, in degrees, at which the lid's top and its lip change places.
constexpr float kLipAngle = 30.0f;

// Null when there is no location manager or no active surface manager, so callers test the result.
SurfaceManager* ActiveSurfaces() {
    LocationManager* places = Manager::LocationManager();
    return places ? places->ActiveSurfaceManager.Get() : nullptr;
}

// The fraction is clamped, so an easing value outside 0 to 1 cannot carry the result past either
// end.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

void Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

}  // namespace

// Without a tool this is None, which DrawerFor sends to the colours drawer.
ToolType ColoringTools_Ctrl::SelectedTool() const { return _selectedTool ? _selectedTool->Type() : ToolType::None; }

ColoringDrawer* ColoringTools_Ctrl::ActiveDrawer() const { return _activeDrawer.Get(); }

// Returns false for the eraser alone and then leaves kind unset, so callers must not read it.
// Tools without a case of their own, such as the crayon or None, get the colours drawer.
bool ColoringTools_Ctrl::DrawerFor(ToolType tool, ColorDrawer& kind) {
    switch (tool) {
        case ToolType::Sticker: kind = ColorDrawer::Stickers; return true;
        case ToolType::Stamp: kind = ColorDrawer::Stamps; return true;
        case ToolType::Pattern: kind = ColorDrawer::Patterns; return true;
        case ToolType::Wand: kind = ColorDrawer::Effects; return true;
        case ToolType::Eraser: return false;
        default: kind = ColorDrawer::Colors; return true;
    }
}

void ColoringTools_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    auto* setup = dynamic_cast<ColoringToolsSetup*>(data.get());
    // Null data and data of another type both end here, leaving the exclusions, colour and studio
    // flag of the previous showing in place.
    if (setup == nullptr) {
        engine::Log::Warning("[ColoringTools] Shown without its set-up; the last one stays.");
        return;
    }
    _toolExcludes = setup->exclusions;
    _selectedColor = setup->color;
    _skb = setup->SkB;
}

engine::Routine ColoringTools_Ctrl::Initialize() {
    // The box may be destroyed while this routine waits, so after a wait this Ref is tested before
    // a member is touched.
    engine::Ref<ColoringTools_Ctrl> self(this);
    // 1.
    AdjustForPerspective();
    // 2.
    if (LidFront) LidFront->transform()->SetLocalEulerAngles(engine::Vector3());
    if (LidBack) LidBack->transform()->SetLocalEulerAngles(engine::Vector3());
    _lidAngle = 0.0f;
    // Relative to the absolute position AdjustForPerspective has just set, so repeated showings do
    // not sink the box further. From -100 it goes to -900, and the opening's +800 returns it to
    // -100.
    if (Box) MoveBy(Box->gameObject(), engine::Vector3(0.0f, -kBoxTravel, 0.0f));
    if (BackgroundImg) BackgroundImg->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // 3.
    DataManager* data = Manager::DataManager();
    const ToolsData* startTools = data ? data->GetData<ToolsData>() : nullptr;
    // Cleared so that a table from the previous showing cannot pass for a loaded one in the
    // fallback below.
    _toolsData.reset();
    if (_skb) {
        if (ToolsScroll) ToolsScroll->Width = 11;
        std::shared_ptr<ToolsData> studioTools;
        if (data) {
            // The callback fills a local kept in the coroutine's frame, which is read once the
            // wait is over.
            engine::Routine load = data->LoadDataAsync<ToolsData>(
                "SkBToolsData", [&studioTools](std::shared_ptr<ToolsData> t) { studioTools = std::move(t); });
            co_await load;
            if (!self) co_return;
        }
        if (!studioTools) engine::Log::Error("[ColoringTools] SkBToolsData did not load; the start-up ToolsData is used.");
        _toolsData = std::move(studioTools);
    } else if (ToolsScroll) {
        ToolsScroll->Width = 5;
    }
    // Serves the ordinary book and also a failed studio load, which keeps its 11 slots. The
    // start-up table is copied, so this box owns what it holds.
    if (!_toolsData && startTools) _toolsData = std::make_shared<ToolsData>(*startTools);
    if (!_toolsData) engine::Log::Error("[ColoringTools] No tool table; tool choices change nothing.");
    LoadTools();
    // 4.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (!self) co_return;
    // Until this point a fresh box does not answer selection signals, so none reaches it before
    // its table and list have been set up.
    AddListeners();
}

void ColoringTools_Ctrl::AdjustForPerspective() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const float longer = std::max(w, h), shorter = std::min(w, h);
    // Longer over shorter gives the same value in portrait and landscape: 2048 x 1536 is 1.33 and
    // keeps the -100 position, 1920 x 1080 is 1.78 and gets the long-screen layout. A zero size
    // counts as 1.
    _aspect = shorter > 0.0f ? longer / shorter : 1.0f;
    if (Box) Box->SetAnchoredPosition(engine::Vector2(0.0f, -100.0f));
    if (_aspect <= 1.35f) return;
    if (Box) Box->SetAnchoredPosition(engine::Vector2(0.0f, -50.0f));
    if (BoxFront) BoxFront->SetAnchoredPosition3D(engine::Vector3(0.0f, 0.0f, -100.0f));
    if (SwatchDrawers) SwatchDrawers->SetAnchoredPosition3D(engine::Vector3(0.0f, -30.0f, -540.0f));
}

void ColoringTools_Ctrl::LoadTools() {
    // 1.
    _toolItems.clear();
    // The old items are already cleared, so a missing inventory leaves an empty list and returns
    // before the scroll is touched.
    SurfaceManager* surfaces = ActiveSurfaces();
    ColoringAssets* assets = surfaces ? surfaces->Assets.Get() : nullptr;
    if (assets == nullptr) {
        engine::Log::Error("[ColoringTools] No colouring inventory; the tool list stays empty.");
        return;
    }
    for (const std::shared_ptr<ToolItem>& tool : assets->GetItemList<ToolItem>(InvType::Tool)) {
        if (!tool) continue;
        // 2.
        if (std::find(_toolExcludes.begin(), _toolExcludes.end(), tool->Id) != _toolExcludes.end()) continue;
        // Keeps the inventory's order; the first tool kept is the one the list falls back to.
        _toolItems.push_back(tool);
    }
    // 3.
    LoadDefaultTool();
    // 4.
    if (!ToolsScroll) return;
    ToolsScroll->HorzSpacing = 340.0f;
    ToolsScroll->SetItems(_toolItems, this, InvType::Tool, "Tool_Swatch", _selectedTool);
    // A list without the tool in hand centres on its first tool.
    const bool listed = _selectedTool && std::find(_toolItems.begin(), _toolItems.end(),
                                                   std::static_pointer_cast<BaseInventoryData>(_selectedTool)) !=
                                             _toolItems.end();
    // The search compares pointers and not ids, so a tool object that is no longer the inventory's
    // own counts as not listed, even if its id matches.
    if (!listed && !_toolItems.empty() && ToolsScroll->Initialized()) ToolsScroll->ResetItems(nullptr, _toolItems.front());
}

// Takes the first listed tool whose type is the HUD's current one. Without a HUD or a match, the
// tool selected earlier stays.
void ColoringTools_Ctrl::LoadDefaultTool() {
    DialogManager* dialogs = Manager::DialogManager();
    ColoringHud_Ctrl* hud = dialogs ? dialogs->GetDialog<ColoringHud_Ctrl>() : nullptr;
    if (hud == nullptr) return;
    for (const auto& item : _toolItems) {
        // The list holds base items, and only a ToolItem has a tool type to compare.
        auto tool = std::dynamic_pointer_cast<ToolItem>(item);
        if (tool && tool->Type() == hud->SelectedTool()) {
            _selectedTool = tool;
            return;
        }
    }
}

void ColoringTools_Ctrl::Enter() {
    _doPsuedoOnEnter = true;
    // Switched off at once, before the opening starts on the next Update; Exit switches it on
    // again.
    if (SurfaceManager* surfaces = ActiveSurfaces()) surfaces->DisablePinch();
}

void ColoringTools_Ctrl::Update() {
    if (!_doPsuedoOnEnter) return;
    // Lowered first, so one Enter gives one opening.
    _doPsuedoOnEnter = false;
    PsuedoOnEnter();
}

void ColoringTools_Ctrl::PsuedoOnEnter() {
    engine::Ref<ColoringTools_Ctrl> self(this);
    // 1.
    _hidden = false;
    // Undoes what an earlier showing may have left behind: Exit turns the background button off,
    // and an interrupted lid can leave the lip showing.
    if (BackgroundButton) BackgroundButton->SetActive(true);
    if (LidLip) LidLip->SetActive(false);
    if (LidTop) LidTop->SetActive(true);
    _showingLip = false;
    // An absolute start, because SlideOut leaves this button where it is; the +200 move below then
    // always ends at 0.
    if (CloseButton) CloseButton->SetAnchoredPosition(engine::Vector2(0.0f, -kCloseTravel));
    engine::Log::Info("Enter Coloring Tools");
    // 2.
    if (_boxAnim) _boxAnim->Kill();
    _boxAnim = LumoTween::CreateSet("AnimateIn", [self] {
        if (self) self->Entered();
    });
    if (Box) _boxAnim->Track(0)->AddUIMoveBy(Box.Get(), engine::Vector3(0.0f, kBoxTravel, 0.0f), 0.5f, EaseType::EaseOutQuart);
    _boxAnim->Track(1)->AddStepFunction(
        [self](float p) {
            if (self) self->LidOpenUpdate(p);
        },
        0.75f, EaseType::EaseOutCubic);
    // The wait and the move add up to 0.4 + 0.35 = 0.75 seconds, so the close button arrives just
    // as the lid finishes opening.
    _boxAnim->Track(2)->AddWait(0.4f);
    if (CloseButton)
        _boxAnim->Track(2)->AddUIMoveBy(CloseButton.Get(), engine::Vector3(0.0f, kCloseTravel, 0.0f), 0.35f,
                                       EaseType::EaseOutQuad);
    _boxAnim->Play();
    // 3.
    ColorDrawer kind;
    // With the eraser in hand no drawer opens.
    if (DrawerFor(SelectedTool(), kind)) OpenSwatchDrawer(kind);
    // 4.
    if (ToolsScroll && ToolsScroll->Initialized()) {
        // The emptiness test is needed because front() on an empty vector is undefined.
        if (!_toolItems.empty()) ToolsScroll->ResetItems(_selectedTool, _toolItems.front());
    } else {
        // Reached when the list is not ready yet or there is no scroll; in the latter case only
        // the items and the default tool are loaded.
        LoadTools();
    }
    // 5.
    Play(SoundId::Coloring_BoxOpen);
}

void ColoringTools_Ctrl::Exit() {
    engine::Ref<ColoringTools_Ctrl> self(this);
    // If Exit comes before the Update that would open the box, the pending opening is dropped.
    _doPsuedoOnEnter = false;
    // 1.
    engine::Log::Info("Exit Coloring Tools");
    if (SurfaceManager* surfaces = ActiveSurfaces()) surfaces->EnablePinch();
    if (BackgroundButton) BackgroundButton->SetActive(false);
    // 2.
    if (ColoringDrawer* drawer = _activeDrawer.Get()) drawer->Close(nullptr);
    _activeDrawer.Reset();
    // 3.
    if (_hidden) {
        // SlideOut has already moved the box down; a second slide would take it another 800 lower,
        // so the exit finishes at once.
        _hidden = false;
        Exited();
        return;
    }
    // 4.
    PlayAnimateOut(true, [self] {
        if (self) self->Exited();
    });
    Play(SoundId::Coloring_BoxClose);
}

// Takes the box off screen while the dialog stays entered: no Exited call follows and the close
// button is not moved. The flag tells a later Exit that the slide is already done.
void ColoringTools_Ctrl::SlideOut() {
    _hidden = true;
    PlayAnimateOut(false, {});
    Play(SoundId::Coloring_BoxClose);
}

// An empty end is allowed, for a slide that nothing needs to follow.
void ColoringTools_Ctrl::PlayAnimateOut(bool withCloseButton, std::function<void()> end) {
    engine::Ref<ColoringTools_Ctrl> self(this);
    if (_boxAnim) _boxAnim->Kill();
    _boxAnim = LumoTween::CreateSet("AnimateOut", std::move(end));
    if (Box) _boxAnim->Track(0)->AddUIMoveBy(Box.Get(), engine::Vector3(0.0f, -kBoxTravel, 0.0f), 0.4f, EaseType::EaseInQuart);
    // Stretches this track to 0.4 + 0.5 = 0.9 seconds, past the lid's 0.5 and the button's 0.25,
    // so the end callback comes after all the movement.
    _boxAnim->Track(0)->AddWait(0.5f);
    _boxAnim->Track(1)->AddStepFunction(
        [self](float p) {
            if (self) self->LidCloseUpdate(p);
        },
        0.5f, EaseType::EaseInOutCubic);
    if (withCloseButton && CloseButton)
        _boxAnim->Track(2)->AddUIMoveBy(CloseButton.Get(), engine::Vector3(0.0f, -kCloseTravel, 0.0f), 0.25f,
                                       EaseType::EaseOutQuad);
    _boxAnim->Play();
}

void ColoringTools_Ctrl::SetGrey(engine::Image* image, float grey) {
    if (image) image->SetColor(engine::Color(grey, grey, grey, 1.0f));
}

// Receives the eased progress from 0 to 1. If either half of the lid is missing the whole update
// is skipped, shading included.
void ColoringTools_Ctrl::LidOpenUpdate(float p) {
    if (!LidFront || !LidBack) return;
    // 1.
    _lidAngle = Lerp(0.0f, kLidOpenAngle, p);
    LidFront->transform()->SetLocalEulerAngles(engine::Vector3(_lidAngle, 0.0f, 0.0f));
    LidBack->transform()->SetLocalEulerAngles(engine::Vector3(_lidAngle, 0.0f, 0.0f));
    // The flag makes the swap happen once per opening. At p = 0.4 the angle is 26 and the top
    // still shows; at p = 0.5 it is 32.5 and the lip takes over.
    if (_lidAngle > kLipAngle && !_showingLip) {
        if (LidLip) LidLip->SetActive(true);
        if (LidTop) LidTop->SetActive(false);
        _showingLip = true;
    }
    // 2.
    const float m = std::max(0.4f, p);
    SetGrey(BoxBack.Get(), Lerp(0.1f, 1.0f, m));
    SetGrey(LidLeft.Get(), Lerp(0.0f, 0.66f, m));
    SetGrey(LidRight.Get(), Lerp(0.0f, 0.66f, m));
    SetGrey(LidInnerBack.Get(), Lerp(0.1f, 0.9f, m));
    // The lower end is negative, but with the fraction at 0.4 or more the result starts at -0.2 +
    // 0.74 * 0.4 = 0.096 and stays a valid grey.
    SetGrey(LidInnerTop.Get(), Lerp(-0.2f, 0.54f, m));
    // 3.
    if (BackgroundImg) BackgroundImg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, Lerp(0.0f, 0.4f, p)));
}

void ColoringTools_Ctrl::LidCloseUpdate(float p) {
    if (!LidFront || !LidBack) return;
    // 1.
    _lidAngle = Lerp(kLidOpenAngle, 0.0f, p);
    LidFront->transform()->SetLocalEulerAngles(engine::Vector3(_lidAngle, 0.0f, 0.0f));
    LidBack->transform()->SetLocalEulerAngles(engine::Vector3(_lidAngle, 0.0f, 0.0f));
    // The reverse swap: at p = 0.5 the angle is still 32.5, at p = 0.6 it is 26 and the top
    // returns.
    if (_lidAngle < kLipAngle && _showingLip) {
        if (LidLip) LidLip->SetActive(false);
        if (LidTop) LidTop->SetActive(true);
        _showingLip = false;
    }
    // 2.
    const float m = std::min(0.6f, p);
    SetGrey(BoxBack.Get(), Lerp(1.0f, 0.1f, m));
    SetGrey(LidLeft.Get(), Lerp(0.66f, 0.0f, m));
    SetGrey(LidRight.Get(), Lerp(0.66f, 0.0f, m));
    SetGrey(LidInnerBack.Get(), Lerp(1.0f, 0.9f, m));
    SetGrey(LidInnerTop.Get(), Lerp(0.54f, -0.2f, m));
    // 3.
    if (BackgroundImg) {
        // Only the alpha is changed; the colour the opening gave the image is kept.
        engine::Color c = BackgroundImg->color();
        c.a = Lerp(0.4f, 0.0f, p);
        BackgroundImg->SetColor(c);
    }
}

void ColoringTools_Ctrl::Terminate() { RemoveListeners(); }

// Repeats the removal for a box destroyed without Terminate; after Terminate the flag makes it do
// nothing.
void ColoringTools_Ctrl::OnDestroy() {
    RemoveListeners();
    if (_boxAnim) _boxAnim->Kill();
    _boxAnim.reset();
}

void ColoringTools_Ctrl::AddListeners() {
    // Initialize can run again for a later showing; without this test the handlers would be
    // subscribed twice. A signal added here needs its counterpart in RemoveListeners.
    if (_listening) return;
    _listening = true;
    Signal::AddListener<SignalType::SelectColoringTool>(this, &ColoringTools_Ctrl::HandleToolSelection);
    Signal::AddListener<SignalType::SelectColor>(this, &ColoringTools_Ctrl::HandleColorSelection);
    Signal::AddListener<SignalType::SelectStampColor>(this, &ColoringTools_Ctrl::HandleStampColorSelection);
    Signal::AddListener<SignalType::SelectStamp>(this, &ColoringTools_Ctrl::HandleStampSelection);
    Signal::AddListener<SignalType::SelectPattern>(this, &ColoringTools_Ctrl::HandlePatternSelection);
    Signal::AddListener<SignalType::SelectSticker>(this, &ColoringTools_Ctrl::HandleStickerSelection);
    Signal::AddListener<SignalType::DragSticker>(this, &ColoringTools_Ctrl::HandleStickerDragOut);
}

void ColoringTools_Ctrl::RemoveListeners() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::SelectColoringTool>(this, &ColoringTools_Ctrl::HandleToolSelection);
    Signal::RemoveListener<SignalType::SelectColor>(this, &ColoringTools_Ctrl::HandleColorSelection);
    Signal::RemoveListener<SignalType::SelectStampColor>(this, &ColoringTools_Ctrl::HandleStampColorSelection);
    Signal::RemoveListener<SignalType::SelectStamp>(this, &ColoringTools_Ctrl::HandleStampSelection);
    Signal::RemoveListener<SignalType::SelectPattern>(this, &ColoringTools_Ctrl::HandlePatternSelection);
    Signal::RemoveListener<SignalType::SelectSticker>(this, &ColoringTools_Ctrl::HandleStickerSelection);
    Signal::RemoveListener<SignalType::DragSticker>(this, &ColoringTools_Ctrl::HandleStickerDragOut);
}

void ColoringTools_Ctrl::HideBox() {
    // Several choices and both close controls lead here, so a request for a box already hidden or
    // leaving is ignored.
    if (IsHidden() || IsExiting()) return;
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Hide<ColoringTools_Ctrl>();
}

void ColoringTools_Ctrl::SelectCloseBox() { HideBox(); }

void ColoringTools_Ctrl::HandleToolSelection(ToolType tool) {
    // 1.
    if (_selectedTool && _selectedTool->Type() == tool) return;
    // 2.
    if (auto* stickers = dynamic_cast<StickersDrawer*>(_activeDrawer.Get())) stickers->HandleToolSelect();
    // 3.
    Play(SoundId::Coloring_ChangeTool);
    // This id belongs to the old tool's drawer; it is cleared because the next drawer is opened
    // with it.
    _lastSelected.clear();
    // 4.
    const ToolData* row = nullptr;
    if (_toolsData)
        for (const ToolData& candidate : _toolsData->Tools)
            if (static_cast<ToolType>(candidate.ToolType) == tool) {
                row = &candidate;
                break;
            }
    // With no row for this tool, the previous tool and drawer stay as they are.
    if (row == nullptr) return;
    const ToolType kindOfRow = static_cast<ToolType>(row->ToolType);
    // 5.
    SurfaceManager* surfaces = ActiveSurfaces();
    ColoringAssets* assets = surfaces ? surfaces->Assets.Get() : nullptr;
    std::shared_ptr<ToolItem> item = assets ? assets->GetItem<ToolItem>(InvType::Tool, row->Id) : nullptr;
    if (!item) engine::Log::Warning("[ColoringTools] The inventory has no tool " + row->Id + ".");
    // This may be empty when the inventory lacks the tool. SelectedTool then gives None, but the
    // drawer still follows the type from the table's row.
    _selectedTool = item;
    // 6.
    if (kindOfRow == ToolType::Eraser) {
        // The eraser has nothing to pick from a drawer, so choosing it finishes the visit.
        HideBox();
        return;
    }
    // 7.
    OpenSwatchDrawer(kindOfRow);
}

void ColoringTools_Ctrl::OpenSwatchDrawer(ToolType tool) {
    ColorDrawer kind;
    if (DrawerFor(tool, kind)) OpenSwatchDrawer(kind);
}

void ColoringTools_Ctrl::OpenSwatchDrawer(ColorDrawer kind) {
    // 1.
    if (ColoringDrawer* open = _activeDrawer.Get()) {
        // Only one drawer is open at a time: the open one is closed first, and its callback calls
        // this method again to do the opening.
        engine::Ref<ColoringTools_Ctrl> self(this);
        engine::Ref<ColoringDrawer> closing(open);
        open->Close([self, closing, kind] {
            if (!self) return;
            // Cleared only if it is still the drawer that was closing; if another has become
            // active meanwhile, the call below closes that one in its turn.
            if (self->_activeDrawer.Get() == closing.Get()) self->_activeDrawer.Reset();
            self->OpenSwatchDrawer(kind);
        });
        return;
    }
    // 2.
    const std::string name = EnumUtils::ToString(kind) + "Drawer";
    // The kind Colors, for example, asks for the module "ColorsDrawer". Without the container for
    // drawers no module is made.
    ColoringDrawer* drawer =
        SwatchDrawers ? AddModule<ColoringDrawer>(name, SwatchDrawers->transform(), engine::Vector3()) : nullptr;
    // 3.
    if (drawer == nullptr) {
        engine::Log::Warning("The Drawer: " + EnumUtils::ToString(kind) + " does not exist.");
        return;
    }
    // Recorded before Open, so the box already knows its drawer while that drawer is opening.
    _activeDrawer = drawer;
    drawer->Open(_lastSelected, nullptr);
    Play(SoundId::Coloring_SwatchDrawer);
}

void ColoringTools_Ctrl::HandleColorSelection(const SwatchData& swatch) {
    HideBox();
    engine::Color color;
    // The table's hex text has no "#", so it is added here; text that does not parse leaves the
    // previous colour.
    if (engine::Color::TryParseHex("#" + swatch.Color, color)) _selectedColor = color;
}

// Unlike a plain colour choice this leaves the box open, so a stamp can still be picked in the
// same drawer, and it refreshes the tool list.
void ColoringTools_Ctrl::HandleStampColorSelection(const SwatchData& swatch) {
    engine::Color color;
    if (engine::Color::TryParseHex("#" + swatch.Color, color)) _selectedColor = color;
    if (ToolsScroll && ToolsScroll->Initialized() && !_toolItems.empty())
        ToolsScroll->ResetItems(_selectedTool, _toolItems.front());
}

void ColoringTools_Ctrl::HandleStampSelection(const StampItem& stamp) {
    (void)stamp;
    HideBox();
}

void ColoringTools_Ctrl::HandlePatternSelection(std::string id) {
    (void)id;
    HideBox();
}

void ColoringTools_Ctrl::HandleStickerSelection(const StickerItem& sticker, const engine::Vector2& position) {
    (void)position;
    // Told before the box hides, because Exit drops the active drawer.
    if (auto* stickers = dynamic_cast<StickersDrawer*>(_activeDrawer.Get()))
        stickers->HandleStickerSelect(sticker);
    HideBox();
}

void ColoringTools_Ctrl::HandleStickerDragOut(const StickerItem& sticker) {
    (void)sticker;
    // Slides away without leaving the dialog, so the box is out of the way of the drag; the Exit
    // that follows later skips its own slide.
    SlideOut();
}

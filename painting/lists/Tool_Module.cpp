/*
 * Runs a tool's panel: its model, its colours and its selection animation. Initialize finds the
 * HUD and starts listening for colours, and SetData then makes the tool's model and lets the stamp
 * and pattern tools preview the HUD's current choice. Painting goes mainly through SetColor, which
 * decides by Type what takes the chosen colour and what stays white or yellow. Select,
 * MarkSelected and Unselect share _scaleAnim, and each kills the running animation before it sets
 * a new scale.
 */
#include "painting/lists/Tool_Module.h"

#include <algorithm>

#include "content/inventory/InvType.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"

namespace {

const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Gives null as soon as one link is missing, such as when no surface is active.
ColoringAssets* ActiveAssets() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* surfaces = places ? places->ActiveSurfaceManager.Get() : nullptr;
    return surfaces ? surfaces->Assets.Get() : nullptr;
}

// The inventory item of kind `type` named by the HUD's selection, or null.
template <typename T>
std::shared_ptr<T> HudItem(InvType type, const std::string& id) {
    ColoringAssets* assets = ActiveAssets();
    return assets && !id.empty() ? assets->GetItem<T>(type, id) : nullptr;
}

// Null when the parent, the child or its Image is missing. The model's layout matters to callers:
// child 0 is the tint and child 2 the stamp preview.
engine::Image* ImageOnChild(engine::Transform* parent, int index) {
    if (parent == nullptr || index >= parent->childCount()) return nullptr;
    engine::Transform* child = parent->GetChild(index);
    return child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void Tool_Module::Initialize() {
    // Must come before Reset, which calls SetColor, and SetColor puts _defaultSprite back on the
    // background.
    _defaultSprite = BackgroundTint ? BackgroundTint->sprite() : nullptr;
    Reset();
    if (DialogManager* dialogs = Manager::DialogManager()) _hud = dialogs->GetDialog<ColoringHud_Ctrl>();
    // Without a HUD a panel starts white.
    SetColor(_hud ? _hud->SelectedColor() : kWhite);
    _defaultYellow = engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
    Signal::AddListener<SignalType::SelectColor>(this, &Tool_Module::OnSwatch);
    Signal::AddListener<SignalType::SelectStampColor>(this, &Tool_Module::OnSwatch);
}

// Only stores the colour; nothing is repainted here. The next Reset paints with it. Text that does
// not parse keeps the old colour.
void Tool_Module::OnSwatch(const SwatchData& swatch) {
    engine::Color color;
    if (engine::Color::TryParseHex("#" + swatch.Color, color)) _color = color;
}

void Tool_Module::Terminate() { StopListening(); }

void Tool_Module::OnDestroy() { StopListening(); }

// Called from both Terminate and OnDestroy, so it can run twice, and it also names the stamp and
// sticker listeners, which not each tool adds.
void Tool_Module::StopListening() {
    Signal::RemoveListener<SignalType::SelectColor>(this, &Tool_Module::OnSwatch);
    Signal::RemoveListener<SignalType::SelectStampColor>(this, &Tool_Module::OnSwatch);
    Signal::RemoveListener<SignalType::SelectStamp>(this, &Tool_Module::OnStamp);
    Signal::RemoveListener<SignalType::DragSticker>(this, &Tool_Module::OnSticker);
}

void Tool_Module::SetData(const Item& item) {
    auto tool = BindAs<ToolItem>(item, "Error: Data for this module is null");
    // Compared before Data is overwritten, since afterwards the two would always be equal.
    const bool sameModel = tool && tool == Data && _tool;
    Data = tool;
    if (!tool) return;
    // A panel bound again to its own tool keeps the model it made.
    // Without a model the stamp tool's preview lives on ToolContainer itself, which stays.
    if (!sameModel) {
        if (_tool && !(ToolContainer && _tool.Get() == ToolContainer->gameObject())) Destroy(_tool.Get());
        _tool.Reset();
    }
    if (!sameModel && tool->Prefab && ToolContainer) {
        _tool = tool->Prefab->Instantiate(ToolContainer->transform());
        // ToolTint changes only when the new model has an Image on its first child.
        if (engine::Image* tint = _tool ? ImageOnChild(_tool->transform(), 0) : nullptr) ToolTint = tint;
    }
    // Set before the set-up calls, because SetColor chooses its colours by Type.
    Type = tool->Type();
    if (Type == ToolType::Pattern) SetUpPattern();
    if (Type == ToolType::Stamp) SetUpStamp();
}

void Tool_Module::SetColor(const engine::Color& c) {
    _color = c;
    // Pattern and sticker sprites carry their own colours, and a white tint leaves those
    // unchanged.
    if (ToolTint) ToolTint->SetColor(Type == ToolType::Pattern || Type == ToolType::Sticker ? kWhite : c);
    // The stamp preview is a fifth darker than the tool: (1, 0.5, 0) gives (0.8, 0.4, 0).
    if (Type == ToolType::Stamp && _selectionImg)
        _selectionImg->SetColor(engine::Color(0.8f * c.r, 0.8f * c.g, 0.8f * c.b, 1.0f));
    if (BackgroundTint) {
        BackgroundTint->SetSprite(_defaultSprite);
        const bool yellow = Type == ToolType::Sticker || Type == ToolType::Pattern || Type == ToolType::Wand ||
                            Type == ToolType::Eraser || Type == ToolType::GlitterDot;
        BackgroundTint->SetColor(yellow ? _defaultYellow : GetBackgroundShade(c));
    }
}

engine::Color Tool_Module::GetBackgroundShade(const engine::Color& c, ToolType type) {
    const float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    if (g > 0.25f) return engine::Color(c.r * c.r, c.g * c.g, c.b * c.b, c.a * c.a);
    if (type == ToolType::Crayon) return c;
    return engine::Color(std::max(1.6f * c.r, 0.2f), std::max(1.6f * c.g, 0.2f), std::max(1.6f * c.b, 0.2f), 1.0f);
}

// Moves each channel a quarter of the way to white: 0.2 becomes 0.4, and 1 stays 1. The result is
// opaque whatever c's alpha.
engine::Color Tool_Module::GetLighterShade(const engine::Color& c) {
    return engine::Color(c.r + (1.0f - c.r) * 0.25f, c.g + (1.0f - c.g) * 0.25f, c.b + (1.0f - c.b) * 0.25f, 1.0f);
}

void Tool_Module::SetUpStamp() {
    // With no model made from a prefab, the container itself serves as the model. SetData checks
    // for this case before it destroys _tool.
    engine::GameObject* model = _tool ? _tool.Get() : (ToolContainer ? ToolContainer->gameObject() : nullptr);
    _tool = model;
    if (engine::Image* preview = model ? ImageOnChild(model->transform(), 2) : nullptr) _selectionImg = preview;
    if (_hud) SetStamp(HudItem<StampItem>(InvType::Stamp, _hud->SelectedStamp));
    SetColor(_hud ? _hud->SelectedColor() : _color);
    // Removed before it is added, so that repeated binding leaves one registration and one call
    // per signal.
    Signal::RemoveListener<SignalType::SelectStamp>(this, &Tool_Module::OnStamp);
    Signal::AddListener<SignalType::SelectStamp>(this, &Tool_Module::OnStamp);
}

void Tool_Module::OnStamp(const StampItem& stamp) {
    engine::Log::Info("Stamp Tool Selected: " + stamp.Id);
    // The signal lends its stamp by reference, so SetStamp is given a copy of its own.
    SetStamp(std::make_shared<StampItem>(stamp));
}

void Tool_Module::SetStamp(const std::shared_ptr<StampItem>& stamp) {
    if (stamp && _selectionImg) _selectionImg->SetSprite(stamp->Stamp);
}

// Shows the HUD's pattern on the roller if it names one the inventory has; otherwise the model's
// sprite stays.
void Tool_Module::SetUpPattern() {
    if (_hud)
        if (auto pattern = HudItem<PatternItem>(InvType::Pattern, _hud->SelectedPattern)) SetPattern(pattern);
    if (ToolTint) ToolTint->SetColor(kWhite);
}

void Tool_Module::SetPattern(const std::shared_ptr<PatternItem>& pattern) {
    if (!pattern) return;
    engine::Log::Info("Setting Pattern: " + pattern->Id);
    if (!ToolTint) return;
    ToolTint->SetSprite(pattern->Roller);
    ToolTint->SetColor(kWhite);
}

// Without a sticker from the HUD this returns before the listener is touched. Otherwise it is
// removed and added again, to avoid a double registration.
void Tool_Module::SetUpSticker() {
    auto sticker = _hud ? HudItem<StickerItem>(InvType::Sticker, _hud->SelectedSticker) : nullptr;
    if (!sticker) return;
    SetSticker(sticker);
    Signal::RemoveListener<SignalType::DragSticker>(this, &Tool_Module::OnSticker);
    Signal::AddListener<SignalType::DragSticker>(this, &Tool_Module::OnSticker);
}

void Tool_Module::OnSticker(const StickerItem& sticker) { SetSticker(std::make_shared<StickerItem>(sticker)); }

void Tool_Module::SetSticker(const std::shared_ptr<StickerItem>& sticker) {
    if (sticker && ToolTint) ToolTint->SetSprite(sticker->StickerIcon);
}

// Shows the HUD's chosen effect as the tool's picture, and makes the tint white even when there is
// none.
void Tool_Module::SetUpWand() {
    if (_hud)
        if (auto effect = HudItem<EffectItem>(InvType::Effect, _hud->SelectedEffect)) SetEffect(effect);
    if (ToolTint) ToolTint->SetColor(kWhite);
}

void Tool_Module::SetEffect(const std::shared_ptr<EffectItem>& effect) {
    if (!effect) return;
    engine::Log::Info("Setting Effect: " + effect->Id);
    if (!ToolTint) return;
    ToolTint->SetSprite(effect->Thumb);
    ToolTint->SetColor(kWhite);
}

void Tool_Module::SetImage(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!ToolTint) return;
    ToolTint->SetSprite(sprite);
    ToolTint->SetColor(kWhite);
}

// Frame and mask get the same colour, green when on and white when off, and each of the three
// parts may be missing.
void Tool_Module::ToggleHighlight(bool on) {
    if (Highlight) Highlight->SetActive(on);
    const engine::Color frame = on ? engine::Color(0.25f, 0.8f, 0.5f, 1.0f) : kWhite;
    if (Frame) Frame->SetColor(frame);
    if (FrameMask) FrameMask->SetColor(frame);
}

bool Tool_Module::Select(std::string& failure) {
    (void)failure;
    engine::Log::Info("Selected Tool: " + EnumUtils::ToString(Type));
    ToggleHighlight(true);
    Signal::Send<SignalType::SelectColoringTool>(Type);
    // Two animations on the same scale would work against each other, so the old one is stopped
    // first.
    if (_scaleAnim) _scaleAnim->Kill();
    engine::Ref<Tool_Module> self(this);
    // The callback goes through a Ref, because the panel may be gone when the animation ends.
    _scaleAnim = LumoTween::CreateSet("bounce", [self] {
        if (self) self->_scaleAnim.reset();
    });
    _scaleAnim->Track(0)->AddScaleTo(gameObject(), 0.75f, 0.1f, EaseType::EaseOutQuad);
    _scaleAnim->Track(0)->AddScaleTo(gameObject(), 1.2f, 0.4f, EaseType::EaseOutBounce);
    _scaleAnim->Play();
    _selected = true;
    return true;
}

// Jumps straight to the 1.2 scale at which Select's bounce ends, and sends no SelectColoringTool.
void Tool_Module::MarkSelected() {
    ToggleHighlight(true);
    if (_scaleAnim) _scaleAnim->Kill();
    _scaleAnim.reset();
    transform()->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
    _selected = true;
}

void Tool_Module::Unselect() {
    ToggleHighlight(false);
    if (_scaleAnim) _scaleAnim->Kill();
    engine::Ref<Tool_Module> self(this);
    _scaleAnim = LumoTween::CreateSet("", [self] {
        if (self) self->_scaleAnim.reset();
    });
    // Returns from whatever scale the killed animation left to the normal size.
    _scaleAnim->Track(0)->AddScaleTo(gameObject(), 1.0f, 0.3f, EaseType::EaseOutBack);
    _scaleAnim->Play();
}

// Brings the panel back to its unselected look at once, repainted with the last stored colour,
// which OnSwatch may have changed since the last paint.
void Tool_Module::Reset() {
    ToggleHighlight(false);
    transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    SetColor(_color);
}

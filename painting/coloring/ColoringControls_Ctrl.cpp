/*
 * Builds and runs a strip of brush controls that act on the active colouring surface: size,
 * spacing, brush, colour and clear. BuildControls creates the widgets and ties their events to the
 * screen's handlers; Initialize then finds the surface, fills the brush list and pushes the
 * widgets' present values through those same handlers. Each handler does nothing while there is no
 * surface. Choosing a brush moves the two sliders, whose handlers in turn update the surface and
 * the labels. The drop-downs report only an index, so their options must stay in step with
 * _brushItems and _brushColors.
 */
#include "painting/coloring/ColoringControls_Ctrl.h"

#include <charconv>
#include <string>

#include "content/tables/BrushesData.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

using engine::Vector2;

// The shortest text that reads back as the same float ("30", "0.25").
std::string ValueText(float value) {
    char text[32];
    // The shortest form of any float fits well within 32 characters, so the error code is not
    // looked at. to_chars writes no terminating zero, which is why the string is built up to
    // result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

engine::RectTransform* Box(const char* name, engine::Transform* parent, float x, const Vector2& size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(Vector2(x, 0.0f));
    return rect;
}

engine::Text* Label(const char* name, engine::Transform* parent, float x) {
    auto* text = Box(name, parent, x, Vector2(220.0f, 60.0f))->gameObject()->AddComponent<engine::Text>();
    // The label takes no pointer hits, so it can't catch a press meant for a control.
    text->SetRaycastTarget(false);
    text->SetFontSize(28);
    return text;
}

engine::Slider* MakeSlider(const char* name, engine::Transform* parent, float x, float lo, float hi) {
    engine::RectTransform* track = Box(name, parent, x, Vector2(300.0f, 50.0f));
    track->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1.0f));
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* handle = engine::RectTransform::Create("Handle", track);
    // Anchored to the track's bottom and top with no extra height, the handle is always as tall as
    // its track (50 here) and 30 wide.
    handle->SetAnchorMin(Vector2(0.0f, 0.0f));
    handle->SetAnchorMax(Vector2(0.0f, 1.0f));
    handle->SetSizeDelta(Vector2(30.0f, 0.0f));
    handle->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.3f, 0.5f, 0.9f, 1.0f));
    slider->SetHandleRect(handle);
    slider->SetMinValue(lo);
    slider->SetMaxValue(hi);
    return slider;
}

engine::Dropdown* MakeDropdown(const char* name, engine::Transform* parent, float x) {
    engine::RectTransform* box = Box(name, parent, x, Vector2(260.0f, 60.0f));
    box->gameObject()->AddComponent<engine::Image>();
    auto* dropdown = box->gameObject()->AddComponent<engine::Dropdown>();
    engine::RectTransform* label = engine::RectTransform::Create("Label", box);
    // Anchors from corner to corner with a zero size delta make the caption exactly as large as
    // its box, 260 x 60.
    label->SetAnchorMin(Vector2(0.0f, 0.0f));
    label->SetAnchorMax(Vector2(1.0f, 1.0f));
    label->SetSizeDelta(Vector2(0.0f, 0.0f));
    auto* caption = label->gameObject()->AddComponent<engine::Text>();
    // The caption covers the whole box, so as a raycast target it would lie between the pointer
    // and the drop-down.
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    return dropdown;
}

// A strip along the top edge: size label and slider, spacing label and slider, the brush and
// colour drop-downs, the clear button.
void BuildControls(ColoringControls_Ctrl& screen) {
    engine::RectTransform* root = engine::RectTransform::Of(screen.transform());
    engine::RectTransform* panel = engine::RectTransform::Create("Panel", root);
    // The panel fills the screen and holds everything else, so moving it alone parks or slides all
    // the controls.
    panel->SetAnchorMin(Vector2(0.0f, 0.0f));
    panel->SetAnchorMax(Vector2(1.0f, 1.0f));
    panel->SetSizeDelta(Vector2(0.0f, 0.0f));
    screen.Panel = panel;
    engine::RectTransform* strip = engine::RectTransform::Create("Strip", panel);
    strip->SetAnchorMin(Vector2(0.0f, 1.0f));
    strip->SetAnchorMax(Vector2(1.0f, 1.0f));
    // With the pivot on its top edge the strip hangs down 100 units from the panel's top and spans
    // the full width.
    strip->SetPivot(Vector2(0.5f, 1.0f));
    strip->SetSizeDelta(Vector2(0.0f, 100.0f));
    strip->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    // The listeners capture this reference instead of the bare screen, so an event that arrives
    // after the screen has gone is dropped.
    engine::Ref<ColoringControls_Ctrl> self(&screen);

    screen.SizeText = Label("SizeText", strip, -820.0f);
    screen._sizeSlider = MakeSlider("SizeSlider", strip, -560.0f, 1.0f, 200.0f);
    screen.SpacingText = Label("SpacingText", strip, -300.0f);
    screen._spacingSlider = MakeSlider("SpacingSlider", strip, -40.0f, 0.01f, 2.0f);
    screen._brushDropdown = MakeDropdown("BrushDropdown", strip, 260.0f);
    screen._colorDropdown = MakeDropdown("ColorDropdown", strip, 540.0f);
    // These colours and the names added below are matched by position: choosing "Yellow" reports
    // 3, which picks the fourth colour here. A new colour needs an entry in both lists at the same
    // place.
    screen._brushColors = {engine::Color(0.9f, 0.1f, 0.1f, 1.0f), engine::Color(0.1f, 0.6f, 0.2f, 1.0f),
                           engine::Color(0.1f, 0.3f, 0.9f, 1.0f), engine::Color(1.0f, 0.85f, 0.1f, 1.0f),
                           engine::Color(0.0f, 0.0f, 0.0f, 1.0f)};
    screen._colorDropdown->AddOptions({"Red", "Green", "Blue", "Yellow", "Black"});

    // The listeners are added after the ranges and colour options are set, so nothing those calls
    // do to a value reaches a handler.
    screen._sizeSlider->onValueChanged().AddListener([self](float v) {
        if (self) self->OnBrushSizeChanged(v);
    });
    screen._spacingSlider->onValueChanged().AddListener([self](float v) {
        if (self) self->OnBrushSpacingChanged(v);
    });
    screen._brushDropdown->onValueChanged().AddListener([self](int v) {
        if (self) self->OnBrushDropdownChanged(v);
    });
    screen._colorDropdown->onValueChanged().AddListener([self](int v) {
        if (self) self->OnColorDropdownChanged(v);
    });
    StandardButton* clear =
        StandardButtonTemplate::Build("OnClearButtonClicked", strip, StandardColor::Red, ButtonIcon::Close, Vector2(90.0f, 90.0f));
    engine::RectTransform::Of(clear->transform())->SetAnchoredPosition(Vector2(780.0f, 0.0f));
    clear->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->OnClearButtonClicked();
    });
}

// The constant exists for the call that initialises it: the screen and its builder are entered in
// the table during static initialisation, with no explicit call from elsewhere.
const bool kRegistered = DialogScreenTable::Add<ColoringControls_Ctrl>(5, {}, &BuildControls);

}  // namespace

ColoringSurface* ColoringControls_Ctrl::Surface() const { return _coloringSurface.Get(); }

engine::Routine ColoringControls_Ctrl::Initialize() {
    // The surface has to be found before the handlers are called further down, as each of them
    // returns at once without one.
    if (LocationManager* places = Manager::LocationManager())
        if (SurfaceManager* stack = places->ActiveSurfaceManager.Get()) _coloringSurface = stack->Coloring;
    const DataManager* data = Manager::DataManager();
    _brushesData = data != nullptr ? data->GetData<BrushesData>() : nullptr;
    _brushItems.clear();
    FillBrushDropDown();
    // The handlers are called directly so that the surface and the labels match the widgets even
    // if nobody moves them. Size and spacing go first, because a brush chosen by the third call
    // replaces both with its own values.
    OnBrushSizeChanged(_sizeSlider ? _sizeSlider->value() : 0.0f);
    OnBrushSpacingChanged(_spacingSlider ? _spacingSlider->value() : 0.0f);
    OnBrushDropdownChanged(_brushDropdown ? _brushDropdown->value() : 0);
    OnColorDropdownChanged(_colorDropdown ? _colorDropdown->value() : 0);
    // Parks the panel kPark below its place, the same distance that Enter slides it up; the two
    // must change together.
    if (Panel) MoveBy(Panel->gameObject(), engine::Vector3(0.0f, -kPark, 0.0f));
    co_await engine::NextFrame();
}

void ColoringControls_Ctrl::FillBrushDropDown() {
    _brushItems.clear();
    // The old options are cleared before the early return, so without brush data the list is empty
    // and not left over from before.
    if (_brushDropdown) _brushDropdown->ClearOptions();
    if (_brushesData == nullptr) return;
    const ColoringAssets* assets = nullptr;
    if (LocationManager* places = Manager::LocationManager())
        if (SurfaceManager* stack = places->ActiveSurfaceManager.Get()) assets = stack->Assets.Get();
    std::vector<std::string> names;
    for (const BrushData& row : _brushesData->Brushes) {
        std::shared_ptr<BrushItem> item = assets != nullptr ? assets->GetItem<BrushItem>(InvType::Brush, row.Id) : nullptr;
        // A row without an item is left out of both lists, which keeps their positions equal. If
        // the second of three rows has none, the options are the first and third, and value 1
        // picks the third.
        if (!item) continue;
        _brushItems.push_back(std::move(item));
        names.push_back(row.Name);
    }
    if (_brushDropdown) _brushDropdown->AddOptions(names);
}

// The screen counts as entered only when the slide calls back, and the reference covers the case
// that it has gone by then.
void ColoringControls_Ctrl::Enter() {
    engine::Ref<ColoringControls_Ctrl> self(this);
    SlideUp(Panel ? Panel->gameObject() : nullptr, kPark, 0.5f,
            [self] {
                if (self) self->Entered();
            },
            0.0f, EaseType::EaseOutQuart);
}

// Slides the panel back down by kPark to where Initialize parked it, so that Enter can raise it
// again.
void ColoringControls_Ctrl::Exit() {
    engine::Ref<ColoringControls_Ctrl> self(this);
    SlideDown(Panel ? Panel->gameObject() : nullptr, kPark, 0.5f,
              [self] {
                  if (self) self->Exited();
              },
              0.0f, EaseType::EaseOutQuad);
}

void ColoringControls_Ctrl::OnBrushSizeChanged(float size) {
    ColoringSurface* surface = Surface();
    // Without a surface the label is left alone too, so it never shows a size that was not passed
    // on.
    if (surface == nullptr) return;
    surface->SetBrushSize(size);
    if (SizeText) SizeText->SetText("Size: " + ValueText(size));
}

void ColoringControls_Ctrl::OnBrushSpacingChanged(float spacing) {
    ColoringSurface* surface = Surface();
    if (surface == nullptr) return;
    surface->SetBrushSpacing(spacing);
    if (SpacingText) SpacingText->SetText("Spacing: " + ValueText(spacing));
}

void ColoringControls_Ctrl::OnBrushDropdownChanged(int value) {
    ColoringSurface* surface = Surface();
    // The bounds test also covers an empty brush list, where even value 0 is refused.
    if (surface == nullptr || value < 0 || value >= static_cast<int>(_brushItems.size())) return;
    const std::shared_ptr<BrushItem>& item = _brushItems[static_cast<size_t>(value)];
    if (!item) return;
    // The brush goes to the surface before the sliders move, so the size and spacing their
    // handlers set apply to the new brush.
    surface->SetBrush(*item);
    // The sliders show the brush's own values (their handlers set them on the surface again).
    if (_sizeSlider) _sizeSlider->SetValue(item->Size);
    if (_spacingSlider) _spacingSlider->SetValue(item->Spacing);
}

void ColoringControls_Ctrl::OnColorDropdownChanged(int value) {
    ColoringSurface* surface = Surface();
    // With the five colours from BuildControls, values 0 to 4 are accepted; anything else leaves
    // the current colour.
    if (surface == nullptr || value < 0 || value >= static_cast<int>(_brushColors.size())) return;
    surface->SetBrushColor(_brushColors[static_cast<size_t>(value)]);
}

void ColoringControls_Ctrl::OnClearButtonClicked() {
    // The surface is only checked for here, not cleared directly: the button sends a signal, and
    // the work is left to whoever listens for it.
    if (Surface() == nullptr) return;
    Signal::Send<SignalType::RefreshColoringPage>();
}

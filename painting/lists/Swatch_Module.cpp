/*
 * Binds a colour swatch to a panel and sends the whole swatch on a tap. SetData stores what Select
 * later sends, while MarkSelected only restores the look of a chosen panel and sends no signal.
 */
#include "painting/lists/Swatch_Module.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"

namespace {
void Show(engine::RectTransform* rect, bool on) {
    if (rect != nullptr) rect->gameObject()->SetActive(on);
}
}  // namespace

void Swatch_Module::Initialize() { Show(Highlight.Get(), false); }

void Swatch_Module::SetData(const Item& item) {
    auto swatch = BindAs<SwatchData>(item, "Error");
    Data = swatch;
    if (!swatch) return;
    engine::Color color;
    // The "#" is added because the table's text lacks it; if the text does not parse, the earlier
    // colour stays.
    if (Fill && engine::Color::TryParseHex("#" + swatch->Color, color)) Fill->SetColor(color);
}

bool Swatch_Module::Select(std::string& failure) {
    (void)failure;
    DefaultSelectAnim();
    Show(Highlight.Get(), true);
    if (Data) Signal::Send<SignalType::SelectColor>(*Data);
    return true;
}

void Swatch_Module::Unselect() {
    // A panel that is not marked as selected is left untouched.
    if (!_selected) return;
    Show(Highlight.Get(), false);
    _selected = false;
}

void Swatch_Module::MarkSelected() {
    DefaultSelectAnim();
    _selected = true;
    if (Highlight) {
        Show(Highlight.Get(), true);
        Highlight->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
}

/*
 * Binds a colour swatch to a stamp colour panel and sends the whole swatch on a tap. SetData
 * stores the data that Select later sends and leaves the highlight hidden, which Select and
 * MarkSelected show again.
 */
#include "painting/lists/StampColorModule.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"

namespace {
void Show(engine::Image* image, bool on) {
    if (image != nullptr) image->gameObject()->SetActive(on);
}
}  // namespace

void StampColorModule::SetData(const Item& item) {
    auto swatch = BindAs<SwatchData>(item, "Error: Could not convert data to SwatchData.");
    Data = swatch;
    if (!swatch) return;
    engine::Color color;
    // The table's hex text has no leading "#", so it is added here. Text that does not parse
    // leaves the fill as it was.
    if (engine::Color::TryParseHex("#" + swatch->Color, color)) {
        if (Fill) Fill->SetColor(color);
        // An exact match: "FFFFFF" takes this branch, while "FEFFFF" does not.
        if (color == engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) {
            Show(Outline.Get(), true);
            if (Highlight) Highlight->SetColor(engine::Color(0.75f, 0.75f, 0.75f, 1.0f));
        }
    }
    Show(Highlight.Get(), false);
}

bool StampColorModule::Select(std::string& failure) {
    (void)failure;
    DefaultSelectAnim();
    Show(Highlight.Get(), true);
    if (Data) Signal::Send<SignalType::SelectStampColor>(*Data);
    return true;
}

void StampColorModule::Unselect() {
    if (!_selected) return;
    Show(Highlight.Get(), false);
    _selected = false;
}

void StampColorModule::MarkSelected() {
    Show(Highlight.Get(), true);
    _selected = true;
}

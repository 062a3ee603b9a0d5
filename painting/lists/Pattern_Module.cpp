/*
 * Binds a pattern to a scroll panel and reports a tap on it by id. SetData fills Data and the
 * thumbnail, and Select then sends Data's id, so a tap before a successful bind lights the panel
 * but sends nothing.
 */
#include "painting/lists/Pattern_Module.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
void Show(engine::RectTransform* rect, bool on) {
    if (rect != nullptr) rect->gameObject()->SetActive(on);
}
}  // namespace

void Pattern_Module::Initialize() { Show(Highlight.Get(), false); }

void Pattern_Module::SetData(const Item& item) {
    auto pattern = BindAs<PatternItem>(item, "Error: Could not convert data to PatternData.");
    // Stored even when the bind gave null, so a failed bind can't leave the previous pattern to be
    // sent.
    Data = pattern;
    if (!pattern) return;
    if (!Fill) return;
    if (pattern->Thumbnail) {
        Fill->SetSprite(pattern->Thumbnail);
    } else {
        Fill->SetSprite(DefaultSprite);
        engine::Log::Warning("Could not find Sprite: " + pattern->Id);
    }
}

bool Pattern_Module::Select(std::string& failure) {
    (void)failure;
    DefaultSelectAnim();
    Show(Highlight.Get(), true);
    if (Data) Signal::Send<SignalType::SelectPattern>(Data->Id);
    return true;
}

void Pattern_Module::Unselect() {
    if (!_selected) return;
    Show(Highlight.Get(), false);
    _selected = false;
}

// Shows the panel as chosen without sending a signal.
void Pattern_Module::MarkSelected() {
    DefaultSelectAnim();
    if (Highlight) {
        Show(Highlight.Get(), true);
        Highlight->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    _selected = true;
}

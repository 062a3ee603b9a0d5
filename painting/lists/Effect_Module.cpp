/*
 * Drives one selectable panel: it binds an effect's sprite, toggles a highlight and signals the
 * choice.
 */
#include "painting/lists/Effect_Module.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
void Show(engine::RectTransform* rect, bool on) {
    if (rect != nullptr) rect->gameObject()->SetActive(on);
}
}  // namespace

void Effect_Module::Initialize() { Show(Highlight.Get(), false); }

void Effect_Module::SetData(const Item& item) {
    auto effect = BindAs<EffectItem>(item, "Error: Could not convert data to EffectItem.");
    Data = effect;
    // Data is already replaced here, so a failed conversion clears it while the old sprite stays.
    if (!effect) return;
    if (!Fill) return;
    if (effect->Thumb)
        Fill->SetSprite(effect->Thumb);
    else
        engine::Log::Warning("Could not find Sprite: " + effect->Id);
}

bool Effect_Module::Select(std::string& failure) {
    (void)failure;
    DefaultSelectAnim();
    Show(Highlight.Get(), true);
    // Without bound data the highlight still shows, but no signal goes out.
    if (Data) Signal::Send<SignalType::SelectEffect>(*Data);
    return true;
}

void Effect_Module::Unselect() {
    if (!_selected) return;
    Show(Highlight.Get(), false);
    _selected = false;
}

void Effect_Module::MarkSelected() {
    DefaultSelectAnim();
    // A missing Highlight does not stop the panel from counting as selected.
    if (Highlight) {
        Show(Highlight.Get(), true);
        Highlight->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    _selected = true;
}

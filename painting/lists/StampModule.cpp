/*
 * Binds a stamp to a scroll panel, tinted in the colour currently chosen in the HUD, and sends the
 * stamp on a tap. SetData must come before Select for the signal to go out, since Select sends the
 * stored Data. SetDivider is separate from binding and moves the stamp to make room for the
 * divider.
 */
#include "painting/lists/StampModule.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "core/managers/Manager.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "places/dialogs/DialogManager.h"

namespace {
void Show(engine::RectTransform* rect, bool on) {
    if (rect != nullptr) rect->gameObject()->SetActive(on);
}
}  // namespace

void StampModule::Initialize() {}

void StampModule::SetData(const Item& item) {
    auto stamp = BindAs<StampItem>(item, "Error: Could not convert data to StampData.");
    Data = stamp;
    if (!stamp) return;
    if (!Fill) return;
    Fill->SetSprite(stamp->Stamp);
    // Stamps show in the HUD's colour; untinted without a HUD.
    DialogManager* dialogs = Manager::DialogManager();
    // The colour is read once, at binding, so this panel takes up a later change of the HUD's
    // colour at its next SetData.
    ColoringHud_Ctrl* hud = dialogs ? dialogs->GetDialog<ColoringHud_Ctrl>() : nullptr;
    Fill->SetColor(hud ? hud->SelectedColor() : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

bool StampModule::Select(std::string& failure) {
    (void)failure;
    DefaultSelectAnim();
    Show(Highlight.Get(), true);
    if (Data) Signal::Send<SignalType::SelectStamp>(*Data);
    return true;
}

void StampModule::Unselect() {
    if (!_selected) return;
    Show(Highlight.Get(), false);
    _selected = false;
}

void StampModule::MarkSelected() {
    Show(Highlight.Get(), true);
    _selected = true;
}

// Works without a Divider by doing nothing. Hiding the divider returns before the moves, so the
// stamp keeps the position it had.
void StampModule::SetDivider(bool active, bool top) {
    (void)top;
    if (!Divider) return;
    Divider->SetActive(active);
    if (!active) return;
    if (Fill && Fill->rectTransform()) Fill->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, -30.0f));
    if (auto* rect = engine::RectTransform::Of(Divider->transform()))
        rect->SetAnchoredPosition(engine::Vector2(20.0f, 0.0f));
}

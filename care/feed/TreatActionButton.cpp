/*
 * Switches a button between its pressed and released looks, and reports its id and visibility to
 * the state table.
 */
#include "care/feed/TreatActionButton.h"

#include <utility>

#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

void PrintButton(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (TreatActionButton* button : object.GetComponents<TreatActionButton>())
        out.emplace_back()
            .Word("id", button->TreatId)
            .Flag("shown", button->gameObject()->activeInHierarchy());
}

const bool kState = engine::StateTable::Add({"TreatActionButton", PrintButton});

}  // namespace

void TreatActionButton::Initialize(std::shared_ptr<engine::Sprite> icon, const std::string& id) {
    // Stored before the sprite check, so a button without an icon still carries its treat id.
    TreatId = id;
    if (!icon) {
        engine::Log::Warning("TREAT INIT ERROR: No sprite found for " + id);
        return;
    }
    if (Icon) Icon->SetSprite(std::move(icon));
}

// Press and Release set fixed local positions, x = 0 and x = 0.06, instead of adding an offset.
// Repeated calls therefore never make the icon drift.
void TreatActionButton::Press() {
    if (Button) Button->SetSprite(Pressed);
    if (Icon) Icon->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
}

void TreatActionButton::Release() {
    if (Button) Button->SetSprite(Normal);
    if (Icon) Icon->transform()->SetLocalPosition(engine::Vector3(0.06f, 0.0f, 0.0f));
}

void TreatActionButton::Shake() {
    if (ShakeFX) ShakeFX->Play();
}

/*
 * Sets up a button that starts disabled and is enabled once an asynchronous key lookup answers.
 * SetUp, the lookup's callback and Select share the validity flag, and a running number ties each
 * answer to the set-up that asked for it.
 */
#include "collection/viewer/PetViewerBtn.h"

#include <utility>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void PetViewerBtn::SetUp(const std::string& id, const std::string& label, bool active, PressHandler onPress,
                         const std::string& contentKey) {
    _id = id;
    _onPress = std::move(onPress);
    if (Label) Label->SetText(label);
    _valid = false;
    SetActive(active);
    if (DisabledBg) DisabledBg->gameObject()->SetActive(true);
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning("[PetsViewer] No asset manager: the pet button " + id + " stays disabled.");
        return;
    }
    // Only the latest set-up's answer counts.
    const int check = ++_check;
    // The callback tests the Ref before using the button. If SetUp runs twice, _check is 2, so the
    // first lookup's answer, carrying 1, is dropped.
    engine::Ref<PetViewerBtn> self(this);
    StartRoutine(assets->ValidateKey(contentKey, [self, check](bool known) {
        if (self && self->_check == check) self->ApplyValidity(known);
    }));
}

void PetViewerBtn::ApplyValidity(bool valid) {
    _valid = valid;
    if (DisabledBg) DisabledBg->gameObject()->SetActive(!valid);
    // Reapplies the stored highlight, which SetActive may have changed while the lookup ran.
    if (valid) SetActive(_active);
}

void PetViewerBtn::SetActive(bool active) {
    _active = active;
    if (ActiveBg) ActiveBg->gameObject()->SetActive(active);
    if (InactiveBg) InactiveBg->gameObject()->SetActive(!active);
}

void PetViewerBtn::Select() {
    if (!_valid) return;
    engine::Log::Info("Btn Clicked: " + _id);
    if (_onPress) _onPress(_id);
}

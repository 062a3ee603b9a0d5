/*
 * Asks whether to quit when Escape goes down and no back button is shown. Update leads to
 * TriggerExitApp, which shows a ConfirmMessage_Ctrl whose answer comes back through
 * OnConfirmMessage. _confirming is set before the show and cleared by the answer or by a failed
 * show, so a component has at most one question pending. The flag is also published through the
 * state table.
 */
#include "places/messages/ExitAppConfirm.h"

#include <memory>
#include <vector>

#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "places/dialogs/DialogManager.h"
#include "places/messages/ConfirmMessageSetup.h"
#include "places/messages/ConfirmMessage_Ctrl.h"
#include "places/widgets/UIBackButton.h"

namespace {

// state NAME ExitAppConfirm confirming=0|1
const bool kConfirmState = engine::StateTable::Add({"ExitAppConfirm", [](engine::GameObject& object,
                                                                         std::vector<engine::StateFields>& out) {
    for (ExitAppConfirm* c : object.GetComponents<ExitAppConfirm>()) out.emplace_back().Flag("confirming", c->Confirming());
}});

}  // namespace

namespace {

// Without a localization manager the key itself serves as the text.
std::string Translated(const char* key) {
    LocalizationManager* texts = Manager::LocalizationManager();
    return texts != nullptr ? texts->GetTranslation(key) : std::string(key);
}

bool DialogsReady(const DialogManager* dialogs) {
    return dialogs != nullptr &&
           (dialogs->InitState() == InitState::Initialized || dialogs->InitState() == InitState::Active);
}

// A shown back button takes the key itself; the question is only for screens without one.
bool BackButtonShown() {
    for (const UIBackButton* back : engine::Object::FindObjectsOfType<UIBackButton>())
        if (back->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void ExitAppConfirm::Update() {
    // The key test comes first, so the search through all back buttons runs only on a frame in
    // which Escape goes down.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !BackButtonShown()) TriggerExitApp();
}

void ExitAppConfirm::TriggerExitApp() {
    if (_confirming) return;
    DialogManager* dialogs = Manager::DialogManager();
    if (!DialogsReady(dialogs)) return;
    // Set before Show, so that a failure reported during the call clears the flag and is not
    // overwritten afterwards.
    _confirming = true;
    engine::Ref<ExitAppConfirm> self(this);
    auto setup = std::make_shared<ConfirmMessageSetup>(Translated(kTitleKey), Translated(kMessageKey), [self](bool close) {
        if (self) self->OnConfirmMessage(close);
    });
    // A show that fails lets the next back key ask again.
    dialogs->Show<ConfirmMessage_Ctrl>(DialogManager::kDefaultCanvasId, setup,
                                       [self](AsyncResult result, ConfirmMessage_Ctrl*) {
                                           if (self && result == AsyncResult::Failed) self->_confirming = false;
                                       });
}

void ExitAppConfirm::OnConfirmMessage(bool close) {
    if (close) engine::Application::Quit(0);
    // Cleared after a yes as well, so the flag does not stay set if code still runs after Quit.
    _confirming = false;
}

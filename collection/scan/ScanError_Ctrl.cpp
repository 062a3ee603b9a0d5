/*
 * Builds the two-button message card and passes the player's choice back through a callback. The
 * builder, registered in the dialog table, fills the text references; Initialize then translates
 * the button labels, and SetData supplies the title, description and callback of one showing. The
 * two handlers differ in who takes the card down: retry removes it here, cancel leaves that to the
 * callback.
 */
#include "collection/scan/ScanError_Ctrl.h"

#include "collection/scan/ScanErrorSetup.h"
#include "content/localization/LocalizationManager.h"
#include "core/managers/Manager.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/messages/MessagePanel.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

// A text centred on its button.
engine::Text* Label(StandardButton* button, const char* name) {
    // Anchors at opposite corners with a zero size delta make the text as large as its button, and
    // with raycasts off a press on the words reaches the button.
    engine::RectTransform* rect = engine::RectTransform::Create(name, button->transform());
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// The message card with the retry button bottom left and the cancel button bottom right.
void BuildScanError(ScanError_Ctrl& screen) {
    MessagePanel::Parts parts = MessagePanel::Build(screen.transform());
    screen.ErrorTitle = parts.Title;
    screen.ErrorDescription = parts.Message;
    engine::Ref<ScanError_Ctrl> self(&screen);
    const engine::Vector2 size(440.0f, MessagePanel::kButtonSize);
    const float y = -MessagePanel::kPanelHeight / 2 + 40.0f;

    StandardButton* retry = StandardButtonTemplate::Build("RetryButton", parts.Panel, StandardColor::Green,
                                                          ButtonIcon::Custom, size);
    // The centres are 520 apart and the buttons 440 wide, which leaves a gap of 80 between them.
    MessagePanel::Place(engine::RectTransform::Of(retry->transform()), engine::Vector2(-260.0f, y));
    retry->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleRetry();
    });
    screen.RetryButtonText = Label(retry, "RetryButtonText");

    StandardButton* cancel = StandardButtonTemplate::Build("CancelButton", parts.Panel, StandardColor::Red,
                                                           ButtonIcon::Custom, size);
    MessagePanel::Place(engine::RectTransform::Of(cancel->transform()), engine::Vector2(260.0f, y));
    cancel->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleCancel();
    });
    screen.CancelButtonText = Label(cancel, "CancelButtonText");
}

const bool kRegistered = DialogScreenTable::Add<ScanError_Ctrl>(85, {}, &BuildScanError);

}  // namespace

engine::Routine ScanError_Ctrl::Initialize() {
    if (LocalizationManager* texts = Manager::LocalizationManager()) {
        if (RetryButtonText) RetryButtonText->SetText(texts->GetTranslation("MyPets_ScanErrorRetry"));
        if (CancelButtonText) CancelButtonText->SetText(texts->GetTranslation("MyPets_ScanErrorCancel"));
    }
    co_await engine::NextFrame();
}

// A null pointer or set-up data of another type makes the cast null, and the card then keeps its
// present texts and callback.
void ScanError_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    auto* setup = dynamic_cast<ScanErrorSetup*>(data.get());
    if (setup == nullptr) return;
    if (ErrorTitle) ErrorTitle->SetText(setup->_title);
    if (ErrorDescription) ErrorDescription->SetText(setup->_message);
    _callback = setup->_callBack;
}

void ScanError_Ctrl::HandleRetry() {
    // The callback is called through a local copy, so it stays alive even if the call replaces or
    // destroys this screen's own _callback; an empty one is skipped.
    if (std::function<void(bool)> callback = _callback) callback(true);
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<ScanError_Ctrl>();
}

void ScanError_Ctrl::HandleCancel() {
    // No member is touched after the call, since the callback may already have removed this
    // screen.
    if (std::function<void(bool)> callback = _callback) callback(false);
}

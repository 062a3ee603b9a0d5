/*
 * Builds the yes/no card and passes the answer to whoever asked. Show fills in the texts and
 * stores the callback for one question. Both buttons end in Close, which takes the callback out of
 * the screen, runs it, and then asks the dialog manager to remove the screen.
 */
#include "places/messages/ConfirmMessage_Ctrl.h"

#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/messages/MessagePanel.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

constexpr float kAnswerSpacing = 200.0f;  // each answer's centre from the card's middle
// Measured from the card's middle: minus half the panel height is the bottom edge, and the row
// height lifts the buttons' centres above it.
constexpr float kAnswerHeight = -MessagePanel::kPanelHeight / 2 + MessagePanel::kAnswerRowHeight;

// The card with the no button on the left and the yes button on the right, along its bottom.
void BuildConfirmMessage(ConfirmMessage_Ctrl& screen) {
    MessagePanel::Parts parts = MessagePanel::Build(screen.transform());
    MessagePanel::LeaveRoomForAnswers(parts);
    screen.Title = parts.Title;
    screen.Message = parts.Message;
    engine::Ref<ConfirmMessage_Ctrl> self(&screen);
    const engine::Vector2 size(MessagePanel::kButtonSize, MessagePanel::kButtonSize);

    StandardButton* cancel =
        StandardButtonTemplate::Build("CancelButton", parts.Panel, StandardColor::Red, ButtonIcon::Close, size);
    MessagePanel::Place(engine::RectTransform::Of(cancel->transform()), engine::Vector2(-kAnswerSpacing, kAnswerHeight));
    cancel->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleCancel();
    });

    StandardButton* ok =
        StandardButtonTemplate::Build("OkButton", parts.Panel, StandardColor::Green, ButtonIcon::Complete, size);
    MessagePanel::Place(engine::RectTransform::Of(ok->transform()), engine::Vector2(kAnswerSpacing, kAnswerHeight));
    ok->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleOk();
    });
}

const bool kRegistered = DialogScreenTable::Add<ConfirmMessage_Ctrl>(80, {}, &BuildConfirmMessage);

}  // namespace

void ConfirmMessage_Ctrl::Show(const ConfirmMessageSetup& setup) {
    if (Title) Title->SetText(setup._title);
    if (Message) Message->SetText(setup._message);
    _callback = setup._callBack;
}

std::string ConfirmMessage_Ctrl::WaitingLine(const ConfirmMessageSetup& setup) const {
    return "[Messages] A question waits until the open one is answered: \"" + setup._title + "\"";
}

void ConfirmMessage_Ctrl::Close(bool ok) {
    // Once per question: a second answer before the removal has no callback left.
    std::function<void(bool)> callback = std::move(_callback);
    // Moving from a std::function leaves it in an unspecified state, so the member is emptied
    // explicitly.
    _callback = nullptr;
    engine::Ref<ConfirmMessage_Ctrl> self(this);
    // Runs before the removal, so a question shown from inside the callback meets this one still
    // open.
    if (callback) callback(ok);
    // The callback may have caused the screen to be destroyed, so the Ref is tested before going
    // on.
    if (!self) return;
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<ConfirmMessage_Ctrl>();
}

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

void ConfirmMessage_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    auto setup = std::dynamic_pointer_cast<ConfirmMessageSetup>(data);
    if (!setup) {
        engine::Log::Warning("[Messages] ConfirmMessage_Ctrl was given set-up data of another screen.");
        return;
    }
    auto& waiting = Waiting.Value();
    if (!waiting.Offer(setup)) {
        engine::Log::Info("[Messages] A question waits until the open one is answered: \"" + setup->_title + "\"");
        return;
    }
    if (IsEntering() || IsActive()) waiting.Entered(this);  // an open screen without a question takes it
    ShowQuestion(*setup);
}

void ConfirmMessage_Ctrl::ShowQuestion(const ConfirmMessageSetup& setup) {
    if (Title) Title->SetText(setup._title);
    if (Message) Message->SetText(setup._message);
    _callback = setup._callBack;
}

void ConfirmMessage_Ctrl::Enter() {
    _exited = false;
    if (std::shared_ptr<ConfirmMessageSetup> current = Waiting.Value().Entered(this)) ShowQuestion(*current);
    Entered();
}

void ConfirmMessage_Ctrl::Close(bool ok) {
    // Once per question: a second answer before the removal has no callback left.
    std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    engine::Ref<ConfirmMessage_Ctrl> self(this);
    if (callback) callback(ok);
    if (!self) return;
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<ConfirmMessage_Ctrl>();
}

void ConfirmMessage_Ctrl::Exit() {
    _exited = true;
    _callback = nullptr;
    const bool another = Waiting.Value().Left(this);
    const std::string canvas = Canvas();
    Exited();
    if (another) ShowAgain(canvas);
}

void ConfirmMessage_Ctrl::OnDestroy() {
    if (_exited) return;
    auto& waiting = Waiting.Value();
    const bool another = waiting.Owns(this) ? waiting.Left(this) : waiting.Abandoned(!OthersAlive());
    if (another) ShowAgain(Canvas());
}

bool ConfirmMessage_Ctrl::OthersAlive() const {
    for (ConfirmMessage_Ctrl* other : FindObjectsOfType<ConfirmMessage_Ctrl>(true))
        if (other != this && !other->gameObject()->IsDestroyPending()) return true;
    return false;
}

void ConfirmMessage_Ctrl::ShowAgain(const std::string& canvas) {
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr || dialogs->gameObject()->IsDestroyPending() || !dialogs->isActiveAndEnabled()) return;
    dialogs->Show<ConfirmMessage_Ctrl>(canvas.empty() ? DialogManager::kDefaultCanvasId : canvas);
}

/*
 * Builds a message card with a close button and an invisible tap area that opens a debug view. The
 * close button only asks the dialog manager to remove the screen; the action stored by Show is run
 * by Leaving. Taps are counted in DebugTap, while Update times them and drops the count when the
 * window runs out, so both methods work on _debugTaps and _tapTimer.
 */
#include "places/messages/GenericMessage_Ctrl.h"

#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/messages/MessagePanel.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

// The card with the debug view over it, switched off, and above both the close button in the
// top right corner and the hidden tap area in the top left.
void BuildGenericMessage(GenericMessage_Ctrl& screen) {
    MessagePanel::Parts parts = MessagePanel::Build(screen.transform());
    screen.Title = parts.Title;
    screen.Message = parts.Message;
    engine::Ref<GenericMessage_Ctrl> self(&screen);

    engine::RectTransform* viewer = engine::RectTransform::Create("DebugViewer", parts.Panel);
    viewer->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    viewer->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    // With stretched anchors a negative size delta shrinks the rect: 80 units less than the card
    // each way, or 40 a side around its centre.
    viewer->SetSizeDelta(engine::Vector2(-80.0f, -80.0f));
    viewer->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.1f, 0.15f, 0.85f));
    engine::RectTransform* debugText = engine::RectTransform::Create("DebugMessage", viewer);
    debugText->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    debugText->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    // 60 units smaller than the viewer, and so 140 smaller than the card.
    debugText->SetSizeDelta(engine::Vector2(-60.0f, -60.0f));
    auto* text = debugText->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(40);
    text->SetRaycastTarget(false);
    screen.DebugMessage = text;
    screen.DebugViewer = viewer->gameObject();
    viewer->gameObject()->SetActive(false);

    StandardButton* close = StandardButtonTemplate::Build("CloseButton", parts.Panel, StandardColor::Red,
                                                          ButtonIcon::Close,
                                                          engine::Vector2(MessagePanel::kButtonSize, MessagePanel::kButtonSize));
    // Half the panel's width and height lead to the top right corner; the button's centre lies 125
    // units back from it on both axes.
    MessagePanel::Place(engine::RectTransform::Of(close->transform()),
                        engine::Vector2(MessagePanel::kPanelWidth / 2 - 125.0f, MessagePanel::kPanelHeight / 2 - 125.0f));
    close->OnClick.AddListener([self](engine::PointerEventData&) {
        if (self) self->HandleClose();
    });

    engine::RectTransform* tapArea = engine::RectTransform::Create("DebugTapArea", parts.Panel);
    tapArea->SetSizeDelta(engine::Vector2(160.0f, 160.0f));
    // The offset of 80 is half the area's size of 160, so the square sits flush with the card's
    // top and left edges.
    MessagePanel::Place(tapArea, engine::Vector2(-MessagePanel::kPanelWidth / 2 + 80.0f, MessagePanel::kPanelHeight / 2 - 80.0f));
    // Alpha 0 hides the image, yet it still gives the button a graphic that can receive taps.
    tapArea->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    tapArea->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([self] {
        if (self) self->DebugTap();
    });
}

const bool kRegistered = DialogScreenTable::Add<GenericMessage_Ctrl>(80, {}, &BuildGenericMessage);

}  // namespace

void GenericMessage_Ctrl::Show(const GenericMessageSetup& setup) {
    if (Title) Title->SetText(setup._title);
    if (Message) Message->SetText(setup._message);
    _closeAction = setup._callBack;
}

void GenericMessage_Ctrl::Leaving() {
    // The action is taken out and the member emptied before the call, so a second Leaving, even
    // one brought about by the action itself, finds nothing to run.
    std::function<void()> action = std::move(_closeAction);
    _closeAction = nullptr;
    if (action) action();
}

std::string GenericMessage_Ctrl::WaitingLine(const GenericMessageSetup& setup) const {
    return "[Messages] A message waits until the open one is closed: \"" + setup._title + "\"";
}

void GenericMessage_Ctrl::HandleClose() {
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<GenericMessage_Ctrl>();
}

void GenericMessage_Ctrl::DebugTap() {
    // The tap that arrives with kDebugTapsToOpen - 1 already counted opens the view. Count and
    // timer go back to zero, so opening it again takes a full new run of taps.
    if (_debugTaps >= kDebugTapsToOpen - 1) {
        _debugTaps = 0;
        _tapTimer = 0.0f;
        ShowDebugView();
        return;
    }
    ++_debugTaps;
}

void GenericMessage_Ctrl::Update() {
    // Time is added only while taps are counted, so the window starts with the first tap and later
    // taps do not extend it.
    if (_debugTaps <= 0) return;
    _tapTimer += engine::Time::deltaTime();
    if (_tapTimer >= kDebugTapWindow) {
        _debugTaps = 0;
        _tapTimer = 0.0f;
    }
}

void GenericMessage_Ctrl::ShowDebugView() {
    if (DebugViewer) DebugViewer->SetActive(true);
}

// Only switches the object off; a run of taps in progress keeps its count and its time.
void GenericMessage_Ctrl::HideDebugView() {
    if (DebugViewer) DebugViewer->SetActive(false);
}

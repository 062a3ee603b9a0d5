/*
 * Builds the page-making screen in code and runs its bars, undo and redo buttons and line-art
 * picker. BuildHud creates the bars and wires each button to a handler; Initialize then moves the
 * bars out of view and starts listening for placed stickers, and Enter and Exit slide the bars by
 * the same distance. Undo and redo go out as signals, after which the active surfaces are asked
 * whether a further step is left. Shrinks still running on a button are kept in a map, so that
 * showing it again can stop them.
 */
#include "painting/coloring/CreateAPageHUD_Ctrl.h"

#include <string>

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "painting/coloring/LineArt_Ctrl.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"

namespace {

constexpr const char* kDeactivateTag = "deactivate";
// Less than kBarTravel: a bar 200 high moved by 250 ends up 50 beyond the screen edge it sits on.
constexpr float kBarHeight = 200.0f;

// Null when there is no location manager or no active surface manager; undo and redo then leave
// the pressed button showing.
SurfaceManager* ActiveSurfaces() {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
}

engine::RectTransform* Bar(const char* name, engine::Transform* parent, bool top) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // Anchors and pivot share this y, so the bar hangs from its own edge and grows inwards. The x
    // anchors run from 0 to 1 with a size delta of 0, which makes it as wide as its parent.
    const float y = top ? 1.0f : 0.0f;
    rect->SetAnchorMin(engine::Vector2(0.0f, y));
    rect->SetAnchorMax(engine::Vector2(1.0f, y));
    rect->SetPivot(engine::Vector2(0.5f, y));
    rect->SetSizeDelta(engine::Vector2(0.0f, kBarHeight));
    auto* back = rect->gameObject()->AddComponent<engine::Image>();
    back->SetColor(engine::Color(0.95f, 0.93f, 0.98f, 0.9f));
    // Only the buttons take touches; the bar's backing image does not catch those that fall
    // between them.
    back->SetRaycastTarget(false);
    return rect;
}

// A round button with its label, set up before it is switched on (as scene data is).
BtnUtil* Button(const char* name, const char* label, engine::RectTransform* bar, float x, const engine::Color& color) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, bar);
    rect->SetSizeDelta(engine::Vector2(160.0f, 160.0f));
    rect->SetAnchoredPosition(engine::Vector2(x, 0.0f));
    engine::GameObject* object = rect->gameObject();
    object->SetActive(false);
    object->AddComponent<engine::Image>()->SetColor(color);
    object->AddComponent<engine::EventTrigger>();
    engine::RectTransform* caption = engine::RectTransform::Create("Label", rect);
    caption->SetSizeDelta(engine::Vector2(160.0f, 40.0f));
    auto* text = caption->gameObject()->AddComponent<engine::Text>();
    text->SetText(label);
    text->SetFontSize(24);
    text->SetColor(engine::Color(0.15f, 0.15f, 0.2f, 1.0f));
    text->SetRaycastTarget(false);
    // Added last, while the object is still off, so the image, trigger and label are in place
    // before the button is first switched on.
    auto* button = object->AddComponent<BtnUtil>();
    object->SetActive(true);
    return button;
}

void BuildHud(CreateAPageHUD_Ctrl& screen) {
    engine::RectTransform* top = Bar("TopContainer", screen.transform(), true);
    engine::RectTransform* bottom = Bar("BotContainer", screen.transform(), false);
    screen.TopContainer = top;
    screen.BotContainer = bottom;
    // The listeners hold a Ref instead of the bare screen and look it up on each click, so a click
    // after the screen is gone does nothing.
    engine::Ref<CreateAPageHUD_Ctrl> self(&screen);
    BtnUtil* save = Button("SaveButton", "Save", top, 800.0f, engine::Color(0.3f, 0.75f, 0.4f, 1.0f));
    save->ClickAction.AddListener([self](BtnUtil*) {
        if (CreateAPageHUD_Ctrl* hud = self.Get()) hud->Save();
    });
    screen.SaveButton = save;
    BtnUtil* undo = Button("UndoBtn", "Undo", bottom, -800.0f, engine::Color(0.95f, 0.7f, 0.25f, 1.0f));
    undo->ClickAction.AddListener([self](BtnUtil* pressed) {
        if (CreateAPageHUD_Ctrl* hud = self.Get()) hud->HandleUndo(pressed);
    });
    screen.UndoBtn = undo;
    BtnUtil* redo = Button("RedoBtn", "Redo", bottom, -600.0f, engine::Color(0.95f, 0.7f, 0.25f, 1.0f));
    redo->ClickAction.AddListener([self](BtnUtil* pressed) {
        if (CreateAPageHUD_Ctrl* hud = self.Get()) hud->HandleRedo(pressed);
    });
    screen.RedoBtn = redo;
    BtnUtil* lineArt = Button("LineArtBtn", "Pages", bottom, 800.0f, engine::Color(0.55f, 0.45f, 0.95f, 1.0f));
    lineArt->ClickAction.AddListener([self](BtnUtil*) {
        if (CreateAPageHUD_Ctrl* hud = self.Get()) hud->SelectLineArt();
    });
}

// Registration happens as a side effect of initialising this constant at program start; nothing
// needs to read it.
const bool kRegistered = DialogScreenTable::Add<CreateAPageHUD_Ctrl>(5, {}, &BuildHud);

engine::GameObject* ObjectOf(engine::RectTransform* rect) { return rect != nullptr ? rect->gameObject() : nullptr; }

}  // namespace

// Covers a screen destroyed without Terminate; after Terminate the flag is already clear and this
// does nothing.
CreateAPageHUD_Ctrl::~CreateAPageHUD_Ctrl() { RemoveSignalListeners(); }

engine::Routine CreateAPageHUD_Ctrl::Initialize() {
    // These offsets must match the slides in Enter: the bottom bar goes down 250 here and up 250
    // there, which brings it back to where it was built.
    MoveBy(ObjectOf(BotContainer.Get()), engine::Vector3(0.0f, -kBarTravel, 0.0f));
    MoveBy(ObjectOf(TopContainer.Get()), engine::Vector3(0.0f, kBarTravel, 0.0f));
    // The flag keeps a repeated Initialize from registering the handler twice, and tells
    // RemoveSignalListeners whether there is anything to remove.
    if (!_listening) {
        _listening = true;
        Signal::AddListener<SignalType::PlacedSticker, &CreateAPageHUD_Ctrl::HandlePlacedSticker>(this);
    }
    if (BtnUtil* redo = RedoBtn.Get()) redo->gameObject()->SetActive(false);
    if (BtnUtil* undo = UndoBtn.Get()) undo->gameObject()->SetActive(false);
    co_await engine::NextFrame();
}

void CreateAPageHUD_Ctrl::RemoveSignalListeners() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::PlacedSticker, &CreateAPageHUD_Ctrl::HandlePlacedSticker>(this);
}

void CreateAPageHUD_Ctrl::Terminate() {
    RemoveSignalListeners();
    // Kills by tag, so it reaches any tween tagged "deactivate", not just the sets held in the
    // map.
    LumoTween::KillTweensWithTag(kDeactivateTag);
    _deactivations.clear();
}

void CreateAPageHUD_Ctrl::Enter() {
    engine::Ref<CreateAPageHUD_Ctrl> self(this);
    // Only the bottom bar's slide carries an end action, so Entered is called once, through a Ref
    // in case the screen is destroyed during the slide.
    SlideUp(ObjectOf(BotContainer.Get()), kBarTravel, 0.5f,
            [self] {
                if (CreateAPageHUD_Ctrl* hud = self.Get()) hud->Entered();
            },
            0.0f, EaseType::EaseOutQuart);
    SlideDown(ObjectOf(TopContainer.Get()), kBarTravel, 0.5f, {}, 0.0f, EaseType::EaseOutQuad);
}

void CreateAPageHUD_Ctrl::Exit() {
    engine::Ref<CreateAPageHUD_Ctrl> self(this);
    SlideDown(ObjectOf(BotContainer.Get()), kBarTravel, 0.3f,
              [self] {
                  if (CreateAPageHUD_Ctrl* hud = self.Get()) hud->Exited();
              },
              0.0f, EaseType::EaseOutQuad);
    SlideUp(ObjectOf(TopContainer.Get()), kBarTravel, 0.5f, {}, 0.0f, EaseType::EaseOutQuart);
    // The picker is a dialog of its own, opened through the dialog manager, so it has to be
    // removed separately when this screen leaves.
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<LineArt_Ctrl>();
}

void CreateAPageHUD_Ctrl::HandlePlacedSticker(Sticker*) {
    if (!ButtonsSet()) return;
    ShowButton(UndoBtn.Get());
    DeactivateButton(RedoBtn.Get());
}

void CreateAPageHUD_Ctrl::HandleUndo(BtnUtil* button) {
    if (!ButtonsSet()) return;
    Signal::Send<SignalType::Undo>();
    ShowButton(RedoBtn.Get());
    // Asked after the signal has been sent, so the answer concerns the steps left beyond this one.
    // With one step on the stack, undoing it shows redo and takes undo away.
    const SurfaceManager* surfaces = ActiveSurfaces();
    if (surfaces != nullptr && !surfaces->UndoAvailable()) {
        // Ends the press animation before the shrink starts working on the same button.
        if (button != nullptr) button->KillAnimation();
        DeactivateButton(UndoBtn.Get());
    }
}

void CreateAPageHUD_Ctrl::HandleRedo(BtnUtil* button) {
    if (!ButtonsSet()) return;
    Signal::Send<SignalType::Redo>();
    const SurfaceManager* surfaces = ActiveSurfaces();
    if (surfaces != nullptr && !surfaces->RedoAvailable()) {
        if (button != nullptr) button->KillAnimation();
        DeactivateButton(RedoBtn.Get());
    }
    ShowButton(UndoBtn.Get());
}

void CreateAPageHUD_Ctrl::SelectLineArt() {
    if (!ButtonsSet()) return;
    engine::Log::Info("Select Use line Art.");
    if (DialogManager* dialogs = Manager::DialogManager()) StartRoutine(dialogs->ShowAsync<LineArt_Ctrl>("DefaultCanvas"));
    // The sound plays on the first opening only; the flag is not reset, so later taps on this
    // screen open the picker silently.
    if (_lineArtDialogOpened) return;
    _lineArtDialogOpened = true;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::CreateAPage_DragDropStickers);
}

void CreateAPageHUD_Ctrl::Save() {
    if (!ButtonsSet()) return;
    engine::Log::Info("Select Save.");
}

void CreateAPageHUD_Ctrl::ShowButton(BtnUtil* button) {
    if (button == nullptr) return;
    // A shrink still running would go on scaling the button and then hide it, so it is killed
    // before the scale is restored. The entry may also belong to a shrink that has finished, as
    // entries stay until the button is shown again or Terminate clears them.
    if (auto it = _deactivations.find(button); it != _deactivations.end()) {
        if (it->second) it->second->Kill();
        _deactivations.erase(it);
    }
    button->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    button->gameObject()->SetActive(true);
}

// The end action holds a Ref to the object, so a button destroyed during the shrink is skipped.
// The button is left hidden at scale 0.2, which is why ShowButton has to set the scale back to 1
// as well as activate it.
void CreateAPageHUD_Ctrl::DeactivateButton(BtnUtil* button) {
    if (button == nullptr) return;
    engine::Ref<engine::GameObject> object(button->gameObject());
    auto set = LumoTween::CreateSet(kDeactivateTag, [object] {
        if (engine::GameObject* go = object.Get()) go->SetActive(false);
    });
    set->Track(0)->AddScaleTo(button->gameObject(), 1.0f, 0.1f, EaseType::EaseOutQuad);
    set->Track(0)->AddScaleTo(button->gameObject(), 0.2f, 0.06f, EaseType::EaseOutQuad);
    set->Play();
    _deactivations[button] = set;
}

/*
 * Builds the finish panel and runs it from the finish button to the way out. Initialize moves the
 * button and the promotion panel out of place, Enter slides the button in, and SelectAdvance
 * starts a timed routine that ends in ShowSkBPrompt. From there the close button calls
 * OnSelectClose directly, while the promotion button goes through the age gate to
 * OnAgeGateComplete, which on a pass ends in the same OnSelectClose. The flags _clickedPrompt and
 * _passAgeGate carry what happened to the analytics event.
 */
#include "painting/skb/SkBColoring_Ctrl.h"

#include "content/analytics/AnalyticsFlags.h"
#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsParameters.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "painting/coloring/ColoringLocation.h"
#include "places/agegate/AgeGateSkB_Ctrl.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

using engine::Vector2;

void PlaySound(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

ColoringLocation* CurrentColoring() {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr ? places->GetCurrentLocation<ColoringLocation>() : nullptr;
}

StandardButton* Button(const char* name, engine::Transform* parent, StandardColor color, ButtonIcon icon,
                       const Vector2& at, engine::Ref<SkBColoring_Ctrl> self, void (SkBColoring_Ctrl::*action)()) {
    StandardButton* button = StandardButtonTemplate::Build(name, parent, color, icon, Vector2(180.0f, 180.0f));
    engine::RectTransform::Of(button->transform())->SetAnchoredPosition(at);
    // The listener holds a Ref and looks the screen up at each click, so a click that arrives
    // after the screen is gone does nothing.
    button->OnClick.AddListener([self, action](engine::PointerEventData&) {
        if (SkBColoring_Ctrl* screen = self.Get()) (screen->*action)();
    });
    return button;
}

// The finish button in a box at the right edge, the dimmer, and the promotion panel in the
// middle with its promotion button and its close button.
void BuildFinishPanel(SkBColoring_Ctrl& screen) {
    engine::RectTransform* root = engine::RectTransform::Of(screen.transform());
    engine::Ref<SkBColoring_Ctrl> self(&screen);

    // Anchors at opposite corners with a zero size delta stretch the dimmer over the whole root at
    // any screen size.
    engine::RectTransform* background = engine::RectTransform::Create("Background", root);
    background->SetAnchorMin(Vector2(0.0f, 0.0f));
    background->SetAnchorMax(Vector2(1.0f, 1.0f));
    background->SetSizeDelta(Vector2(0.0f, 0.0f));
    screen.Background = background->gameObject()->AddComponent<engine::Image>();

    engine::RectTransform* buttons = engine::RectTransform::Create("ButtonContainer", root);
    buttons->SetAnchorMin(Vector2(1.0f, 0.5f));
    buttons->SetAnchorMax(Vector2(1.0f, 0.5f));
    buttons->SetSizeDelta(Vector2(240.0f, 240.0f));
    // Measured from the middle of the right edge: -150 lies inside the screen, and the
    // kButtonSlide offset of 300 that Initialize adds puts the box at +150, past the edge.
    buttons->SetAnchoredPosition(Vector2(-150.0f, 0.0f));
    screen.ButtonContainer = buttons;
    Button("SelectAdvance", buttons, StandardColor::Green, ButtonIcon::Complete, Vector2(0.0f, 0.0f), self,
           &SkBColoring_Ctrl::SelectAdvance);

    engine::RectTransform* panel = engine::RectTransform::Create("Panel", root);
    panel->SetSizeDelta(Vector2(1000.0f, 700.0f));
    panel->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 0.95f, 0.85f, 1.0f));
    screen.Panel = panel;
    Button("OnSelectSkB", panel, StandardColor::Blue, ButtonIcon::Play, Vector2(0.0f, -120.0f), self,
           &SkBColoring_Ctrl::OnSelectSkB);
    Button("OnSelectClose", panel, StandardColor::Red, ButtonIcon::Close, Vector2(420.0f, 270.0f), self,
           &SkBColoring_Ctrl::OnSelectClose);
}

const bool kRegistered = DialogScreenTable::Add<SkBColoring_Ctrl>(20, {}, &BuildFinishPanel);

void PrintFinishPanel(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (SkBColoring_Ctrl* screen : object.GetComponents<SkBColoring_Ctrl>())
        out.emplace_back()
            .Flag("clicked", screen->HasClicked())
            .Flag("prompt", screen->ClickedPrompt())
            .Flag("passed", screen->PassedAgeGate());
}

const bool kState = engine::StateTable::Add({"SkBColoring_Ctrl", PrintFinishPanel});

}  // namespace

engine::Routine SkBColoring_Ctrl::Initialize() {
    // The later slides are relative, so these offsets must match those in Enter and ShowSkBPrompt:
    // the button starts 300 to the right and the panel 1200 down, and the same distances bring
    // them back to their built places.
    if (ButtonContainer) MoveBy(ButtonContainer->gameObject(), engine::Vector3(kButtonSlide, 0.0f, 0.0f));
    if (Panel) {
        MoveBy(Panel->gameObject(), engine::Vector3(0.0f, -kPanelSlide, 0.0f));
        Panel->gameObject()->SetActive(false);
    }
    if (engine::Image* background = Background.Get()) {
        // Alpha starts at 0 to match the start of the fade in ShowSkBPrompt.
        background->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        background->gameObject()->SetActive(false);
    }
    co_return;
}

void SkBColoring_Ctrl::Enter() {
    // Taken on entering and kept, so the event can still name the page if the colouring location
    // is gone by then.
    if (ColoringLocation* coloring = CurrentColoring()) _pageId = coloring->PageId();
    engine::Ref<SkBColoring_Ctrl> self(this);
    SlideLeft(ButtonContainer ? ButtonContainer->gameObject() : nullptr, kButtonSlide, 0.5f,
              [self] {
                  if (self) self->Entered();
              },
              0.0f, EaseType::EaseOutQuart);
}

void SkBColoring_Ctrl::Exit() {
    engine::Ref<SkBColoring_Ctrl> self(this);
    SlideRight(ButtonContainer ? ButtonContainer->gameObject() : nullptr, kButtonSlide, 0.25f,
               [self] {
                   if (self) self->Exited();
               },
               0.0f, EaseType::EaseOutQuart);
}

void SkBColoring_Ctrl::SelectAdvance() {
    // _hasClicked is never set back, so one screen instance advances once; taps before the screen
    // is active do not use that up.
    if (!IsActive() || _hasClicked) return;
    _hasClicked = true;
    StartRoutine(AdvanceColoring());
}

engine::Routine SkBColoring_Ctrl::AdvanceColoring() {
    PlaySound(SoundId::SkB_4_LooksGreat);
    SlideRight(ButtonContainer ? ButtonContainer->gameObject() : nullptr, kButtonSlide, 0.25f, {}, 0.0f,
               EaseType::EaseOutQuart);
    // The wait runs alongside the 0.25 s slide, not after it, so the button has been away for
    // about 1.25 s when the prompt starts.
    co_await engine::WaitSeconds(kPromptDelay);
    ShowSkBPrompt();
}

void SkBColoring_Ctrl::ShowSkBPrompt() {
    engine::GameObject* background = Background ? Background->gameObject() : nullptr;
    if (background != nullptr) background->SetActive(true);
    if (Panel) Panel->gameObject()->SetActive(true);
    engine::Ref<SkBColoring_Ctrl> self(this);
    // The panel starts to rise only when the fade has ended, 0.35 s in, and takes 0.4 s more, so
    // the voice comes about 0.75 s after this call.
    FadeContents(background, 0.0f, 1.0f, 0.35f,
                 [self] {
                     SkBColoring_Ctrl* screen = self.Get();
                     if (screen == nullptr) return;
                     screen->SlideUp(screen->Panel ? screen->Panel->gameObject() : nullptr, kPanelSlide, 0.4f,
                                     [] { PlaySound(SoundId::SkB_7_UnlockMore); }, 0.0f, EaseType::EaseOutQuart);
                 },
                 0.0f, EaseType::EaseOutQuart);
}

void SkBColoring_Ctrl::OnSelectClose() {
    // One way out: a second close while the first is under way does nothing.
    if (_closing) return;
    _closing = true;
    // OnAgeGateComplete has already dealt with the event for a passed gate, so only the other ways
    // out log here; closing after a failed gate reports clicked true, gate false.
    if (!_passAgeGate) SendAnalytics(_clickedPrompt, false);
    DialogManager* dialogs = Manager::DialogManager();
    // The location changes once the removal reports back, whatever its result. The lambda captures
    // nothing, so it does not depend on this screen still existing.
    auto leave = [](AsyncResult) {
        if (LocationManager* places = Manager::LocationManager()) places->GoTo(ColoringLocation::kBackLocation, {}, true);
    };
    if (dialogs != nullptr)
        dialogs->Remove<SkBColoring_Ctrl>(leave);
    else
        leave(AsyncResult::Succeeded);
}

void SkBColoring_Ctrl::OnSelectSkB() {
    _clickedPrompt = true;
    if (DialogManager* dialogs = Manager::DialogManager()) {
        engine::Ref<SkBColoring_Ctrl> self(this);
        // The gate is at hand only when Show reports back, so its callback is set there; with a
        // null gate there is nothing to connect.
        dialogs->Show<AgeGateSkB_Ctrl>(AgeGate_Ctrl::kCanvas, nullptr, [self](AsyncResult, AgeGateSkB_Ctrl* gate) {
            if (gate == nullptr) return;
            gate->SetCallback([self](bool pass) {
                if (SkBColoring_Ctrl* screen = self.Get()) screen->OnAgeGateComplete(pass);
            });
        });
    }
    engine::Log::Info("Launch SkB");
}

void SkBColoring_Ctrl::OnAgeGateComplete(bool pass) {
    if (!pass) {
        _passAgeGate = false;
        engine::Log::Info("Age gate Fail.");
        return;
    }
    // Must be set before OnSelectClose below, which would otherwise log a second event with the
    // gate as not passed.
    _passAgeGate = true;
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<AgeGateSkB_Ctrl>();
    engine::Log::Info("Age gate pass. Go to Google Play store.");
    engine::Application::OpenURL(StoreUrl);
    // In the editor a passed gate sends no event at all, since OnSelectClose skips it too.
    if (!engine::Application::IsEditor()) SendAnalytics(true, true);
    OnSelectClose();
}

void SkBColoring_Ctrl::SendAnalytics(bool clickPromo, bool ageGate) {
    engine::Log::Info(std::string("[Analytics] SKB Promo - Clicked: ") + TrueFalse(clickPromo) +
                      " - AgeGate: " + TrueFalse(ageGate));
    // The colouring time is read at this moment, so the call has to come before the location
    // changes; without a colouring location it is sent as 0.
    ColoringLocation* coloring = CurrentColoring();
    AnalyticsParameters parameters{{"SKB_Page_Id", _pageId},
                                   {"SKB_Time", coloring != nullptr ? coloring->ColoringTime() : 0.0f},
                                   {"SKB_Promo_Click", clickPromo},
                                   {"SKB_Promo_AgeGate", ageGate}};
    if (AnalyticsManager* analytics = Manager::AnalyticsManager())
        analytics->LogEvent("SKB_Promo", parameters, AnalyticsFlags::ALL);
}

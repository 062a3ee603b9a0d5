/*
 * Builds the full-screen loading cover and animates it with tweens and a per-frame spin.
 * Initialize swaps the background's material for a private copy, and the steps of Dissolve write
 * to that copy on Enter and Exit. The dissolve's end callback is what reports Entered or Exited;
 * the spinner's fade runs beside it and reports nothing. The tween callbacks hold a Ref to the
 * screen and test it before use, since the screen may be gone by the time they run.
 */
#include "places/loading/LoadingScreen_Ctrl.h"

#include <utility>

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/Resources.h"
#include "engine/effects/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/loading/LoadingPanel.h"
#include "places/loading/LoadingSetUpData.h"

namespace {

// Anchors at the parent's two corners with a zero size delta make the rect follow the parent's
// size.
engine::RectTransform* FullScreen(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    return rect;
}

// Both anchors sit at the parent's middle, so the position is an offset from there and the size is
// absolute.
engine::RectTransform* Centred(const char* name, engine::Transform* parent, const engine::Vector2& position,
                               const engine::Vector2& size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// The template: a dissolving background over the whole screen, the spinner with its label in the
// middle, and the progress group, hidden.
void BuildLoadingScreen(LoadingScreen_Ctrl& screen) {
    engine::Transform* root = screen.transform();
    auto* background = FullScreen("Background", root)->gameObject()->AddComponent<engine::Image>();
    background->SetColor(engine::Color(0.36f, 0.75f, 0.92f, 1.0f));
    auto material = engine::Material::Create(engine::Shader::Find("UI/Dissolve"), "LoadingDissolve");
    // Starts at the covering end and stays there until a dissolve step writes another value.
    material->SetFloat("_FadeAmount", LoadingScreen_Ctrl::_dissolveMax);
    background->SetMaterial(std::move(material));
    screen.Background = background;

    engine::RectTransform* spinner = Centred("Spinner", root, engine::Vector2(0.0f, 0.0f), engine::Vector2(160.0f, 160.0f));
    auto* spinnerImage = spinner->gameObject()->AddComponent<engine::Image>();
    spinnerImage->SetSprite(engine::Resources::Load<engine::Sprite>(LoadingScreen_Ctrl::kSpinnerIconPath));
    // Alpha 0 keeps the spinner invisible until ShowSpinner fades its graphic in.
    spinnerImage->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    spinnerImage->SetRaycastTarget(false);
    screen.Spinner = spinner->gameObject();

    engine::RectTransform* label = Centred("LoadingText", root, engine::Vector2(0.0f, -150.0f), engine::Vector2(600.0f, 80.0f));
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(48);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    label->gameObject()->AddComponent<LoadingPanel>()->LoadingText = text;

    // The group is still active when built; Initialize is what switches it off.
    engine::RectTransform* progress = Centred("ProgressGrp", root, engine::Vector2(0.0f, -300.0f), engine::Vector2(800.0f, 40.0f));
    engine::RectTransform* fill = FullScreen("LoadingFill", progress);
    screen.LoadingFill = fill->gameObject()->AddComponent<engine::Image>();
    screen.ProgressGrp = progress->gameObject();
}

const bool kRegistered = DialogScreenTable::Add<LoadingScreen_Ctrl>(100, {}, &BuildLoadingScreen);

}  // namespace

engine::Routine LoadingScreen_Ctrl::Initialize() {
    if (ProgressGrp) ProgressGrp->SetActive(false);
    if (Background && Background->material()) {
        // The copy has to exist before the first Enter, because Dissolve writes only to
        // _backgroundMat and skips the write while it is null.
        _backgroundMat = engine::Material::Copy(*Background->material());
        Background->SetMaterial(_backgroundMat);
    }
    co_await engine::NextFrame();
}

void LoadingScreen_Ctrl::SetData(std::shared_ptr<DialogSetUpData> data) {
    const auto* setUp = dynamic_cast<const LoadingSetUpData*>(data.get());
    // The cast gives null both for missing data and for set-up data of another type; either way
    // the active state stays as it is.
    if (setUp == nullptr) return;
    gameObject()->SetActive(!setUp->Hide);
}

std::shared_ptr<LumoTweenSet> LoadingScreen_Ctrl::Dissolve(const char* tag, float from, float to, EaseType ease,
                                                           TweenAction end) {
    std::shared_ptr<LumoTweenSet> set = LumoTween::CreateSet(tag, std::move(end));
    // The set holds the step function, so a shared pointer captured there would make the set own
    // itself and keep it from being freed.
    const std::weak_ptr<LumoTweenSet> weak = set;
    const engine::Ref<LoadingScreen_Ctrl> self(this);
    set->Track(0)->AddStepFunction(
        [self, weak, from, to](float progress) {
            if (!self) return;
            if (self->_backgroundMat) self->_backgroundMat->SetFloat("_FadeAmount", from + (to - from) * progress);
            if (!self->gameObject()->activeInHierarchy())
                if (std::shared_ptr<LumoTweenSet> running = weak.lock()) running->ForceEnd();
        },
        kDissolveTime, ease);
    return set;
}

void LoadingScreen_Ctrl::Enter() {
    const engine::Ref<LoadingScreen_Ctrl> self(this);
    Dissolve("LoadingEnterAnim", _dissolveMin, _dissolveMax, EaseType::EaseOutQuart, [self] {
        if (self) self->Entered();
    })->Play();
    ShowSpinner();
}

void LoadingScreen_Ctrl::Exit() {
    const engine::Ref<LoadingScreen_Ctrl> self(this);
    Dissolve("LoadingExitAnim", _dissolveMax, _dissolveMin, EaseType::EaseInQuart, [self] {
        if (self) self->Exited();
    })->Play();
    // The Ref is tested again because the screen may have gone by the time Play returns. The
    // sound's routine is started only on an active object.
    if (self && gameObject()->activeInHierarchy()) StartRoutine(PlayOpenSound());
    if (self) HideSpinner();
}

engine::Routine LoadingScreen_Ctrl::PlayOpenSound() {
    if (Manager::SoundManager() == nullptr) co_return;
    co_await engine::WaitSeconds(kOpenSoundDelay);
    // Looked up afresh after the wait, since the manager seen before it may no longer be there.
    if (SoundManager* sound = Manager::SoundManager()) sound->PlaySound(SoundId::General_LoadingOpen);
}

void LoadingScreen_Ctrl::ShowSpinner() {
    if (!Spinner) return;
    const engine::Ref<LoadingScreen_Ctrl> self(this);
    // Releasing the set at its end leaves _spinnerFade null, so a later HideSpinner has no
    // finished set to kill.
    _spinnerFade = LumoTween::CreateSet("SpinnerShow", [self] {
        if (self) self->_spinnerFade.reset();
    });
    LumoTweenTrack* track = _spinnerFade->Track(0);
    // The wait and the fade follow each other on one track, so the spinner is fully visible after
    // 0.15 + 0.25 = 0.4 s, shortly before the 0.5 s dissolve ends.
    track->AddWait(kSpinnerShowDelay);
    track->AddUIFadeTo(Spinner->GetComponent<engine::Graphic>(), 1.0f, kSpinnerFadeTime, EaseType::Linear);
    _spinnerFade->Play();
}

void LoadingScreen_Ctrl::HideSpinner() {
    if (!Spinner) return;
    // An exit can come while the show is still waiting or fading; killing it keeps two tweens from
    // driving the same alpha in opposite directions.
    if (_spinnerFade) _spinnerFade->Kill();
    const engine::Ref<LoadingScreen_Ctrl> self(this);
    _spinnerFade = LumoTween::CreateSet("SpinnerHide", [self] {
        if (self) self->_spinnerFade.reset();
    });
    _spinnerFade->Track(0)->AddUIFadeTo(Spinner->GetComponent<engine::Graphic>(), 0.0f, kSpinnerFadeTime, EaseType::Linear);
    _spinnerFade->Play();
}

void LoadingScreen_Ctrl::Update() {
    _spinEulers.z -= kSpinStep;
    // Sixty steps from 0 reach exactly -360, which is not yet past the limit; the next step gives
    // -366 and is set to 0. A full cycle therefore takes 61 frames, two of them at the same
    // visible angle.
    if (_spinEulers.z < -360.0f) _spinEulers.z = 0.0f;
    if (Spinner) Spinner->transform()->SetLocalEulerAngles(_spinEulers);
}

void LoadingScreen_Ctrl::SetGradient(const engine::Gradient& gradient) {
    if (LoadingFill) LoadingFill->SetColor(gradient.Evaluate(0.0f));
}

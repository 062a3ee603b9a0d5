/*
 * Builds a dot from plain rectangles and moves it by changing rectangle sizes through tween
 * tracks. Open, ChangeColor and Fold each take a fresh set from NewSet, which ends the move before
 * it, then fill parallel tracks and play them. The steps start from fixed sizes, not from the
 * current ones, so the moves expect a dot in the state the previous move leaves. Callbacks hold a
 * Ref to the dot and do nothing once it has gone.
 */
#include "collection/reveal/RevealDotModule.h"

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "places/widgets/StandardButtonTemplate.h"

namespace {

engine::RectTransform* Part(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    return rect;
}

engine::Image* Round(engine::RectTransform* rect, const engine::Color& color) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::Load<engine::Sprite>(StandardButtonTemplate::kBackgroundPath));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The dot: its background image, the pattern over it, the container with the outer and inner
// rings, and the three extras.
engine::GameObject* BuildDot(engine::Transform* parent) {
    engine::RectTransform* dot = Part(RevealDotModule::kTemplateName, parent);
    auto* module = dot->gameObject()->AddComponent<RevealDotModule>();
    module->BackgroundImage = Round(dot, engine::Color(0.45f, 0.3f, 0.85f, 1.0f));
    engine::RectTransform* pattern = Part("DotPattern", dot);
    // Anchored to the parent's corners with a size delta of 0, the pattern follows the dot's size
    // without a tween of its own. The outer ring follows the container in the same way.
    pattern->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    pattern->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    module->DotPattern = Round(pattern, engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    engine::RectTransform* container = Part("DotContainer", dot);
    module->DotContainer = container;
    engine::RectTransform* outer = Part("DotOuter", container);
    outer->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    outer->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    module->DotOuter = Round(outer, engine::Color(0.6f, 0.45f, 0.95f, 1.0f));
    engine::RectTransform* inner = Part("DotInner", container);
    // The inner ring spans the middle half of its container: 16 units at a container size of 32,
    // 25 at 50.
    inner->SetAnchorMin(engine::Vector2(0.25f, 0.25f));
    inner->SetAnchorMax(engine::Vector2(0.75f, 0.75f));
    module->DotInner = Round(inner, engine::Color(0.75f, 0.65f, 1.0f, 1.0f));
    const char* extras[] = {"DotExtra", "DotExtra2", "DotExtra3"};
    engine::Ref<engine::RectTransform>* slots[] = {&module->DotExtra, &module->DotExtra2, &module->DotExtra3};
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* extra = Part(extras[i], dot);
        Round(extra, engine::Color(0.6f, 0.45f, 0.95f, 0.8f));
        *slots[i] = extra;
    }
    return dot->gameObject();
}

// A track step that sets a size on the dot while it lives.
TweenFunction Grow(engine::Ref<RevealDotModule> dot, float from, float to, void (*apply)(RevealDotModule&, float)) {
    // The value isn't clamped: an ease that overshoots to t = 1.1 on the way from 0 to 50 sets 55,
    // which is what gives the back eases their swing.
    return [dot, from, to, apply](float t) {
        if (dot) apply(*dot, from + (to - from) * t);
    };
}

void DotSize(RevealDotModule& dot, float size) {
    if (dot.Rect) dot.Rect->SetSizeDelta(engine::Vector2(size, size));
}
void ContainerSize(RevealDotModule& dot, float size) {
    if (dot.DotContainer) dot.DotContainer->SetSizeDelta(engine::Vector2(size, size));
}
void ExtrasSize(RevealDotModule& dot, float size) {
    for (auto* extra : {&dot.DotExtra, &dot.DotExtra2, &dot.DotExtra3})
        if (*extra) (*extra)->SetSizeDelta(engine::Vector2(size, size));
}
void InnerSizes(RevealDotModule& dot, float size) {
    ContainerSize(dot, size);
    ExtrasSize(dot, size);
}

// A delay of 0 adds no step at all, so the track begins with its first real move.
void WaitFirst(LumoTweenTrack* track, float delay) {
    if (delay != 0.0f) track->AddWait(delay);
}

}  // namespace

DialogController::ModuleTemplate RevealDotModule::Template() { return {kTemplateName, &BuildDot}; }

// Everything starts at size 0, so the dot stays unseen until Open. The pattern takes its pink here
// with alpha 0, leaving ChangeColor only the alpha to fade.
void RevealDotModule::Initialize() {
    DotSize(*this, 0.0f);
    SetInnerSizes(0.0f);
    if (DotPattern) DotPattern->SetColor(engine::Color(Pink.r, Pink.g, Pink.b, 0.0f));
}

// Dropping the handle makes a second call do nothing, so OnDestroy can follow an earlier
// Terminate.
void RevealDotModule::Terminate() {
    if (_anim) _anim->Kill();
    _anim = nullptr;
}

void RevealDotModule::OnDestroy() { Terminate(); }

void RevealDotModule::SetSize(engine::RectTransform* rect, float size) {
    if (rect) rect->SetSizeDelta(engine::Vector2(size, size));
}

void RevealDotModule::SetInnerSizes(float size) { InnerSizes(*this, size); }

// The old set is killed before the new one is stored: its end callback clears _anim, and run later
// it would wipe the new handle.
std::shared_ptr<LumoTweenSet> RevealDotModule::NewSet() {
    if (_anim) _anim->Kill();
    engine::Ref<RevealDotModule> self(this);
    _anim = LumoTween::CreateSet(kTweenTag, [self] {
        if (self) self->_anim = nullptr;
    });
    return _anim;
}

void RevealDotModule::Open(float time, float size, float delay) {
    // One row up, this extra falls midway between two dots of the row above, because neighbouring
    // rows are shifted by half a spacing.
    if (DotExtra) DotExtra->SetAnchoredPosition(engine::Vector2(0.0f, yDist));
    engine::Ref<RevealDotModule> self(this);
    std::shared_ptr<LumoTweenSet> set = NewSet();
    LumoTweenTrack* grow = set->Track(0);
    WaitFirst(grow, delay);
    grow->AddStepFunction(Grow(self, 0.0f, size, &DotSize), time, EaseType::EaseInQuad);
    grow->AddStepFunction(Grow(self, 0.0f, kInnerSize, &ContainerSize), 1.0f, EaseType::EaseOutBounce);
    LumoTweenTrack* extras = set->Track(1);
    WaitFirst(extras, delay);
    // Waiting out the dot's own growth starts the extras together with the container on track 0.
    // With a time of 0.35 both begin 0.35 s after the delay and end at 1.35 s.
    extras->AddWait(time);
    extras->AddStepFunction(Grow(self, 0.0f, kInnerSize, &ExtrasSize), 1.0f, EaseType::EaseOutBounce);
    set->Play();
}

void RevealDotModule::ChangeColor(float time, float size, float delay, bool hideFirst) {
    engine::Color changed = engine::Color::White();
    // Set again on failure, so that whatever a failed parse left in the colour isn't used.
    if (!engine::Color::TryParseHex(kChangedColor, changed)) changed = engine::Color::White();
    const float t = 0.2f * time;
    engine::Ref<RevealDotModule> self(this);
    auto recolour = [self, changed] {
        if (self && self->BackgroundImage) self->BackgroundImage->SetColor(changed);
    };
    auto turnInner = [self] {
        if (!self) return;
        if (self->DotOuter) self->DotOuter->gameObject()->SetActive(false);
        if (self->DotInner) self->DotInner->SetColor(self->Pink);
    };
    std::shared_ptr<LumoTweenSet> set = NewSet();
    LumoTweenTrack* dot = set->Track(0);
    WaitFirst(dot, delay);
    // When hiding first, the colour changes at the end of the shrink, while the dot has no size,
    // so the switch isn't seen. Otherwise it changes at once and the growth below restarts the dot
    // from 0.
    if (hideFirst)
        dot->AddStepFunction(Grow(self, size, 0.0f, &DotSize), t, EaseType::EaseInQuad, recolour);
    else
        dot->AddWait(0.0f, recolour);
    dot->AddStepFunction(Grow(self, 0.0f, size, &DotSize), 0.7f * time, EaseType::EaseOutQuad);

    LumoTweenTrack* inner = set->Track(1);
    WaitFirst(inner, delay);
    if (hideFirst) {
        inner->AddStepFunction(Grow(self, kInnerSize, kGrownInnerSize, &InnerSizes), t, EaseType::EaseOutQuad);
        // The ring's look is switched at size 0 too. The extras shrink away here with the
        // container and stay at 0, since the last step grows the container alone.
        inner->AddStepFunction(Grow(self, kGrownInnerSize, 0.0f, &InnerSizes), t, EaseType::EaseInQuad, turnInner);
    } else {
        inner->AddWait(0.0f, turnInner);
        // Keeps both tracks ending together. At time 1 the dot needs 0.7 s and this track 0.2 +
        // 0.5; when hiding first both take 0.9 s.
        inner->AddWait(t);
    }
    inner->AddStepFunction(Grow(self, 0.0f, kGrownInnerSize, &ContainerSize), 0.5f * time, EaseType::EaseOutBack);

    LumoTweenTrack* pattern = set->Track(2);
    pattern->AddWait(0.5f * time);
    if (DotPattern) pattern->AddUIFadeTo(DotPattern.Get(), 1.0f, 0.75f, EaseType::EaseInQuad);
    set->Play();
}

void RevealDotModule::Fold(float time, float size, float delay) {
    engine::Ref<RevealDotModule> self(this);
    std::shared_ptr<LumoTweenSet> set = NewSet();
    LumoTweenTrack* dot = set->Track(0);
    LumoTweenTrack* inner = set->Track(1);
    if (delay != 0.0f) {
        // The extra 0.15 s lets the rings begin to shrink before the dot around them. With no
        // delay both tracks start at once, and the rings still finish first, at 0.5 of the time
        // against 0.75.
        dot->AddWait(delay + 0.15f);
        inner->AddWait(delay);
    }
    dot->AddStepFunction(Grow(self, size, 0.0f, &DotSize), 0.75f * time, EaseType::EaseInQuad);
    inner->AddStepFunction(Grow(self, kInnerSize, 0.0f, &InnerSizes), 0.5f * time, EaseType::EaseInBack);
    set->Play();
}

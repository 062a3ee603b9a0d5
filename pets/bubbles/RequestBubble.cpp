/*
 * Makes a bubble that follows a target, mirrors its body on demand and pops in and out with sound.
 * Init sets the target and the base scales that later calls multiply, so it comes first.
 * LateUpdate smooths _currPos toward the target and adds the offset, while ShowBubble, HideBubble
 * and BounceIcon play tween sets kept in three handles. A handle is cleared when its set ends, and
 * OnDestroy kills those still running.
 */
#include "pets/bubbles/RequestBubble.h"

#include <utility>
#include <vector>

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/MathUtils.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void PlayBubbleSound(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

engine::Vector3 Scaled(const engine::Vector3& a, float s) { return engine::Vector3(a.x * s, a.y * s, a.z * s); }

}  // namespace

void RequestBubble::Start() { _currPos = transform()->position(); }

void RequestBubble::Init(engine::Transform* target, float baseScale) {
    Target = target;
    _baseScale = baseScale;
    transform()->SetLocalScale(engine::Vector3(baseScale, baseScale, baseScale));
    // Jumps to the target, so the first frames do not glide in from elsewhere.
    if (target != nullptr) transform()->SetPosition(target->position());
    _currPos = transform()->position();
    // Has to be read before SetIcon rescales the icon: after a SetIcon with scale 2 the base would
    // come out doubled.
    if (IconRenderer) _iconBaseScale = IconRenderer->transform()->localScale();
}

void RequestBubble::LateUpdate() {
    // Undoes rotation taken over from a parent, and keeps the offset below free of it.
    transform()->SetRotation(engine::Quaternion::Identity());
    // Negating x is a toggle, so it runs just on a change; done every frame it would flip back and
    // forth.
    if (Flipped != _flippedBubble) {
        if (BubbleRenderer) {
            engine::Transform* body = BubbleRenderer->transform();
            const engine::Vector3 s = body->localScale();
            body->SetLocalScale(engine::Vector3(-s.x, s.y, s.z));
        }
        _flippedBubble = Flipped;
    }
    engine::Transform* target = Target.Get();
    if (target == nullptr) return;
    // _currPos leaves out the offset, so the offset is not smoothed and does not build up frame by
    // frame.
    _currPos = MathUtils::SmoothedVector(_currPos, target->position(), SmoothFactor, engine::Time::deltaTime());
    // TransformPoint applies the scale: at a world scale of 0.5 an Offset of (1, 2, 0) gives (0.5,
    // 1, 0). While the bubble grows from zero it therefore also moves out from the target.
    engine::Vector3 offset = transform()->TransformPoint(Offset) - transform()->position();
    if (Flipped) offset.x = -offset.x;
    transform()->SetPosition(_currPos + offset);
}

void RequestBubble::ShowBubble(float delay) {
    // A hide still running would switch the object off at its end.
    Kill(_hideAnim);
    gameObject()->SetActive(true);
    transform()->SetLocalScale(engine::Vector3());
    Kill(_showAnim);
    engine::Ref<RequestBubble> self(this);
    _showAnim = LumoTween::CreateSet("ShowBubbleTween", [self] {
        if (self) self->_showAnim.reset();
    });
    LumoTweenTrack* track = _showAnim->Track(0);
    const float b = _baseScale;
    track->AddWait(delay, [] { PlayBubbleSound(SoundId::Pet_RequestBubble); });
    // With b = 1 the size goes to 1.2, dips to 0.9 and settles at 1, taking 0.5 s after the delay.
    track->AddScaleTo(gameObject(), 1.2f * b, 0.25f, EaseType::EaseOutQuad);
    track->AddScaleTo(gameObject(), 0.9f * b, 0.15f, EaseType::EaseInOutQuad);
    track->AddScaleTo(gameObject(), b, 0.1f, EaseType::EaseInQuad);
    _showAnim->Play();
}

void RequestBubble::HideBubble(float delay, std::function<void()> endAction) {
    Kill(_hideAnim);
    engine::Ref<RequestBubble> self(this);
    _hideAnim = LumoTween::CreateSet("HideBubbleTween", [self, endAction = std::move(endAction)] {
        if (!self) return;
        self->_hideAnim.reset();
        self->gameObject()->SetActive(false);
        // Runs last, so the action finds the object already inactive; if the bubble is gone it
        // does not run.
        if (endAction) endAction();
    });
    LumoTweenTrack* track = _hideAnim->Track(0);
    track->AddWait(delay, [] { PlayBubbleSound(SoundId::Pet_RequestBubbleDone); });
    track->AddScaleTo(gameObject(), 0.0f, 0.15f, EaseType::EaseInOutQuad);
    _hideAnim->Play();
}

void RequestBubble::BounceIcon() {
    if (!IconRenderer) return;
    // The holder is animated instead of the icon, so the scale SetIcon gave the icon is kept.
    engine::Transform* parent = IconRenderer->transform()->parent();
    if (parent == nullptr) return;
    engine::GameObject* holder = parent->gameObject();
    parent->SetLocalPosition(engine::Vector3(0.0f, 0.1f, 0.0f));
    Kill(_bounceAnim);
    engine::Ref<RequestBubble> self(this);
    _bounceAnim = LumoTween::CreateSet("BounceBubbleTween", [self] {
        if (self) self->_bounceAnim.reset();
    });
    LumoTweenTrack* move = _bounceAnim->Track(0);
    move->AddLocalMoveTo(holder, engine::Vector3(0.0f, -0.1f, 0.0f), 0.0625f, EaseType::EaseOutQuart);
    move->AddLocalMoveTo(holder, engine::Vector3(), 0.1875f, EaseType::EaseInOutQuart);
    LumoTweenTrack* scale = _bounceAnim->Track(1);
    scale->AddScaleTo(holder, engine::Vector3(2.0f, 2.0f, 1.0f), 0.0625f, EaseType::EaseOutQuart);
    scale->AddScaleTo(holder, engine::Vector3(1.0f, 1.0f, 1.0f), 0.1875f, EaseType::EaseInOutQuart);
    _bounceAnim->Play();
}

void RequestBubble::SetIcon(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color, float scale) {
    if (!IconRenderer) return;
    IconRenderer->SetSprite(std::move(sprite));
    IconRenderer->SetColor(color);
    // Multiplies the base and not the current scale, so repeated calls do not add up: base 0.5 and
    // scale 2 give 1 each time.
    IconRenderer->transform()->SetLocalScale(Scaled(_iconBaseScale, scale));
}

void RequestBubble::SetIcon2(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color, float scale) {
    if (!Icon2Renderer) return;
    Icon2Renderer->SetSprite(std::move(sprite));
    Icon2Renderer->SetColor(color);
    // Uses the first icon's base scale; Init reads none from the second.
    Icon2Renderer->transform()->SetLocalScale(Scaled(_iconBaseScale, scale));
}

void RequestBubble::SetIconMask(std::shared_ptr<engine::Sprite> mask, bool maskIcon, bool maskIcon2, float scale,
                                const engine::Vector3& progressOffset) {
    const auto interaction = [](bool masked) {
        return masked ? engine::SpriteMaskInteraction::VisibleInsideMask : engine::SpriteMaskInteraction::None;
    };
    if (IconMask) {
        IconMask->SetSprite(std::move(mask));
        IconMask->transform()->SetLocalScale(Scaled(_iconBaseScale, scale));
    }
    if (IconRenderer) IconRenderer->SetMaskInteraction(interaction(maskIcon));
    if (Icon2Renderer) Icon2Renderer->SetMaskInteraction(interaction(maskIcon2));
    MaskProgressOffset = progressOffset;
}

void RequestBubble::UpdateProgress(float percent) {
    if (IconMask) IconMask->transform()->SetLocalPosition(engine::Vector3::Lerp(MaskProgressOffset, engine::Vector3(), percent));
}

void RequestBubble::OnTouched() {
    if (TouchCallback) {
        // The copy keeps the function alive if the callback replaces TouchCallback or destroys the
        // bubble.
        const auto callback = TouchCallback;
        callback(this);
    }
}

void RequestBubble::Kill(std::shared_ptr<LumoTweenSet>& set) {
    if (!set) return;
    // The handle is emptied before the kill, so code run by it finds no set there; the local
    // pointer keeps the set alive until Kill returns.
    const std::shared_ptr<LumoTweenSet> running = std::move(set);
    set.reset();
    running->Kill();
}

void RequestBubble::OnDestroy() {
    Kill(_showAnim);
    Kill(_hideAnim);
    Kill(_bounceAnim);
}

// state NAME RequestBubble target=NAME|none flipped=0|1 scale=S (flipped: the body is mirrored)
namespace {

// The constant exists for its initializer, which registers the state printer during static
// initialization without a call from elsewhere.
const bool kState = engine::StateTable::Add({"RequestBubble", [](engine::GameObject& object,
                                                                 std::vector<engine::StateFields>& out) {
    for (RequestBubble* bubble : object.GetComponents<RequestBubble>()) {
        const engine::Transform* target = bubble->Target.Get();
        out.emplace_back()
            .Word("target", target != nullptr ? target->gameObject()->name() : "none")
            .Flag("flipped", bubble->BodyFlipped())
            .Number("scale", bubble->BaseScale());
    }
}});

}  // namespace

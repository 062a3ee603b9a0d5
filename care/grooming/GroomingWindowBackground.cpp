/*
 * Keeps one of several views active and now and then swaps it for another. Show sets the settled
 * state: one view active, positions and alphas reset. Change animates towards another view and
 * then calls Show, which tidies up what the animation left behind.
 */
#include "care/grooming/GroomingWindowBackground.h"

#include <memory>

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace Grooming {

void GroomingWindowBackground::Start() { Show(_current); }

void GroomingWindowBackground::Show(int index) {
    _current = index;
    for (size_t i = 0; i < _views.size(); ++i)
        if (_views[i]) {
            _views[i]->SetActive(static_cast<int>(i) == index);
            _views[i]->transform()->SetLocalPosition(engine::Vector3());
            if (auto* sprite = _views[i]->GetComponent<engine::SpriteRenderer>()) {
                engine::Color color = sprite->color();
                color.a = 1.0f;
                sprite->SetColor(color);
            }
        }
}

engine::Routine GroomingWindowBackground::Change() {
    if (engine::Random::Value() <= 0.25f || _views.size() < 2) co_return;
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(SoundId::Grooming_Truck);
    const int count = static_cast<int>(_views.size());
    // An offset of at least 1 is added and wrapped round the list: with 4 views, current 3 and
    // offset 2, 5 % 4 gives view 1.
    const int next = (_current + engine::Random::Range(1, count)) % count;
    engine::GameObject* out = _views[static_cast<size_t>(_current)].Get();
    engine::GameObject* in = _views[static_cast<size_t>(next)].Get();
    auto done = std::make_shared<bool>(false);
    engine::Ref<GroomingWindowBackground> self(this);
    auto set = LumoTween::CreateSet("background_change", [done] { *done = true; });
    if (in != nullptr) {
        in->SetActive(true);
        in->transform()->SetLocalPosition(-_slide);
        set->Track(0)->AddLocalMoveTo(in, engine::Vector3(), _changeTime, EaseType::EaseInOutQuad);
    }
    if (out != nullptr) {
        set->Track(1)->AddLocalMoveTo(out, _slide, _changeTime, EaseType::EaseInOutQuad);
        if (auto* sprite = out->GetComponent<engine::SpriteRenderer>())
            set->Track(2)->AddSpriteFadeTo(sprite, 0.0f, _changeTime, EaseType::Linear);
    }
    // The wait keeps the set running for the full _changeTime even when both views are gone.
    set->Track(3)->AddWait(_changeTime);
    set->Play();
    while (!*done && self && set->Active()) co_await engine::NextFrame();
    // Puts the departed view back at the origin, hidden and at full alpha, and only now moves
    // _current; until here Current() still gives the old view.
    if (self) Show(next);
}

}  // namespace Grooming

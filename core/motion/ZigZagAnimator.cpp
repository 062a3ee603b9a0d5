/*
 * Start makes the copies and keeps them in a list; Update moves each live copy every frame and
 * wraps it by the row length Start stored.
 */
#include "core/motion/ZigZagAnimator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void ZigZagAnimator::Start() {
    _length = IntervalDistance * static_cast<float>(Duplicates);
    if (Duplicates > 0 && !CopyPrefab) engine::Log::Warning("[ZigZagAnimator] " + name() + " cannot copy its Prefab.");
    for (int i = 0; i < Duplicates && CopyPrefab; ++i) {
        engine::GameObject* copy = CopyPrefab(transform());
        auto* rect = copy ? dynamic_cast<engine::RectTransform*>(copy->transform()) : nullptr;
        if (!rect) continue;
        // The first copy sits half the length left of the anchor: 4 copies 100 apart give a length
        // of 400 and start at -200, -100, 0 and 100.
        rect->SetAnchoredPosition(engine::Vector2(-_length / 2.0f + static_cast<float>(i) * IntervalDistance, 0.0f));
        _zigzags.emplace_back(rect);
    }
    if (engine::GameObject* prefab = Prefab.Get()) prefab->SetActive(false);
}

void ZigZagAnimator::Update() {
    const float edge = IntervalDistance * static_cast<float>(Duplicates) / 2.0f;
    const engine::Vector2 step = Velocity * engine::Time::deltaTime();
    for (const auto& ref : _zigzags) {
        engine::RectTransform* rect = ref.Get();
        if (!rect) continue;
        engine::Vector2 p = rect->anchoredPosition() + step;
        if (Velocity.x > 0.0f) {
            // Shifting by the whole length, rather than placing the copy on the far edge, keeps
            // its overshoot and so the even spacing: with an edge of 200, 203 becomes -197.
            if (p.x > edge) p.x -= _length;
        } else if (p.x < -edge) {
            p.x += _length;
        }
        rect->SetAnchoredPosition(p);
    }
}

#include "core/motion/ShakePattern.h"

#include "core/tween/LumoTween.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

using engine::Vector3;

namespace {

// A draw from lo..hi on each axis that is on, scaled.
Vector3 DrawOffset(const ShakePattern::Axes& axes, float lo, float hi, float scale) {
    Vector3 v;
    if (axes.x) v.x = engine::Random::Range(lo, hi);
    if (axes.y) v.y = engine::Random::Range(lo, hi);
    if (axes.z) v.z = engine::Random::Range(lo, hi);
    return v * scale;
}

}  // namespace

int ShakePattern::StepCount(float frequency, float duration) {
    const float step = 0.1f / frequency;
    return engine::Mathf::CeilToInt(duration / step);
}

std::shared_ptr<LumoTweenSet> ShakePattern::Create(engine::GameObject* target, bool local, const Vector3& home,
                                                   float frequency, float duration, Axes axes, float scale) {
    const float step = 0.1f / frequency;
    const int n = StepCount(frequency, duration);
    const Vector3 a = DrawOffset(axes, 0.5f, 1.0f, scale);
    const Vector3 b = DrawOffset(axes, -0.5f, -1.0f, scale);

    auto set = LumoTween::CreateSet(Tag);
    LumoTweenTrack* track = set->Track(0);
    auto move = [&](const Vector3& offset, float time) {
        if (local)
            track->AddLocalMoveTo(target, home + offset, time, EaseType::Linear);
        else
            track->AddMoveTo(target, home + offset, time, EaseType::Linear);
    };
    switch (n) {
        case 1:
            move(a / 2.0f, step / 2.0f);
            move(Vector3::Zero(), step / 2.0f);
            break;
        case 2:
            move(a / 2.0f, step);
            move(Vector3::Zero(), step);
            break;
        case 3:
            move(a, step);
            move(b / 2.0f, step);
            move(Vector3::Zero(), step);
            break;
        default: {
            const int randomMoves = n - 3;
            for (int i = 0; i < randomMoves; ++i) {
                const float s = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
                move(i % 2 == 0 ? DrawOffset(axes, 0.5f * s, 1.0f, scale) : DrawOffset(axes, -0.5f * s, -1.0f, scale),
                     step);
            }
            if (randomMoves % 2 != 0) {
                move(b / 2.0f, step);
                move(a / 2.0f, step);
            } else {
                move(a / 2.0f, step);
                move(b / 2.0f, step);
            }
            move(Vector3::Zero(), step);
            break;
        }
    }
    return set;
}

/*
 * Keeps a clip's curves and events in order and applies the curves to a hierarchy. SetCurve holds
 * at most one binding per path and property, and AddEvent keeps the events sorted. WrapTime maps a
 * running time into the clip, and SampleAnimation uses that one time for the whole set of
 * bindings, writing straight to the transforms it finds.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop) : _name(std::move(name)), _loop(loop) {
    SetLength(length);
}

// NaN and infinity become 0, a length for which WrapTime answers 0 whatever the time.
void AnimationClip::SetLength(float seconds) { _length = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f; }

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
    auto it = std::find_if(_bindings.begin(), _bindings.end(),
                           [&](const Binding& b) { return b.path == path && b.property == property; });
    if (curve.length() == 0) {
        if (it != _bindings.end()) _bindings.erase(it);
        return;
    }
    if (it != _bindings.end())
        it->curve = std::move(curve);
    else
        _bindings.push_back(Binding{path, property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound lands after events of the same time, which keeps them in the order added.
    auto it = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(it, std::move(event));
}

float AnimationClip::WrapTime(double time) const {
    if (_length <= 0.0f || !std::isfinite(time)) return 0.0f;
    if (_loop) {
        double t = std::fmod(time, static_cast<double>(_length));
        // fmod keeps the sign of the time: at length 2, time -0.5 gives -0.5, moved up to 1.5.
        if (t < 0.0) t += _length;
        return static_cast<float>(t);
    }
    return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(_length)));
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    const float t = WrapTime(time);
    for (const Binding& b : _bindings) {
        Transform* target = b.path.empty() ? root->transform() : root->transform()->Find(b.path);
        if (!target) continue;
        const float v = b.curve.Evaluate(t);
        // Relies on the enum listing X, Y, Z in threes: LocalRotationY is 4, and 4 % 3 is axis 1.
        // Unused for Active.
        const int axis = static_cast<int>(b.property) % 3;
        switch (b.property) {
            case AnimatedProperty::LocalPositionX:
            case AnimatedProperty::LocalPositionY:
            case AnimatedProperty::LocalPositionZ: {
                // Reads the whole vector first so the two other axes keep their values.
                Vector3 p = target->localPosition();
                p[axis] = v;
                target->SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::LocalRotationX:
            case AnimatedProperty::LocalRotationY:
            case AnimatedProperty::LocalRotationZ: {
                Vector3 e = target->localEulerAngles();
                e[axis] = v;
                target->SetLocalEulerAngles(e);
                break;
            }
            case AnimatedProperty::LocalScaleX:
            case AnimatedProperty::LocalScaleY:
            case AnimatedProperty::LocalScaleZ: {
                Vector3 s = target->localScale();
                s[axis] = v;
                target->SetLocalScale(s);
                break;
            }
            case AnimatedProperty::Active:
                target->gameObject()->SetActive(v > 0.5f);
                break;
        }
    }
}

}  // namespace engine

/*
 * Keeps the named animations of a skeleton in a list searched by linear scan, with each
 * animation's events in time order.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace engine {

SkeletonData::Animation& SkeletonData::Animation::AddEvent(SkeletonEvent event) {
    // Events of equal time keep the order they were added: 0.5 put into 0.2, 0.5, 0.9 lands at
    // index 2.
    auto it = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const SkeletonEvent& e) { return t < e.time; });
    events.insert(it, std::move(event));
    return *this;
}

SkeletonData::Animation& SkeletonData::AddAnimation(const std::string& name, float duration) {
    // NaN, infinite and negative lengths all become 0.
    const float d = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    for (auto& a : _animations)
        if (a.name == name) {
            a = Animation{name, d, {}};
            return a;
        }
    _animations.push_back(Animation{name, d, {}});
    // The reference is valid only until another animation is appended, which may reallocate the
    // list.
    return _animations.back();
}

int SkeletonData::FindAnimationIndex(const std::string& name) const {
    for (size_t i = 0; i < _animations.size(); ++i)
        if (_animations[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    int i = FindAnimationIndex(name);
    return i < 0 ? nullptr : &_animations[static_cast<size_t>(i)];
}

}  // namespace engine

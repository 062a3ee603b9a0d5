#pragma once
// SkeletonData: the 2D skeleton asset a SkeletonAnimation plays: named animations with their
// lengths and timed events, the default animation, and a setup pose (local placements of bones,
// found by path under the skeleton's object). Made in code and shared read-only.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

class SkeletonData {
public:
    struct Animation {
        std::string name;
        float duration = 0.0f;
        std::vector<SkeletonEvent> events;  // sorted by time

        Animation& AddEvent(SkeletonEvent event);
        Animation& AddEvent(const std::string& eventName, float time) {
            SkeletonEvent e;
            e.name = eventName;
            e.time = time;
            return AddEvent(std::move(e));
        }
    };
    struct BonePose {
        std::string path;  // relative to the skeleton's object
        Vector3 position;
        float rotation = 0.0f;  // degrees about z
        Vector3 scale = Vector3::One();
    };

    explicit SkeletonData(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    // Replaces an animation of the same name.
    Animation& AddAnimation(const std::string& name, float duration);
    const Animation* FindAnimation(const std::string& name) const;
    int FindAnimationIndex(const std::string& name) const;
    const std::vector<Animation>& animations() const { return _animations; }

    // Played on track 0 when the data is given to a skeleton; empty for none.
    std::string defaultAnimation;
    std::vector<BonePose> setupPose;

private:
    std::string _name;
    std::vector<Animation> _animations;
};

}  // namespace engine

#pragma once
// One reaction of a pet: the bubbles it may show, when and how often, and what caused it.
// Callers build one as a template; the personality works on a copy (FromTemplate).

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "pets/bubbles/PetBubblePosition.h"
#include "pets/bubbles/PetBubbleType.h"
#include "pets/live/PetReactTrigger.h"

namespace engine {
class Transform;
}
class PetController;

struct PetReaction {
    // Bubble kinds with weights, in the order they were added; each kind at most once.
    struct BubbleReactions {
        std::vector<std::pair<PetBubbleType, float>> _possibleBubblesByWeight;

        // Adds a kind, or sets the weight of one already there.
        void Add(PetBubbleType type, float weight) {
            for (auto& entry : _possibleBubblesByWeight)
                if (entry.first == type) {
                    entry.second = weight;
                    return;
                }
            _possibleBubblesByWeight.emplace_back(type, weight);
        }
        bool Contains(PetBubbleType type) const {
            for (const auto& entry : _possibleBubblesByWeight)
                if (entry.first == type) return true;
            return false;
        }
        bool Empty() const { return _possibleBubblesByWeight.empty(); }
    };
    struct ReactionSource {
        bool InUse = false;
        engine::Ref<engine::Transform> Transform;
        bool FaceSource = false;
        float Distance = -1.0f;
    };
    struct CustomOverride {
        bool InUse = false;
        engine::Vector3 Direction;
        PetBubblePosition Position = PetBubblePosition::None;
    };

    engine::Ref<PetController> Pet;
    PetReactTrigger Trigger = PetReactTrigger::None;
    // What the bubble follows; none means the pet's own transform.
    engine::Ref<engine::Transform> AttachTransform;
    BubbleReactions PossibleBubbleTypes;
    float Delay = 0.0f;
    float Scale = 0.3f;
    float RepeatTime = 1.0f;
    bool DoesRepeat = false;
    float Offset = 1.0f;
    // Run when the reaction ends by itself.
    std::function<void(PetReaction&)> OnDestroyCallback;
    ReactionSource Source;
    CustomOverride Override;
    float _previousReactTime = -1000.0f;
    float _timer = 0.0f;

    // The copy a reaction starts from: the template's settings, fresh timers.
    static PetReaction FromTemplate(const PetReaction* source) {
        PetReaction copy;
        if (!source) return copy;
        copy = *source;
        copy._previousReactTime = -1000.0f;
        copy._timer = 0.0f;
        return copy;
    }
};

#pragma once
// One reaction of a pet: the bubbles it may show, when and how often, and what caused it.
// Callers build one as a template; the personality works on a copy (FromTemplate).
//
// Update, once a frame while pending: the timer grows; once more than Delay seconds have passed
// and more than RepeatTime since the last showing, React shows one drawn bubble (when the source
// gate lets it), then a one-off reaction ends (Destroy runs its callbacks) and a repeating one
// waits for its next showing. Every link (pet, source, attach transform) is a Ref, so a gone
// object reads as none: no bubble, no signal.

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

        // Adds a kind; a weight at or below 0 is stored as 0.1. A kind already there keeps the
        // weight it has.
        void Add(PetBubbleType type, float weight) {
            if (Contains(type)) return;
            _possibleBubblesByWeight.emplace_back(type, weight <= 0.0f ? 0.1f : weight);
        }
        bool Contains(PetBubbleType type) const {
            for (const auto& entry : _possibleBubblesByWeight)
                if (entry.first == type) return true;
            return false;
        }
        float WeightOf(PetBubbleType type) const {
            for (const auto& entry : _possibleBubblesByWeight)
                if (entry.first == type) return entry.second;
            return 0.0f;
        }
        int Count() const { return static_cast<int>(_possibleBubblesByWeight.size()); }
        bool Empty() const { return _possibleBubblesByWeight.empty(); }
        // The weighted draw with r, a uniform value in [0, 1]: the first kind after whose weight r x
        // total drops below 0; the first kind when it never does. None when empty.
        PetBubbleType Pick(float r) const;
        // The same with a draw of the engine's random generator.
        PetBubbleType GetBubbleReaction() const;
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

    // One frame of deltaTime seconds; true when the reaction has ended (its callbacks have run).
    bool Update(float deltaTime);
    // One showing: the gate, the drawn bubble, the signal to the brain, the custom position.
    // True when a bubble was shown.
    bool React();
    // Runs OnDestroyCallback with the reaction.
    void Destroy();
};

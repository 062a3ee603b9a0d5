/*
 * Times a reaction, shows its bubble and ends it. Update decides when a showing is due, React
 * checks the source gate, draws a kind, shows the bubble and signals the brain, and Destroy hands
 * the finished reaction to its callback.
 */
#include "pets/live/PetReaction.h"

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Random.h"
#include "pets/bubbles/PetBubble.h"
#include "pets/bubbles/PetBubbleController.h"
#include "pets/brain/ReactInfo.h"
#include "pets/live/PetController.h"

// With Disgust 3 and Surprised 1 the total is 4. For r = 0.5, 2 - 3 is below 0 and gives Disgust;
// for r = 0.8, 3.2 - 3 leaves 0.2, and taking off 1 gives Surprised. At r = 1 the rest ends at 0,
// so the first kind is returned.
PetBubbleType PetReaction::BubbleReactions::Pick(float r) const {
    if (_possibleBubblesByWeight.empty()) return PetBubbleType::None;
    float total = 0.0f;
    for (const auto& entry : _possibleBubblesByWeight) total += entry.second;
    float left = total * r;
    for (const auto& entry : _possibleBubblesByWeight) {
        left -= entry.second;
        if (left < 0.0f) return entry.first;
    }
    return _possibleBubblesByWeight.front().first;
}

PetBubbleType PetReaction::BubbleReactions::GetBubbleReaction() const { return Pick(engine::Random::Value()); }

bool PetReaction::Update(float deltaTime) {
    _timer += deltaTime;
    const float t = _timer - Delay;
    // The old starting value of _previousReactTime lets the first showing through once the delay
    // has passed. A reaction without kinds stays pending and never ends here.
    if (!(t > 0.0f) || !(RepeatTime < t - _previousReactTime) || PossibleBubbleTypes.Empty()) return false;
    // The result is ignored: a one-off stopped by its gate still ends, and a repeating one waits a
    // full RepeatTime before trying again.
    React();
    if (!DoesRepeat) {
        Destroy();
        return true;
    }
    _previousReactTime = t;
    return false;
}

bool PetReaction::React() {
    PetController* pet = Pet.Get();
    if (pet == nullptr || pet->gameObject() == nullptr) return false;
    engine::Transform* source = Source.Transform.Get();
    if (Source.InUse) {
        if (source == nullptr) return false;
        // A pet exactly at the gate distance still reacts.
        if (engine::Vector3::Distance(pet->transform()->position(), source->position()) > Source.Distance) return false;
    }
    PetBubbleController& bubbles = pet->BubbleController();
    engine::Ref<PetBubble> bubble(
        bubbles.DisplayBubble(PossibleBubbleTypes.GetBubbleReaction(), 0.0f, Scale, Offset, true, false).Get());
    if (bubble) bubble->SetAttachTransform(AttachTransform.Get());
    // Sent even when no bubble was made. The source is known to be non-null here, as the gate
    // above returned otherwise.
    if (Source.InUse) {
        ReactInfo info;
        info.Source = source->gameObject();
        info.FaceSource = Source.FaceSource;
        info.Target = pet;
        info.Range = Source.Distance;
        info.WaitOverride = 1.0f;
        Signal::Send<SignalType::TriggerReaction>(info);
    }
    // A signal handler may have taken the pet or the bubble.
    if (Override.InUse && Pet && bubble)
        Pet->BubbleController().SetBubbleCustomPosition(bubble.Get(), Override.Position, Override.Direction);
    return static_cast<bool>(bubble);
}

void PetReaction::Destroy() {
    if (OnDestroyCallback) {
        // The callback may drop the controller's entry, and with it this reaction's owner.
        const std::function<void(PetReaction&)> callback = OnDestroyCallback;
        callback(*this);
    }
}

#pragma once
// PetAnimatorController: plays animation requests by kind (AnimType) on the pet's state machine.
// The table CharacterAnimationData says which parameters each kind sets; the state machine's own
// transitions then reach the state. Ends come back over the bus (PetAnimationEnd, sent by the
// AnimEventSignaler on the requested states).
//
// A request (GoToState) runs as a routine on this component:
//  1. its row's parameters are applied at once (DefaultValues first), with the playback speed;
//  2. while an earlier request's end callback is pending it waits frame by frame;
//  3. then its own end callback (if any) becomes the pending one, for its kind.
// So callbacks complete in request order. The end signal carries only the kind: the first end of
// the awaited kind reported by any pet completes the request. A request on an object that is not
// active in the hierarchy is dropped, callback included; so are the waiting routines when the
// object goes inactive.
//
// The state machine is the first Animator on or under the object when the component awakes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/tables/CharacterAnimationData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

enum class CharacterType : int32_t { PET = 0, CRAYON = 1 };

class PetAnimatorController : public engine::Component {
public:
    using EndAction = std::function<void()>;

    // Requests the kind at `speed`; `onEnd` runs when the kind's end is reported.
    void GoToState(AnimType kind, float speed = 1.0f, EndAction onEnd = {});
    // Applies the last row of `table` with that kind (and AnimData's defaults) at once, without
    // speed or callback.
    void GoToState(AnimType kind, const CharacterAnimationData& table);
    // Sets every live float parameter registered under `name`.
    void UpdateLiveParam(const std::string& name, float value);

    // The cached table, else the data service's (cached once found); null while there is none.
    const CharacterAnimationData* AnimData();
    void SetAnimationDataManually(const CharacterAnimationData& table);
    // Stores the kind and drops the cached table.
    void SetCharacterType(CharacterType type);
    CharacterType characterType() const { return _characterType; }
    // The first row of States with that kind, or null.
    const CharacterAnimatorState* FindState(AnimType kind);

    AnimType GetLastRequestedState() const { return _lastRequestedState; }
    // The kind whose end the pending callback waits for; None when nothing is pending.
    AnimType PendingEndType() const { return _animEndAction ? _endActiontype : AnimType::None; }
    bool GetBoolParam(const std::string& name) const;
    engine::Animator* GetAnimator() const { return _animator.Get(); }
    // Plays the state "Happy" at once (the flag is not used).
    void Loop(bool loop);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RunRequest(AnimType kind, float speed, EndAction onEnd);
    void ApplyState(const CharacterAnimatorState& row);
    void ApplyParam(const AnimatorParam& param);
    void AnimEndCatcher(AnimType kind);
    void StopListening();

    CharacterType _characterType = CharacterType::PET;
    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<const CharacterAnimationData> _animData;
    AnimType _lastRequestedState = AnimType::None;
    EndAction _animEndAction;
    AnimType _endActiontype = AnimType::None;
    bool _listening = false;
};

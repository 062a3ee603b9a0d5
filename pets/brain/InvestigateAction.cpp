/*
 * Takes a pet through two phases, walking and looking, told apart by _investigating, while _done
 * shuts UpdateAction off. GetPotentialTargets turns the brain's request into a target, and
 * SetTarget stores it with its own request data. UpdateAction watches the distance and calls
 * Investigate on arrival, then waits out the time and asks the brain for a new choice. Finishing
 * and End both clear the brain's request and set CURIOUS to 0, so the same request is not offered
 * again.
 */
#include "pets/brain/InvestigateAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/EnvObjectTarget.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/live/PetController.h"
#include "pets/scroll/EnvObject.h"

namespace {

constexpr float kTowardPet = 0.25f;
constexpr float kDefaultSearchRadius = 5.0f;
constexpr float kWalkSpeed = 1.5f;

}  // namespace

void InvestigateAction::GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>& targets) {
    CharacterAction::GetPotentialTargets(targets);
    CharacterBrain* brain = Brain();
    const InvestigateInfo* info = brain ? brain->GetInvestigateInfo() : nullptr;
    if (info == nullptr || !info->Source || !_character) return;
    engine::GameObject* source = info->Source.Get();
    // A range of 0 or less means no limit. With range 5, a pet exactly 5 away is already too far.
    if (info->Range > 0.0f &&
        !(engine::Vector3::Distance(_character->transform()->position(), source->transform()->position()) < info->Range))
        return;
    auto* env = source->GetComponent<EnvObject>();
    if (env == nullptr || source->GetComponent<InvestigateComponent>() == nullptr) return;
    // The kept target is replaced only when the source's EnvObject changes.
    if (!_offered || _offered->Target != env) _offered = std::make_shared<EnvObjectTarget>(env);
    targets.push_back(_offered);
}

void InvestigateAction::SetTarget(const std::shared_ptr<ActionTarget>& target) {
    CharacterAction::SetTarget(target);
    auto* env = dynamic_cast<EnvObjectTarget*>(target.get());
    // Any other kind of target leaves the earlier object and request data untouched.
    if (env == nullptr || !env->Target) return;
    _target = env->Target->MoveTarget()->transform();
    _targetObject = env->Target;
    if (auto* component = env->Target->GetComponent<InvestigateComponent>())
        _info = component->CreateInvestigateInfo(env->Target->gameObject(), _character.Get());
    // Begin makes the same call. It does nothing until both target and pet are known, so the walk
    // starts whichever of the two methods completes the pair.
    WalkToTarget();
}

void InvestigateAction::Begin(PetController* pet) {
    CharacterAction::Begin(pet);
    // End leaves _done set, so without these resets an action begun again would skip all its
    // updates.
    _investigating = false;
    _done = false;
    WalkToTarget();
}

engine::Vector3 InvestigateAction::WalkPoint() const {
    if (!_target || !_character) return engine::Vector3::Zero();
    const engine::Vector3 target = _target->position();
    // For a target at (0, 0, 0) and a pet at (4, 0, 0), the point becomes (0.25, 0, 0), on the
    // pet's side of the target.
    const engine::Vector3 toPet = (_character->transform()->position() - target).Normalized();
    const engine::Vector3 moved = target + toPet * kTowardPet;
    const float radius = _info && _info->Range > 0.0f ? _info->Range : kDefaultSearchRadius;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(moved, hit, radius, engine::NavMesh::AllAreas)) return hit.position;
    // With no mesh in reach the unsampled point is still returned.
    return moved;
}

void InvestigateAction::WalkToTarget() const {
    if (_target && _character) WalkTo(WalkPoint(), kWalkSpeed);
}

void InvestigateAction::UpdateAction() {
    CharacterAction::UpdateAction();
    if (_done || !_character) return;
    if (!_investigating) {
        if (!_target) return;
        // A positive ArriveDist in the request wins over the action's own. The distance is
        // measured to the target itself, not to the walk point.
        const float arrive = _info && _info->ArriveDist > 0.0f ? _info->ArriveDist : ArriveDist;
        if (engine::Vector3::Distance(_character->transform()->position(), _target->position()) < arrive) {
            if (CharacterBrain* brain = Brain()) brain->SetTraitValue(TraitType::CURIOUS, 0.0f);
            Investigate();
        }
        return;
    }
    if (_target) {
        const engine::Vector3 to = _target->position() - _character->transform()->position();
        // A pet standing exactly on the target has no direction to face, so the turn is skipped.
        if (to.SqrMagnitude() > 0.0f) _character->FaceDirection(to.Normalized());
    }
    // Started at 10 s with a length of 4 s, the look ends at the first update after 14 s.
    if (engine::Time::time() > _startTime + _duration) {
        // Set before the brain is called, so this block runs once for each investigation.
        _done = true;
        _info.reset();
        CharacterBrain* brain = Brain();
        if (brain == nullptr) return;
        brain->ClearInvestigateInfo();
        brain->SetTraitValue(TraitType::CURIOUS, 0.0f);
        // A pet still engaged with the object is left to it; Interruptible is false for just as
        // long.
        if (EngagedObject() == nullptr) brain->ChooseAction();
    }
}

void InvestigateAction::Investigate() {
    // The wait override counts only when positive, whereas the request's animation is used
    // whenever there is a request.
    const float length = _info && _info->WaitOverride > 0.0f ? _info->WaitOverride : Wait;
    const AnimType anim = _info ? _info->InvestigateAnimOverride : InvestigateAnim;
    StopInPlace();
    // Warping to the pet's own position puts the agent where the pet stands as the walk stops.
    if (engine::NavMeshAgent* agent = _character->NavMeshAgent.Get()) agent->Warp(_character->transform()->position());
    Play(anim);
    _startTime = engine::Time::time();
    _duration = length;
    _investigating = true;
    if (!_target || !_character->Object) return;
    EnvObject* env = _targetObject.Get();
    if (env != nullptr && env->Engageable()) env->Engage(_character.Get(), false);
}

EnvObject* InvestigateAction::EngagedObject() const {
    // Null covers both no engagement and one with something other than an EnvObject.
    return _character ? dynamic_cast<EnvObject*>(_character->EngagedWithObject.Get()) : nullptr;
}

bool InvestigateAction::Interruptible() const { return EngagedObject() == nullptr; }

void InvestigateAction::End() {
    CharacterAction::End();
    _info.reset();
    _target.Reset();
    _targetObject.Reset();
    _investigating = false;
    _done = true;
    // Also reached when the walk is cut short, so an interrupted request is dropped, not resumed.
    if (CharacterBrain* brain = Brain()) {
        brain->ClearInvestigateInfo();
        brain->SetTraitValue(TraitType::CURIOUS, 0.0f);
    }
    // The engaged object is read from the pet, so clearing _targetObject above does not hide it.
    if (EnvObject* engaged = EngagedObject()) engaged->Disengage(_character.Get(), true);
}

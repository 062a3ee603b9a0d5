// One engine frame stepping 30 pet animators: two layers (28 body states and 2 face states), a
// behaviour on every state, events on half the clips, 20 animated bones a pet, and pets asked
// for a new state now and then so that cross-fades are always running somewhere. Beside it, the
// floor of the same pose work: the same curves sampled and written straight to the bones.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/CallTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Two benchmarks share the clips from MakeClip and the bone tree from MakePet, so their times can
// be compared. In BM_AnimatorStep one controller from PetController serves all the pets, and
// Director sets its parameters before each engine step; the transitions then choose the states.
// BM_CurvesOnly uses no Animator: it finds the bones once and evaluates two looping clips into
// them. Bone names tie the parts together, since the paths the clips hold must match the tree that
// MakePet builds.
constexpr int kPets = 30;
constexpr int kBodyStates = 28;
constexpr int kBones = 20;

std::string Bone(int i) { return "Root/Bone" + std::to_string(i); }

// Sets two curves a bone, rotation first and then height, and BM_CurvesOnly reads the bindings as
// pairs in that order. Each curve rises from 0 to its peak at half length and returns to 0, so a
// loop has no jump. Bone 3 with phase 1 peaks at a = 5 + 3 + 1 = 9 for the rotation and 0.09 for
// the height.
std::shared_ptr<engine::AnimationClip> MakeClip(const std::string& name, float length, bool loop, int firstBone,
                                                int bones, float phase, bool events) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    for (int b = firstBone; b < firstBone + bones; ++b) {
        const float a = 5.0f + static_cast<float>(b) + phase;
        clip->SetCurve(Bone(b), engine::AnimatedProperty::LocalRotationZ,
                       engine::AnimationCurve({{0.0f, 0.0f}, {length * 0.5f, a}, {length, 0.0f}}));
        clip->SetCurve(Bone(b), engine::AnimatedProperty::LocalPositionY,
                       engine::AnimationCurve({{0.0f, 0.0f}, {length * 0.5f, 0.01f * a}, {length, 0.0f}}));
    }
    if (events) clip->AddEvent(length * 0.5f, "OnAnimationEvent", 1);
    return clip;
}

// Counts per-visit progress, as the pets' state behaviours do.
class VisitCounter : public engine::StateMachineBehaviour {
public:
    int visits = 0;
    float last = 0.0f;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++visits; }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        last = info.normalizedTime;
    }
};

class EventSink : public engine::Component {
public:
    int events = 0;
    void OnAnimationEvent(int) { ++events; }
};
// Registers the handler during static initialisation, before a benchmark runs. The name must equal
// the one MakeClip gives its events.
const bool kSink = engine::CallTable::Add<EventSink>("OnAnimationEvent", &EventSink::OnAnimationEvent);

std::shared_ptr<engine::AnimatorController> PetController() {
    using Mode = engine::AnimatorConditionMode;
    auto c = std::make_shared<engine::AnimatorController>("Pet");
    c->AddParameter("Anim", engine::AnimatorControllerParameterType::Int);
    c->AddParameter("Blink", engine::AnimatorControllerParameterType::Trigger);
    auto& body = c->AddLayer("Base Layer");
    for (int s = 0; s < kBodyStates; ++s) {
        const bool idle = s == 0;
        // Lengths differ so that the pets do not all finish together: State13 lasts 0.5 + 0.05 * 3
        // = 0.65 s. Even-numbered states carry the event, 14 of the 28.
        auto& state = body.AddState(idle ? "Idle" : "State" + std::to_string(s),
                                    MakeClip("Clip" + std::to_string(s), idle ? 1.0f : 0.5f + 0.05f * static_cast<float>(s % 10),
                                             idle, 0, kBones, static_cast<float>(s), s % 2 == 0));
        state.AddStateMachineBehaviour<VisitCounter>();
        if (idle) continue;
        // Idle alone leads out to the other body states, each on its own value of Anim. A pet in
        // State5 that is asked for State9 therefore goes back through Idle first, by the exit time
        // set below.
        body.states[0].AddTransition(state.name).AddCondition(Mode::Equals, static_cast<float>(s), "Anim").duration = 0.1f;
        auto& back = state.AddTransition("Idle");
        back.hasExitTime = true;
        back.duration = 0.1f;
    }
    auto& face = c->AddLayer("Face", 0.5f);
    // The face clips move bones 16 to 19, which the body clips move too, so on those bones both
    // layers have a pose to contribute.
    auto& open = face.AddState("Open", MakeClip("FaceOpen", 2.0f, true, kBones - 4, 4, 0.0f, false));
    auto& blink = face.AddState("Blink", MakeClip("FaceBlink", 0.2f, false, kBones - 4, 4, 3.0f, true));
    open.AddStateMachineBehaviour<VisitCounter>();
    blink.AddStateMachineBehaviour<VisitCounter>();
    face.AddAnyStateTransition("Blink").AddCondition(Mode::If, 0, "Blink");
    blink.AddTransition("Open").hasExitTime = true;
    return c;
}

// Leaves the Animator to the caller, so that BM_CurvesOnly can use the same tree without one.
// EventSink sits on the pet itself, the object that BM_AnimatorStep gives its Animator.
engine::GameObject* MakePet(int index) {
    engine::GameObject* pet = engine::GameObject::Create("Pet" + std::to_string(index));
    engine::Transform* parent = engine::GameObject::Create("Root", pet->transform())->transform();
    for (int b = 0; b < kBones; ++b) engine::GameObject::Create("Bone" + std::to_string(b), parent);
    pet->AddComponent<EventSink>();
    return pet;
}

// Asks every pet for a new state now and then, from a fixed sequence.
struct Director {
    uint32_t seed = 12345;
    int frame = 0;
    void Tick(const std::vector<engine::Animator*>& animators) {
        ++frame;
        for (size_t i = 0; i < animators.size(); ++i) {
            // Spreads the requests out: pet 0 is due at frames 45 and 90, pet 1 at 38 and 83. As 7
            // and 45 share no factor and there are fewer than 45 pets, no two are due in the same
            // frame.
            if ((frame + static_cast<int>(i) * 7) % 45 != 0) continue;
            seed = seed * 1664525u + 1013904223u;
            // The remainder is 0 to 26, so the request is for 1 to 27 and never for 0, which
            // stands for Idle.
            animators[i]->SetInteger("Anim", 1 + static_cast<int>(seed % (kBodyStates - 1)));
            if (seed & 0x100u) animators[i]->SetTrigger("Blink");
        }
        // Anim keeps its value until it is set again, and a pet back in Idle would match the same
        // transition once more. Setting 0, which no transition out of Idle tests for, lets the
        // pets rest there.
        if (frame % 45 == 20)
            for (auto* a : animators) a->SetInteger("Anim", 0);
    }
};

void BM_AnimatorStep(benchmark::State& state) {
    engine::Engine engine;
    auto controller = PetController();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kPets; ++i) {
        auto* a = MakePet(i)->AddComponent<engine::Animator>();
        a->SetRuntimeAnimatorController(controller);
        animators.push_back(a);
    }
    Director director;
    for (int i = 0; i < 120; ++i) {  // warm up into a mix of states and fades
        director.Tick(animators);
        engine.Step();
    }
    int64_t fading = 0;
    int events = 0;
    // The sinks also counted during the warm-up. Subtracting their totals here and adding them
    // after the loop leaves the events of the measured frames: 40 before and 100 after give 60.
    for (auto* a : animators) events -= a->GetComponent<EventSink>()->events;
    for (auto _ : state) {
        director.Tick(animators);
        engine.Step();
        // Looks at layer 0, the body, only; face fades are not in the counter.
        for (auto* a : animators) fading += a->IsInTransition(0) ? 1 : 0;
    }
    for (auto* a : animators) events += a->GetComponent<EventSink>()->events;
    const double frames = static_cast<double>(state.iterations());
    state.counters["fading_per_frame"] = static_cast<double>(fading) / frames;
    state.counters["events_per_frame"] = events / frames;
    state.SetItemsProcessed(state.iterations() * kPets);
}
BENCHMARK(BM_AnimatorStep)->Unit(benchmark::kMicrosecond);

// The floor: the same curves (a body clip and the face clip a pet) sampled and written to bones
// found once, with no state machine and no blending.
void BM_CurvesOnly(benchmark::State& state) {
    engine::Engine engine;
    const auto body = MakeClip("Clip", 0.5f, true, 0, kBones, 1.0f, false);
    const auto face = MakeClip("Face", 2.0f, true, kBones - 4, 4, 0.0f, false);
    // Borrows curves from the two clips, which must outlive the list and keep their bindings
    // unchanged.
    struct Bound {
        engine::Transform* bone;
        const engine::AnimationCurve* rotation;
        const engine::AnimationCurve* height;
    };
    std::vector<Bound> bound;
    for (int i = 0; i < kPets; ++i) {
        engine::GameObject* pet = MakePet(i);
        for (const auto* clip : {body.get(), face.get()}) {
            const auto& b = clip->bindings();
            for (size_t k = 0; k + 1 < b.size(); k += 2)
                bound.push_back({pet->transform()->Find(b[k].path), &b[k].curve, &b[k + 1].curve});
        }
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        const float bodyTime = body->WrapTime(t), faceTime = face->WrapTime(t);
        size_t i = 0;
        for (const Bound& b : bound) {
            // Each pet has 20 body entries followed by 4 face entries, so the index modulo 24
            // tells which clip's time applies: 0 to 19 body, 20 to 23 face. Changing the order in
            // which bound is filled breaks this.
            const float at = (i++ % (kBones + 4)) < kBones ? bodyTime : faceTime;
            // Reads the position first because the curve gives only y; x and z must stay.
            engine::Vector3 p = b.bone->localPosition();
            p.y = b.height->Evaluate(at);
            b.bone->SetLocalPosition(p);
            b.bone->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, b.rotation->Evaluate(at)));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPets);
}
BENCHMARK(BM_CurvesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

// The pet's actions: idle under the finger, wander speed and points, the favourite-tile bias on
// a ring, investigate targets and fallbacks, react's turn, chase's catch and lost quarry, the
// ball's request, and the stand-alone wanderer's box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "content/tables/CharacterAnimationData.h"
#include "pets/brain/BrainDebugger.h"
#include "pets/brain/ChaseAction.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/CharacterTarget.h"
#include "pets/brain/EnvObjectTarget.h"
#include "pets/brain/IdleAction.h"
#include "pets/brain/InvestigateAction.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/brain/NavTargetWander.h"
#include "pets/brain/PositionTarget.h"
#include "pets/brain/ReactAction.h"
#include "pets/brain/WanderAction.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/scroll/EnvObject.h"
#include "pets/scroll/SceneObject.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Both ids are asked for by name: terrier is the pet under test in the fixture, and poodle is the
// quarry in the two chase tests. Renaming either breaks those BuildPet calls.
const char* kActionPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"}, {"Id": "poodle", "Asset": "Pet_Poodle"}
]})";

// Keeps every TriggerReaction and TriggerInvestigate sent.
class RequestCatcher : public engine::Component {
public:
    // Has to be called by hand after AddComponent; until then nothing is recorded. The listeners
    // are bound to this object, so OnDestroy takes the same two off again.
    void Listen() {
        Signal::AddListener<SignalType::TriggerReaction, &RequestCatcher::Reaction>(this);
        Signal::AddListener<SignalType::TriggerInvestigate, &RequestCatcher::Investigate>(this);
    }
    // Stores a copy, so a test can read the request after the sender's own ReactInfo has gone out
    // of scope.
    void Reaction(const ReactInfo& info) { reactions.push_back(info); }
    void Investigate(const InvestigateInfo& info) { investigations.push_back(info); }
    std::vector<ReactInfo> reactions;
    std::vector<InvestigateInfo> investigations;

protected:
    // Mirrors Listen pair for pair. A listener added there needs its removal here, or the signal
    // would go on calling a destroyed component.
    void OnDestroy() override {
        Signal::RemoveListener<SignalType::TriggerReaction, &RequestCatcher::Reaction>(this);
        Signal::RemoveListener<SignalType::TriggerInvestigate, &RequestCatcher::Investigate>(this);
    }
};

// Gives each test a freshly built pet whose brain is switched off. A test makes its action as a
// local, calls Init with the pet, then calls Begin, UpdateAction and End itself, so nothing else
// chooses actions meanwhile. Two tests switch the brain back on because they check the choosing
// itself.
class PetActionsTest : public PetsTestKit {
protected:
    PetActionsTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        // The catalogue goes in before InitializeAll, and BuildPet comes after both, because it
        // looks the pet up by its catalogue id.
        UsePetCatalogue(kActionPets);
        // A failed ASSERT in SetUp makes googletest skip the test body, so the tests can use pet
        // and brain without checking them again.
        ASSERT_TRUE(InitializeAll());
        pet = BuildPet("terrier", nullptr, true);
        ASSERT_NE(pet, nullptr);
        brain = pet->Brain.Get();
        ASSERT_NE(brain, nullptr);
        brain->SetEnabled(false);  // the agent stays on; the test drives the actions
        // A table made by hand in place of shipped animation data. Its rows include the kinds that
        // the tests compare with GetLastRequestedState: Happy, Idle, Investigate, Excited and
        // LookUp.
        CharacterAnimationData table;
        for (AnimType kind : {AnimType::Happy, AnimType::Idle, AnimType::Investigate, AnimType::Excited,
                              AnimType::LookUp, AnimType::PickUp}) {
            CharacterAnimatorState row;
            row.Label = EnumUtils::ToString(kind);
            row.Type = kind;
            table.States.push_back(row);
        }
        pet->AnimationController->SetAnimationDataManually(table);
    }

    // An environment object at `at`, with an InvestigateComponent unless told.
    EnvObject* Prop(const std::string& name, const engine::Vector3& at, bool investigate = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* env = go->AddComponent<EnvObject>();
        if (investigate) go->AddComponent<InvestigateComponent>();
        return env;
    }

    // Read afresh on each call, so props and expected points are placed relative to where the pet
    // stands now rather than to the origin.
    engine::Vector3 PetAt() const { return pet->transform()->position(); }

    PetController* pet = nullptr;
    CharacterBrain* brain = nullptr;
};

TEST_F(PetActionsTest, IdleLeavesADraggedPetAlone) {
    IdleAction idle;
    idle.Init(pet);
    ASSERT_TRUE(pet->Object && pet->Object->Movable);
    // Happy is a marker: if Begin wrongly asked for Idle during the drag, the last requested state
    // would change and show it.
    pet->AnimationController->GoToState(AnimType::Happy);
    pet->Object->Movable->OnDragStart(PetAt());
    idle.Begin(pet);
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Happy);
    pet->Object->Movable->OnDragEnd(PetAt());
    // The same action begins a second time without a new Init, which shows that the drag is looked
    // up at Begin and not remembered from earlier.
    idle.Begin(pet);
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Idle);
}

TEST_F(PetActionsTest, WanderWithActivenessZeroStaysAtThePetAndWalksSlowly) {
    WanderAction wander;
    wander.Init(pet);
    // The trait scales how far a point may lie from the pet. At 0 every draw must fall on the pet
    // itself, and at 1, further down, within 10 units.
    brain->SetTraitValue(TraitType::ACTIVE, 0.0f);
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 point = wander.WanderPoint();
        EXPECT_NEAR(engine::Vector3::Distance(point, PetAt()), 0.0f, 1e-5f);
    }
    // Equal ends make the random wait exactly 0.1 seconds, so the 0.3 seconds stepped below surely
    // pass it and the walk has been ordered by then.
    wander.WaitRange = engine::Vector2(0.1f, 0.1f);
    wander.Begin(pet);
    StepSeconds(0.3f);
    ASSERT_TRUE(pet->NavMeshAgent);
    EXPECT_FLOAT_EQ(pet->NavMeshAgent->speed(), 0.75f);  // the walk's speed
    EXPECT_FALSE(wander.IsWandering());
    wander.End();
    brain->SetTraitValue(TraitType::ACTIVE, 1.0f);
    // Points are random, so only the outer bound is checked, over 20 draws; the small margin
    // allows for float rounding.
    for (int i = 0; i < 20; ++i) EXPECT_LE(engine::Vector3::Distance(wander.WanderPoint(), PetAt()), 10.0f + 1e-4f);
    EXPECT_EQ(wander.Name(), "WanderAction");
    // Name() keeps reporting the action's kind whatever SetName is given.
    wander.SetName("ActionDecider");
    EXPECT_EQ(wander.Name(), "WanderAction");
}

TEST_F(PetActionsTest, WanderKeepsOneRoutineAndEndStopsIt) {
    WanderAction wander;
    // A fixed wait of 0.5 seconds keeps the routine waiting through the calls below, since no time
    // is stepped before End.
    wander.WaitRange = engine::Vector2(0.5f, 0.5f);
    wander.Init(pet);
    wander.Begin(pet);
    EXPECT_TRUE(wander.IsWandering());
    wander.UpdateAction();  // while waiting, arriving starts nothing new
    wander.End();
    EXPECT_FALSE(wander.IsWandering());
    // One second is twice the wait, so a routine that had survived End would have come out of its
    // wait by now.
    StepSeconds(1.0f);  // the stopped routine walks nowhere
    EXPECT_FALSE(wander.IsWandering());
}

// One row of the bias table. The index tile points into ring, and low and high are inclusive
// bounds because part of the result is a random draw. Where both are 0 the bias has to be exactly
// zero.
struct RingCase {
    const char* name;
    std::vector<std::string> ring;
    size_t tile;
    std::vector<std::string> favorites;
    float low;
    float high;
};

TEST_F(PetActionsTest, FavoriteTileBiasOnARing) {
    const std::vector<std::string> ring = {"Beach", "Forest", "Meadow", "Snow", "Cave"};
    // Negative means left and positive means right. From Meadow at index 2, Beach is two steps
    // left, giving -5 to -3, and Cave is two steps right, giving 3 to 5. Forest and Snow are both
    // one step away, and left wins. From Beach at index 0, Snow is two steps left through Cave but
    // three steps right, so the answer crosses the seam and is negative.
    const std::vector<RingCase> cases = {
        {"favourite with favourite neighbours", ring, 2, {"Forest", "Meadow", "Snow"}, 0.0f, 0.0f},
        {"favourite alone: a draw added and one subtracted", ring, 2, {"Meadow"}, -1.0f, 1.0f},
        {"favourite, only the left one too: a draw subtracted", ring, 2, {"Forest", "Meadow"}, -1.0f, 0.0f},
        {"favourite, only the right one too: a draw added", ring, 2, {"Meadow", "Snow"}, 0.0f, 1.0f},
        {"nearest favourite to the left", ring, 2, {"Beach"}, -5.0f, -3.0f},
        {"nearest favourite to the right", ring, 2, {"Cave"}, 3.0f, 5.0f},
        {"equal distance: left first", ring, 2, {"Forest", "Snow"}, -5.0f, -3.0f},
        {"across the ring's seam", ring, 0, {"Snow"}, -5.0f, -3.0f},
        {"no favourite on the ring", ring, 2, {"Moon"}, 0.0f, 0.0f},
        {"a ring of one", {"Beach"}, 0, {"Moon"}, 0.0f, 0.0f},
    };
    for (const RingCase& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            // Seeding the shared generator before each call makes a draw repeatable, and 20 seeds
            // try the bounds with different draws.
            engine::Random::SetSeed(seed);
            const float bias = WanderAction::FavoriteBias(c.ring, c.tile, c.favorites);
            EXPECT_GE(bias, c.low) << c.name;
            EXPECT_LE(bias, c.high) << c.name;
        }
    }
}

TEST_F(PetActionsTest, InvestigateTargetNeedsAnEnvObjectAndAnInvestigateComponentStrictlyInRange) {
    InvestigateAction investigate;
    investigate.Init(pet);
    // distance is how far along x the prop stands from the pet, range is what the request carries,
    // and offered is whether a target should come back.
    struct Case {
        const char* name;
        float distance;
        float range;
        bool component;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"inside", 2.0f, 5.0f, true, true},
        {"exactly at range: heard, not offered", 5.0f, 5.0f, true, false},
        {"range 0 skips the strict gate", 0.0f, 0.0f, true, true},
        {"no InvestigateComponent", 2.0f, 5.0f, false, false},
    };
    for (const Case& c : cases) {
        EnvObject* prop = Prop(c.name, PetAt() + engine::Vector3(c.distance, 0, 0), c.component);
        // Drops the previous row's request, so the non-null check after the signal can only be met
        // by this row's own.
        brain->ClearInvestigateInfo();
        InvestigateInfo info;
        info.Source = prop->gameObject();
        info.TargetCharacter = pet;
        info.Range = c.range;
        Signal::Send<SignalType::TriggerInvestigate>(info);
        // The request must reach the brain in all four rows, including the two that offer nothing.
        // An empty list is therefore the decision of GetPotentialTargets and not a signal that
        // went unheard. In the second row 5 is within a range of 5 for hearing, but not strictly
        // less than 5 for offering.
        ASSERT_NE(brain->GetInvestigateInfo(), nullptr) << c.name;
        std::vector<std::shared_ptr<ActionTarget>> targets;
        investigate.GetPotentialTargets(targets);
        ASSERT_EQ(targets.size(), c.offered ? 1u : 0u) << c.name;
        if (c.offered) {
            EXPECT_EQ(targets[0]->Type(), ActionTarget::TargetType::ENVOBJECT);
            EXPECT_EQ(targets[0]->ToString(), c.name);
        }
        // Destroyed at once rather than at the end of the frame, so the request still held by the
        // brain has lost its source when the check after the loop runs.
        engine::Object::DestroyImmediate(prop->gameObject());
    }
    // A source that is gone counts as none.
    std::vector<std::shared_ptr<ActionTarget>> targets;
    investigate.GetPotentialTargets(targets);
    EXPECT_TRUE(targets.empty());
}

TEST_F(PetActionsTest, AnInfoLessTargetUsesTheActionsOwnValues) {
    InvestigateAction investigate;
    investigate.Init(pet);
    EnvObject* plain = Prop("Plain", PetAt() + engine::Vector3(1.5f, 0, 0), false);
    investigate.SetTarget(std::make_shared<EnvObjectTarget>(plain));
    // The prop has no InvestigateComponent, so there is no request to take values from and the
    // action falls back on its own distance, animation and wait.
    EXPECT_EQ(investigate.Info(), nullptr);
    investigate.Begin(pet);
    // Raised just before the update so that the fall to 0 on arrival can be seen.
    brain->SetTraitValue(TraitType::CURIOUS, 1.0f);
    investigate.UpdateAction();  // 1.5 is inside the action's own ArriveDist of 2
    EXPECT_TRUE(investigate.IsInvestigating());
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Investigate);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::CURIOUS), 0.0f);
    const float started = engine::Time::time();
    // The brain is off, so the test has to update the action after each step. The 6 second cap
    // turns an action that never finishes into a failed check instead of an endless loop.
    while (!investigate.IsDone() && engine::Time::time() - started < 6.0f) {
        Step();
        investigate.UpdateAction();
    }
    EXPECT_TRUE(investigate.IsDone());
    EXPECT_NEAR(engine::Time::time() - started, 4.0f, 0.1f);  // the action's own Wait
}

TEST_F(PetActionsTest, AComponentsValuesOverrideTheActions) {
    InvestigateAction investigate;
    investigate.Init(pet);
    // 2.5 units is beyond the action's own arrival distance of 2 but inside the component's 3, so
    // investigating on the first update proves that the component's value was used.
    EnvObject* ball = Prop("Ball", PetAt() + engine::Vector3(2.5f, 0, 0));
    auto* component = ball->GetComponent<InvestigateComponent>();
    component->ArriveDist = 3.0f;
    component->WaitOverride = 1.0f;
    component->InvestigateAnimOverride = AnimType::Excited;
    investigate.SetTarget(std::make_shared<EnvObjectTarget>(ball));
    ASSERT_NE(investigate.Info(), nullptr);
    // SetTarget builds the request from the component and fills in the pet as its character, with
    // no signal sent.
    EXPECT_EQ(investigate.Info()->TargetCharacter.Get(), pet);
    investigate.Begin(pet);
    investigate.UpdateAction();
    EXPECT_TRUE(investigate.IsInvestigating());
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Excited);
    investigate.SetTarget(std::make_shared<PositionTarget>(PetAt()));  // ignored
    EXPECT_TRUE(investigate.IsInvestigating());
    investigate.End();
    // Ending early, before the wait has run out, still counts as done, and it lets go of the
    // request.
    EXPECT_TRUE(investigate.IsDone());
    EXPECT_EQ(investigate.Info(), nullptr);
}

TEST_F(PetActionsTest, TheWalkHeadsAQuarterTowardThePet) {
    InvestigateAction investigate;
    investigate.Init(pet);
    EnvObject* ball = Prop("Ball", PetAt() + engine::Vector3(4.0f, 0, 0));
    investigate.SetTarget(std::make_shared<EnvObjectTarget>(ball));
    // No navigation mesh here: the moved point itself.
    const engine::Vector3 point = investigate.WalkPoint();
    // The quarter is a fixed 0.25 units and not a share of the way: the ball is 4 units off, and 4
    // - 0.25 = 3.75. A quarter of the distance would have given 3.
    EXPECT_NEAR(point.x, PetAt().x + 3.75f, 1e-4f);
    EXPECT_NEAR(point.z, PetAt().z, 1e-4f);
}

TEST_F(PetActionsTest, ReactTakesTheRequestAndFinishes) {
    ReactAction react;
    react.Init(pet);
    // With no request pending, the list still holds one entry, and that entry is null. Code that
    // walks potential targets must therefore cope with a null target.
    std::vector<std::shared_ptr<ActionTarget>> targets;
    react.GetPotentialTargets(targets);
    ASSERT_EQ(targets.size(), 1u);  // the empty stored target
    EXPECT_EQ(targets[0], nullptr);

    ReactInfo info;
    info.Target = pet;
    info.WaitOverride = 0.5f;
    info.ReactAnimOverride = AnimType::LookUp;
    // The brain stores the request even though it is disabled, and Begin then picks it up from
    // there, so the signal has to come before Begin.
    Signal::Send<SignalType::TriggerReaction>(info);
    react.Begin(pet);
    EXPECT_FLOAT_EQ(react.Duration(), 0.5f);
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::LookUp);
    StepSeconds(0.6f);
    react.UpdateAction();
    // Finishing uses up the request and empties the trait, so the same request can't set off a
    // second reaction.
    EXPECT_EQ(brain->GetReactInfo(), nullptr);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::REACTIVE), 0.0f);

    react.Begin(pet);  // no request: the action's own length, no animation
    EXPECT_FLOAT_EQ(react.Duration(), 1.0f);
    EXPECT_EQ(react.Info(), nullptr);
}

TEST_F(PetActionsTest, FaceForwardWinsOverTheSource) {
    ReactAction react;
    react.Init(pet);
    engine::GameObject* source = engine::GameObject::Create("Source");
    // Placed along +x so that the two flags pull in different directions: turning to the source
    // would leave forward.z near 0, while facing forward takes it toward -1.
    source->transform()->SetPosition(PetAt() + engine::Vector3(3.0f, 0, 0));
    ReactInfo info;
    info.Source = source;
    info.FaceSource = true;
    info.FaceForward = true;
    // No Target is named here; the pet stands 3 units from the source, well inside the range of
    // 10.
    info.Range = 10.0f;
    Signal::Send<SignalType::TriggerReaction>(info);
    react.Begin(pet);
    // The turn gets 60 frames to complete, with an update after each one because the brain isn't
    // running the action.
    for (int i = 0; i < 60; ++i) {
        Step();
        react.UpdateAction();
    }
    const engine::Vector3 facing = pet->transform()->forward();
    EXPECT_LT(facing.z, -0.9f);  // toward the camera, not toward +x
}

TEST_F(PetActionsTest, ACatchIsSentWithRangeThreeAndCelebrated) {
    PetController* quarry = BuildPet("poodle", nullptr, false);
    ASSERT_NE(quarry, nullptr);
    // One unit away is already close enough to catch, so a single UpdateAction below goes straight
    // from chase to catch without any walking.
    quarry->transform()->SetPosition(PetAt() + engine::Vector3(1.0f, 0, 0));
    auto* catcher = engine::GameObject::Create("Catcher")->AddComponent<RequestCatcher>();
    catcher->Listen();
    ChaseAction chase;
    chase.Init(pet);
    chase.SetTarget(std::make_shared<CharacterTarget>(quarry));
    ASSERT_EQ(chase.Target(), quarry);
    chase.Begin(pet);
    // The speed is drawn at random between 80 and 100 percent of twice the pet's base speed. With
    // a base speed of 1 that would be 1.6 to 2.0.
    EXPECT_GE(chase.ChaseSpeed(), 2.0f * 0.8f * pet->GetBaseSpeed() - 1e-5f);
    EXPECT_LE(chase.ChaseSpeed(), 2.0f * pet->GetBaseSpeed() + 1e-5f);
    // Filled so that the catch can be seen to empty it.
    brain->SetTraitValue(TraitType::PLAYFUL, 1.0f);
    chase.UpdateAction();
    ASSERT_EQ(catcher->reactions.size(), 1u);
    const ReactInfo& sent = catcher->reactions[0];
    EXPECT_FLOAT_EQ(sent.Range, 3.0f);
    EXPECT_TRUE(sent.FaceSource);
    // The chaser is the source and the quarry the target, so with FaceSource set it is the caught
    // pet that is asked to turn to its catcher.
    EXPECT_EQ(sent.Source.Get(), pet->gameObject());
    EXPECT_EQ(sent.Target.Get(), quarry);
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Happy);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::PLAYFUL), 0.0f);
    EXPECT_EQ(chase.Target(), nullptr);
    EXPECT_NE(quarry->Brain->GetReactInfo(), nullptr);  // the quarry heard it
}

TEST_F(PetActionsTest, AChaseWhoseQuarryIsGoneStopsAndTheBrainChoosesAgain) {
    PetController* quarry = BuildPet("poodle", nullptr, false);
    ASSERT_NE(quarry, nullptr);
    // Far beyond the one unit at which the catch test succeeds, so the chase is still open when
    // the quarry disappears.
    quarry->transform()->SetPosition(PetAt() + engine::Vector3(8.0f, 0, 0));
    auto chaseAsset = std::make_shared<ChaseAction>();
    ActionDecider chaseDecider;
    chaseDecider.Name = "Chase";
    chaseDecider.ActionDefinition = chaseAsset;
    // With Chase as the sole decider, a new choice can only land on it again, which is what lets
    // TimesRepeated show that a choice took place.
    brain->ActionDeciders.clear();
    brain->ActionDeciders.push_back(std::move(chaseDecider));
    // Init runs on the element inside the vector, after the move, and not on the local that was
    // moved from.
    brain->ActionDeciders[0].Init(brain);
    brain->SetEnabled(true);
    // Taken from the decider and not from chaseAsset, so the test watches the very action the
    // brain runs.
    auto* chase = static_cast<ChaseAction*>(brain->ActionDeciders[0].Action());
    brain->SetAction(chase, std::make_shared<CharacterTarget>(quarry), true);
    ASSERT_EQ(chase->Target(), quarry);
    // Read after SetAction, so the count compared below covers just the step that follows the
    // quarry's destruction.
    const int before = brain->ActionDeciders[0].TimesRepeated();
    engine::Object::DestroyImmediate(quarry->gameObject());
    Step();
    EXPECT_EQ(chase->Target(), nullptr);
    EXPECT_EQ(brain->ActionDeciders[0].TimesRepeated(), before + 1);  // a new pass chose
}

TEST_F(PetActionsTest, TheBallsRequestCarriesItsValues) {
    EnvObject* ball = Prop("Ball", PetAt());
    auto* component = ball->GetComponent<InvestigateComponent>();
    auto* catcher = engine::GameObject::Create("Catcher")->AddComponent<RequestCatcher>();
    catcher->Listen();
    // Called with no character, and the request goes out with none, which leaves it open to
    // whoever hears it. The values checked below are the component's defaults, untouched by this
    // test; its Happy animation differs from the Investigate one the action uses by itself.
    component->TriggerInvestigate(ball->gameObject(), nullptr);
    ASSERT_EQ(catcher->investigations.size(), 1u);
    const InvestigateInfo& info = catcher->investigations[0];
    EXPECT_EQ(info.Source.Get(), ball->gameObject());
    EXPECT_EQ(info.TargetCharacter.Get(), nullptr);
    EXPECT_FLOAT_EQ(info.Range, 5.0f);
    EXPECT_FLOAT_EQ(info.ArriveDist, 2.0f);
    EXPECT_EQ(info.InvestigateAnimOverride, AnimType::Happy);
    EXPECT_FLOAT_EQ(info.WaitOverride, -1.0f);
}

TEST_F(PetActionsTest, TheShippedMindMostlyWandersRestsSometimesAndPutsRequestsFirst) {
    EXPECT_GT(brain->WaitRange.x, 0.0f);
    EXPECT_GT(brain->ChangeWaitRange.x, 0.0f);
    EXPECT_EQ(brain->Traits.size(), 6u);
    brain->SetEnabled(true);
    // The chosen option is the last in the list. An empty list gives "none", which counts as
    // neither wander nor rest and so fails the sum of 50 below.
    auto winner = [this]() -> std::string {
        const auto& options = brain->PotentialActions();
        return options.empty() ? "none" : options.back().Action->KindName();
    };
    int wanders = 0, rests = 0;
    for (int i = 0; i < 50; ++i) {
        brain->ChooseAction();
        if (winner() == "WanderAction") ++wanders;
        if (winner() == "IdleAction") ++rests;
    }
    // The choice is partly random, so the limits are loose: at least 30 wanders leaves room for at
    // most 20 rests. The sum then shows that nothing else wins while no request is pending.
    EXPECT_GE(wanders, 30);
    EXPECT_GE(rests, 3);
    EXPECT_EQ(wanders + rests, 50);

    EnvObject* ball = Prop("Ball", PetAt() + engine::Vector3(2.0f, 0, 0));
    // ChooseAction isn't called from here on: the request by itself has to make the brain choose
    // again before winner() is read.
    ball->GetComponent<InvestigateComponent>()->TriggerInvestigate(ball->gameObject(), pet);
    EXPECT_EQ(winner(), "InvestigateAction");
    ReactInfo react;
    react.Target = pet;
    // Sent while the investigate request is still unserved, so this also shows that a reaction
    // outranks an investigation.
    Signal::Send<SignalType::TriggerReaction>(react);
    EXPECT_EQ(winner(), "ReactAction");
}

TEST_F(PetActionsTest, DebuggerTexts) {
    auto* debugger = pet->gameObject()->AddComponent<BrainDebugger>();
    // Asked before the first frame, when the debugger has no brain yet; it has to answer with text
    // and not fail.
    EXPECT_EQ(debugger->GetTraitInfo(TraitType::SLEEPY), "SLEEPY = <null>");
    Step();  // finds the brain on its first frame
    brain->SetTraitValue(TraitType::SLEEPY, 0.25f);
    EXPECT_EQ(debugger->GetTraitInfo(TraitType::SLEEPY), "SLEEPY = 0.25");
    InvestigateAction action;
    ActionDecision decision;
    decision.Action = &action;
    decision.Score = 1.5f;
    // Without a target the text keeps its label and leaves the value blank, so the decision's null
    // Target must be allowed for.
    EXPECT_EQ(BrainDebugger::DecisionString(decision), "Decision: InvestigateAction, Target: , Score: 1.5");
    decision.Target = std::make_shared<CharacterTarget>(pet);
    EXPECT_EQ(BrainDebugger::DecisionString(decision), "Decision: InvestigateAction, Target: terrier, Score: 1.5");
    // Logging a choice leaves the log empty on a debugger whose settings haven't been changed.
    debugger->LogChoice(decision, {decision});
    EXPECT_TRUE(debugger->Log().empty());
}

TEST_F(PetActionsTest, NavTargetWanderPicksPointsInsideItsBox) {
    engine::GameObject* region = engine::GameObject::Create("Region");
    region->transform()->SetPosition(engine::Vector3(5.0f, 0.0f, 2.0f));
    // Centred at x 5 and z 2 with size 4 by 2, the box spans 5 - 2 = 3 to 5 + 2 = 7 in x and 2 - 1
    // = 1 to 2 + 1 = 3 in z, which are the limits checked below.
    region->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(4.0f, 0.0f, 2.0f));
    auto* wander = region->AddComponent<NavTargetWander>();
    // The wanderer drives the pet it is given here and needs no brain or WanderAction. It is set
    // before the Step that gets the wandering going.
    wander->Character = pet;
    wander->WaitRange = engine::Vector2(0.2f, 0.2f);
    Step();
    EXPECT_TRUE(wander->IsWandering());
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 p = wander->RandomPoint();
        EXPECT_GE(p.x, 3.0f - 1e-4f);
        EXPECT_LE(p.x, 7.0f + 1e-4f);
        EXPECT_GE(p.z, 1.0f - 1e-4f);
        EXPECT_LE(p.z, 3.0f + 1e-4f);
    }
}

}  // namespace

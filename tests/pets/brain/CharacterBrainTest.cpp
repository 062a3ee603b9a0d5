// The pet's mind: scoring, the option list, the think routine, requests heard on the bus, the
// change delay and the switch.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "pets/brain/ActionDecider.h"
#include "pets/brain/CharacterAction.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/InvestigateAction.h"
#include "pets/brain/PositionTarget.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Puts a pet's brain through its decisions with counting probe actions, and in one test with a
// real investigate action, then checks what it chose, began, ended and remembered. A test builds
// deciders and traits and hands them to the fixture's Brain, which swaps the pet's brain for a
// fresh one. Passes then come from ChooseAction, from requests on the bus, from switching on, or
// from the think routine where a test lets it run. A pass scores the deciders into an ascending
// option list, and the winner waits as the pending action until the change delay is over. Test and
// action copies share a ProbeCounts, so counts can be read from outside.
const char* kBrainPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"}, {"Id": "poodle", "Asset": "Pet_Poodle"}
]})";

// Counts what the brain calls; offers the targets it is given; interruptible unless told.
struct ProbeCounts {
    int begins = 0;
    int ends = 0;
    int updates = 0;
    // Doubles as a count of passes: a decider with RequiresTargets set asks its action for targets
    // in each pass that gets that far.
    int targetAsks = 0;
    int disables = 0;
};

// Stands in for a real action. It forwards Begin, End and SetEnabled to the base class, so the
// brain meets normal action behaviour, and adds one to the shared counts around those calls.
class ProbeAction : public CharacterAction {
public:
    explicit ProbeAction(std::shared_ptr<ProbeCounts> counts) : counts(std::move(counts)) {}
    // The copy constructor copies the shared pointer, so a clone reports into the same counts as
    // its definition. The flag and the target list are copied by value, so a later change to the
    // definition does not reach a clone.
    std::unique_ptr<CharacterAction> Clone() const override { return std::make_unique<ProbeAction>(*this); }
    const char* KindName() const override { return "ProbeAction"; }
    void Begin(PetController* pet) override {
        CharacterAction::Begin(pet);
        ++counts->begins;
    }
    void End() override {
        CharacterAction::End();
        ++counts->ends;
    }
    void UpdateAction() override { ++counts->updates; }
    bool Interruptible() const override { return interruptible; }
    void SetEnabled(bool enabled) override {
        // Counts switching off alone, and before the base class runs, so the count holds whatever
        // the base does in answer.
        if (!enabled) ++counts->disables;
        CharacterAction::SetEnabled(enabled);
    }
    void GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>& targets) override {
        ++counts->targetAsks;
        // Appends and leaves what is already in the list, as the caller owns it. With nothing
        // offered the list stays as it was, which gives a decider that needs targets no option.
        targets.insert(targets.end(), offered.begin(), offered.end());
    }

    std::shared_ptr<ProbeCounts> counts;
    // Tests change this and the offered targets on the action that the decider's Action() returns,
    // since that is the one the brain runs.
    bool interruptible = true;
    std::vector<std::shared_ptr<ActionTarget>> offered;
};

// Gives the same value whatever the input is: the curve is flat from 0 to 1, so a test can state
// the consideration's value directly.
Consideration ConstantConsideration(float value) {
    Consideration c;
    c.InputType = ConsiderationInputType::ALWAYS;
    c.ResponseCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, value);
    return c;
}

// The curve runs straight from (0, 0) to (1, 1), so the result is the input after Min and Max have
// mapped it, with no shaping of its own.
Consideration InputConsideration(ConsiderationInputType input) {
    Consideration c;
    c.InputType = input;
    c.ResponseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return c;
}

// Both ends of the start range are the same value, which leaves no room for chance in the starting
// trait. A refill time of 0 means the trait does not grow by itself.
CharacterTrait MakeTrait(TraitType type, float value, float refill = 0.0f) {
    CharacterTrait t;
    t.Name = EnumUtils::ToString(type);
    t.Type = type;
    t.StartValueRange = engine::Vector2(value, value);
    t.RefillTime = refill;
    return t;
}

class CharacterBrainTest : public PetsTestKit {
protected:
    CharacterBrainTest() {
        // Limits the start-up to the named managers. It stands in the constructor because the
        // choice has to be made before SetUp initialises them.
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        // The small catalogue has to be in place before InitializeAll, so that the managers start
        // with these two pets rather than the shipped tables.
        UsePetCatalogue(kBrainPets);
        ASSERT_TRUE(InitializeAll());
        pet = BuildPet("terrier", nullptr, false);
        ASSERT_NE(pet, nullptr);
        // Added once the pet is built, so the captured lines begin after the start-up's own. The
        // sink holds a pointer to this fixture and has to go before the fixture does.
        sink = engine::Log::AddSink([this](const engine::LogLine& line) { log.push_back(line.text); });
    }
    void TearDown() override {
        // Removed ahead of the base teardown, so that nothing logged while the engine is taken
        // down is written through the fixture's pointer.
        engine::Log::RemoveSink(sink);
        PetsTestKit::TearDown();
    }

    // A decider whose probe action reports into `counts`.
    ActionDecider Decider(const std::string& name, float weight, std::shared_ptr<ProbeCounts> counts,
                          std::vector<Consideration> considerations = {}) {
        // Without considerations such a decider scores exactly its weight, which lets many tests
        // fix the winner by weights alone. Its action comes from the definition set here and is
        // reached later through Action().
        ActionDecider d;
        d.Name = name;
        d.Weight = weight;
        d.ActionDefinition = std::make_shared<ProbeAction>(std::move(counts));
        d.Considerations = std::move(considerations);
        return d;
    }

    // Replaces the pet's brain with one of these deciders and traits, switched on, initialised;
    // without `think` its think routine never starts, so only the test's own passes run.
    CharacterBrain* Brain(std::vector<ActionDecider> deciders, std::vector<CharacterTrait> traits = {},
                          bool think = false) {
        // The old brain is switched off and destroyed at once, not at the end of the frame, so
        // that it cannot hear requests or choose actions beside the new one.
        if (pet->Brain) {
            pet->Brain->SetEnabled(false);
            engine::Object::DestroyImmediate(pet->Brain.Get());
        }
        auto* brain = pet->gameObject()->AddComponent<CharacterBrain>();
        // Equal bounds make the delays exact: a chosen action begins 0.2 seconds later, and after
        // a think pass the next is 100 seconds away unless the test shortens the wait.
        brain->ChangeWaitRange = engine::Vector2(0.2f, 0.2f);
        brain->WaitRange = engine::Vector2(100.0f, 100.0f);
        // Deciders and traits go in before Initialize, which prepares the ones it finds. A decider
        // pushed in afterwards needs its own Init call. The arguments are moved from, so tests
        // reach their deciders through the brain from here on.
        brain->ActionDeciders = std::move(deciders);
        brain->Traits = std::move(traits);
        pet->Brain = brain;
        brain->Initialize(pet);
        // Has to follow Initialize, which sets the think routine going. Delays started later, such
        // as the wait before a chosen action begins, still run.
        if (!think) brain->StopAllRoutines();
        return brain;
    }

    // Looks for the text anywhere in a line, among all lines since the last log.clear(). Tests
    // clear the log first where an earlier line could match.
    bool Logged(const std::string& text) const {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    PetController* pet = nullptr;
    std::vector<std::string> log;
    int sink = 0;
};

struct ScoreCase {
    const char* name;
    std::vector<float> values;
    float weight;
    float expected;
};

// With a single consideration 0.5 stays 0.5. With two, each counts as 0.625, so that a longer list
// is not punished merely for its length: 0.625 * 0.625 is 0.390625, and weight 3 makes it
// 1.171875. The raising must leave 1 at 1 and 0 at 0, so one zero still rules the action out at
// any weight.
TEST_F(CharacterBrainTest, ScoreIsTheRaisedProductTimesTheWeight) {
    const std::vector<ScoreCase> cases = {
        {"no considerations", {}, 2.5f, 2.5f},
        {"one at 0.5 is not raised", {0.5f}, 1.0f, 0.5f},
        {"two at 0.5", {0.5f, 0.5f}, 1.0f, 0.625f * 0.625f},
        {"two at 0.5, weight 3", {0.5f, 0.5f}, 3.0f, 3.0f * 0.625f * 0.625f},
        {"ones stay one", {1.0f, 1.0f, 1.0f}, 1.0f, 1.0f},
        {"a zero vetoes", {1.0f, 0.0f, 1.0f}, 4.0f, 0.0f},
    };
    for (const ScoreCase& c : cases) {
        std::vector<Consideration> considerations;
        for (float v : c.values) considerations.push_back(ConstantConsideration(v));
        std::vector<ActionDecider> deciders;
        deciders.push_back(Decider("d", c.weight, std::make_shared<ProbeCounts>(), considerations));
        CharacterBrain* brain = Brain(std::move(deciders));
        EXPECT_NEAR(brain->ActionDeciders[0].EvaluateConsiderations(nullptr).Score, c.expected, 1e-6f) << c.name;
    }
}

// With bounds 2 and 4 an input of 3 becomes (3 - 2) / (4 - 2) = 0.5, while 1 and 9 lie outside and
// are held at 0 and 1. The clamp applies again after the curve.
TEST_F(CharacterBrainTest, ConsiderationMapsItsInputThroughMinAndMax) {
    Consideration c = InputConsideration(ConsiderationInputType::ALWAYS);
    c.Min = 2.0f;
    c.Max = 4.0f;
    EXPECT_FLOAT_EQ(c.Evaluate(3.0f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(9.0f), 1.0f);
    c.Max = 2.0f;  // equal bounds read 0
    EXPECT_FLOAT_EQ(c.Evaluate(3.0f), 0.0f);
    c.ResponseCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 7.0f);  // curves above 1 are clamped
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 1.0f);
}

// Reads the inputs before any curve or bounds touch them, so a time comes back as 3600 and a
// distance as 5 rather than as a share of 1.
TEST_F(CharacterBrainTest, RawInputs) {
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("d", 1.0f, std::make_shared<ProbeCounts>()));
    CharacterBrain* brain =
        Brain(std::move(deciders), {MakeTrait(TraitType::ACTIVE, 0.3f), MakeTrait(TraitType::SLEEPY, 0.6f)});
    ActionDecider& d = brain->ActionDeciders[0];
    using In = ConsiderationInputType;
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::TIME_SINCE_PREVIOUS, nullptr), 3600.0f);  // never began
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::TRAIT_SLEEPY, nullptr), 0.6f);
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::TRAIT_CURIOUS, nullptr), 0.0f);  // no such trait
    // Lazy is no trait of this pet: it is read as the reverse of the active trait, 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::TRAIT_LAZY, nullptr), 0.7f);
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::VISIBLE_TO_CAMERA, nullptr), 1.0f);
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::DIST_TO_TARGET, nullptr), 0.0f);
    // An offset of 3 and 4 on two axes makes the distance exactly 5, the square root of 9 + 16.
    PositionTarget at(pet->transform()->position() + engine::Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::DIST_TO_TARGET, &at), 5.0f);
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::INVESTIGATE_DIST, &at), 0.0f);  // not an environment object

    log.clear();
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(In::REPEAT_COUNT, nullptr), 0.0f);
    EXPECT_TRUE(Logged("Unsupported ConsiderationInputType: REPEAT_COUNT!  Treating as NEVER!"));
    // A value outside the enumeration must fall back to 0 as well. The message then shows the
    // number, where a listed but unsupported input shows its name.
    EXPECT_FLOAT_EQ(d.GetConsiderationInput(static_cast<In>(99), nullptr), 0.0f);
    EXPECT_TRUE(Logged("Unsupported ConsiderationInputType: 99!  Treating as NEVER!"));
}

// Weight 2 beats weight 1 in three passes, and each win multiplies the reduction by 0.75, giving
// 0.421875. Once b's weight is 5, a loses, and a single loss sets its count to 0 and the reduction
// back to 1, not one step up.
TEST_F(CharacterBrainTest, RepeatReductionFallsWithWinsAndComesBackAfterALoss) {
    auto a = std::make_shared<ProbeCounts>();
    auto b = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 2.0f, a));
    deciders.push_back(Decider("b", 1.0f, b));
    CharacterBrain* brain = Brain(std::move(deciders));
    for (int i = 0; i < 3; ++i) brain->ChooseAction();
    EXPECT_EQ(brain->ActionDeciders[0].TimesRepeated(), 3);
    EXPECT_FLOAT_EQ(brain->ActionDeciders[0].CalculateRepeatReduction(), 0.75f * 0.75f * 0.75f);
    EXPECT_EQ(brain->ActionDeciders[1].TimesRepeated(), 0);
    brain->ActionDeciders[1].Weight = 5.0f;
    brain->ChooseAction();
    EXPECT_FLOAT_EQ(brain->ActionDeciders[0].CalculateRepeatReduction(), 1.0f);
    EXPECT_EQ(brain->ActionDeciders[1].TimesRepeated(), 1);
}

// Deciders are scored in list order, and an option whose score is already in the list is dropped
// on arrival. The dropped one does not count as a loser, so its repeat count stays. The tie also
// shows that the reduction is no part of the score: with it b would come to 3 * 0.75 = 2.25.
TEST_F(CharacterBrainTest, TieGoesToTheEarlierDeciderAndTheLaterGetsNoCallback) {
    auto a = std::make_shared<ProbeCounts>();
    auto b = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a));
    deciders.push_back(Decider("b", 3.0f, b));
    CharacterBrain* brain = Brain(std::move(deciders));
    brain->ChooseAction();  // b wins once
    ASSERT_EQ(brain->ActionDeciders[1].TimesRepeated(), 1);
    brain->ActionDeciders[0].Weight = 3.0f;  // now a tie
    brain->ChooseAction();
    EXPECT_EQ(brain->ActionDeciders[0].TimesRepeated(), 1);
    EXPECT_EQ(brain->ActionDeciders[1].TimesRepeated(), 1);  // neither chosen nor reset
    ASSERT_EQ(brain->PotentialActions().size(), 1u);
    // The winner is still pending here, as no time has passed since the choice and the change
    // delay is 0.2 seconds.
    EXPECT_EQ(brain->PendingAction(), brain->ActionDeciders[0].Action());
}

// NaN compares false with every number, so an ordinary comparison gives it no fixed place. It has
// to sit at the bottom, where it cannot win over a real score. Of five scores the second 0.5 is
// dropped, leaving four.
TEST_F(CharacterBrainTest, OptionListIsAscendingWithNaNLowestAndEqualsDropped) {
    CharacterBrain* brain = Brain({});
    auto counts = std::make_shared<ProbeCounts>();
    int dropped = 0;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float score : {0.5f, nan, 2.0f, 0.5f, 1.0f}) {
        ActionDecision d;
        d.Score = score;
        d.OnNotChosenCallback = [&dropped] { ++dropped; };
        brain->AddPotentialDecision(d);
    }
    const auto& list = brain->PotentialActions();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(std::isnan(list[0].Score));
    EXPECT_FLOAT_EQ(list[1].Score, 0.5f);
    EXPECT_FLOAT_EQ(list[2].Score, 1.0f);
    EXPECT_FLOAT_EQ(list[3].Score, 2.0f);
    EXPECT_EQ(dropped, 0);  // the equal newcomer ran nothing
    // Taking the best runs the callback of every other listed option, here three of the four. That
    // callback is how losing deciders learn to reset their counts.
    auto best = brain->GetBestPotentialAction();
    ASSERT_TRUE(best.has_value());
    EXPECT_FLOAT_EQ(best->Score, 2.0f);
    EXPECT_EQ(dropped, 3);
}

// An option that scores 0 is not worth running, even when nothing else is on offer. The pass then
// ends the current action and counts no win.
TEST_F(CharacterBrainTest, OptionsAtZeroEndTheRunningActionAndLeaveNone) {
    auto a = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a));
    CharacterBrain* brain = Brain(std::move(deciders));
    brain->SetAction(brain->ActionDeciders[0].Action(), nullptr, true);
    ASSERT_EQ(a->begins, 1);
    brain->ActionDeciders[0].Weight = 0.0f;
    brain->ChooseAction();
    EXPECT_EQ(a->ends, 1);
    EXPECT_EQ(brain->CurrentAction(), nullptr);
    EXPECT_EQ(brain->ActionDeciders[0].TimesRepeated(), 0);
    // One second is well past the 0.2 second delay, so a wrongly pending begin would have shown by
    // now.
    StepSeconds(1.0f);
    EXPECT_EQ(a->begins, 1);
}

// The same action can be on offer several times, once for each target. With Max at 10 the
// distances 2 and 6 score 0.2 and 0.6, and the last entry of the ascending list is the better one.
TEST_F(CharacterBrainTest, ADeciderNeedingTargetsOffersOneOptionPerTarget) {
    auto a = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a, {InputConsideration(ConsiderationInputType::DIST_TO_TARGET)}));
    deciders[0].Considerations[0].Max = 10.0f;
    deciders[0].RequiresTargets = true;
    CharacterBrain* brain = Brain(std::move(deciders));
    brain->ChooseAction();
    EXPECT_TRUE(brain->PotentialActions().empty());  // no target, no option
    // The targets are set on the decider's own action after the brain is built, since the
    // definition is not what the brain asks.
    auto* probe = static_cast<ProbeAction*>(brain->ActionDeciders[0].Action());
    const engine::Vector3 at = pet->transform()->position();
    probe->offered = {std::make_shared<PositionTarget>(at + engine::Vector3(2, 0, 0)),
                      std::make_shared<PositionTarget>(at + engine::Vector3(6, 0, 0)),
                      std::make_shared<PositionTarget>(at)};  // scores 0: dropped
    brain->ChooseAction();
    ASSERT_EQ(brain->PotentialActions().size(), 2u);
    EXPECT_FLOAT_EQ(brain->PotentialActions()[1].Score, 0.6f);
    // The losing option resets the count before the winning one raises it.
    EXPECT_EQ(brain->ActionDeciders[0].TimesRepeated(), 1);
}

// A decider without a definition has nothing to copy. Init and later passes must log and go on,
// since one bad entry in the data should not stop the brain.
TEST_F(CharacterBrainTest, AFailedCopyLogsAndNeverOffers) {
    ActionDecider broken;
    broken.Name = "broken";
    CharacterBrain* brain = Brain({});
    // Added after Initialize, so Init below is called by hand, on a log that holds nothing else.
    brain->ActionDeciders.push_back(std::move(broken));
    log.clear();
    brain->ActionDeciders[0].Init(brain);
    EXPECT_TRUE(Logged("Action Decider could not be Instantiated."));
    brain->ChooseAction();
    EXPECT_TRUE(Logged("Action is null for terrier"));
    EXPECT_TRUE(brain->PotentialActions().empty());
    brain->ActionDeciders[0].GetConsiderationInput(ConsiderationInputType::ALWAYS, nullptr);
    EXPECT_TRUE(Logged("WHY IS MY ACTION NULL?"));
}

struct RangeCase {
    const char* name;
    float distance;
    float range;
    bool heard;
};

// A source at 3.0 with range 3.0 is heard and one at 3.01 is not. Being heard shows twice: the
// request is kept and the reactive trait jumps to 1.
TEST_F(CharacterBrainTest, ReactionRangeIsInclusive) {
    std::vector<ActionDecider> none;
    CharacterBrain* brain = Brain(std::move(none), {MakeTrait(TraitType::REACTIVE, 0.0f)});
    engine::GameObject* source = engine::GameObject::Create("Source");
    const std::vector<RangeCase> cases = {
        {"inside", 2.0f, 3.0f, true}, {"exactly at range", 3.0f, 3.0f, true}, {"beyond", 3.01f, 3.0f, false}};
    for (const RangeCase& c : cases) {
        // Request and trait both outlast a case, so both are put back. Otherwise the "beyond" case
        // would see what the one before it left.
        brain->ClearReactInfo();
        brain->SetTraitValue(TraitType::REACTIVE, 0.0f);
        source->transform()->SetPosition(pet->transform()->position() + engine::Vector3(c.distance, 0, 0));
        ReactInfo info;
        info.Source = source;
        info.Range = c.range;
        Signal::Send<SignalType::TriggerReaction>(info);
        EXPECT_EQ(brain->GetReactInfo() != nullptr, c.heard) << c.name;
        EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::REACTIVE), c.heard ? 1.0f : 0.0f) << c.name;
    }
}

// A request that names a pet is for that pet alone. The investigation has a range of 100, so
// distance cannot be the reason it is ignored.
TEST_F(CharacterBrainTest, RequestsForAnotherPetAreIgnored) {
    CharacterBrain* brain = Brain({}, {MakeTrait(TraitType::REACTIVE, 0.0f), MakeTrait(TraitType::CURIOUS, 0.0f)});
    PetController* other = BuildPet("poodle", nullptr, false);
    ASSERT_NE(other, nullptr);
    ReactInfo react;
    react.Target = other;
    Signal::Send<SignalType::TriggerReaction>(react);
    InvestigateInfo look;
    look.TargetCharacter = other;
    look.Range = 100.0f;
    Signal::Send<SignalType::TriggerInvestigate>(look);
    EXPECT_EQ(brain->GetReactInfo(), nullptr);
    EXPECT_EQ(brain->GetInvestigateInfo(), nullptr);
    // A request for a pet that is gone stays that pet's: nobody else takes it.
    engine::Object::DestroyImmediate(other->gameObject());
    Signal::Send<SignalType::TriggerReaction>(react);
    EXPECT_EQ(brain->GetReactInfo(), nullptr);
    // The same request is now taken with nothing but its target changed, so the target was what
    // kept it out before.
    react.Target = pet;
    Signal::Send<SignalType::TriggerReaction>(react);
    EXPECT_NE(brain->GetReactInfo(), nullptr);
}

// Without a target the request is left to chance, so that not every pet in reach runs to the same
// spot. The fixed seeds 1 to 2000 give the same count in each run, and the tolerance accepts about
// 720 to 880 taken.
TEST_F(CharacterBrainTest, UntargetedInvestigationIsTakenAboutFourTimesInTen) {
    CharacterBrain* brain = Brain({}, {MakeTrait(TraitType::CURIOUS, 0.0f)});
    int taken = 0;
    const int tries = 2000;
    for (int seed = 1; seed <= tries; ++seed) {
        engine::Random::SetSeed(static_cast<uint64_t>(seed));
        // A request kept from an earlier try would be counted again, so it is cleared before each
        // send.
        brain->ClearInvestigateInfo();
        InvestigateInfo info;
        info.Range = 5.0f;
        Signal::Send<SignalType::TriggerInvestigate>(info);
        if (brain->GetInvestigateInfo() != nullptr) ++taken;
    }
    EXPECT_NEAR(static_cast<double>(taken) / tries, 0.4, 0.04);
}

// A request, a switch-on and a direct call could each lead to a pass, and none may get as far as
// asking b for targets while the running action refuses interruption. Once it allows that, one
// call makes exactly one pass.
TEST_F(CharacterBrainTest, ANonInterruptibleActionBlocksEveryPass) {
    auto a = std::make_shared<ProbeCounts>();
    auto b = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a));
    deciders.push_back(Decider("b", 2.0f, b));
    deciders[1].RequiresTargets = true;  // counts its passes through the targets it is asked for
    CharacterBrain* brain = Brain(std::move(deciders), {MakeTrait(TraitType::REACTIVE, 0.0f)});
    auto* blocking = static_cast<ProbeAction*>(brain->ActionDeciders[0].Action());
    blocking->interruptible = false;
    brain->SetAction(blocking, nullptr, true);
    const int asks = b->targetAsks;
    ReactInfo info;
    Signal::Send<SignalType::TriggerReaction>(info);
    brain->SetEnabled(true);
    brain->ChooseAction();
    EXPECT_EQ(b->targetAsks, asks);
    EXPECT_EQ(brain->CurrentAction(), blocking);
    EXPECT_NE(brain->GetReactInfo(), nullptr);  // still heard and kept
    blocking->interruptible = true;
    brain->ChooseAction();
    EXPECT_EQ(b->targetAsks, asks + 1);
}

// The reactive trait starts at 0, so "react" scores 0 until a request lifts the trait to 1 and the
// score to 4, above a's 1. While off, the brain still records the request and lifts the trait but
// chooses nothing.
TEST_F(CharacterBrainTest, SwitchingOffEndsTheActionAndRequestsWaitForTheNextPass) {
    auto a = std::make_shared<ProbeCounts>();
    auto react = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a));
    deciders.push_back(Decider("react", 4.0f, react, {InputConsideration(ConsiderationInputType::TRAIT_REACTIVE)}));
    CharacterBrain* brain = Brain(std::move(deciders), {MakeTrait(TraitType::REACTIVE, 0.0f)});
    brain->SetAction(brain->ActionDeciders[0].Action(), nullptr, true);
    brain->SetEnabled(false);
    EXPECT_EQ(a->disables, 1);
    // Switching off reaches the action through both SetEnabled and End, yet the action must end
    // once, not twice.
    EXPECT_EQ(a->ends, 1);
    EXPECT_EQ(brain->CurrentAction(), nullptr);
    const int updates = a->updates;
    Step(3);
    EXPECT_EQ(a->updates, updates);

    ReactInfo info;
    Signal::Send<SignalType::TriggerReaction>(info);
    EXPECT_NE(brain->GetReactInfo(), nullptr);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::REACTIVE), 1.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(react->begins, 0);
    brain->SetEnabled(true);
    // Switching on makes a pass at once instead of waiting for the think routine, which this test
    // has stopped. The winner is pending first and begins within the next half second.
    EXPECT_EQ(brain->PendingAction(), brain->ActionDeciders[1].Action());
    StepSeconds(0.5f);
    EXPECT_EQ(react->begins, 1);
}

// There is one pending place. A later SetAction takes it over, so the first action neither begins
// nor ends.
TEST_F(CharacterBrainTest, ALaterChoiceOrSwitchingOffCancelsAPendingBegin) {
    auto a = std::make_shared<ProbeCounts>();
    auto b = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a));
    deciders.push_back(Decider("b", 1.0f, b));
    CharacterBrain* brain = Brain(std::move(deciders));
    brain->SetAction(brain->ActionDeciders[0].Action(), nullptr, false);
    EXPECT_EQ(brain->PendingAction(), brain->ActionDeciders[0].Action());
    EXPECT_EQ(brain->CurrentAction(), nullptr);
    brain->SetAction(brain->ActionDeciders[1].Action(), nullptr, false);
    StepSeconds(1.0f);
    EXPECT_EQ(a->begins, 0);
    EXPECT_EQ(b->begins, 1);
    EXPECT_EQ(brain->CurrentAction(), brain->ActionDeciders[1].Action());

    brain->SetAction(brain->ActionDeciders[0].Action(), nullptr, false);
    // At this point b is running and a is pending. Switching off has to clear both, or a would
    // begin on a brain that is off.
    brain->SetEnabled(false);
    StepSeconds(1.0f);
    EXPECT_EQ(a->begins, 0);
    EXPECT_EQ(brain->CurrentAction(), nullptr);
    EXPECT_EQ(brain->PendingAction(), nullptr);
}

// A pass has to cost at least one frame, as a wait of 0 would otherwise loop without end inside a
// single frame. Ten steps therefore bring about ten passes, with one to spare on either side.
TEST_F(CharacterBrainTest, ThinkStartsAfterATenthAndAZeroWaitCostsAFrameAPass) {
    auto a = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a));
    deciders[0].RequiresTargets = true;  // counts passes; never offers
    CharacterBrain* brain = Brain(std::move(deciders), {}, true);
    // Set after Initialize, yet in time: the routine's first pass comes a tenth of a second later,
    // and the wait is read after that.
    brain->WaitRange = engine::Vector2(0.0f, 0.0f);
    EXPECT_FALSE(brain->IsThinking());
    StepSeconds(0.2f);
    EXPECT_TRUE(brain->IsThinking());
    const int before = a->targetAsks;
    EXPECT_GT(before, 0);
    Step(10);
    EXPECT_GE(a->targetAsks - before, 9);
    EXPECT_LE(a->targetAsks - before, 11);
}

// Hiding the pet stops its routine, and showing it has to start exactly one. At 0.4 seconds a
// pass, two seconds hold about 5 passes; two routines side by side would make about 10 and break
// the upper bound of 7.
TEST_F(CharacterBrainTest, AHiddenAndShownPetThinksAgain) {
    auto a = std::make_shared<ProbeCounts>();
    std::vector<ActionDecider> deciders;
    deciders.push_back(Decider("a", 1.0f, a));
    deciders[0].RequiresTargets = true;
    CharacterBrain* brain = Brain(std::move(deciders), {}, true);
    brain->WaitRange = engine::Vector2(0.4f, 0.4f);  // below 0.5: no grace
    StepSeconds(0.3f);
    ASSERT_TRUE(brain->IsThinking());
    pet->gameObject()->SetActive(false);
    EXPECT_FALSE(brain->IsThinking());
    StepSeconds(1.0f);
    pet->gameObject()->SetActive(true);
    EXPECT_TRUE(brain->IsThinking());
    const int before = a->targetAsks;
    StepSeconds(2.0f);
    EXPECT_GE(a->targetAsks - before, 4);
    EXPECT_LE(a->targetAsks - before, 7);  // one routine, not two
    // Hidden while off: switching on starts it.
    brain->SetEnabled(false);
    // Showing the pet must respect the switch: being visible is not enough to think while the
    // brain is off.
    pet->gameObject()->SetActive(false);
    pet->gameObject()->SetActive(true);
    EXPECT_FALSE(brain->IsThinking());
    brain->SetEnabled(true);
    EXPECT_TRUE(brain->IsThinking());
}

// A refill time of 2 seconds adds half a unit a second, so one second brings 0 to about 0.5. The
// second spent off adds nothing. Three more seconds would reach 2.0, but the value stops at 1, and
// setting -3 stops at 0.
TEST_F(CharacterBrainTest, TraitsRefillOnlyWhileOn) {
    CharacterBrain* brain = Brain({}, {MakeTrait(TraitType::SLEEPY, 0.0f, 2.0f), MakeTrait(TraitType::ACTIVE, 0.5f)});
    StepSeconds(1.0f);
    EXPECT_NEAR(brain->GetTraitValue(TraitType::SLEEPY), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::ACTIVE), 0.5f);  // no refill time
    brain->SetEnabled(false);
    StepSeconds(1.0f);
    EXPECT_NEAR(brain->GetTraitValue(TraitType::SLEEPY), 0.5f, 0.05f);
    brain->SetEnabled(true);
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::SLEEPY), 1.0f);
    brain->SetTraitValue(TraitType::SLEEPY, -3.0f);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::SLEEPY), 0.0f);
}

// The pet is named as the target of its own request. The brain hears it, keeps it and lifts the
// curious trait to 1, so the decider would score well, but the action finds no target to offer. As
// the decider requires one, there is no option and nothing becomes pending.
TEST_F(CharacterBrainTest, ADroppedPetsOwnRequestOffersNoTarget) {
    ActionDecider investigate;
    investigate.Name = "Investigate";
    investigate.ActionDefinition = std::make_shared<InvestigateAction>();
    investigate.RequiresTargets = true;
    investigate.Considerations = {InputConsideration(ConsiderationInputType::TRAIT_CURIOUS)};
    std::vector<ActionDecider> deciders;
    deciders.push_back(std::move(investigate));
    CharacterBrain* brain = Brain(std::move(deciders), {MakeTrait(TraitType::CURIOUS, 0.0f)});
    InvestigateInfo info;
    info.TargetCharacter = pet;
    info.Range = 6.0f;
    info.ArriveDist = 1.0f;
    Signal::Send<SignalType::TriggerInvestigate>(info);
    EXPECT_FLOAT_EQ(brain->GetTraitValue(TraitType::CURIOUS), 1.0f);
    EXPECT_NE(brain->GetInvestigateInfo(), nullptr);
    EXPECT_TRUE(brain->PotentialActions().empty());
    EXPECT_EQ(brain->PendingAction(), nullptr);
}

}  // namespace

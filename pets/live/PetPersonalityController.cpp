/*
 * Turns triggers into pending reactions and steps them until they end. A trigger arrives from the
 * bus or by a direct call to ReactTo, passes two time checks, and becomes a shared reaction filled
 * from a fixed table and stored under its trigger. Update steps the stored reactions, and a
 * one-off that ends removes its own entry through the callback that ReactTo wrapped around it.
 * Initialize must run first, since ReactTo does nothing without a pet. The file also registers a
 * state line and a signal maker for the console.
 */
#include "pets/live/PetPersonalityController.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/signals/Signal.h"
#include "core/signals/SignalMakers.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/live/PetController.h"

namespace {

using T = PetReactTrigger;
using B = PetBubbleType;

// A time far enough back that a first trigger passes its wait: at time 0 the difference is 1000 s,
// while the longest wait is 6 s.
constexpr float kNever = -1000.0f;

// The weight is relative to the other kinds of the same reaction; weights need not add up to 1.
struct Kind {
    B type;
    float weight;
};

// One row of the reaction table. Delays and repeats are ranges drawn once per reaction; a
// negative delay keeps the template's; a repeat of 0 does not repeat; a gate of 0 sets none;
// scale and offset of 0 keep the template's.
struct Row {
    std::vector<Kind> kinds;
    float delayMin = -1.0f, delayMax = -1.0f;
    float repeatMin = 0.0f, repeatMax = 0.0f;
    float gate = 0.0f;
    float scale = 0.0f;
    float offset = 0.0f;
};

const std::vector<Kind> kHappy{{B::Happy, 1}, {B::Smile, 1}, {B::Joy, 1}};
const std::vector<Kind> kShock{{B::Surprised, 1}, {B::Dizzy, 1}, {B::Confused, 1}};

// Order matters: the draw walks kinds in list order and falls back to the first one. A kind
// present in both lists keeps the weight from the first, because Add ignores repeats. The first
// list is taken by value, so the shared constants are not changed.
std::vector<Kind> Join(std::vector<Kind> a, const std::vector<Kind>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Returns null for a trigger without a row, such as None. The table is a function static, built on
// the first call and never changed, so the returned pointer stays valid.
const Row* RowOf(T trigger) {
    // Values fill Row by position. Volcano has a delay of 0 to 0.3 s, no repeat and a gate of 35;
    // Mud has a delay of 0.2 to 1 s and repeats every 4 to 6 s. Groomed needs zeros for repeat,
    // gate and scale just to reach its offset of 2.
    static const std::map<T, Row> kTable = {
        {T::Cannon, {kShock, 0, 0.3f, 0, 0, 15}},
        {T::Volcano, {kShock, 0, 0.3f, 0, 0, 35}},
        {T::Bathroom, {kHappy, 11.5f, 11.5f}},
        {T::HeartMonitor, {Join(kHappy, {{B::Surprised, 1}}), 1, 1, 5, 5}},
        {T::Scale, {kHappy, 1, 1, 5, 5}},
        {T::HouseSeat, {{{B::Sleepy, 1}}, 2, 7, 4, 6}},
        {T::AntHill, {{{B::Surprised, 1}}, 0, 0.3f, 0, 0, 7}},
        {T::Mud, {Join(kHappy, {{B::Surprised, 1}, {B::Dizzy, 1}, {B::Disgust, 1}}), 0.2f, 1, 4, 6}},
        {T::SeagullPoop, {{{B::Disgust, 3}, {B::Surprised, 1}}, 0, 0.3f, 0, 0, 6}},
        {T::SnowGlobe, {Join({{B::Surprised, 0.5f}}, kHappy), 0, 0.3f, 0, 0, 15}},
        {T::SnowBall, {{{B::Surprised, 3}, {B::Dizzy, 1}, {B::Confused, 1}, {B::Disgust, 1}}}},
        {T::FishJump, {{{B::Surprised, 1}}, 0, 0.3f, 0, 0, 8}},
        {T::IceCrack, {kShock, 0, 0.3f, 0, 0, 5}},
        {T::Igloo, {Join({{B::Surprised, 1}}, kHappy), 0, 0.3f, 0, 0, 5}},
        {T::TreatTasty, {Join({{B::Love, 5}}, kHappy), -1, -1, 0, 0, 0, 0.2f}},
        {T::TreatMeh, {{{B::Confused, 1}, {B::Dizzy, 1}}, -1, -1, 0, 0, 0, 0.2f}},
        {T::TreatGross, {{{B::Disgust, 1}}, -1, -1, 0, 0, 0, 0.2f}},
        {T::Scrubbed, {Join({{B::Love, 0.5f}}, kHappy), 0.2f, 0.2f, 0, 0, 0, 0.3f, 4}},
        {T::Rinsing, {Join({{B::Love, 0.5f}}, kHappy), 0.2f, 0.2f, 0, 0, 0, 0.3f, 4}},
        {T::OceanSplash, {kHappy, 0, 0.1f}},
        {T::ShellDrop, {kHappy, 0, 0.1f, 0, 0, 1}},
        {T::PourSand, {kHappy, 0, 0.1f, 0, 0, 4}},
        {T::SandDrop, {kHappy, 0, 0.1f, 0, 0, 3}},
        {T::BurrowLaunch,
         {Join(kHappy, {{B::Dizzy, 1}, {B::Confused, 1}, {B::Disgust, 1}, {B::Surprised, 1}}), 0.1f, 0.1f}},
        {T::GrassSurprise, {Join(kHappy, {{B::Surprised, 3}})}},
        {T::CloudBarf, {{{B::Disgust, 1}, {B::Surprised, 2}}, 0.3f, 0.5f, 0, 0, 5}},
        {T::RainbowFountain, {Join(kHappy, {{B::Surprised, 1}}), 0.2f, 1, 4, 6}},
        {T::StarTree, {Join({{B::Surprised, 0.5f}}, kHappy), 0, 0.3f, 0, 0, 5}},
        {T::WackAMole, {Join({{B::Surprised, 2}}, kHappy), 0, 0.3f, 0, 0, 5}},
        {T::SnowSlide, {Join(kHappy, {{B::Dizzy, 1}, {B::Confused, 1}})}},
        {T::SnowmanBuildCorrect, {Join({{B::Love, 0.5f}}, kHappy), 0, 0.3f, 0, 0, 5}},
        {T::SnowmanBuildWrong, {{{B::Confused, 1}, {B::Dizzy, 1}}, 0, 0.3f, 0, 0, 5}},
        {T::Shake, {{{B::Dizzy, 1}}}},
        {T::Groomed, {Join({{B::Love, 0.5f}}, kHappy), 0.2f, 0.2f, 0, 0, 0, 0, 2}},
        {T::SpoutDrop, {kHappy, 0, 0.1f, 0, 0, 3}},
    };
    auto it = kTable.find(trigger);
    return it == kTable.end() ? nullptr : &it->second;
}

// A draw only for a true range, so fixed values take no number from the generator.
float Draw(float min, float max) { return min == max ? min : engine::Random::Range(min, max); }

// state NAME PetPersonalityController last=TRIGGER|none pending=N
const bool kState = engine::StateTable::Add(
    {"PetPersonalityController", [](engine::GameObject& object, std::vector<engine::StateFields>& out) {
         // The personality is a plain object, not a component, so it is reached through the pet
         // that owns it.
         for (PetController* pet : object.GetComponents<PetController>()) {
             const PetPersonalityController& personality = pet->PersonalityController();
             const PetReactTrigger last = personality.LastTrigger();
             out.emplace_back()
                 .Word("last", last == T::None ? "none" : EnumUtils::ToString(last))
                 .Whole("pending", personality.PendingCount());
         }
     }});

// signal "PetReactTrigger" "TRIGGER" ["SOURCE"]: a broadcast, its template's source the named object.
bool SendReactTrigger(const std::vector<std::string>& words, std::string& why) {
    if (words.empty() || words.size() > 2) {
        why = "needs a trigger, then optionally a source object";
        return false;
    }
    PetReactTrigger trigger = T::None;
    // An unknown name makes the parse throw; it is turned into a message here so that a mistyped
    // command fails politely. The name None parses, but ReactTo drops it.
    try {
        trigger = EnumUtils::ParseEnum<PetReactTrigger>(words[0], false);
    } catch (const std::invalid_argument&) {
        why = "'" + words[0] + "' is no PetReactTrigger";
        return false;
    }
    // Without a second word the template has no source. A trigger whose row sets a gate, such as
    // Cannon, then shows no bubble, because React needs a source to measure from.
    PetReaction reaction;
    if (words.size() == 2) {
        engine::GameObject* source = engine::GameObject::Find(words[1]);
        if (source == nullptr) {
            why = "no object \"" + words[1] + "\"";
            return false;
        }
        reaction.Source.Transform = source->transform();
    }
    Signal::Send<SignalType::PetReactTrigger>(trigger, reaction);
    return true;
}

const bool kReactMaker = SignalMakers::Add(SignalType::PetReactTrigger, "TRIGGER [SOURCE]", &SendReactTrigger);

}  // namespace

// Triggers not listed have no wait of their own and meet only the shared gap. Each wait here is
// longer than that 0.5 s gap; a shorter one would have no effect.
PetPersonalityController::PetPersonalityController() {
    ReactWaitTimeMap = {{T::IceCrack, 0.8f}, {T::OceanSplash, 1.0f}, {T::Scrubbed, 3.0f}, {T::SnowBall, 0.6f},
                        {T::Rinsing, 3.0f},  {T::WackAMole, 1.0f},   {T::Groomed, 6.0f}};
}

// Release may already have run by now; the listening flag and an empty map make a second call do
// nothing.
PetPersonalityController::~PetPersonalityController() { Release(); }

// May be called again: the pet is replaced and the trait seeded anew, but the flag keeps the
// listener from being added twice, which would handle each broadcast twice.
void PetPersonalityController::Initialize(PetController* pet) {
    _petController = pet;
    if (pet != nullptr && pet->Brain) pet->Brain->SetTraitValue(TraitType::ACTIVE, _personality.Activeness());
    if (!_listening) {
        Signal::AddListener<SignalType::PetReactTrigger>(this, &PetPersonalityController::OnReactSignal, true);
        _listening = true;
    }
}

void PetPersonalityController::Release() {
    if (_listening) {
        Signal::RemoveListener<SignalType::PetReactTrigger>(this, &PetPersonalityController::OnReactSignal);
        _listening = false;
    }
    // Dropping the entries does not run their OnDestroyCallback; only a reaction that ends by
    // itself does that.
    _reactions.clear();
}

float PetPersonalityController::WaitTime(PetReactTrigger trigger) const {
    auto it = ReactWaitTimeMap.find(trigger);
    return it == ReactWaitTimeMap.end() ? 0.0f : it->second;
}

void PetPersonalityController::ReactTo(PetReactTrigger trigger, const PetReaction* reaction) {
    // 1.
    if (trigger == T::None) return;
    PetController* pet = _petController.Get();
    if (pet == nullptr) return;
    _last = trigger;
    ++_count;
    _lastReaction = PetReaction::FromTemplate(reaction);
    _lastReaction.Trigger = trigger;
    // 2.-4.
    const float now = engine::Time::time();
    // Makes the entry on first use and keeps an iterator to it, so the accepted time can be
    // written below without a second lookup.
    auto [entry, added] = _previousReactTimeMap.try_emplace(trigger, kNever);
    (void)added;
    // The wait must be strictly exceeded. After an IceCrack accepted at 10 s, with its wait of 0.8
    // s, one at 10.7 s is refused and one at 10.9 s passes this check.
    if (auto wait = ReactWaitTimeMap.find(trigger); wait != ReactWaitTimeMap.end() && !(now - entry->second > wait->second))
        return;
    // This gap is shared by all triggers: a Cannon accepted at 10 s also refuses a Mud at 10.4 s.
    if (!(now - _previousReactTimeAll > kGapBetweenAny)) return;
    // 5.
    _previousReactTimeAll = now;
    entry->second = now;
    // 6.
    auto made = std::make_shared<PetReaction>(PetReaction::FromTemplate(reaction));
    // 7.
    made->Trigger = trigger;
    made->Pet = pet;
    if (!made->AttachTransform) made->AttachTransform = pet->transform();
    engine::Ref<PetController> owner(pet);
    // The template's callback is moved out before the member is overwritten, then called first by
    // the wrapper. The wrapper holds the pet by Ref and tests it after that call, since the
    // carried callback may have destroyed the pet.
    std::function<void(PetReaction&)> carried = std::move(made->OnDestroyCallback);
    made->OnDestroyCallback = [owner, carried](PetReaction& ended) {
        if (carried) carried(ended);
        if (owner) owner->PersonalityController().OnRemoveReaction(ended);
    };
    // 8.
    ApplyRow(trigger, *made);
    // Replaces a pending reaction of the same trigger without running its callback. The old one
    // lives on only while Update still holds it.
    _reactions[trigger] = made;
    _lastReaction = *made;
}

// Lays the row over the template's settings. Kinds the template already lists stay first and keep
// their weights, as Add skips repeats.
void PetPersonalityController::ApplyRow(PetReactTrigger trigger, PetReaction& reaction) {
    const Row* row = RowOf(trigger);
    if (row == nullptr) return;
    for (const Kind& kind : row->kinds) reaction.PossibleBubbleTypes.Add(kind.type, kind.weight);
    // A fixed value is written as an equal pair: Bathroom gives exactly 11.5 s. TreatTasty has -1,
    // so the template's delay stands.
    if (row->delayMin >= 0.0f) reaction.Delay = Draw(row->delayMin, row->delayMax);
    // A row without a repeat leaves DoesRepeat alone, so a template that repeats goes on
    // repeating.
    if (row->repeatMax > 0.0f) {
        reaction.DoesRepeat = true;
        reaction.RepeatTime = Draw(row->repeatMin, row->repeatMax);
    }
    // Only the distance and flags come from the row; the source transform must come from the
    // template.
    if (row->gate > 0.0f) {
        reaction.Source.InUse = true;
        reaction.Source.FaceSource = true;
        reaction.Source.Distance = row->gate;
    }
    if (row->scale > 0.0f) reaction.Scale = row->scale;
    if (row->offset > 0.0f) reaction.Offset = row->offset;
}

// The accepted times are kept, so a stopped trigger must still wait out its cooldown before it can
// start again.
void PetPersonalityController::StopReactTo(PetReactTrigger trigger) {
    _reactions.erase(trigger);
    if (_last == trigger) _last = T::None;
}

void PetPersonalityController::OnRemoveReaction(PetReaction& reaction) {
    auto it = _reactions.find(reaction.Trigger);
    // Only the reaction itself: a newer one of the same trigger stays.
    if (it != _reactions.end() && it->second.get() == &reaction) _reactions.erase(it);
}

void PetPersonalityController::Update(float deltaTime) {
    // The keys as they stand now; a few fit on the stack, so a frame allocates nothing.
    constexpr size_t kFew = 8;
    // Keys are copied first because a step can add or erase entries, which would upset a direct
    // walk over the map. Up to eight go in the array; a ninth moves them all to the vector.
    std::array<PetReactTrigger, kFew> few{};
    std::vector<PetReactTrigger> many;
    const bool onStack = _reactions.size() <= kFew;
    if (!onStack) many.reserve(_reactions.size());
    size_t count = 0;
    for (const auto& entry : _reactions) {
        if (onStack) few[count] = entry.first;
        else many.push_back(entry.first);
        ++count;
    }
    const PetReactTrigger* keys = onStack ? few.data() : many.data();
    for (size_t k = 0; k < count; ++k) {
        const PetReactTrigger key = keys[k];
        auto it = _reactions.find(key);
        // An earlier step in this loop may have removed the entry. A trigger first added during
        // the loop is not among the keys and gets its first step on the next call.
        if (it == _reactions.end()) continue;
        // Held here: the step may end the reaction, or a handler replace it.
        const std::shared_ptr<PetReaction> reaction = it->second;
        // The result is not needed: a reaction that ends has already removed its entry through its
        // callback.
        reaction->Update(deltaTime);
    }
}

// The pointer is borrowed from the map and must not be kept past a change to that entry.
const PetReaction* PetPersonalityController::Pending(PetReactTrigger trigger) const {
    auto it = _reactions.find(trigger);
    return it == _reactions.end() ? nullptr : it->second.get();
}

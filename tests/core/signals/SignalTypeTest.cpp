/*
 * Pins down the signal kinds, their argument shapes and the calls they accept, almost wholly at
 * compile time: a broken static_assert stops the build before a test can run. Three variable
 * templates turn the question whether a call would compile into a bool, so refused calls can be
 * asserted as well as accepted ones. Probe supplies the listener signatures they are tried with.
 * Two index-sequence helpers walk the whole enum, which relies on the kinds running without gaps
 * from 0 to SignalTypeCount - 1. The name lookup alone is checked at run time.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "core/signals/Signal.h"
#include "core/signals/SignalType.h"

namespace {

// The methods are never called. Their member pointer types are what matters, taken with decltype,
// so the bodies stay empty.
struct Probe {
    void OnNone() {}
    void OnNoneConst() const {}
    void OnNoneNoexcept() noexcept {}
    int OnNoneReturns() { return 0; }
    void OnText(std::string) {}
    void OnTextRef(const std::string&) {}
    void OnTextMutable(std::string&) {}
    void OnColor(const SwatchData&) {}
    void OnObject(SceneObject*) {}
    void OnFloat(float) {}
    void OnDouble(double) {}
    void OnAnim(AnimType, bool) {}
};

// Here &Probe::OnNone still has the type of a Probe member, so a DerivedProbe target tests that
// the target's class and the method's class may differ by inheritance.
struct DerivedProbe : Probe {};
struct Unrelated {};

// A call that does not fit gives false instead of a build error, because target and method have
// types from the template parameters. This holds as long as AddListener refuses through its
// signature or constraints; an error inside its body would still stop the build.
template <SignalType K, typename T, typename M>
constexpr bool CanAdd = requires(T* target, M method) { Signal::AddListener<K>(target, method); };

template <SignalType K, typename T, typename M>
constexpr bool CanRemove = requires(T* target, M method) { Signal::RemoveListener<K>(target, method); };

// The forwarding references keep the value category asked for: A = std::string& tries a named
// string, A = int a temporary.
template <SignalType K, typename... A>
constexpr bool CanSend = requires(A&&... args) { Signal::Send<K>(std::forward<A>(args)...); };

// The requires-expression must stay inside a template that depends on I, since a missing Args
// would otherwise be an error and not a false. It proves that Args exists, not that the kind can
// be sent.
template <std::size_t... I>
constexpr bool EveryKindHasAShapeEntry(std::index_sequence<I...>) {
    return (requires { typename SignalShape<static_cast<SignalType>(I)>::Args; } && ...);
}

// The leading 0 makes the result an int and keeps the fold valid for an empty sequence.
template <std::size_t... I>
constexpr int ShapelessKinds(std::index_sequence<I...>) {
    return (0 + ... + (SignalHasShape<static_cast<SignalType>(I)> ? 0 : 1));
}

constexpr auto AllKinds = std::make_index_sequence<SignalTypeCount>();

// Kinds and values.
static_assert(std::is_same_v<std::underlying_type_t<SignalType>, int32_t>);
// These anchors hold the numbering at the start, in the middle and at the end. A kind inserted
// before TracingRedrawComplete would move it from 25 to 26 and stop the build.
static_assert(static_cast<int>(SignalType::ScreenOrientationChanged) == 0);
static_assert(static_cast<int>(SignalType::TracingRedrawComplete) == 25);
static_assert(static_cast<int>(SignalType::PetReactTrigger) == 53);
static_assert(static_cast<int>(SignalType::LockedColorSelect) == SignalTypeCount - 1);

// Shapes: every kind has one, only the two unused kinds have none.
static_assert(EveryKindHasAShapeEntry(AllKinds));
// The count and the two named kinds below belong together: with exactly two shapeless kinds and
// both of them named, no third can slip in unnoticed.
static_assert(ShapelessKinds(AllKinds) == 2);
static_assert(!SignalHasShape<SignalType::TracingRedrawComplete>);
static_assert(!SignalHasShape<SignalType::ControlARPet>);
static_assert(SignalShape<SignalType::GameStartUpComplete>::Args::Arity == 0);
// is_same_v compares the argument lists exactly, so order, const and reference all count.
static_assert(std::is_same_v<SignalShape<SignalType::LocationEnterFinishing>::Args, SignalArgs<std::string, std::string>>);
static_assert(std::is_same_v<SignalShape<SignalType::SelectSticker>::Args,
                             SignalArgs<const StickerItem&, const engine::Vector2&>>);
static_assert(std::is_same_v<SignalShape<SignalType::PetReactTrigger>::Args,
                             SignalArgs<PetReactTrigger, const PetReaction&>>);
static_assert(std::is_same_v<SignalShape<SignalType::MeterReachedFillTarget>::Args, SignalArgs<float>>);
static_assert(std::is_same_v<SignalListener<SignalType::SelectColor>, Callback<SwatchData>>);
static_assert(std::is_same_v<SignalListener<SignalType::SelectPetAnimation>, Callback<AnimType, bool>>);

// Listeners: the method must take the kind's arguments, by value or const reference.
static_assert(CanAdd<SignalType::GameStartUpComplete, Probe, decltype(&Probe::OnNone)>);
static_assert(CanAdd<SignalType::GameStartUpComplete, Probe, decltype(&Probe::OnNoneConst)>);
// Since C++17 noexcept is part of the function type, so this method pointer has a type of its own
// that has to be accepted separately.
static_assert(CanAdd<SignalType::GameStartUpComplete, Probe, decltype(&Probe::OnNoneNoexcept)>);
static_assert(CanAdd<SignalType::GameStartUpComplete, DerivedProbe, decltype(&Probe::OnNone)>);
static_assert(CanRemove<SignalType::GameStartUpComplete, DerivedProbe, decltype(&Probe::OnNone)>);
static_assert(!CanAdd<SignalType::GameStartUpComplete, Unrelated, decltype(&Probe::OnNone)>);
// A returning method is refused although its result could simply be dropped.
static_assert(!CanAdd<SignalType::GameStartUpComplete, Probe, decltype(&Probe::OnNoneReturns)>);
static_assert(CanAdd<SignalType::SelectBrush, Probe, decltype(&Probe::OnText)>);
static_assert(CanAdd<SignalType::SelectBrush, Probe, decltype(&Probe::OnTextRef)>);
// A mutable reference would let one listener change the text it is handed, so it is refused where
// a value or a const reference is taken.
static_assert(!CanAdd<SignalType::SelectBrush, Probe, decltype(&Probe::OnTextMutable)>);
static_assert(!CanAdd<SignalType::SelectBrush, Probe, decltype(&Probe::OnNone)>);
static_assert(!CanAdd<SignalType::SelectColor, Probe, decltype(&Probe::OnText)>);
static_assert(CanAdd<SignalType::SelectColor, Probe, decltype(&Probe::OnColor)>);
static_assert(CanAdd<SignalType::NewEnvObject, Probe, decltype(&Probe::OnObject)>);
static_assert(CanAdd<SignalType::MeterReachedFillTarget, Probe, decltype(&Probe::OnFloat)>);
// Listener parameters are matched by type and not by conversion: a float would convert to double
// without loss, yet the method is refused.
static_assert(!CanAdd<SignalType::MeterReachedFillTarget, Probe, decltype(&Probe::OnDouble)>);
static_assert(CanAdd<SignalType::SelectPetAnimation, Probe, decltype(&Probe::OnAnim)>);
static_assert(!CanAdd<SignalType::PetAnimationEnd, Probe, decltype(&Probe::OnAnim)>);
// Having no shape differs from having an empty one. OnNone fits GameStartUpComplete, whose arity
// is 0, but no method fits a kind without a shape.
static_assert(!CanAdd<SignalType::TracingRedrawComplete, Probe, decltype(&Probe::OnNone)>);
static_assert(!CanRemove<SignalType::TracingRedrawComplete, Probe, decltype(&Probe::OnNone)>);

// Sends: arity and argument types must fit the kind.
static_assert(CanSend<SignalType::GameStartUpComplete>);
static_assert(!CanSend<SignalType::GameStartUpComplete, int>);
static_assert(!CanSend<SignalType::TracingRedrawComplete>);
static_assert(!CanSend<SignalType::ControlARPet>);
static_assert(CanSend<SignalType::NewEnvObject, SceneObject*>);
static_assert(CanSend<SignalType::NewEnvObject, std::nullptr_t>);
static_assert(!CanSend<SignalType::NewEnvObject, SceneMovable*>);
// Sending is looser than listening: an argument may convert, as a C string does to std::string.
static_assert(CanSend<SignalType::SelectBrush, const char*>);
static_assert(CanSend<SignalType::SelectBrush, std::string&>);
static_assert(!CanSend<SignalType::SelectBrush, int>);
static_assert(CanSend<SignalType::SelectColor, const SwatchData&>);
static_assert(!CanSend<SignalType::SelectColor, const StampItem&>);
static_assert(CanSend<SignalType::MeterReachedFillTarget, float>);
// Conversion stops where a value could be lost. A plain 0.5 literal is a double, so callers have
// to write 0.5f.
static_assert(!CanSend<SignalType::MeterReachedFillTarget, double>);
static_assert(!CanSend<SignalType::ScrubPet, SceneObject*>);
static_assert(!CanSend<SignalType::SelectColoringTool, int>);
static_assert(CanSend<SignalType::SelectColoringTool, ToolType>);
static_assert(CanSend<SignalType::SelectPetAnimation, AnimType, bool>);
static_assert(!CanSend<SignalType::SelectPetAnimation, AnimType>);
static_assert(!CanSend<SignalType::SelectPetAnimation, bool, AnimType>);
static_assert(!CanSend<SignalType::LocationEnterFinishing, std::string>);

}  // namespace

TEST(SignalTypeTest, NamesAreTheMemberNamesAndUnique) {
    // The sample includes both shapeless kinds, which have names like the others.
    const std::pair<SignalType, std::string> cases[] = {
        {SignalType::ScreenOrientationChanged, "ScreenOrientationChanged"},
        {SignalType::GameStartUpComplete, "GameStartUpComplete"},
        {SignalType::SelectSticker, "SelectSticker"},
        {SignalType::TracingRedrawComplete, "TracingRedrawComplete"},
        {SignalType::PetReactTrigger, "PetReactTrigger"},
        {SignalType::ControlARPet, "ControlARPet"},
        {SignalType::LockedColorSelect, "LockedColorSelect"},
    };
    for (const auto& [kind, name] : cases) EXPECT_EQ(SignalTypeName(kind), name);

    // A set drops repeats, so its size reaches SignalTypeCount only if no two kinds share a name.
    std::set<std::string> names;
    for (int i = 0; i < SignalTypeCount; ++i) names.insert(SignalTypeName(static_cast<SignalType>(i)));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(SignalTypeCount));
    EXPECT_EQ(names.count("58"), 0u);

    // Values outside the enum come back as their decimal number: the count itself, 58, and -1. The
    // casts are well defined because the enum has the fixed underlying type int32_t.
    EXPECT_EQ(SignalTypeName(static_cast<SignalType>(SignalTypeCount)), "58");
    EXPECT_EQ(SignalTypeName(static_cast<SignalType>(-1)), "-1");
}

#pragma once
// Enumeration helpers: member lists in value order, names, parsing ignoring case.
//
// C++ has no reflection, so an enumeration opts in once, at global namespace scope,
// right after its definition, listing its members by their identifiers:
//
//     enum class Fruit { Apple, Pear = 5, Plum = -1 };
//     ENUM_NAMES(Fruit, Apple, Pear, Plum)
//
//     namespace engine { enum class Side { Left, Right }; }
//     ENUM_NAMES(engine::Side, Left, Right)
//
//     class Shop { public: enum class State { Open, Closed }; };
//     ENUM_NAMES(Shop::State, Open, Closed)
//
// Works for scoped and unscoped enumerations. The list may be in any order: the
// helpers order members by their values read as unsigned 32-bit numbers, so
// negative members come last (Fruit above: Apple, Pear, Plum). The name used for
// GetEnumStringValues is the type exactly as written in the macro ("Shop::State");
// it is also found by its last part ("State").
//
// Every generic helper needs the enumeration's ENUM_NAMES to be visible.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"

// Specialised by ENUM_NAMES; holds Values, Names and TypeName.
template <typename E>
struct EnumMembers;

class EnumUtils {
public:
    // All members, in ascending order of their values as unsigned 32-bit numbers.
    template <typename E>
    static const std::vector<E>& GetEnumArray();
    template <typename E>
    static const std::vector<E>& GetEnumValues() { return GetEnumArray<E>(); }

    // The first member of that order.
    template <typename E>
    static E GetDefaultEnum() { return GetEnumArray<E>().front(); }

    // The member at position prev + 1 of that order, wrapping to the first.
    // prev is a position, not a value.
    template <typename E>
    static E GetNextEnum(int prev);

    // A uniformly random member, drawn from the shared generator.
    template <typename E>
    static E GetRandomEnum();

    // Parses a member name ignoring case, a number, or several comma-separated names
    // (their values ORed together). On failure, safe gives GetDefaultEnum(); otherwise
    // std::invalid_argument is thrown.
    template <typename E>
    static E ParseEnum(std::string_view text, bool safe);

    // The member's name; for a value that is no member, its number as text.
    template <typename E>
    static std::string ToString(E value);

    // The member names of a registered enumeration, in the order above; empty when no
    // enumeration of that name is known. Looks for the exact name first, then for a
    // type whose last part ("State" of "Shop::State") matches.
    static std::vector<std::string> GetEnumStringValues(std::string_view typeName);

    // Used by ENUM_NAMES to make the enumeration known to GetEnumStringValues.
    template <typename E>
    static bool Register();

private:
    template <typename E>
    struct Sorted {
        std::vector<E> values;
        std::vector<std::string_view> names;
    };

    template <typename E>
    static const Sorted<E>& GetSorted();

    static uint32_t OrderKey(int64_t value) { return static_cast<uint32_t>(value); }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view text);
    static bool ParseInteger(std::string_view text, int64_t& out);

    static bool RegisterNames(std::string_view typeName, std::vector<std::string> names);
    [[noreturn]] static void ThrowParseError(std::string_view typeName, std::string_view text);
};

template <typename E>
const EnumUtils::Sorted<E>& EnumUtils::GetSorted() {
    static const Sorted<E> sorted = [] {
        using Traits = EnumMembers<E>;
        using U = std::underlying_type_t<E>;
        constexpr size_t count = std::size(Traits::Values);
        std::array<size_t, count> order{};
        for (size_t i = 0; i < count; ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
            return OrderKey(static_cast<int64_t>(static_cast<U>(Traits::Values[a]))) <
                   OrderKey(static_cast<int64_t>(static_cast<U>(Traits::Values[b])));
        });
        Sorted<E> result;
        for (size_t i : order) {
            result.values.push_back(Traits::Values[i]);
            result.names.push_back(Traits::Names[i]);
        }
        return result;
    }();
    return sorted;
}

template <typename E>
const std::vector<E>& EnumUtils::GetEnumArray() {
    return GetSorted<E>().values;
}

template <typename E>
E EnumUtils::GetNextEnum(int prev) {
    const auto& values = GetEnumArray<E>();
    const int64_t next = static_cast<int64_t>(prev) + 1;
    if (next < 0 || next >= static_cast<int64_t>(values.size())) return values.front();
    return values[static_cast<size_t>(next)];
}

template <typename E>
E EnumUtils::GetRandomEnum() {
    const auto& values = GetEnumArray<E>();
    return values[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
}

template <typename E>
std::string EnumUtils::ToString(E value) {
    const auto& sorted = GetSorted<E>();
    for (size_t i = 0; i < sorted.values.size(); ++i) {
        if (sorted.values[i] == value) return std::string(sorted.names[i]);
    }
    return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

template <typename E>
bool EnumUtils::Register() {
    const auto& sorted = GetSorted<E>();
    return RegisterNames(EnumMembers<E>::TypeName, std::vector<std::string>(sorted.names.begin(), sorted.names.end()));
}

template <typename E>
E EnumUtils::ParseEnum(std::string_view text, bool safe) {
    using U = std::underlying_type_t<E>;
    const auto& sorted = GetSorted<E>();
    const std::string_view trimmed = Trim(text);
    std::optional<E> parsed;
    if (!trimmed.empty()) {
        const char first = trimmed.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            int64_t number = 0;
            if (ParseInteger(trimmed, number) && number >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
                (number < 0 || static_cast<uint64_t>(number) <= static_cast<uint64_t>(std::numeric_limits<U>::max()))) {
                parsed = static_cast<E>(static_cast<U>(number));
            }
        } else {
            U combined = 0;
            bool ok = true;
            std::string_view rest = trimmed;
            while (ok) {
                const size_t comma = rest.find(',');
                const std::string_view token = Trim(rest.substr(0, comma));
                bool found = false;
                for (size_t i = 0; i < sorted.names.size() && !found; ++i) {
                    if (EqualsIgnoreCase(sorted.names[i], token)) {
                        combined = static_cast<U>(combined | static_cast<U>(sorted.values[i]));
                        found = true;
                    }
                }
                ok = found;
                if (comma == std::string_view::npos) break;
                rest = rest.substr(comma + 1);
            }
            if (ok) parsed = static_cast<E>(combined);
        }
    }
    if (parsed) return *parsed;
    if (!safe) ThrowParseError(EnumMembers<E>::TypeName, text);
    return GetDefaultEnum<E>();
}

// ENUM_NAMES(Type, Member, ...): see the top of this file.
#define ENUM_NAMES(Type, ...)                                                                        \
    template <>                                                                                      \
    struct EnumMembers<Type> {                                                                       \
        static constexpr std::string_view TypeName = #Type;                                          \
        static constexpr Type Values[] = {ENUMUTILS_FOR_EACH(ENUMUTILS_VALUE, Type, __VA_ARGS__)};   \
        static constexpr std::string_view Names[] = {                                                \
            ENUMUTILS_FOR_EACH(ENUMUTILS_NAME, Type, __VA_ARGS__)};                                  \
        static inline const bool Registered = EnumUtils::Register<Type>();                         \
    };

// Helpers of ENUM_NAMES: a FOR_EACH over up to a few hundred members.
#define ENUMUTILS_VALUE(Type, member) Type::member,
#define ENUMUTILS_NAME(Type, member) #member,
#define ENUMUTILS_PARENS ()
#define ENUMUTILS_EXPAND(...) ENUMUTILS_EXPAND4(ENUMUTILS_EXPAND4(ENUMUTILS_EXPAND4(ENUMUTILS_EXPAND4(__VA_ARGS__))))
#define ENUMUTILS_EXPAND4(...) ENUMUTILS_EXPAND3(ENUMUTILS_EXPAND3(ENUMUTILS_EXPAND3(ENUMUTILS_EXPAND3(__VA_ARGS__))))
#define ENUMUTILS_EXPAND3(...) ENUMUTILS_EXPAND2(ENUMUTILS_EXPAND2(ENUMUTILS_EXPAND2(ENUMUTILS_EXPAND2(__VA_ARGS__))))
#define ENUMUTILS_EXPAND2(...) ENUMUTILS_EXPAND1(ENUMUTILS_EXPAND1(ENUMUTILS_EXPAND1(ENUMUTILS_EXPAND1(__VA_ARGS__))))
#define ENUMUTILS_EXPAND1(...) __VA_ARGS__
#define ENUMUTILS_FOR_EACH(macro, Type, ...) \
    __VA_OPT__(ENUMUTILS_EXPAND(ENUMUTILS_FOR_EACH_HELPER(macro, Type, __VA_ARGS__)))
#define ENUMUTILS_FOR_EACH_HELPER(macro, Type, a1, ...) \
    macro(Type, a1) __VA_OPT__(ENUMUTILS_FOR_EACH_AGAIN ENUMUTILS_PARENS(macro, Type, __VA_ARGS__))
#define ENUMUTILS_FOR_EACH_AGAIN() ENUMUTILS_FOR_EACH_HELPER

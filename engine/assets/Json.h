#pragma once
// Binding plain records to JSON by field name, on nlohmann-json.
//
// Reading follows the record form of the data tables: keys are the field names
// (case-sensitive), a missing key keeps the field's default (the value a
// default-constructed record holds, so nested records are always present),
// unknown keys are ignored, and a value of the wrong kind throws
// nlohmann::json::exception. A number beyond the range of its field's type
// (9e91 for a float, 3e9 for an int32, 1.5e19 for an int64) is a value of the
// wrong kind too. Writing puts every field under its name; a float that is not
// finite, which JSON cannot hold, is written as 0 with a warning.
//
// A header declares the binding beside the record; one source, which includes
// <nlohmann/json.hpp>, defines it:
//
//     struct Row { std::string Id; int Count = 0; };
//     JSON_DECLARE_RECORD(Row)                       // in the header
//     JSON_RECORD(Row, Id, Count)                    // in the source
//
//     struct NamedRow : Row { float Scale = 1.0f; };
//     JSON_DERIVED_RECORD(NamedRow, Row, Scale)      // base fields first, then own
//
// The macros go at namespace scope, in the record's own namespace. Engine math
// types are bound here: vectors as {"x","y"(,"z")(,"w")}, colours as
// {"r","g","b","a"} (a missing channel, alpha too, reads 0).

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#define JSON_DECLARE_RECORD(Type)                                  \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t); \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t);

#define JSON_RECORD(Type, ...)                                                                    \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_PUT, __VA_ARGS__))                    \
    }                                                                                             \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                \
        Type nlohmann_json_default_obj;                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_READ, __VA_ARGS__))                   \
    }

#define JSON_DERIVED_RECORD(Type, Base, ...)                                                      \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                  \
        to_json(nlohmann_json_j, static_cast<const Base&>(nlohmann_json_t));                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_PUT, __VA_ARGS__))                    \
    }                                                                                             \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                \
        from_json(nlohmann_json_j, static_cast<Base&>(nlohmann_json_t));                          \
        const Type nlohmann_json_default_obj{};                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_RECORD_READ, __VA_ARGS__))                   \
    }

#define JSON_RECORD_PUT(field) ::engine::json_binding::Put(nlohmann_json_j, #field, nlohmann_json_t.field);
#define JSON_RECORD_READ(field) \
    ::engine::json_binding::Read(nlohmann_json_j, #field, nlohmann_json_t.field, nlohmann_json_default_obj.field);

// The field readers and writers the macros expand to. They are templates over the JSON type J,
// so that they compile only in the source that defines the binding, where J is complete.
namespace engine::json_binding {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class J>
[[noreturn]] void ThrowOutOfRange(const J& value, const char* key) {
    throw J::type_error::create(302, std::string(key) + ": the number " + value.dump() +
                                         " is beyond the range of the field's type", &value);
}

// The value as T, checked as the header says; throws nlohmann::json::exception.
template <class J, class T>
void Get(const J& value, T& out, const char* key) {
    if constexpr (std::is_same_v<T, bool>) {
        value.get_to(out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Get(value, number, key);
        out = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number_float()) {
            const double d = value.template get<double>();
            if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) ThrowOutOfRange(value, key);
            out = static_cast<T>(d);
        } else {
            value.get_to(out);  // an integer (always in range) or a flag; anything else throws
        }
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (value.is_number_unsigned()) {
            const auto u = value.template get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(Limits::max())) ThrowOutOfRange(value, key);
            out = static_cast<T>(u);
        } else if (value.is_number_integer()) {
            const auto i = value.template get<std::int64_t>();
            if (i < 0 ? (!Limits::is_signed || i < static_cast<std::int64_t>(Limits::min()))
                      : static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max()))
                ThrowOutOfRange(value, key);
            out = static_cast<T>(i);
        } else if (value.is_number_float()) {
            // The fraction is cut off, as the library does; a number whose whole part the type
            // cannot hold has no value.
            const double d = value.template get<double>();
            if (!(d > static_cast<double>(Limits::min()) - 1.0 && d < static_cast<double>(Limits::max()) + 1.0))
                ThrowOutOfRange(value, key);
            out = static_cast<T>(d);
        } else {
            value.get_to(out);  // a flag; anything else throws
        }
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            value.get_to(out);  // throws the library's own error
            return;
        }
        T items;
        for (const auto& element : value) {
            typename T::value_type item{};
            Get(element, item, key);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else {
        value.get_to(out);  // texts, and records through their own from_json
    }
}

// The field under key, or the fallback when the key is missing. A value that is not an object
// throws, as the library's value() does.
template <class J, class T>
void Read(const J& object, const char* key, T& field, const T& fallback) {
    if (!object.is_object())
        throw J::type_error::create(306, std::string("cannot read the field ") + key + " from " + object.type_name(),
                                    &object);
    auto it = object.find(key);
    if (it == object.end()) {
        field = fallback;
        return;
    }
    Get(*it, field, key);
}

// The value as JSON; a float that is not finite becomes 0 (logged).
template <class J, class T>
J ToValue(const T& value, const char* key) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isfinite(value)) return J(value);
        Log::Warning(std::string("[Json] ") + key + " is not a finite number; written as 0");
        return J(T(0));
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        J array = J::array();
        for (const auto& element : value) array.push_back(ToValue<J>(element, key));
        return array;
    } else {
        return J(value);
    }
}

template <class J, class T>
void Put(J& object, const char* key, const T& value) {
    object[key] = ToValue<J>(value, key);
}

}  // namespace engine::json_binding

namespace engine {

JSON_DECLARE_RECORD(Vector2)
JSON_DECLARE_RECORD(Vector3)
JSON_DECLARE_RECORD(Vector4)
// A colour read from a table starts from all zeros, so a missing channel (also "a")
// reads 0, as every other missing number does.
JSON_DECLARE_RECORD(Color)

}  // namespace engine

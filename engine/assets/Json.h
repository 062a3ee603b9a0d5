#pragma once
// Binding plain records to JSON by field name, on nlohmann-json.
//
// Reading follows the record form of the data tables: keys are the field names
// (case-sensitive), a missing key keeps the field's default (the value a
// default-constructed record holds, so nested records are always present),
// unknown keys are ignored, and a value of the wrong kind throws
// nlohmann::json::exception. Writing puts every field under its name.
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

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#define JSON_DECLARE_RECORD(Type)                                  \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t); \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t);

#define JSON_RECORD(Type, ...)                                                                    \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                   \
    }                                                                                             \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                \
        Type nlohmann_json_default_obj;                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))    \
    }

#define JSON_DERIVED_RECORD(Type, Base, ...)                                                      \
    void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                  \
        to_json(nlohmann_json_j, static_cast<const Base&>(nlohmann_json_t));                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                   \
    }                                                                                             \
    void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                \
        from_json(nlohmann_json_j, static_cast<Base&>(nlohmann_json_t));                          \
        const Type nlohmann_json_default_obj{};                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))    \
    }

namespace engine {

JSON_DECLARE_RECORD(Vector2)
JSON_DECLARE_RECORD(Vector3)
JSON_DECLARE_RECORD(Vector4)
// A colour read from a table starts from all zeros, so a missing channel (also "a")
// reads 0, as every other missing number does.
JSON_DECLARE_RECORD(Color)

}  // namespace engine

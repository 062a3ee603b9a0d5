/*
 * Converts vectors and Color to and from nlohmann::json; the library finds to_json and from_json
 * by argument-dependent lookup, so Color's pair must stay in its namespace.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

JSON_RECORD(Vector2, x, y)
JSON_RECORD(Vector3, x, y, z)
JSON_RECORD(Vector4, x, y, z, w)

void to_json(nlohmann::json& j, const Color& c) {
    // Discards whatever j held before, so no old keys survive.
    j = nlohmann::json::object();
    json_binding::Put(j, "r", c.r);
    json_binding::Put(j, "g", c.g);
    json_binding::Put(j, "b", c.b);
    json_binding::Put(j, "a", c.a);
}

void from_json(const nlohmann::json& j, Color& c) {
    // Keys must match those to_json writes, or saved colours won't read back.
    json_binding::Read(j, "r", c.r, 0.0f);
    json_binding::Read(j, "g", c.g, 0.0f);
    json_binding::Read(j, "b", c.b, 0.0f);
    json_binding::Read(j, "a", c.a, 0.0f);
}

}  // namespace engine

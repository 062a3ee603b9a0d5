#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

namespace engine {

JSON_RECORD(Vector2, x, y)
JSON_RECORD(Vector3, x, y, z)
JSON_RECORD(Vector4, x, y, z, w)

void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

void from_json(const nlohmann::json& j, Color& c) {
    c.r = j.value("r", 0.0f);
    c.g = j.value("g", 0.0f);
    c.b = j.value("b", 0.0f);
    c.a = j.value("a", 0.0f);
}

}  // namespace engine

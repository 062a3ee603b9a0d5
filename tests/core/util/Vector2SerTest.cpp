/*
 * Checks that Vector2Ser converts to and from JSON by field name, whatever the order of the
 * fields.
 */
#include "core/util/Vector2Ser.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(Vector2SerTest, ReadsAndWritesByFieldName) {
    const auto parsed = nlohmann::json::parse(R"({"y": -2.5, "x": 1.25})").get<Vector2Ser>();
    EXPECT_EQ(parsed, (Vector2Ser{1.25f, -2.5f}));
    EXPECT_EQ(nlohmann::json(Vector2Ser{3.0f, 4.0f}), nlohmann::json::parse(R"({"x": 3.0, "y": 4.0})"));
    // The missing y reads as 0, and a whole number is accepted for a float.
    EXPECT_EQ(nlohmann::json::parse(R"({"x": 7})").get<Vector2Ser>(), (Vector2Ser{7.0f, 0.0f}));
}

}  // namespace

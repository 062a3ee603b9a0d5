#pragma once
// A serialisable pair of floats, written and read by field name ("x", "y") in data
// tables; a missing field keeps its default of 0.

#include "engine/assets/Json.h"

struct Vector2Ser {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vector2Ser&, const Vector2Ser&) = default;
};

JSON_DECLARE_RECORD(Vector2Ser)

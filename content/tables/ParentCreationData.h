#pragma once
// A creation position record that no table feeds.

#include "engine/assets/Json.h"
#include "engine/math/Vector3.h"

struct ParentCreationData {
    engine::Vector3 position;
};
JSON_DECLARE_RECORD(ParentCreationData)

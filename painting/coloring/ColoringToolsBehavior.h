#pragma once
// Marks the tool box's objects; it has no behaviour.

#include "engine/core/Component.h"

class ColoringToolsBehavior : public engine::Component {};

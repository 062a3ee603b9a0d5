#pragma once
// A marker component of tool templates; it has no behaviour.

#include "engine/core/Component.h"

class MarkerDoodleEffect : public engine::Component {};

#pragma once
// A marker component with no behaviour of its own.

#include "engine/core/Component.h"

class PerspectiveAdjuster : public engine::Component {};

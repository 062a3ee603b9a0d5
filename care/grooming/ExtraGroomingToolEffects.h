#pragma once
// A marker component of the grooming tools' extra effect objects; it has no fields or behaviour.

#include "engine/core/Component.h"

namespace Grooming {

class ExtraGroomingToolEffects : public engine::Component {};

}  // namespace Grooming

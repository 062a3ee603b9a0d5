#pragma once
// Marks the landing marker of a released treat: a mouth zone it enters starts a chomp.

#include "engine/core/Component.h"

class TreatDropPredictor : public engine::Component {};

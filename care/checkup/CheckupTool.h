#pragma once
// The check-up tool kinds and the place's logic states.

#include "core/util/EnumUtils.h"

namespace Checkup {

enum class CheckupTool { None = 0, Tissue = 1, Thermometer = 2, VisualChecker = 3, MeasuringTape = 4, HeartMonitor = 5, BandAid = 6 };

// Intro until the first pet is set up, Cleaning after; Decorate and Finished are never entered.
enum class CheckupState { Intro = 0, Cleaning = 1, Decorate = 2, Finished = 3 };

}  // namespace Checkup

ENUM_NAMES(Checkup::CheckupTool, None, Tissue, Thermometer, VisualChecker, MeasuringTape, HeartMonitor, BandAid)
ENUM_NAMES(Checkup::CheckupState, Intro, Cleaning, Decorate, Finished)

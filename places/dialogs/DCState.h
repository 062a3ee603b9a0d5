#pragma once
// The life-cycle state of a screen (DialogController).

#include "core/util/EnumUtils.h"

enum class DCState : int {
    None = 0,          // new, or its initialisation failed
    Initializing = 1,  // initialisation running or done, not yet entered
    Hidden = 2,        // has exited; its object is switched off
    Entering = 3,      // entry started, Entered not yet reported
    Active = 4,        // entered
    Hiding = 5,        // exiting without a final action (BaseExit without one)
    Removing = 6,      // leaving: the dialog manager puts every leaving screen in this state
};
ENUM_NAMES(DCState, None, Initializing, Hidden, Entering, Active, Hiding, Removing)

#pragma once
// The set-up data handed to DailyInspiration_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class DailyInspirationSetUpData : public DialogSetUpData {};

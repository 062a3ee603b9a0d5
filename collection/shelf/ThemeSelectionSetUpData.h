#pragma once
// The set-up data handed to ThemeSelection_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class ThemeSelectionSetUpData : public DialogSetUpData {};

#pragma once
// The set-up data handed to ColoringTools_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class ColoringToolsSetup : public DialogSetUpData {};

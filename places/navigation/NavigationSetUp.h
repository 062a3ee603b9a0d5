#pragma once
// The set-up data handed to Navigation_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class NavigationSetUp : public DialogSetUpData {};

#pragma once
// The set-up data handed to LoadingScreen_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class LoadingSetUpData : public DialogSetUpData {};

#pragma once
// The set-up data handed to ThemeSelection_Ctrl before it is shown: the theme to select.

#include "places/dialogs/DialogSetUpData.h"

class ThemeSelectionSetUpData : public DialogSetUpData {
public:
    int _theme = 0;  // an InventoryTheme number
};

#pragma once
// The set-up data handed to Navigation_Ctrl before it is shown: the back button's look.

#include "places/dialogs/DialogSetUpData.h"
#include "places/framework/NavigationButtonType.h"

class NavigationSetUp : public DialogSetUpData {
public:
    explicit NavigationSetUp(NavigationButtonType type = NavigationButtonType::Back) : Type(type) {}

    NavigationButtonType Type;
};

#pragma once
// The set-up data handed to LoadingScreen_Ctrl before it is shown. With Hide, SetData switches the
// screen's object off (which matters only for a show that finds the screen already active: the
// framework switches a screen on whenever it enters it).

#include "places/dialogs/DialogSetUpData.h"

class LoadingSetUpData : public DialogSetUpData {
public:
    explicit LoadingSetUpData(bool hide = false) : Hide(hide) {}

    bool Hide;
};

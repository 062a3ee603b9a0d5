#pragma once
// The parents' area. For now it has no content: its initialisation ends at
// once, and it answers Enter and Exit with Entered and Exited at once.

#include "engine/core/Routine.h"
#include "places/dialogs/DialogController.h"

class Parents_Ctrl : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
};

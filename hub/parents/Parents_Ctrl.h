#pragma once
// The parents' area. For now it has no content: its initialisation ends at once, it answers
// Enter and Exit with Entered and Exited at once, and HandleGoToShop only records (and logs)
// that the area was asked to scroll to its shop section.

#include "engine/core/Routine.h"
#include "places/dialogs/DialogController.h"

class Parents_Ctrl : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }

    // Stops the area's scroll view and scrolls it to its shop section.
    void HandleGoToShop();
    bool AtShop() const { return _atShop; }

private:
    bool _atShop = false;
};

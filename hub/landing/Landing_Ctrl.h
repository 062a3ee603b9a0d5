#pragma once
// The title dialog. For now it has no content: its initialisation ends at once and it enters at
// once. When its exit is done it reports Exited, then asks the entry point that showed it
// (Entry, if set) to clear the splash and title layer.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hub/landing/IEntryPoint.h"
#include "places/dialogs/DialogController.h"

class Landing_Ctrl : public DialogController {
public:
    engine::Ref<IEntryPoint> Entry;

    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override;
};

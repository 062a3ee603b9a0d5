#pragma once
// The pet reveal, shown on "ModalCanvas". For now it has no content: its initialisation ends at
// once, it answers Enter and Exit with Entered and Exited at once, and the scanned pets it is
// handed are only kept.

#include <vector>

#include "collection/unlocks/RevealResult.h"
#include "content/saves/UnlockMethod.h"
#include "engine/core/Routine.h"
#include "places/dialogs/DialogController.h"

class PetReveal_Ctrl : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }

    // The recorded pets of a successful scan or typed code.
    void ScanComplete(std::vector<RevealResult> results, UnlockMethod method, bool mysteryReveal) {
        _scanResults = std::move(results);
        _scanMethod = method;
        _mysteryReveal = mysteryReveal;
    }
    const std::vector<RevealResult>& ScanResults() const { return _scanResults; }
    bool MysteryReveal() const { return _mysteryReveal; }

private:
    std::vector<RevealResult> _scanResults;
    UnlockMethod _scanMethod = UnlockMethod::Scan;
    bool _mysteryReveal = false;
};

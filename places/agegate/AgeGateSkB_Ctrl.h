#pragma once
// The age gate in front of the sibling colouring app: the same gate, fields, steps and texts as
// AgeGate_Ctrl, with its two sounds at half volume.

#include "places/agegate/AgeGate_Ctrl.h"

class AgeGateSkB_Ctrl : public AgeGate_Ctrl {
protected:
    float SoundVolume() const override { return 0.5f; }
    void RemoveGate() override;
};

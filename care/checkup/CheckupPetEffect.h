#pragma once
// One mark on a check-up pet (a temperature spot, an eye, a runny nose, a heart spot, a measuring
// point, a boo-boo): the shared effect base, CarePetEffect (a random set of decorations, thinned,
// hidden one by one as it is cleaned, clean at 1). The same-seed choice goes by the clock's whole
// seconds; a mark shown only while its tool is held starts hidden.

#include "care/checkup/CheckupTool.h"
#include "care/tools/CarePetEffect.h"

namespace Checkup {

class CheckupPetEffect : public CarePetEffect<CheckupTool> {
public:
    // Template data.
    bool _doesMoveWithPet = true;
    bool _onlyActiveWhileToolDrag = false;
    bool _isHeadEffect = false;
    bool _isNeckEffect = false;

    bool DoesMoveWithPet() const { return _doesMoveWithPet; }
    bool IsHeadEffect() const { return _isHeadEffect; }
    bool IsNeckEffect() const { return _isNeckEffect; }

    // At 1 or more the mark is clean too; below, its clean flag stays as it is.
    void SetCleanPercent(float percent);
    void SetClean(bool clean) { _isClean = clean; }
    void SetToolDragging(bool active);

protected:
    uint64_t SameSeed() const override;
    void OnChosen() override { SetToolDragging(false); }
};

}  // namespace Checkup

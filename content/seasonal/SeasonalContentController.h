#pragma once
// Holder of a scene's seasonal decorations. For now no season is ever active, so it switches
// nothing on.

#include "engine/core/Component.h"

class SeasonalContentController : public engine::Component {
public:
    // Runs CheckSeason when the seasonal manager has initialised.
    void ForceCheck();
    virtual void CheckSeason();

protected:
    void Awake() override;
};

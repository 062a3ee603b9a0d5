#pragma once
// The meter's scene data of "Main": the cap, the amounts and their defaults, the diminishing
// steps, and the award particle, attractor and burst templates.

class UnlockManager;

class ProgressEffects {
public:
    static void SetUp(UnlockManager& unlocks);
};

#pragma once
// What the title dialog asks of the entry point that showed it. The entry point sits in the
// start-up layer above the hub and implements this.

#include "engine/core/Component.h"

class IEntryPoint : public engine::Component {
public:
    // Clears the splash and title layer once the title dialog has left.
    virtual void RemoveSplash() = 0;

protected:
    IEntryPoint() = default;
};

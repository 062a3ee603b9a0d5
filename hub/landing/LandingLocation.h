#pragma once
// The title place ("Landing"). Its parent is itself. For now a stand-in.

#include "places/framework/LocationStandIn.h"

class LandingLocation : public LocationStandIn {
public:
    std::string Parent() const override { return "Landing"; }
    void Terminate() override {}
};

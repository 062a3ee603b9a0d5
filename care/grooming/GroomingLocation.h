#pragma once
// The grooming place ("PetGrooming"), for the pet of the destination field "pet"; its parent is the
// habitat. For now a stand-in.

#include <string>

#include "places/framework/LocationStandIn.h"

namespace Grooming {

class GroomingLocation : public LocationStandIn {
public:
    std::string Parent() const override { return "Habitat"; }
    void Terminate() override {}

    const std::string& Pet() const { return _pet; }

protected:
    engine::Routine Prepare() override {
        ReadDestination("pet", _pet);
        co_return;
    }

private:
    std::string _pet;
};

}  // namespace Grooming

#pragma once
// A stand-in place for one pet, below the habitat: the pet is the destination field "pet".

#include <string>

#include "places/framework/LocationStandIn.h"

class PetPlaceStandIn : public LocationStandIn {
public:
    std::string Parent() const override { return "Habitat"; }

    const std::string& Pet() const { return _pet; }

protected:
    engine::Routine Prepare() override {
        ReadDestination("pet", _pet);
        co_return;
    }

private:
    std::string _pet;
};

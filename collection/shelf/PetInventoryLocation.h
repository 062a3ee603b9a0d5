#pragma once
// The pet shelf ("PetInventory"). Its parent is the place it was opened from, read from the
// destination field "ReturnLocation" as it initialises. For now a stand-in.

#include <string>

#include "places/framework/LocationStandIn.h"

class PetInventoryLocation : public LocationStandIn {
public:
    std::string Parent() const override { return _returnLocation; }
    void Terminate() override {}

    // Removes the reveal, then the scanner and the scanner's message; clears the back action.
    void RemoveScanCtrl();
    // Makes the back action RemoveScanCtrl.
    void SetBackOverrideToMyPets();

protected:
    engine::Routine Prepare() override {
        ReadDestination("ReturnLocation", _returnLocation);
        co_return;
    }

private:
    std::string _returnLocation;
};

#pragma once
// The feeding place ("PetFeed"): no bars. Its parent is the place it was opened from, read from
// "ReturnLocation" ("Habitat" when none). Its pet is the destination field "PetId", else "pet",
// else the focus pet; when it exits it hands the pet on as "FocusPet". For now a stand-in.

#include <string>

#include "places/framework/LocationStandIn.h"

class FeedLocation : public LocationStandIn {
public:
    bool ShowBars() const override { return false; }
    std::string Parent() const override { return _returnLocation; }

    const std::string& Pet() const { return _pet; }

protected:
    engine::Routine Prepare() override;
    void OnExit() override;

private:
    std::string _returnLocation = "Habitat";
    std::string _pet;
};

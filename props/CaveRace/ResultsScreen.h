#pragma once
// The cave race's results display. For now it only keeps the best gem count in the stored
// settings; the results animation and the award come with the cave race itself.

#include <string>

#include "engine/core/Component.h"

class PetController;

namespace CaveRace {

class ResultsScreen : public engine::Component {
public:
    // Key of the stored best gem count.
    std::string HighscoreString = "CaveRaceHighscore";

    // Shows the results of a run: raises the stored best gem count when the run beat it, or
    // creates it.
    void Setup(PetController* pet, float gameLength, int gemCount);
    // Closes the display; true when it closed.
    bool Deactivate();
};

}  // namespace CaveRace

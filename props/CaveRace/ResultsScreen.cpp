/*
 * Keeps the highest gem count across runs in the player preferences.
 */
#include "props/CaveRace/ResultsScreen.h"

#include "engine/platform/PlayerPrefs.h"

namespace CaveRace {

void ResultsScreen::Setup(PetController* pet, float gameLength, int gemCount) {
    (void)pet;
    (void)gameLength;
    // A first run is stored even with 0 gems; a tie writes nothing.
    if (!engine::PlayerPrefs::HasKey(HighscoreString) || engine::PlayerPrefs::GetInt(HighscoreString) < gemCount)
        engine::PlayerPrefs::SetInt(HighscoreString, gemCount);
}

bool ResultsScreen::Deactivate() { return true; }

}  // namespace CaveRace

/*
 * Builds a new map from bone names to sockets on each call, so code that looks up many names does
 * best to keep the result.
 */
#include "pets/live/PetSocketNames.h"

std::map<std::string, PetSocket> PetSocketNames::Table() {
    // Names match by exact, case-sensitive text, so "Knee_L" and "backKnee_L" are separate
    // entries.
    return {
        {"Chest_M", PetSocket::CHEST},           {"Head_M", PetSocket::HEAD},
        {"Jaw_M", PetSocket::JAW},               {"Root_M", PetSocket::ROOT},
        {"Spine1_M", PetSocket::SPINE},          {"backKnee_L", PetSocket::BACKKNEE_L},
        {"backKnee_R", PetSocket::BACKKNEE_R},   {"frontKnee_L", PetSocket::FRONTKNEE_L},
        {"frontKnee_R", PetSocket::FRONTKNEE_R}, {"Knee_L", PetSocket::KNEE_L},
        {"Knee_R", PetSocket::KNEE_R},           {"backToes_L", PetSocket::BACKTOES_L},
        {"backToes_R", PetSocket::BACKTOES_R},   {"frontAnkle_L", PetSocket::FRONTANKLE_L},
        {"frontAnkle_R", PetSocket::FRONTANKLE_R},
    };
}

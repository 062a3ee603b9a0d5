/*
 * Shows one hidden podium part for level 1 or 2.
 */
#include "collection/shelf/Podium.h"

void Podium::SetPodiumLevel(int level) {
    if (level == 2) {
        if (PodiumLevelThree) PodiumLevelThree->SetActive(true);
    } else if (level == 1) {
        if (PodiumLevelTwo) PodiumLevelTwo->SetActive(true);
    }
}

#pragma once
// One tile's music in the habitat: its own track, what plays while the camera is on the tile
// (the party swaps it), and whether the camera is there now.

#include "content/audio/MusicId.h"

struct MusicHabitatTrack {
    MusicId originalTrack = MusicId::Unknown;
    MusicId currentTrack = MusicId::Unknown;
    bool cameraInBounds = false;
};

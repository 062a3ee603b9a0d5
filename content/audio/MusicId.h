#pragma once
// The background music tracks. Every member from Music_General on plays the SoundId of the same
// name. Unknown means no track; None asks for the music to stop.

#include <cstdint>

#include "core/util/EnumUtils.h"

enum class MusicId : int32_t {
    Unknown = 0,
    None = 1,
    Music_General = 2,
    Music_GameChill = 3,
    Music_GameUpbeat = 4,
    Music_GameBouncy = 5,
    Music_Coloring = 6,
    Music_Lab = 7,
    Music_Arcade = 8,
    Music_Habitat_Beach = 9,
    Music_Habitat_Jungle = 10,
    Music_Habitat_Cave = 11,
    Music_Lobby = 12,
    Music_Habitat = 13,
    Music_Arctic = 14,
    Music_House = 15,
    Music_Beach = 16,
    Music_PartyMode = 17,
    Music_Whimsy = 18,
    Music_Safari = 19,
};
ENUM_NAMES(MusicId, Unknown, None, Music_General, Music_GameChill, Music_GameUpbeat, Music_GameBouncy, Music_Coloring,
           Music_Lab, Music_Arcade, Music_Habitat_Beach, Music_Habitat_Jungle, Music_Habitat_Cave, Music_Lobby,
           Music_Habitat, Music_Arctic, Music_House, Music_Beach, Music_PartyMode, Music_Whimsy, Music_Safari)

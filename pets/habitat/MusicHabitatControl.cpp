/*
 * Maps each ring tile's music id to the track that should sound there, and starts that track when
 * the middle tile changes. Start fills the map once; Update, SwapCurrentTrack and ResetToOriginal
 * look entries up and do nothing for an id without one. The cameraInBounds flag ties them
 * together: a swap for a tile out of the middle is just stored, and is heard once Update reaches
 * that tile.
 */
#include "pets/habitat/MusicHabitatControl.h"

#include "content/audio/MusicManager.h"
#include "core/managers/Manager.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/habitat/HabitatTileManager.h"
#include "places/framework/LocationManager.h"

HabitatTileManager* MusicHabitatControl::Ring() const {
    if (Tiles) return Tiles.Get();
    LocationManager* places = Manager::LocationManager();
    HabitatLocation* habitat = places != nullptr ? places->GetCurrentLocation<HabitatLocation>() : nullptr;
    return habitat != nullptr ? habitat->HabitatTileManager.Get() : nullptr;
}

void MusicHabitatControl::Play(MusicId track, bool sync) {
    if (MusicManager* music = Manager::MusicManager()) music->PlayMusic(track, 1.0f, sync);
}

void MusicHabitatControl::Start() {
    // 1.
    _habitatTracks.clear();
    // Tiles with the same Music id share one entry, so a swap for that id changes the track of
    // them all.
    if (HabitatTileManager* ring = Ring())
        for (const auto& tile : ring->Habitats)
            if (tile) _habitatTracks[tile->Music] = MusicHabitatTrack{tile->Music, tile->Music, false};
}

void MusicHabitatControl::Update() {
    // 2.
    HabitatTileManager* ring = Ring();
    Habitat* middle = ring != nullptr ? ring->CurrentHabitat() : nullptr;
    if (middle == nullptr || middle == _currentHabitat.Get()) return;
    _currentHabitat = middle;
    // Clearing the flags first leaves at most one entry in bounds, so a later swap cannot sound
    // for the tile just left.
    for (auto& [id, track] : _habitatTracks) track.cameraInBounds = false;
    auto entry = _habitatTracks.find(middle->Music);
    if (entry == _habitatTracks.end()) return;
    entry->second.cameraInBounds = true;
    Play(entry->second.currentTrack, true);
}

void MusicHabitatControl::SwapCurrentTrack(MusicId tile, MusicId track) {
    // 3.
    auto entry = _habitatTracks.find(tile);
    if (entry == _habitatTracks.end()) return;
    entry->second.currentTrack = track;
    if (entry->second.cameraInBounds) Play(track, true);
}

void MusicHabitatControl::ResetToOriginal(MusicId tile) {
    // 4.
    auto entry = _habitatTracks.find(tile);
    if (entry == _habitatTracks.end()) return;
    entry->second.currentTrack = entry->second.originalTrack;
    if (entry->second.cameraInBounds) Play(entry->second.currentTrack, true);
}

// 5. Whatever the tile; the music service ignores the track already playing.
void MusicHabitatControl::InitializeStartMusic() {
    if (MusicManager* music = Manager::MusicManager()) music->PlayMusic(MusicId::Music_House, 1.0f, false);
}

#pragma once
// The habitat's music by tile: on its first frame one entry per tile of the ring, keyed by the
// tile's Music; every frame, when the middle tile changes, that tile's current track plays (1 s
// fade, rhythm sync on). The place starts with Music_House (1 s, no sync) once it has entered;
// the party swaps the house track and resets it.

#include <map>

#include "content/audio/MusicId.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "pets/habitat/MusicHabitatTrack.h"

class Habitat;
class HabitatTileManager;

class MusicHabitatControl : public engine::Component {
public:
    // Scene data: the ring; unset, the current habitat place's.
    engine::Ref<HabitatTileManager> Tiles;

    void InitializeStartMusic();
    void SwapCurrentTrack(MusicId tile, MusicId track);
    void ResetToOriginal(MusicId tile);

    const std::map<MusicId, MusicHabitatTrack>& Tracks() const { return _habitatTracks; }
    Habitat* CurrentTile() const { return _currentHabitat.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    HabitatTileManager* Ring() const;
    static void Play(MusicId track, bool sync);

    engine::Ref<Habitat> _currentHabitat;
    std::map<MusicId, MusicHabitatTrack> _habitatTracks;
};

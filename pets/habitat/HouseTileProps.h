#pragma once
// Builds the house tile's props and ambience under the tile: the grooming truck, the check-up
// cabinet, the bathroom with its door and light, the scale, the heart-beat tablet, the faucet,
// the two light switches with the party (disco ball, lights, confetti, flares, darkening), the
// window beams, blinking lights, the mirror and its seat, the side walls and the clouds.
// Positions are local to the tile (floor at y 0, the room's back wall at z 8, x from -10 to 10).
// Sprites are the built-in images "House/NAME" (scripts/make-house-art.py).

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class BathroomBehaviour;
class CheckupCabinet;
class FaucetFX;
class GroomingTruck;
class HeartBeatTablet;
class PartyModeFX;
class ScaleBehaviour;

class HouseTileProps {
public:
    struct Built {
        GroomingTruck* truck = nullptr;
        CheckupCabinet* cabinet = nullptr;
        BathroomBehaviour* bathroom = nullptr;
        ScaleBehaviour* scale = nullptr;
        HeartBeatTablet* tablet = nullptr;
        FaucetFX* faucet = nullptr;
        PartyModeFX* party = nullptr;
    };

    // sceneCamera: what the side walls watch (may be null: they keep their inner faces).
    static Built Build(engine::Transform* tile, engine::Camera* sceneCamera);
};

#pragma once
// Wander: wait a little, walk to a point near the pet, and again on arrival. The waits and walks
// run as a routine on the pet's component, one at a time; End stops it.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "pets/brain/CharacterAction.h"

class WanderAction : public CharacterAction {
public:
    engine::Vector2 WaitRange = engine::Vector2(1.0f, 3.0f);
    float Radius = 10.0f;

    WanderAction() = default;
    WanderAction(const WanderAction& other);
    WanderAction& operator=(const WanderAction&) = delete;
    ~WanderAction() override;

    std::unique_ptr<CharacterAction> Clone() const override { return std::make_unique<WanderAction>(*this); }
    const char* KindName() const override { return "WanderAction"; }
    std::string Name() const override { return "WanderAction"; }
    void Begin(PetController* pet) override;
    void UpdateAction() override;
    void End() override;

    // The walking speed at an activeness: (activeness + 0.5) x 1.5.
    static float SpeedFor(float activeness) { return (activeness + 0.5f) * 1.5f; }
    // The x bias toward the pet's favourite tiles on a ring of tile names, the pet in `tile`.
    static float FavoriteBias(const std::vector<std::string>& ring, size_t tile, const std::vector<std::string>& favorites);
    // A point around the pet: a random offset within Radius x activeness, plus the favourite bias.
    engine::Vector3 WanderPoint() const;
    bool IsWandering() const { return _running; }

private:
    void StartWandering();
    void StopRoutine();
    engine::Routine Wander();
    // The pet's activeness, which its personality sets as the ACTIVE trait.
    float Activeness() const;

    engine::RoutineHandle _routine;
    bool _running = false;  // a routine was started and has not walked yet
};

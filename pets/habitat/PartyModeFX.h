#pragma once
// The house tile's party. Each light switch darkens its half of the room; with both dimmed the
// party runs: the disco ball comes down, the lights and confetti start, flares flash one after
// another, and the pets near the ball dance (Excited) with their behaviour off, except a pet in
// the bathroom. The first flare of a party records "Disco", awards Med progress and swaps the
// house music to the party track. Lighting either switch ends the party and gives the pets back;
// so does 25 s of party time, counted over parties: an early end keeps its time and its flare flag.
//
// The pet search reuses one buffer of kFindSlots colliders a frame.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "content/audio/MusicId.h"
#include "core/tween/Easing.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "pets/habitat/PetPartyRecord.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class LumoTweenSet;
class PetController;

class PartyModeFX : public engine::Component {
public:
    enum class LightSwitchSide { Left = 0, Right = 1 };

    static constexpr int kFindSlots = 15;
    static constexpr int kPetLayers = (1 << 8) | (1 << 9);
    static constexpr float kFindRadius = 9.0f;
    static constexpr float kFindDrop = 2.0f;  // the sphere's centre lies this far below
    static constexpr float kPartyTime = 25.0f;

    // Scene data.
    engine::Ref<engine::GameObject> DiscoBallGroup;
    engine::Vector3 DiscoBallHideOffset;
    float DiscoBallTransitionDuration = 1.5f;
    engine::Ref<engine::ParticleSystem> Confetti;
    engine::Ref<engine::GameObject> LeftSwitch;
    engine::Ref<engine::GameObject> RightSwitch;
    engine::Ref<engine::GameObject> PartyLights;  // with an animator: triggers "On" and "Off"
    std::vector<engine::Ref<engine::SpriteRenderer>> LightFlares;
    float FlareDelay = 0.6f;
    float DarkenFadeDuration = 0.5f;
    std::vector<engine::Ref<engine::SpriteRenderer>> LeftSwitchDarkenSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> RightSwitchDarkenSprites;
    // The place's tile music: swap a tile's track, and put it back (linked by the builder).
    std::function<void(MusicId tile, MusicId track)> SwapCurrentTrack;
    std::function<void(MusicId tile)> ResetToOriginal;

    bool Active = false;

    bool LeftDimmed() const { return _leftDimmed; }
    bool RightDimmed() const { return _rightDimmed; }
    float ActiveTime() const { return _activeTime; }
    bool ShowingFlare() const { return _showingFlare; }
    int CurrentFlare() const { return _currentFlare; }
    const std::vector<PetPartyRecord>& PartyPets() const { return _partyPets; }

    // Bound to the switches' taps.
    void HandlePressLeftSwitch() { ToggleLight(LightSwitchSide::Left); }
    void HandlePressRightSwitch() { ToggleLight(LightSwitchSide::Right); }
    // Bound in the scene data (the lights' "Off" animation ends).
    void DisablePartyLightsObject();

    void ToggleLight(LightSwitchSide side);
    void Begin();
    void End();
    void ShowFlare();
    void CheckForPartyPets();
    void ResetPartyPets();
    void FadeDarkenSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, float alpha);
    void HideSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveBall(const engine::Vector3& to, EaseType ease);
    PetPartyRecord* RecordOf(const PetController* pet);

    bool _leftDimmed = false;
    bool _rightDimmed = false;
    int _currentFlare = 0;
    float _flareDelay = 0.0f;
    float _lastFlareTime = 0.0f;
    engine::Vector3 _discoBallShownPosition;
    engine::Vector3 _discoBallHiddenPosition;
    float _activeTime = 0.0f;
    bool _showingFlare = false;
    std::vector<PetPartyRecord> _partyPets;
    std::array<engine::Ref<engine::Collider>, kFindSlots> _findPets;
    std::shared_ptr<LumoTweenSet> discoGroup;
};

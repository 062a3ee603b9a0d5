/*
 * Registers the lobby with a callback that builds its looping ambience, and pairs the label loaded
 * in Prepare with its removal in Terminate through _soundsLoaded.
 */
#include "hub/lobby/LobbyLocation.h"

#include "content/audio/PlaySound.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "places/framework/LocationSceneTable.h"

namespace {

const bool kRegistered = LocationSceneTable::Add<LobbyLocation>(
    {.Scene = "Lobby", .MusicId = MusicId::Music_Lobby, .Background = engine::Color(0.95f, 0.78f, 0.45f, 1.0f)},
    [](LobbyLocation&) {
        auto* ambience = engine::GameObject::Create("Ambience")->AddComponent<PlaySound>();
        ambience->SFX = SoundId::Lobby_Ambient_Mix_Loop;
        ambience->Loop = true;
    });

}  // namespace

engine::Routine LobbyLocation::Prepare() {
    SoundManager* sound = Manager::SoundManager();
    if (sound == nullptr) co_return;
    engine::Routine load = sound->AddLabel(kSoundLabel);
    co_await load;
    // Reached only after the awaited load; without a sound manager the flag stays false and
    // Terminate removes nothing.
    _soundsLoaded = true;
}

void LobbyLocation::Terminate() {
    if (!_soundsLoaded) return;
    // Cleared first, so a repeated Terminate does not remove the label twice.
    _soundsLoaded = false;
    if (SoundManager* sound = Manager::SoundManager()) sound->RemoveLabel(kSoundLabel);
}

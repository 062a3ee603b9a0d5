// Sounds asked for below the content layer reach the sound manager through hooks wired here.

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/input/Touchable.h"
#include "core/managers/Manager.h"

namespace {

// A touchable's activation sound: at its position, without end action, priority or music flag.
const bool kTouchableSound = [] {
    Touchable::SetSoundHook([](int soundId, const engine::Vector3& position) {
        if (::SoundManager* sound = Manager::SoundManager())
            sound->PlaySound(static_cast<SoundId>(soundId), {}, position, false, false);
    });
    return true;
}();

}  // namespace

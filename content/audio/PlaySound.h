#pragma once
// Plays a sound once the current place is active, at the object's position (at the depth of the
// place's camera with OffsetToCamera), and with Loop again a frame after each pass ends while the
// place stays active. Disabling it stops every playing instance of its sound, whoever started
// it; enabling plays anew. With animDriven it plays only through the two play calls (animation
// events, buttons). Nothing happens while there is no sound manager.

#include "content/audio/SoundId.h"
#include "engine/core/Component.h"

class PlaySound : public engine::Component {
public:
    // Scene data.
    SoundId SFX = SoundId::Unkknown;
    bool Loop = false;
    bool OffsetToCamera = false;
    bool animDriven = false;

    // Requests SFX at the object's world position, without an end action.
    void PlaySoundClip();
    // The same at the object's x and y and the place camera's z.
    void PlaySoundClipWithCameraOffset();

    bool Played() const { return _played; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Vector3 CameraDepthPosition() const;

    bool _played = false;
};

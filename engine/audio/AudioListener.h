#pragma once
// AudioListener: where the sound is heard from. Distances for the sources' attenuation are
// measured from the first enabled listener on an active object (in the order they were enabled);
// with none, from the world origin.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#pragma once
// Labels a loading indicator: at start its text becomes the translation of "Landing_Loading"
// followed by "...".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class LoadingPanel : public engine::Component {
public:
    engine::Ref<engine::Text> LoadingText;  // template data

protected:
    void Start() override;
};

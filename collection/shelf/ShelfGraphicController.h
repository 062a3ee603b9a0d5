#pragma once
// One shelf board: six sprite parts, coloured by the theme. A colour is a hex text without its
// "#"; a text that does not parse leaves the part's colour as it was, with a warning.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class ShelfGraphicController : public engine::Component {
public:
    // Template data.
    engine::Ref<engine::SpriteRenderer> TopGradient;
    engine::Ref<engine::SpriteRenderer> Top;
    engine::Ref<engine::SpriteRenderer> Front;
    engine::Ref<engine::SpriteRenderer> Edge;
    engine::Ref<engine::SpriteRenderer> Bottom;
    engine::Ref<engine::SpriteRenderer> BottomGradient;

    void SwitchTopGradientColor(const std::string& color);
    void SwitchTopAndFrontColor(const std::string& color);
    void SwitchEdgeColor(const std::string& color);
    void SwitchBottomColor(const std::string& color);
    void SwitchBottomGradientColor(const std::string& color);

    // "#" + text parsed into `renderer`'s colour; false (renderer unchanged, a warning) when the
    // text does not parse. Shared by the shelf's background gradient.
    static bool ApplyColor(engine::SpriteRenderer* renderer, const std::string& color);
};

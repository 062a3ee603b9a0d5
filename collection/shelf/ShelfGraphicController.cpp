/*
 * Colours the parts of one shelf board from theme texts: each switch passes its part and the bare
 * hex text to ApplyColor, which parses before it touches the renderer.
 */
#include "collection/shelf/ShelfGraphicController.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"

bool ShelfGraphicController::ApplyColor(engine::SpriteRenderer* renderer, const std::string& color) {
    engine::Color parsed;
    if (!engine::Color::TryParseHex("#" + color, parsed)) {
        engine::Log::Warning("[PetShelf] Colour '" + color + "' does not parse; the colour stays.");
        return false;
    }
    // A missing renderer still counts as success, since the result reports only the parse.
    if (renderer != nullptr) renderer->SetColor(parsed);
    return true;
}

void ShelfGraphicController::SwitchTopGradientColor(const std::string& color) { ApplyColor(TopGradient.Get(), color); }

void ShelfGraphicController::SwitchTopAndFrontColor(const std::string& color) {
    // Front is tried only after the text parsed, so a bad text warns once and leaves both parts
    // alike.
    if (ApplyColor(Top.Get(), color)) ApplyColor(Front.Get(), color);
}

void ShelfGraphicController::SwitchEdgeColor(const std::string& color) { ApplyColor(Edge.Get(), color); }

void ShelfGraphicController::SwitchBottomColor(const std::string& color) { ApplyColor(Bottom.Get(), color); }

void ShelfGraphicController::SwitchBottomGradientColor(const std::string& color) {
    ApplyColor(BottomGradient.Get(), color);
}

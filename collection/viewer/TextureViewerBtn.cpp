/*
 * Fills a texture button with its picture and id, switches between its two backgrounds, and passes
 * presses to the handler given to SetUp.
 */
#include "collection/viewer/TextureViewerBtn.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

void TextureViewerBtn::SetUp(const std::string& id, std::shared_ptr<engine::Texture2D> texture, bool active,
                             PressHandler onPress) {
    _id = id;
    _onPress = std::move(onPress);
    Tex = std::move(texture);
    if (Picture) {
        std::shared_ptr<engine::Sprite> sprite;
        // Without a texture the sprite stays null and is still set, so a picture from an earlier
        // SetUp does not linger.
        if (Tex)
            sprite = engine::Sprite::Create(Tex,
                                            engine::Rect(0.0f, 0.0f, static_cast<float>(Tex->width()),
                                                         static_cast<float>(Tex->height())),
                                            engine::Vector2(0.5f, 0.5f), 100.0f, id);
        Picture->SetSprite(std::move(sprite));
    }
    SetActive(active);
}

// Changes only the look and the flag; the press handler is not called, so highlighting a button
// cannot trigger a choice.
void TextureViewerBtn::SetActive(bool active) {
    _active = active;
    if (ActiveBg) ActiveBg->gameObject()->SetActive(active);
    if (InactiveBg) InactiveBg->gameObject()->SetActive(!active);
}

void TextureViewerBtn::Select() {
    engine::Log::Info("Btn Clicked: " + _id);
    if (_onPress) _onPress(_id);
}

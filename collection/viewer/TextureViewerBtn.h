#pragma once
// A texture button of the pet viewer: an active and an inactive background and an image showing
// the whole texture Tex.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "places/dialogs/DialogModule.h"

class TextureViewerBtn : public DialogModule {
public:
    using PressHandler = std::function<void(const std::string& id)>;

    engine::Ref<engine::Image> ActiveBg;
    engine::Ref<engine::Image> InactiveBg;
    engine::Ref<engine::Image> Picture;
    std::shared_ptr<engine::Texture2D> Tex;

    void SetUp(const std::string& id, std::shared_ptr<engine::Texture2D> texture, bool active, PressHandler onPress);
    void SetActive(bool active);
    // Bound to the button's press: logs and calls back with the id.
    void Select();

    const std::string& Id() const { return _id; }
    bool IsActive() const { return _active; }

private:
    std::string _id;
    PressHandler _onPress;
    bool _active = false;
};

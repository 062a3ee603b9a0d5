#pragma once
// Small frames for the renderer's tests: a fresh engine on a tiny screen, an overlay canvas at
// scale 1 (canvas units are pixels), element and sprite builders, and pixel reads.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace rendertest {

using namespace engine;

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        Screen::SetResolution(40, 30);
    }
    void TearDown() override { engine_.reset(); }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        return Canvas::Create(name, RenderMode::ScreenSpaceOverlay, sortingOrder);
    }

    // An element with its lower-left corner at `pos` (from the parent's lower-left corner).
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchorMin(Vector2(0, 0));
        rt->SetAnchorMax(Vector2(0, 0));
        rt->SetPivot(Vector2(0, 0));
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, Color color) {
        Image* image = MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // A texture whose pixels come from `pick(x, y)`.
    template <class F>
    static std::shared_ptr<Texture2D> MakeTexture(int w, int h, F pick) {
        auto tex = Texture2D::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex->SetPixel32(x, y, pick(x, y));
        return tex;
    }

    std::shared_ptr<Texture2D> Draw() {
        engine_->Step();
        return FrameRenderer::Render();
    }

    static bool Same(Color32 a, Color32 b, int tolerance = 0) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
               std::abs(a.a - b.a) <= tolerance;
    }
    // Pixels of the frame equal to `color`.
    static int Count(const Texture2D& frame, Color32 color) {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) n += Same(frame.GetPixel32(x, y), color);
        return n;
    }

    static constexpr Color32 kRed{255, 0, 0, 255};
    static constexpr Color32 kGreen{0, 255, 0, 255};
    static constexpr Color32 kBlue{0, 0, 255, 255};
    static constexpr Color32 kWhite{255, 255, 255, 255};
    static constexpr Color32 kBlack{0, 0, 0, 255};

    std::unique_ptr<Engine> engine_;
};

}  // namespace rendertest

/*
 * Draws the scene's cameras and the registered passes into pixel buffers in memory. Render clears
 * the screen's framebuffer, sorts the cameras, draws each through RenderOne and DrawCamera, then
 * runs the overlays. The framebuffer lives in a service and is shared by Render, RenderCamera and
 * lastFrame, while the passes sit in a process-wide map ordered by name. Each step wraps its
 * buffer in a short-lived RenderTarget, whose pixel count is added to the frame's total.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

// Built on first use, so static initialisers in other files can add passes in whatever order they
// run. It is not deleted, so it stays usable during program exit.
std::map<std::string, FrameRenderer::Pass>& Passes() {
    static auto* passes = new std::map<std::string, FrameRenderer::Pass>();
    return *passes;
}

struct ScreenFrame : Service {
    std::shared_ptr<Texture2D> frame;
    uint64_t written = 0;
};

// The screen's framebuffer at the screen's current size.
Texture2D& ScreenTexture() {
    auto& state = Services::Get<ScreenFrame>();
    const int w = std::max(1, Screen::Width()), h = std::max(1, Screen::Height());
    if (!state.frame) state.frame = Texture2D::Create(w, h, "Screen");
    // Resized in place: holders of the pointer from an earlier frame see the new size and pixels.
    if (state.frame->width() != w || state.frame->height() != h) state.frame->Reinitialize(w, h);
    return *state.frame;
}

void DrawCamera(Camera& camera, RenderTarget& target, bool toScreen) {
    const Rect px = camera.pixelRect();
    target.SetClip(RenderTarget::Clip::Covering(px));
    // Depth and Nothing leave the colours as they are, so such a camera draws over what earlier
    // cameras left in its viewport.
    if (camera.clearFlags() == CameraClearFlags::Skybox || camera.clearFlags() == CameraClearFlags::SolidColor) {
        Color32 c(camera.backgroundColor());
        if (toScreen) c.a = 255;  // the display has no alpha
        target.Fill(c);
    }
    for (auto& [name, pass] : Passes()) {
        if (!pass.underWorld) continue;
        // Set again before each pass, since the one before may have narrowed the clip for its own
        // drawing.
        target.SetClip(RenderTarget::Clip::Covering(px));
        pass.underWorld(camera, target);
    }
    target.SetClip(RenderTarget::Clip::Covering(px));
    WorldRenderer::Draw(camera, target, FrameRenderer::CollectWorldGeometry(camera));
    for (auto& [name, pass] : Passes()) {
        if (!pass.afterCamera) continue;
        target.SetClip(RenderTarget::Clip::Covering(px));
        pass.afterCamera(camera, target);
    }
    target.ResetClip();
}

uint64_t RenderOne(Camera& camera) {
    if (const auto& rt = camera.targetTexture()) {
        auto& pixels = rt->pixelBuffer();
        if (pixels.empty()) return 0;
        RenderTarget target(pixels.data(), rt->width(), rt->height());
        DrawCamera(camera, target, false);
        return target.pixelsWritten();
    }
    // The screen is not cleared here, only in Render: a lone RenderCamera draws over the last
    // frame's pixels.
    Texture2D& screen = ScreenTexture();
    RenderTarget target(screen.GetRawTextureData().data(), screen.width(), screen.height());
    DrawCamera(camera, target, true);
    return target.pixelsWritten();
}

}  // namespace

bool FrameRenderer::AddPass(Pass pass) {
    if (pass.name.empty() || Passes().count(pass.name)) {
        std::fprintf(stderr, "render: a pass without a name, or a repeated one ('%s'), was refused\n", pass.name.c_str());
        return false;
    }
    // Copied first, so the map key does not depend on a pass that is being moved from.
    std::string name = pass.name;
    Passes().emplace(name, std::move(pass));
    return true;
}

std::shared_ptr<Texture2D> FrameRenderer::Render() {
    Texture2D& screen = ScreenTexture();
    uint64_t written = 0;
    {
        RenderTarget target(screen.GetRawTextureData().data(), screen.width(), screen.height());
        target.Fill(Color32(0, 0, 0, 255));
        written += target.pixelsWritten();
    }
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Target textures come first, so a screen camera that shows one gets this frame's picture. A
    // texture camera at depth 5 and screen cameras at 0 and -1 draw in the order 5, -1, 0.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        const bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
        if (ta != tb) return ta;
        return a->depth() < b->depth();
    });
    for (Camera* c : cameras) written += RenderOne(*c);
    {
        RenderTarget target(screen.GetRawTextureData().data(), screen.width(), screen.height());
        for (auto& [name, pass] : Passes()) {
            if (!pass.overlay) continue;
            target.ResetClip();
            pass.overlay(target);
        }
        written += target.pixelsWritten();
    }
    auto& state = Services::Get<ScreenFrame>();
    state.written = written;
    return state.frame;
}

// This is the live framebuffer, not a snapshot: the next Render overwrites it, so a caller that
// needs a lasting picture must copy the pixels.
std::shared_ptr<Texture2D> FrameRenderer::lastFrame() { return Services::Get<ScreenFrame>().frame; }

void FrameRenderer::RenderCamera(Camera& camera) { RenderOne(camera); }

std::vector<WorldGeometry> FrameRenderer::CollectWorldGeometry(const Camera& camera) {
    std::vector<WorldGeometry> out;
    for (auto& [name, pass] : Passes())
        if (pass.worldGeometry) pass.worldGeometry(camera, out);
    return out;
}

uint64_t FrameRenderer::lastPixelsWritten() { return Services::Get<ScreenFrame>().written; }

}  // namespace engine

#pragma once
// Renders what a scene camera sees into a new texture of a chosen size and writes textures as
// image files. Failures are returned, never thrown: each one logs an error line that says why,
// and files are written whole (a temporary file renamed over the target), so a failed write
// leaves any earlier file as it was. No state lives between calls.

#include <memory>
#include <string>

#include "engine/render/ImageCodec.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

class ImageCapturer {
public:
    // Width over height of the capture size.
    static constexpr float kAspect = 4.0f / 3.0f;

    // A new texture (8-bit red, green, blue and alpha) of what the camera renders at destWidth x
    // destHeight, drawn into a temporary render target while the camera's own target is put
    // aside. nullptr without a camera or for a size outside 1..16384.
    static std::shared_ptr<engine::Texture2D> CaptureImage(engine::Camera* camera, int destWidth, int destHeight);
    // Captures, names the texture "CapturePNG" and writes it to destPath as a PNG (its folder
    // made when missing, a file there replaced). The texture, or nullptr when either failed.
    // Pictures that are kept take the standard compression; the runner's captures the fast one.
    static std::shared_ptr<engine::Texture2D> CapturePNG(
        engine::Camera* camera, int destWidth, int destHeight, const std::string& destPath,
        engine::ImageCodec::PngCompression compression = engine::ImageCodec::PngCompression::Standard);
    // Captures and writes a JPEG at jpgQuality (0..100). Whether the file was written.
    static bool CaptureJPG(engine::Camera* camera, int destWidth, int destHeight, const std::string& destPath,
                           int jpgQuality);
    // Writes the texture by the file name's extension: PNG for ".png" (any letter case), JPEG at
    // quality 100 for every other name. Whether the file was written.
    static bool WriteTexture(
        const engine::Texture2D* texture, const std::string& destPath,
        engine::ImageCodec::PngCompression compression = engine::ImageCodec::PngCompression::Standard);
    // The largest 4:3 size that fits the screen, both sides doubled when highRes.
    static void CalculateRenderTextureSize(int& width, int& height, bool highRes);

private:
    static bool Write(const engine::Texture2D& texture, const std::string& destPath, bool png, int jpgQuality,
                      engine::ImageCodec::PngCompression compression);
};

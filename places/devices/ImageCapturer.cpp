/*
 * Rendering and file writing meet in two private steps. A capture swaps a temporary render target
 * into the camera, renders at once, copies the pixels into a new texture and puts the camera's own
 * target back. The PNG and JPEG captures feed that texture to Write, which encodes it in memory
 * before touching the disk; WriteTexture joins at the same point with a texture the caller already
 * has. A failure in either step ends the call with nullptr or false, after a log line.
 */
#include "places/devices/ImageCapturer.h"

#include <cctype>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kDepthBits = 24;
constexpr int kWriteTextureQuality = 100;

// Compares the last four characters without regard to case: "photo.PNG" passes, "photo.jpeg" fails
// at its 'j'.
bool EndsWithPng(const std::string& path) {
    static const char kPng[] = ".png";
    // The size is unsigned, so for a shorter path size() - 4 would wrap round to a huge index.
    if (path.size() < 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - 4 + i])) != kPng[i]) return false;
    return true;
}

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

std::shared_ptr<engine::Texture2D> ImageCapturer::CaptureImage(engine::Camera* camera, int destWidth, int destHeight) {
    if (!camera) {
        engine::Log::Error("[ImageCapturer] Cannot capture: there is no camera.");
        return nullptr;
    }
    // Checked before anything is created or swapped, so a refused size leaves the camera
    // untouched.
    if (destWidth < 1 || destHeight < 1 || destWidth > engine::Texture::kMaxSize || destHeight > engine::Texture::kMaxSize) {
        engine::Log::Error("[ImageCapturer] Cannot capture " + camera->gameObject()->name() + " at " +
                           SizeText(destWidth, destHeight) + ": the size must be 1 to " +
                           std::to_string(engine::Texture::kMaxSize) + " a side.");
        return nullptr;
    }
    // The shared pointer keeps the camera's own target alive while the temporary one takes its
    // place.
    std::shared_ptr<engine::RenderTexture> own = camera->targetTexture();
    auto target = engine::RenderTexture::Create(destWidth, destHeight, kDepthBits, "ImageCapturer");
    camera->SetTargetTexture(target);
    // ReadPixels below takes its pixels from the active target, so this must be set before the
    // read.
    engine::RenderTexture::SetActive(target);
    camera->Render();
    auto image = engine::Texture2D::Create(destWidth, destHeight);
    // The result is only remembered here; the clean-up below has to run after a failed read too,
    // or the camera would go on drawing into the temporary target.
    const bool read = image->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(destWidth),
                                                     static_cast<float>(destHeight)), 0, 0);
    image->Apply();
    // The target stops being the active one before it is released.
    engine::RenderTexture::SetActive(nullptr);
    target->Release();
    camera->SetTargetTexture(own);
    if (!read) {
        engine::Log::Error("[ImageCapturer] Cannot capture " + camera->gameObject()->name() + ": its picture could not be read back.");
        return nullptr;
    }
    return image;
}

std::shared_ptr<engine::Texture2D> ImageCapturer::CapturePNG(engine::Camera* camera, int destWidth, int destHeight,
                                                             const std::string& destPath,
                                                             engine::ImageCodec::PngCompression compression) {
    std::shared_ptr<engine::Texture2D> image = CaptureImage(camera, destWidth, destHeight);
    if (!image) return nullptr;
    image->SetName("CapturePNG");
    // The 0 is a filler: Write does not look at the JPEG quality when png is true.
    if (!Write(*image, destPath, true, 0, compression)) return nullptr;
    return image;
}

bool ImageCapturer::CaptureJPG(engine::Camera* camera, int destWidth, int destHeight, const std::string& destPath,
                               int jpgQuality) {
    std::shared_ptr<engine::Texture2D> image = CaptureImage(camera, destWidth, destHeight);
    // A failed capture short-circuits, so Write is not reached with a null image.
    return image && Write(*image, destPath, false, jpgQuality, engine::ImageCodec::PngCompression::Standard);
}

bool ImageCapturer::WriteTexture(const engine::Texture2D* texture, const std::string& destPath,
                                 engine::ImageCodec::PngCompression compression) {
    if (!texture) {
        engine::Log::Error("[ImageCapturer] Cannot write " + destPath + ": there is no texture.");
        return false;
    }
    return Write(*texture, destPath, EndsWithPng(destPath), kWriteTextureQuality, compression);
}

bool ImageCapturer::Write(const engine::Texture2D& texture, const std::string& destPath, bool png, int jpgQuality,
                          engine::ImageCodec::PngCompression compression) {
    const std::vector<uint8_t> bytes = png ? texture.EncodeToPNG(compression) : texture.EncodeToJPG(jpgQuality);
    // An empty result is how a failed encoding shows; stopping here keeps an empty file from
    // replacing a good one.
    if (bytes.empty()) {
        engine::Log::Error("[ImageCapturer] Cannot write " + destPath + ": the " + SizeText(texture.width(), texture.height()) +
                           " image could not be encoded as " + (png ? "PNG." : "JPEG."));
        return false;
    }
    if (!engine::Files::WriteAllBytes(destPath, bytes)) {
        engine::Log::Error("[ImageCapturer] Cannot write " + destPath + "; any earlier file there is unchanged.");
        return false;
    }
    return true;
}

// Cuts the longer side down to 4:3. A 1920 x 1080 screen has ratio 1.78, so the height stays and
// the width becomes 1440; with highRes the result is 2880 x 2160.
void ImageCapturer::CalculateRenderTextureSize(int& width, int& height, bool highRes) {
    width = engine::Screen::Width();
    height = engine::Screen::Height();
    // In single precision, as the sizes are compared and scaled (1536 / (4/3) lands on 1152).
    if (static_cast<float>(width) / static_cast<float>(height) < kAspect)
        height = static_cast<int>(static_cast<float>(width) / kAspect);
    else
        width = static_cast<int>(kAspect * static_cast<float>(height));
    if (highRes) {
        width *= 2;
        height *= 2;
    }
}

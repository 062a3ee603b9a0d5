// Texture requests: an address and a file. The bytes up to the first newline are the address,
// in which each "@" stands for a file holding the rest of the bytes (an empty file without a
// newline). Every request is answered in the next frame, with a
// texture or with an error, never both; a texture is the picture the codec decodes from the file
// (when the address names exactly that file), within the texture size limits.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRequest.h"

namespace {

engine::Engine* gEngine = nullptr;
std::string gFile;

[[noreturn]] void Fail(const std::string& what, const std::string& url) {
    std::fprintf(stderr, "texture request: %s\n  address: %s\n", what.c_str(), url.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gEngine = new engine::Engine();
    gEngine->Step();
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    gFile = (base / ("petapp_texture_fuzz_" + std::to_string(::getpid()) + ".img")).string();
    std::atexit([] { std::filesystem::remove(gFile); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    std::string url = input.substr(0, newline);
    const std::string contents = newline == std::string::npos ? std::string() : input.substr(newline + 1);
    const bool namesTheFile = url == "file://@";
    for (size_t at = url.find('@'); at != std::string::npos; at = url.find('@', at + gFile.size()))
        url.replace(at, 1, gFile);
    {
        std::ofstream out(gFile, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

    engine::LogCapture log;
    std::shared_ptr<engine::TextureRequest> request = engine::TextureRequest::Get(url);
    int answers = 0;
    request->OnCompleted([&answers](engine::TextureRequest&) { ++answers; });
    if (request->isDone()) Fail("answered in the frame it was made", url);
    gEngine->Step();
    if (!request->isDone() || answers != 1) Fail("not answered once in the next frame", url);
    const auto& texture = request->texture();
    if ((texture != nullptr) == !request->error().empty()) Fail("a texture and an error, or neither", url);
    if (!texture) {
        if (log.Count("[TextureRequest]") != 1) Fail("a failure without its one warning", url);
        return 0;
    }
    if (texture->width() < 1 || texture->height() < 1 || texture->width() > engine::Texture2D::kMaxSize ||
        texture->height() > engine::Texture2D::kMaxSize ||
        static_cast<int64_t>(texture->width()) * texture->height() > engine::ImageCodec::kMaxPixels)
        Fail("a texture of " + std::to_string(texture->width()) + " x " + std::to_string(texture->height()), url);
    if (namesTheFile) {
        engine::ImageCodec::Image image;
        std::string why;
        const std::vector<uint8_t> bytes(contents.begin(), contents.end());
        if (!engine::ImageCodec::Decode(bytes, engine::Texture2D::kMaxSize, image, why))
            Fail("a texture of a file the codec refuses: " + why, url);
        if (image.width != texture->width() || image.height != texture->height() || image.rgba != texture->GetRawTextureData())
            Fail("a texture other than the file's picture", url);
    }
    return 0;
}

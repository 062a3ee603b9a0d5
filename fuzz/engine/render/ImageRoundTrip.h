#pragma once
// The check both image targets make: bytes the codec tells as the target's format are decoded
// (at most 1024 pixels a side, so a run stays quick) to a whole RGBA picture, which a texture
// loads to the same size; the picture encoded again decodes to the same size (and, for the
// lossless PNG, to the same pixels).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace image_fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "image: %s\n", what.c_str());
    std::abort();
}

inline void RoundTrip(const uint8_t* data, size_t size, engine::ImageCodec::Format format) {
    using engine::ImageCodec;
    constexpr int kMax = 1024;
    if (ImageCodec::Sniff(data, size) != format) return;
    const std::vector<uint8_t> bytes(data, data + size);
    ImageCodec::Image image;
    std::string why;
    if (!ImageCodec::Decode(bytes, kMax, image, why)) {
        if (why.empty()) Fail("refused without a reason");
        return;
    }
    if (image.width < 1 || image.height < 1 || image.width > kMax || image.height > kMax)
        Fail("decoded to " + std::to_string(image.width) + " x " + std::to_string(image.height));
    if (image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) Fail("the pixels do not fill the picture");

    auto texture = engine::Texture2D::Create(1, 1);
    if (!texture->LoadImage(bytes) || texture->width() != image.width || texture->height() != image.height)
        Fail("a texture does not load what the codec decodes");

    const bool png = format == ImageCodec::Format::Png;
    const std::vector<uint8_t> again = png ? ImageCodec::EncodePng(image.width, image.height, image.rgba.data(), why)
                                           : ImageCodec::EncodeJpeg(image.width, image.height, image.rgba.data(), 90, why);
    if (again.empty()) Fail("the decoded picture does not encode: " + why);
    ImageCodec::Image second;
    if (!ImageCodec::Decode(again, kMax, second, why)) Fail("the picture encoded again does not decode: " + why);
    if (second.width != image.width || second.height != image.height) Fail("the picture encoded again changed size");
    if (png && second.rgba != image.rgba) Fail("the picture encoded again as PNG changed its pixels");
}

}  // namespace image_fuzz

// PNG images through the codec and Texture2D::LoadImage.

#include "fuzz/engine/render/ImageRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    image_fuzz::RoundTrip(data, size, engine::ImageCodec::Format::Png);
    return 0;
}

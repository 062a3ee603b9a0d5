#pragma once
// PNG (libpng; zlib for the fast setting) and JPEG (libjpeg-turbo) encoding and decoding
// of RGBA8 pixel buffers, row 0 at the bottom as the textures keep them. Decoding tells the
// format by content, never by name, and refuses damaged or truncated data with a reason instead
// of crashing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ImageCodec {
public:
    enum class Format { Unknown, Png, Jpeg };

    // How hard PNG encoding works. Standard: libpng at zlib's default level with adaptive
    // filters, for pictures that are kept. Fast: the Up filter on every row, deflated at zlib
    // level 1 in up to 8 strips of rows at once, and no alpha channel in the file when every
    // pixel is opaque (RGBA otherwise), for screenshots and captures; more bytes, a fraction of
    // the time. Both are plain PNG, the same bytes every run.
    enum class PngCompression { Standard, Fast };

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;  // width * height * 4, bottom row first
    };

    // The format the bytes start like.
    static Format Sniff(const uint8_t* data, size_t size);

    // The most pixels a decoded picture may have: 8192 x 4096, above the largest picture the app
    // makes (a page captured at twice a large tablet's screen, 5460 x 4096) and the camera's
    // 4096 x 4096. A decoded picture so takes at most 128 MiB.
    static constexpr int64_t kMaxPixels = int64_t{8192} * 4096;
    // The most working memory libjpeg may take besides the picture (a progressive file's
    // coefficients): enough for a progressive photo of kMaxPixels.
    static constexpr size_t kMaxJpegWorkBytes = size_t{256} << 20;

    // Decodes PNG or JPEG bytes. Images wider or taller than maxSize, or of more than kMaxPixels,
    // are refused before their pixels are allocated, and a JPEG is refused at its first damaged
    // row. False with a reason on failure (`out` is then unspecified).
    static bool Decode(const std::vector<uint8_t>& data, int maxSize, Image& out, std::string& why);

    // `rgba` is width * height * 4 bytes, bottom row first. Empty on failure (with a reason).
    static std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgba, std::string& why,
                                          PngCompression compression = PngCompression::Standard);
    // Alpha is dropped; quality is clamped to 1..100.
    static std::vector<uint8_t> EncodeJpeg(int width, int height, const uint8_t* rgba, int quality, std::string& why);
};

}  // namespace engine

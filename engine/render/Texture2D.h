#pragma once
// A 2D texture kept as an RGBA8 pixel buffer in memory. Row 0 is the bottom row, as in the
// engine's screen and UV conventions; pixels are stored row by row, four bytes each (r, g, b, a).
// Shared by sprites, images and renderers through std::shared_ptr. Encodes to and decodes from
// PNG and JPEG, and reads pixels back from the active render texture (or the drawn screen).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    // A texture of that size, every pixel transparent black. A size outside 0..kMaxSize logs an
    // error and gives an empty (0 x 0) texture.
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height, const std::string& name = "");

    // Reads outside the texture clamp to the nearest edge pixel; an empty texture reads clear.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);

    // Whole texture, bottom row first.
    std::vector<Color32> GetPixels32() const;
    std::vector<Color> GetPixels() const;
    // A list of the wrong length logs an error, writes nothing and returns false.
    bool SetPixels32(const std::vector<Color32>& pixels);
    bool SetPixels(const std::vector<Color>& pixels);

    // A block; one that does not lie inside the texture logs an error and gives an empty list
    // (read) or writes nothing and returns false (write).
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& pixels);

    // Fills every pixel with one colour.
    void Fill(const Color32& color);

    // The raw buffer: width() * height() * 4 bytes.
    const std::vector<uint8_t>& GetRawTextureData() const { return _data; }
    std::vector<uint8_t>& GetRawTextureData() { return _data; }
    // Replaces the buffer; data of the wrong length logs an error and returns false.
    bool LoadRawTextureData(const std::vector<uint8_t>& data);

    // New size with every pixel transparent black; false (and no change) for a bad size.
    bool Reinitialize(int width, int height);

    // Uploads the pixels to the graphics device; nothing to do headless (drawing reads the
    // buffer), kept for callers.
    void Apply() {}

    // PNG of the pixels with alpha (empty for an empty texture).
    std::vector<uint8_t> EncodeToPNG(ImageCodec::PngCompression compression = ImageCodec::PngCompression::Standard) const;
    // JPEG of the colours (alpha dropped) at quality 1..100 (clamped); empty for an empty texture.
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
    // Replaces size and pixels with a PNG or JPEG image, told apart by content whatever the
    // file was called. Damaged, truncated, unknown or oversized data logs a warning, returns
    // false and leaves the texture as it was.
    bool LoadImage(const std::vector<uint8_t>& data);

    // Copies the block `source` (pixels, origin bottom left) of the active render texture, or
    // of the last drawn screen frame when none is active, to (destX, destY) of this texture.
    // The parts outside either are left alone; false (logged) when there is nothing to read or
    // nothing of the block lands.
    bool ReadPixels(const Rect& source, int destX, int destY);

private:
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    std::size_t Index(int x, int y) const { return (static_cast<std::size_t>(y) * _width + x) * 4; }

};

}  // namespace engine

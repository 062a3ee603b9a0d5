#pragma once
// A 2D texture kept as an RGBA8 pixel buffer in memory. Row 0 is the bottom row, as in the
// engine's screen and UV conventions; pixels are stored row by row, four bytes each (r, g, b, a).
// Shared by sprites, images and renderers through std::shared_ptr.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

class Texture2D {
public:
    static constexpr int kMaxSize = 16384;

    // A texture of that size, every pixel transparent black. A size outside 0..kMaxSize logs an
    // error and gives an empty (0 x 0) texture.
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height, const std::string& name = "");

    const std::string& name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    int width() const { return _width; }
    int height() const { return _height; }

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

    // Uploads the pixels to the graphics device; nothing to do headless, kept for callers.
    void Apply() {}

private:
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    std::size_t Index(int x, int y) const { return (static_cast<std::size_t>(y) * _width + x) * 4; }

    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _data;
};

}  // namespace engine

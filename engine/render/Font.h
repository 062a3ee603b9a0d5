#pragma once
// Font: a TrueType (or OpenType) font read through FreeType, rendering anti-aliased glyphs at
// any pixel size on demand and keeping them. The app ships one font; Default() is it, loaded
// once per engine from the shipped files ("Fonts/DejaVuSans.ttf").

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font {
public:
    struct Glyph {
        int width = 0, height = 0;  // bitmap size in pixels
        int left = 0, top = 0;      // bitmap's offset from the pen: right of it, above the baseline
        int advance = 0;            // pen movement in 1/64 pixels
        std::vector<uint8_t> coverage;  // width * height, top row first
    };
    struct Metrics {
        int ascender = 0;    // pixels above the baseline
        int descender = 0;   // pixels below it (positive)
        int lineHeight = 0;  // baseline to baseline
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font file; null (with an error logged) when it cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The shipped font of the running engine; null when it is missing (logged once).
    static std::shared_ptr<Font> Default();
    static constexpr const char* kDefaultFile = "Fonts/DejaVuSans.ttf";

    const std::string& name() const { return _name; }
    // The glyph of a code point at a pixel size (1..1024); a missing character gives the font's
    // missing-glyph box. Null only when FreeType fails. Pointers stay valid until TrimGlyphs.
    const Glyph* GetGlyph(uint32_t codepoint, int pixelSize);
    // Forgets the kept glyphs once there are many (call between texts, never inside one).
    void TrimGlyphs();
    Metrics GetMetrics(int pixelSize);
    // Extra pen movement between two characters, in 1/64 pixels.
    int Kerning(uint32_t left, uint32_t right, int pixelSize);

private:
    struct Library;
    Font() = default;
    bool UseSize(int pixelSize);

    std::string _name;
    std::unique_ptr<Library> _ft;
    std::vector<uint8_t> _file;  // FreeType reads the face from this memory
    int _size = 0;
    std::map<uint64_t, Glyph> _glyphs;
    std::map<int, Metrics> _metrics;
};

}  // namespace engine

/*
 * Reads a font file into memory, opens it with FreeType and turns code points into coverage
 * bitmaps, line metrics and kerning. The FreeType face holds one current pixel size, shared by all
 * of these, so size-dependent work goes through UseSize first. Rendered glyphs are kept by size
 * and code point, metrics by size, and a repeated request is answered from there without touching
 * FreeType. TrimGlyphs keeps the glyph store from growing without end.
 */
#include "engine/render/Font.h"

#include <algorithm>

#include <ft2build.h>
#include <freetype/freetype.h>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Glyphs kept per font before the store starts again (text of many sizes).
constexpr size_t kMaxGlyphs = 8192;

struct DefaultFont : Service {
    std::shared_ptr<Font> font;
    bool tried = false;
};

}  // namespace

struct Font::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes before the library, because FT_Done_FreeType also frees the faces still open
    // in it.
    ~Library() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto bytes = Files::ReadAllBytes(path);
    if (!bytes || bytes->empty()) {
        Log::Error("[Font] Cannot read the font file " + path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // The bytes must be in their final place before the face is opened: FreeType keeps the pointer
    // and does not copy them.
    font->_file = std::move(*bytes);
    font->_ft = std::make_unique<Library>();
    if (FT_Init_FreeType(&font->_ft->library) != 0 ||
        FT_New_Memory_Face(font->_ft->library, font->_file.data(), static_cast<FT_Long>(font->_file.size()), 0,
                           &font->_ft->face) != 0) {
        font->_ft->face = nullptr;
        Log::Error("[Font] " + path + " is not a font FreeType can read");
        return nullptr;
    }
    FT_Select_Charmap(font->_ft->face, FT_ENCODING_UNICODE);
    font->_name = font->_ft->face->family_name ? font->_ft->face->family_name : path;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    auto& slot = Services::Get<DefaultFont>();
    if (!slot.tried) {
        // Set before loading, so a failed load is remembered too: later calls return null without
        // reading the file or logging again.
        slot.tried = true;
        slot.font = Load(Files::Combine(Application::StreamingAssetsPath(), kDefaultFile));
    }
    return slot.font;
}

bool Font::UseSize(int pixelSize) {
    if (pixelSize < 1 || pixelSize > 1024) return false;
    if (_size == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(_ft->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Recorded only after FreeType accepted the size, so a failure leaves the old value and the
    // next call tries again.
    _size = pixelSize;
    return true;
}

const Font::Glyph* Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    // Size in the high 32 bits, code point in the low: 'A' (65) at 16 pixels is 16 * 2^32 + 65.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;
    if (!UseSize(pixelSize)) return nullptr;
    FT_Face face = _ft->face;
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return nullptr;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<int>(slot->advance.x);
    // A space has no bitmap: it is kept with size 0 and its advance, so the pen still moves.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && glyph.width > 0 && glyph.height > 0) {
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        for (int r = 0; r < glyph.height; ++r)
            std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(r) * bitmap.pitch, glyph.width,
                        glyph.coverage.begin() + static_cast<ptrdiff_t>(r) * glyph.width);
    } else {
        glyph.width = glyph.height = 0;
    }
    // Map nodes do not move, so pointers already handed out survive later insertions.
    return &_glyphs.emplace(key, std::move(glyph)).first->second;
}

void Font::TrimGlyphs() {
    if (_glyphs.size() >= kMaxGlyphs) _glyphs.clear();
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    if (auto it = _metrics.find(pixelSize); it != _metrics.end()) return it->second;
    Metrics m;
    if (!UseSize(pixelSize)) return m;
    const FT_Size_Metrics& sm = _ft->face->size->metrics;
    // FreeType gives 1/64 pixels, with the descender negative. Both extents round up: 976 (15.25
    // pixels) gives (976 + 63) >> 6 = 16. The line height rounds to nearest.
    m.ascender = static_cast<int>((sm.ascender + 63) >> 6);
    m.descender = static_cast<int>((-sm.descender + 63) >> 6);
    m.lineHeight = static_cast<int>((sm.height + 32) >> 6);
    return _metrics.emplace(pixelSize, m).first->second;
}

int Font::Kerning(uint32_t left, uint32_t right, int pixelSize) {
    FT_Face face = _ft->face;
    if (!FT_HAS_KERNING(face) || !UseSize(pixelSize)) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                       &delta) != 0)
        return 0;
    return static_cast<int>(delta.x);
}

}  // namespace engine

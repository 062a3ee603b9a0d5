/*
 * Turns marked-up text into runs of one style, arranges these as lines of glyph sizes at a given
 * pixel scale, and either draws the result or measures the box around it. Parse feeds Arrange, and
 * Draw and bounds both work from Arrange's layout: Draw at the scale the camera gives, bounds at a
 * fixed one that needs no camera. No layout is kept between calls, so the setters have nothing to
 * refresh. Draw moves its pen by the same rule Arrange measures with, and the two must stay alike
 * or the alignment drifts.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextGenerator.h"

namespace engine {
namespace {

// One level of open markup. Each tag copies the level below and changes one field, so nested
// styles add up and removing a level brings back what held before it.
struct Style {
    Color color;
    int size;
    bool bold, italic;
    int script;
    std::string tag;  // the tag that opened this style
};

// "<name>" or "<name=value>" at text[i]: the tag's name, value and length; false when it is no
// tag this markup knows.
bool ReadTag(const std::string& text, size_t i, bool& closing, std::string& name, std::string& value, size_t& length) {
    // The first '>' found ends the candidate, whatever stands between. A lone '<' in the text may
    // thus reach to the end of a later tag, but the name then fails to match and that tag is read
    // when its own '<' comes up.
    const size_t end = text.find('>', i);
    if (end == std::string::npos) return false;
    std::string body = text.substr(i + 1, end - i - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body.erase(0, 1);
    const size_t eq = body.find('=');
    name = body.substr(0, eq);
    value = eq == std::string::npos ? "" : body.substr(eq + 1);
    length = end - i + 1;
    // Names match in lower case only. A size tag without a value, or a closing color tag with one,
    // is no markup, and Parse prints it.
    if (name == "b" || name == "i" || name == "sup" || name == "sub") return value.empty();
    if (name == "color" || name == "size") return closing ? value.empty() : !value.empty();
    return false;
}

}  // namespace

// Walks the text once, gathering characters in pending until a tag changes the style. The base
// style at the bottom of the stack has an empty tag name and is never closed, so stack.back() is
// valid throughout.
std::vector<TextMesh::Run> TextMesh::Parse(const std::string& text, const Color& color, int fontSize) {
    std::vector<Style> stack{{color, fontSize, false, false, 0, ""}};
    std::vector<Run> runs;
    // Reads the style from the top of the stack, so pending text has to be emitted before a style
    // is pushed or erased. Text in the same style as the last run joins it: "a", an empty bold
    // pair and "b" give the single run "ab".
    auto emit = [&](const std::string& piece) {
        if (piece.empty()) return;
        const Style& s = stack.back();
        if (!runs.empty()) {
            Run& last = runs.back();
            if (last.color == s.color && last.fontSize == s.size && last.bold == s.bold && last.italic == s.italic &&
                last.script == s.script) {
                last.text += piece;
                return;
            }
        }
        runs.push_back(Run{piece, s.color, s.size, s.bold, s.italic, s.script});
    };
    std::string pending;
    for (size_t i = 0; i < text.size();) {
        bool closing = false;
        std::string name, value;
        size_t length = 0;
        if (text[i] == '<' && ReadTag(text, i, closing, name, value, length)) {
            bool applied = true;
            if (closing) {
                // Closes the nearest open tag of that name; a stray closing tag is printed.
                auto it = std::find_if(stack.rbegin(), stack.rend() - 1, [&](const Style& s) { return s.tag == name; });
                if (it == stack.rend() - 1) applied = false;
                else {
                    emit(pending);
                    pending.clear();
                    // std::next(it).base() points at the matched style itself, so it goes together
                    // with the styles opened after it. Closing a bold that has an italic open
                    // inside ends both, and a later closing italic tag is then a stray.
                    stack.erase(std::next(it).base(), stack.end());
                }
            } else {
                Style next = stack.back();
                next.tag = name;
                if (name == "b") next.bold = true;
                if (name == "i") next.italic = true;
                if (name == "sup") next.script = 1;
                if (name == "sub") next.script = -1;
                if (name == "color")
                    applied = (value.size() == 7 || value.size() == 9) && value[0] == '#' &&
                              Color::TryParseHex(value, next.color);
                if (name == "size") {
                    char* end = nullptr;
                    long n = std::strtol(value.c_str(), &end, 10);
                    // The whole value must be a number from 1 to 1000: "12px" stops at the 'p' and
                    // is refused. A refused style is dropped without being pushed.
                    applied = end && *end == '\0' && n > 0 && n <= 1000;
                    next.size = static_cast<int>(n);
                }
                if (applied) {
                    emit(pending);
                    pending.clear();
                    stack.push_back(next);
                }
            }
            if (applied) {
                i += length;
                continue;
            }
        }
        // Takes one character even when a tag was refused, so a valid tag that begins further on
        // inside it is still found.
        pending += text[i++];
    }
    emit(pending);
    return runs;
}

std::string TextMesh::plainText() const {
    std::string out;
    for (const Run& r : Parse(_text, _color, _fontSize)) out += r.text;
    return out;
}

// The text laid out at a scale: lines of runs, each piece measured at its own size, and the
// block's size in pixels.
struct TextMesh::Layout {
    // A stretch of one run on one line. run is an index into runs, and size is the run's final
    // pixel size, already scaled and reduced for raised or lowered text.
    struct Piece {
        std::vector<uint32_t> chars;
        size_t run;
        int size;
    };
    std::vector<Run> runs;
    std::vector<std::vector<Piece>> lines;
    std::vector<int> widths;
    int blockW = 0, blockH = 0, baseSize = 1;
    Font::Metrics metrics;
};

// Splits the runs into lines at each "\n" and measures them at the given scale. There is one line
// from the start, so lines.back() is valid and text that is nothing but markup still counts as one
// empty line.
TextMesh::Layout TextMesh::Arrange(Font& font, float pixelsPerFontUnit) const {
    Layout out;
    out.runs = Parse(_text, _color, _fontSize);
    out.lines.resize(1);
    for (size_t r = 0; r < out.runs.size(); ++r) {
        const Run& run = out.runs[r];
        // Raised and lowered text is set at 0.6 of its size: font size 20 at a scale of 2 gives 24
        // pixels, not 40.
        int size = static_cast<int>(std::lround(run.fontSize * pixelsPerFontUnit * (run.script ? 0.6f : 1.0f)));
        size = std::clamp(size, 1, 1024);
        std::vector<uint32_t> chars = TextGenerator::DecodeUtf8(run.text);
        Layout::Piece piece{{}, r, size};
        for (uint32_t c : chars) {
            if (c == '\n') {
                // The piece is stored even when it holds no characters; its run and size carry
                // over to the next line.
                out.lines.back().push_back(piece);
                piece.chars.clear();
                out.lines.emplace_back();
                continue;
            }
            piece.chars.push_back(c);
        }
        out.lines.back().push_back(piece);
    }
    // The unstyled size sets the line height for the whole block, so a size tag changes glyphs but
    // not the line spacing.
    out.baseSize = std::clamp(static_cast<int>(std::lround(_fontSize * pixelsPerFontUnit)), 1, 1024);
    out.metrics = font.GetMetrics(out.baseSize);
    for (const auto& line : out.lines) {
        int64_t pen = 0;
        // Advances are in 1/64 pixel. Bold adds 64, one pixel, for the second copy Draw puts one
        // pixel to the right.
        for (const Layout::Piece& p : line)
            for (uint32_t c : p.chars)
                if (const Font::Glyph* g = font.GetGlyph(c, p.size)) pen += g->advance + (out.runs[p.run].bold ? 64 : 0);
        // Rounds to the nearest pixel once a line, so glyph fractions do not pile up: 564 becomes
        // (564 + 32) >> 6 = 9.
        out.widths.push_back(static_cast<int>((pen + 32) >> 6));
    }
    out.blockW = out.widths.empty() ? 0 : *std::max_element(out.widths.begin(), out.widths.end());
    out.blockH = static_cast<int>(out.lines.size()) * out.metrics.lineHeight;
    return out;
}

void TextMesh::Draw(Camera& camera, RenderTarget& target) const {
    // The form !(x > 0) also turns away a NaN size.
    if (_text.empty() || _fontSize <= 0 || !(_characterSize > 0)) return;
    std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    // Pixels per world unit at the text, from where its up vector lands.
    const Vector3 at = transform()->position();
    const Vector3 s0 = camera.WorldToScreenPoint(at);
    const Vector3 s1 = camera.WorldToScreenPoint(at + transform()->up() * transform()->lossyScale().y);
    if (s0.z < camera.nearClipPlane() || s0.z > camera.farClipPlane()) return;
    // Uses the length of the projected up vector, so the scale follows distance and the object's
    // vertical scale. With 100 pixels a unit and character size 1, a font unit is 10 pixels and
    // font size 13 is 130 pixels high.
    const float ppu = Vector2(s1.x - s0.x, s1.y - s0.y).Magnitude();
    const float pixelsPerFontUnit = _characterSize * 0.1f * ppu;
    // Comes before the first glyph is fetched, so no glyph pointer used in this draw is held
    // across the call.
    font->TrimGlyphs();

    const Layout layout = Arrange(*font, pixelsPerFontUnit);
    const Font::Metrics& m = layout.metrics;
    const int baseSize = layout.baseSize;
    // The anchor's value counts along rows of three. Value 5 gives column 2 and row 1, so a block
    // of 80 x 20 starts 80 pixels left of the position and 10 above it.
    const int col = static_cast<int>(_anchor) % 3, row = static_cast<int>(_anchor) / 3;
    const float left = s0.x - layout.blockW * 0.5f * col;
    const float top = s0.y + layout.blockH * 0.5f * row;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        // Shares out the space a line leaves in the block: a 60 pixel line in a 100 pixel block
        // shifts by 0, 20 or 40.
        const int shift = static_cast<int>(_alignment) * (layout.blockW - layout.widths[l]) / 2;
        int64_t pen = static_cast<int64_t>(std::lround((left + shift) * 64.0f));
        // Screen y grows upwards, so each further line lies a line height lower.
        const int baseline = static_cast<int>(std::lround(top)) - m.ascender - static_cast<int>(l) * m.lineHeight;
        for (const Layout::Piece& p : layout.lines[l]) {
            const Run& run = layout.runs[p.run];
            // Follows the base size, not the run's own: at 20 pixels, raised text goes up 8 and
            // lowered text down 4.
            const int raise = run.script > 0 ? baseSize * 2 / 5 : run.script < 0 ? -baseSize / 5 : 0;
            for (uint32_t c : p.chars) {
                const Font::Glyph* g = font->GetGlyph(c, p.size);
                if (!g) continue;
                // A glyph without pixels, such as a space, still moves the pen below.
                if (!g->coverage.empty()) {
                    const int x = static_cast<int>((pen + 32) >> 6) + g->left;
                    const int yTop = baseline + raise + g->top - 1;
                    target.DrawCoverage(g->coverage.data(), g->width, g->height, g->width, x, yTop, run.color);
                    if (run.bold) target.DrawCoverage(g->coverage.data(), g->width, g->height, g->width, x + 1, yTop, run.color);
                }
                pen += g->advance + (run.bold ? 64 : 0);
            }
        }
    }
}

Bounds TextMesh::bounds() const {
    std::shared_ptr<Font> font = Font::Default();
    if (_text.empty() || _fontSize <= 0 || !(_characterSize > 0) || !font) return Renderer::bounds();
    // Measured with the base font 64 pixels high, then taken back to world units: a line is
    // fontSize x characterSize / 10 units high (times the object's scale).
    const float unitsPerFontSize = _characterSize * 0.1f;
    // Makes the base font exactly 64 pixels high whatever the font size; the check above keeps the
    // divisor from being zero. At font size 16 and character size 1, perPixel is 0.1 / 4 = 0.025,
    // and 64 pixels come back as 1.6 units.
    const float pixelsPerFontUnit = 64.0f / static_cast<float>(_fontSize);
    const Layout layout = Arrange(*font, pixelsPerFontUnit);
    const float perPixel = unitsPerFontSize / pixelsPerFontUnit * std::fabs(transform()->lossyScale().y);
    const float w = layout.blockW * perPixel, h = layout.blockH * perPixel;
    const int col = static_cast<int>(_anchor) % 3, row = static_cast<int>(_anchor) / 3;
    const float x0 = -w * 0.5f * static_cast<float>(col), y1 = h * 0.5f * static_cast<float>(row);
    const Vector3 at = transform()->position(), right = transform()->right(), up = transform()->up();
    // Starts as a point at the block's top left corner and grows over the other three. All four
    // are needed because the object may be turned.
    Bounds out(at + right * x0 + up * y1, Vector3::Zero());
    out.Encapsulate(at + right * (x0 + w) + up * y1);
    out.Encapsulate(at + right * x0 + up * (y1 - h));
    out.Encapsulate(at + right * (x0 + w) + up * (y1 - h));
    return out;
}

}  // namespace engine

/*
 * Turns UTF-8 text with <sup> marks into wrapped lines and placed glyphs, and draws them clipped
 * to a box. Text is decoded to code points, stripped of its tags and broken into lines, which
 * Fits, Lines and Layout all take from BreakLines. Widths are counted in 1/64 pixels throughout.
 * Layout works downwards from the top of the box, and Draw converts that to the target's upward y.
 */
#include "engine/render/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

// Characters, each marked whether it sits inside <sup> (raised and smaller).
struct Line {
    // Both arrays have the same length and share their indices.
    std::vector<uint32_t> chars;
    std::vector<uint8_t> raised;

    // Takes the half-open range [from, to), so equal ends give an empty line.
    Line Slice(size_t from, size_t to) const {
        const auto f = static_cast<ptrdiff_t>(from), t = static_cast<ptrdiff_t>(to);
        return Line{{chars.begin() + f, chars.begin() + t}, {raised.begin() + f, raised.begin() + t}};
    }
};

// A newline is left out on purpose: it ends a paragraph and is handled apart from word breaks.
bool IsSpace(uint32_t c) { return c == ' ' || c == '\t'; }

// The length test comes first, so a tag cut off by the end of the text does not match. Case
// matters.
bool TagAt(const std::vector<uint32_t>& chars, size_t i, const char* tag) {
    for (size_t k = 0; tag[k] != '\0'; ++k)
        if (i + k >= chars.size() || chars[i + k] != static_cast<unsigned char>(tag[k])) return false;
    return true;
}

// The text's characters with <sup> and </sup> taken out and the characters between them marked.
// A <sup> left open raises the rest; a stray </sup> is printed as it stands.
Line Decode(const std::string& text) {
    Line out;
    std::vector<uint32_t> chars = TextGenerator::DecodeUtf8(text);
    // Without an opening tag no closing tag can take effect, so the characters pass through
    // unmarked.
    if (text.find("<sup>") == std::string::npos) {
        out.raised.assign(chars.size(), 0);
        out.chars = std::move(chars);
        return out;
    }
    // Counts nesting, so an inner </sup> does not end the outer one. "x<sup>2</sup>" yields the
    // characters x and 2 with the marks 0 and 1.
    int depth = 0;
    for (size_t i = 0; i < chars.size();) {
        if (TagAt(chars, i, "<sup>")) {
            ++depth;
            i += 5;
            continue;
        }
        if (depth > 0 && TagAt(chars, i, "</sup>")) {
            --depth;
            i += 6;
            continue;
        }
        out.chars.push_back(chars[i++]);
        out.raised.push_back(depth > 0 ? 1 : 0);
    }
    return out;
}

// Measures runs exactly as Layout advances its pen. The two must stay in step, or centred and
// right-aligned lines would shift and wrapping would disagree with what is drawn.
class Measurer {
public:
    Measurer(Font& font, int size) : _font(font), _size(size), _raisedSize(TextGenerator::RaisedSize(size)) {}
    int SizeOf(const Line& line, size_t i) const { return line.raised[i] ? _raisedSize : _size; }
    // Width in 1/64 pixels of the characters [from, to) as one run.
    int64_t Width(const Line& line, size_t from, size_t to) {
        int64_t pen = 0;
        for (size_t i = from; i < to; ++i) {
            const int size = SizeOf(line, i);
            // Kerning applies only between neighbours of the same size; where raised text starts
            // or ends, none is added.
            if (i > from && line.raised[i - 1] == line.raised[i]) pen += _font.Kerning(line.chars[i - 1], line.chars[i], size);
            if (const Font::Glyph* g = _font.GetGlyph(line.chars[i], size)) pen += g->advance;
        }
        return pen;
    }

private:
    Font& _font;
    int _size;
    int _raisedSize;
};

// Picks the byte count from the size of the code point: U+00E9 becomes C3 A9. Bytes that
// DecodeUtf8 replaced come back as U+FFFD, not as they were.
std::string EncodeUtf8(const std::vector<uint32_t>& chars) {
    std::string out;
    for (uint32_t c : chars) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Breaks the text into lines no wider than `width` pixels (when wrapping).
std::vector<Line> BreakLines(Font& font, const std::string& text, float width, const TextGenerator::Settings& s) {
    const Line marked = Decode(text);
    const std::vector<uint32_t>& chars = marked.chars;
    Measurer measure(font, s.pixelSize);
    // Rounded down to whole 1/64 pixels, so 10.5 pixels gives 672. A negative width counts as 0.
    const int64_t limit = static_cast<int64_t>(std::floor(static_cast<double>(std::max(width, 0.0f)) * 64.0));
    std::vector<Line> lines;
    size_t start = 0;
    // The test includes the end position so that a trailing newline adds an empty last line, and
    // empty text gives one empty line.
    while (start <= chars.size()) {
        size_t end = start;
        while (end < chars.size() && chars[end] != '\n') ++end;
        // One paragraph: chars[start, end).
        size_t lineStart = start;
        // An empty paragraph has to be added here, since the wrapping loop would produce no line
        // for it.
        if (!s.wrap || lineStart == end) {
            lines.push_back(marked.Slice(start, end));
        } else {
            while (lineStart < end) {
                // Longest run that fits, ending at a word boundary when there is one.
                size_t fit = lineStart;
                size_t lastBreak = lineStart;
                for (size_t i = lineStart; i < end; ++i) {
                    // The first character is accepted even when it is too wide, so each line takes
                    // at least one and the loop moves forward. The run is measured again from its
                    // start each time, which brings in kerning and raised sizes.
                    if (measure.Width(marked, lineStart, i + 1) > limit && i > lineStart) break;
                    fit = i + 1;
                    if (IsSpace(chars[i])) lastBreak = i + 1;
                }
                size_t cut = fit;
                // In "hello big world" with room for "hello bi", fit is 8 and lastBreak is 6, so
                // the line is cut before "big". If the character at fit is a space, the word ended
                // exactly there and the cut stays. A word with no break before it is split at fit.
                if (fit < end && lastBreak > lineStart && !IsSpace(chars[fit])) cut = lastBreak;
                if (cut == lineStart) cut = lineStart + 1;
                // Spaces at the cut are dropped from both lines, so they neither widen an aligned
                // line nor indent the next. Spaces that open a paragraph are kept.
                size_t trimmed = cut;
                while (trimmed > lineStart && IsSpace(chars[trimmed - 1])) --trimmed;
                lines.push_back(marked.Slice(lineStart, trimmed));
                lineStart = cut;
                while (lineStart < end && IsSpace(chars[lineStart])) ++lineStart;
            }
        }
        if (end >= chars.size()) break;
        // Steps over the newline itself.
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Decodes leniently: a malformed sequence never stops it, and each step consumes at least one
// byte.
std::vector<uint32_t> TextGenerator::DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t extra = 0;
        uint32_t cp = 0;
        // The lead byte's high bits give the number of continuation bytes, and its low bits start
        // the code point. A stray continuation byte matches no pattern, leaves extra at 0 and is
        // treated as bad.
        if ((c >> 5) == 0x6) extra = 1, cp = c & 0x1Fu;
        else if ((c >> 4) == 0xE) extra = 2, cp = c & 0x0Fu;
        else if ((c >> 3) == 0x1E) extra = 3, cp = c & 0x07u;
        bool ok = extra > 0;
        for (size_t k = 1; ok && k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        // Only one byte is skipped, so decoding picks up again at the next: C3 41 gives U+FFFD and
        // then "A".
        if (!ok || cp > 0x10FFFF) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The strings carry no tags, so which characters were raised is lost here.
std::vector<std::string> TextGenerator::Lines(Font& font, const std::string& text, float width, const Settings& settings) {
    std::vector<std::string> out;
    for (const Line& line : BreakLines(font, text, width, settings)) out.push_back(EncodeUtf8(line.chars));
    return out;
}

// Three fifths of the size, rounded: 20 gives 12. The clamp keeps the result within the 1 to 1024
// range that Fits and Layout accept for the main size.
int TextGenerator::RaisedSize(int pixelSize) {
    return std::clamp(static_cast<int>(std::lround(pixelSize * 0.6f)), 1, 1024);
}

TextGenerator::Settings TextGenerator::Anchored(TextAnchor anchor, int pixelSize) {
    Settings s;
    // TextAnchor is numbered row by row, so LowerCenter, 7, splits into column 1 and row 2. The
    // casts rely on Horizontal and Vertical being numbered in that same order.
    const int a = static_cast<int>(anchor);
    s.horizontal = static_cast<Horizontal>(a % 3);
    s.vertical = static_cast<Vertical>(a / 3);
    s.pixelSize = pixelSize;
    return s;
}

// Checks the size, then the height of all lines, then the width. Empty text fits any box once the
// size is valid.
bool TextGenerator::Fits(Font& font, const std::string& text, float width, float height, const Settings& s) {
    if (s.pixelSize < 1 || s.pixelSize > 1024) return false;
    if (text.empty()) return true;
    const std::vector<Line> lines = BreakLines(font, text, width, s);
    const double need = static_cast<double>(lines.size()) * font.GetMetrics(s.pixelSize).lineHeight;
    // Half a pixel of overflow is allowed: three lines of 20 fit a height of 59.5.
    if (need > static_cast<double>(height) + 0.5) return false;
    const int64_t limit = static_cast<int64_t>(std::floor(static_cast<double>(std::max(width, 0.0f)) * 64.0));
    Measurer measure(font, s.pixelSize);
    if (!s.wrap) {
        for (const Line& line : lines)
            if (measure.Width(line, 0, line.chars.size()) > limit) return false;
        return true;
    }
    // A word broken inside does not fit, even though its pieces do.
    const Line all = Decode(text);
    const std::vector<uint32_t>& chars = all.chars;
    size_t start = 0;
    // Runs one step past the last character so that the final word is measured too. Tags are
    // already gone, so raised characters count as part of the word they touch.
    for (size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && !IsSpace(chars[i]) && chars[i] != '\n') continue;
        if (i > start && measure.Width(all, start, i) > limit) return false;
        start = i + 1;
    }
    return true;
}

// Places glyphs relative to the box's top-left corner, x to the right and y downwards to the
// baseline. Each result points to a glyph obtained from the font, so it is usable only while that
// glyph exists.
std::vector<TextGenerator::PlacedGlyph> TextGenerator::Layout(Font& font, const std::string& text, float width,
                                                              float height, const Settings& s) {
    std::vector<PlacedGlyph> out;
    if (s.pixelSize < 1 || s.pixelSize > 1024 || text.empty()) return out;
    std::vector<Line> lines = BreakLines(font, text, width, s);
    const Font::Metrics m = font.GetMetrics(s.pixelSize);
    const int total = static_cast<int>(lines.size()) * m.lineHeight;
    int top = 0;
    // Text taller than the box gives a negative top: 80 rows in a height of 50 start at -15,
    // spilling equally at both ends. Bottom alignment spills only upwards.
    if (s.vertical == Vertical::Middle) top = static_cast<int>(std::lround((height - total) * 0.5f));
    if (s.vertical == Vertical::Bottom) top = static_cast<int>(std::lround(height - total));
    Measurer measure(font, s.pixelSize);
    // Taken from the full size in whole pixels: 20 raises by 8.
    const int raise = s.pixelSize * 2 / 5;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const auto& chars = line.chars;
        const int baseline = top + m.ascender + static_cast<int>(l) * m.lineHeight;
        const int64_t lineWidth = measure.Width(line, 0, chars.size());
        int64_t pen = 0;
        // For a width of 100 pixels and a 40 pixel line, (6400 - 2560) / 2 starts the pen at 1920,
        // which is 30 pixels.
        if (s.horizontal == Horizontal::Center) pen = (static_cast<int64_t>(std::lround(width * 64.0)) - lineWidth) / 2;
        if (s.horizontal == Horizontal::Right) pen = static_cast<int64_t>(std::lround(width * 64.0)) - lineWidth;
        for (size_t i = 0; i < chars.size(); ++i) {
            const int size = measure.SizeOf(line, i);
            if (i > 0 && line.raised[i - 1] == line.raised[i]) pen += font.Kerning(chars[i - 1], chars[i], size);
            const Font::Glyph* g = font.GetGlyph(chars[i], size);
            // A character without a glyph takes no room, as in Measurer::Width.
            if (!g) continue;
            // Only the placed position is rounded, so errors do not add up along the line. A pen
            // of 100 lands on pixel 2.
            out.push_back(PlacedGlyph{g, chars[i], static_cast<int>((pen + 32) >> 6), line.raised[i] ? baseline - raise : baseline});
            pen += g->advance;
        }
    }
    return out;
}

void TextGenerator::Draw(RenderTarget& target, Font& font, const std::string& text, const Rect& box,
                         const Settings& settings, const Color& color) {
    // Done before Layout, whose results hold glyph pointers until the loop below has finished.
    font.TrimGlyphs();
    const RenderTarget::Clip saved = target.clip();
    // Intersecting keeps any clip the caller had set in force; the saved one is put back at the
    // end.
    target.SetClip(saved.Intersect(RenderTarget::Clip::Covering(box)));
    if (!target.clip().empty()) {
        const int left = static_cast<int>(std::lround(box.XMin()));
        // The box's highest y is its top edge, from which Layout's downward baselines are
        // subtracted.
        const int top = static_cast<int>(std::lround(box.YMax()));
        for (const PlacedGlyph& p : Layout(font, text, box.width, box.height, settings)) {
            const Font::Glyph& g = *p.glyph;
            // Glyphs without pixels, such as a space, have already moved the pen in Layout.
            if (g.coverage.empty()) continue;
            // Pixel rows in y-up screen space: the glyph's top row sits g.top rows above the baseline.
            const int baselineY = top - p.baseline;
            // With a baseline at 80 and g.top of 12, the glyph's rows above the baseline are 80 to
            // 91, hence the - 1.
            target.DrawCoverage(g.coverage.data(), g.width, g.height, g.width, left + p.x + g.left, baselineY + g.top - 1,
                                color);
        }
    }
    target.SetClip(saved);
}

}  // namespace engine

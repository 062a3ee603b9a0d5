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
    const size_t end = text.find('>', i);
    if (end == std::string::npos) return false;
    std::string body = text.substr(i + 1, end - i - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body.erase(0, 1);
    const size_t eq = body.find('=');
    name = body.substr(0, eq);
    value = eq == std::string::npos ? "" : body.substr(eq + 1);
    length = end - i + 1;
    if (name == "b" || name == "i" || name == "sup" || name == "sub") return value.empty();
    if (name == "color" || name == "size") return closing ? value.empty() : !value.empty();
    return false;
}

}  // namespace

std::vector<TextMesh::Run> TextMesh::Parse(const std::string& text, const Color& color, int fontSize) {
    std::vector<Style> stack{{color, fontSize, false, false, 0, ""}};
    std::vector<Run> runs;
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

void TextMesh::Draw(Camera& camera, RenderTarget& target) const {
    if (_text.empty() || _fontSize <= 0 || !(_characterSize > 0)) return;
    std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    // Pixels per world unit at the text, from where its up vector lands.
    const Vector3 at = transform()->position();
    const Vector3 s0 = camera.WorldToScreenPoint(at);
    const Vector3 s1 = camera.WorldToScreenPoint(at + transform()->up() * transform()->lossyScale().y);
    if (s0.z < camera.nearClipPlane() || s0.z > camera.farClipPlane()) return;
    const float ppu = Vector2(s1.x - s0.x, s1.y - s0.y).Magnitude();
    const float pixelsPerFontUnit = _characterSize * 0.1f * ppu;
    font->TrimGlyphs();

    // Lines of runs, each piece measured at its own size.
    struct Piece {
        std::vector<uint32_t> chars;
        const Run* run;
        int size;
    };
    std::vector<Run> runs = Parse(_text, _color, _fontSize);
    std::vector<std::vector<Piece>> lines(1);
    for (const Run& run : runs) {
        int size = static_cast<int>(std::lround(run.fontSize * pixelsPerFontUnit * (run.script ? 0.6f : 1.0f)));
        size = std::clamp(size, 1, 1024);
        std::vector<uint32_t> chars = TextGenerator::DecodeUtf8(run.text);
        Piece piece{{}, &run, size};
        for (uint32_t c : chars) {
            if (c == '\n') {
                lines.back().push_back(piece);
                piece.chars.clear();
                lines.emplace_back();
                continue;
            }
            piece.chars.push_back(c);
        }
        lines.back().push_back(piece);
    }
    const int baseSize = std::clamp(static_cast<int>(std::lround(_fontSize * pixelsPerFontUnit)), 1, 1024);
    const Font::Metrics m = font->GetMetrics(baseSize);
    std::vector<int> widths;
    for (const auto& line : lines) {
        int64_t pen = 0;
        for (const Piece& p : line)
            for (uint32_t c : p.chars)
                if (const Font::Glyph* g = font->GetGlyph(c, p.size)) pen += g->advance + (p.run->bold ? 64 : 0);
        widths.push_back(static_cast<int>((pen + 32) >> 6));
    }
    const int blockW = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    const int blockH = static_cast<int>(lines.size()) * m.lineHeight;
    const int col = static_cast<int>(_anchor) % 3, row = static_cast<int>(_anchor) / 3;
    const float left = s0.x - blockW * 0.5f * col;
    const float top = s0.y + blockH * 0.5f * row;
    for (size_t l = 0; l < lines.size(); ++l) {
        const int shift = static_cast<int>(_alignment) * (blockW - widths[l]) / 2;
        int64_t pen = static_cast<int64_t>(std::lround((left + shift) * 64.0f));
        const int baseline = static_cast<int>(std::lround(top)) - m.ascender - static_cast<int>(l) * m.lineHeight;
        for (const Piece& p : lines[l]) {
            const int raise = p.run->script > 0 ? baseSize * 2 / 5 : p.run->script < 0 ? -baseSize / 5 : 0;
            for (uint32_t c : p.chars) {
                const Font::Glyph* g = font->GetGlyph(c, p.size);
                if (!g) continue;
                if (!g->coverage.empty()) {
                    const int x = static_cast<int>((pen + 32) >> 6) + g->left;
                    const int yTop = baseline + raise + g->top - 1;
                    target.DrawCoverage(g->coverage.data(), g->width, g->height, g->width, x, yTop, p.run->color);
                    if (p.run->bold) target.DrawCoverage(g->coverage.data(), g->width, g->height, g->width, x + 1, yTop, p.run->color);
                }
                pen += g->advance + (p.run->bold ? 64 : 0);
            }
        }
    }
}

}  // namespace engine

/*
 * Finds where neighbouring texels are equal, so that a bilinear read there has one known value.
 * The constructor copies the texture, splits each row into runs, and merges the runs of each pair
 * of adjacent rows into blocks. Blocks() answers from those stored pairs when it can and otherwise
 * merges into the caller's scratch.
 */
#include "engine/render/TexelBlocks.h"

#include <algorithm>
#include <cstring>

namespace engine {

// A texture's texels, size, wrap and filter.
class TexelBlocks::Copy : public Texture {
public:
    explicit Copy(const Texture& texture) {
        _name = texture.name();
        _width = texture.width();
        _height = texture.height();
        _data = texture.pixelData();
        _wrapMode = texture.wrapMode();
        _filterMode = texture.filterMode();
    }
};

namespace {

// Reads the four bytes as one value for comparing, without needing an aligned address.
uint32_t LoadTexel(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

// _copy is declared before _tip and so is built first, which the sampler needs in order to refer
// to it.
TexelBlocks::TexelBlocks(const Texture& texture) : _copy(std::make_shared<const Copy>(texture)), _tip(*_copy) {
    const TextureSampler& tip = _tip;
    const int w = tip.width(), h = tip.height();
    if (!tip.valid()) return;
    _rowStart.reserve(static_cast<size_t>(h) + 1);
    std::vector<int> column(static_cast<size_t>(w) + 2);
    for (int c = -1; c <= w; ++c) column[static_cast<size_t>(c + 1)] = tip.WrapColumn(c);
    for (int y = 0; y < h; ++y) {
        _rowStart.push_back(static_cast<int>(_runs.size()));
        const uint8_t* row = tip.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4u;
        for (int c = -1; c <= w; ++c) {
            const uint32_t texel = LoadTexel(row + static_cast<size_t>(column[static_cast<size_t>(c + 1)]) * 4u);
            // Column -1 opens a new run, so a run never continues from the row before. With
            // clamped wrapping, the row A A B B gives A over -1 .. 1 and B over 2 .. 4.
            if (c > -1 && _runs.back().texel == texel) _runs.back().last = c;
            else _runs.push_back(Run{c, c, texel});
        }
    }
    // The closing entry lets row r's runs be read as _rowStart[r] up to _rowStart[r + 1], the last
    // row included.
    _rowStart.push_back(static_cast<int>(_runs.size()));
    std::vector<Block> found;
    for (int iy = -1; iy < h; ++iy) {
        _pairStart.push_back(static_cast<int>(_pairs.size()));
        // 128 stands for any weight from 1 to 255, as Merge treats them alike.
        Merge(iy, 128, found);
        _pairs.insert(_pairs.end(), found.begin(), found.end());
    }
    _pairStart.push_back(static_cast<int>(_pairs.size()));
}

// The texels come last, so the cheap tests can settle a mismatch first.
bool TexelBlocks::Same(const Texture& texture) const {
    return _copy->width() == texture.width() && _copy->height() == texture.height() && _copy->wrapMode() == texture.wrapMode() &&
           _copy->filterMode() == texture.filterMode() && _copy->pixelData() == texture.pixelData();
}

std::shared_ptr<const TexelBlocks> TexelBlocks::Of(const Texture& texture) {
    // One entry for each thread, replaced on a mismatch; callers still holding the earlier blocks
    // keep them alive.
    thread_local std::shared_ptr<const TexelBlocks> kept;
    if (!kept || !kept->Same(texture)) kept = std::make_shared<const TexelBlocks>(texture);
    return kept;
}

std::pair<const TexelBlocks::Block*, const TexelBlocks::Block*> TexelBlocks::Blocks(int iy, uint32_t wy,
                                                                                     std::vector<Block>& scratch) const {
    if (!_tip.valid()) return {nullptr, nullptr};
    const Block* begin;
    const Block* end;
    if (Paired(iy, wy, begin, end)) return {begin, end};
    Merge(iy, wy, scratch);
    return {scratch.data(), scratch.data() + scratch.size()};
}

void TexelBlocks::Merge(int iy, uint32_t wy, std::vector<Block>& out) const {
    out.clear();
    const int r0 = _tip.WrapRow(iy), r1 = _tip.WrapRow(iy + 1);
    if (wy == 0 || wy >= 256) {
        const int r = wy == 0 ? r0 : r1;
        for (int k = _rowStart[static_cast<size_t>(r)]; k < _rowStart[static_cast<size_t>(r) + 1]; ++k) {
            const Run& run = _runs[static_cast<size_t>(k)];
            // A block column c needs c + 1 in the same run, so A over -1 .. 1 gives columns -1 ..
            // 0 and a single-column run gives none.
            if (run.last > run.first) out.push_back(Block{run.first, run.last - 1, run.texel});
        }
        return;
    }
    int a = _rowStart[static_cast<size_t>(r0)], b = _rowStart[static_cast<size_t>(r1)];
    const int aEnd = _rowStart[static_cast<size_t>(r0) + 1], bEnd = _rowStart[static_cast<size_t>(r1) + 1];
    // Walks both rows together, keeping overlaps of equal value and then advancing the run that
    // ends first. A over -1 .. 4 against A over -1 .. 2 gives the block -1 .. 1.
    while (a < aEnd && b < bEnd) {
        const Run& p = _runs[static_cast<size_t>(a)];
        const Run& q = _runs[static_cast<size_t>(b)];
        const int first = std::max(p.first, q.first), last = std::min(p.last, q.last);
        if (p.texel == q.texel && last > first) out.push_back(Block{first, last - 1, p.texel});
        if (p.last < q.last) ++a;
        else ++b;
    }
}

}  // namespace engine

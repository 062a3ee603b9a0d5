#pragma once
// TexelBlocks: where a bilinear read of a texture (TextureSampler) gives one texel value. For each
// row, the runs of equal texels over the columns -1 .. w (wrapped as the sampler wraps them); a
// read whose texels (the two columns in each row it weighs) all lie in one run of the same value
// gives that value. The texture's texels are copied, so what is found outlives it.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureSampler.h"

namespace engine {

class TexelBlocks {
public:
    // Columns c (-1 .. w - 1) whose texels c and c + 1 lie in one run: first .. last.
    struct Block {
        int first, last;
        uint32_t texel;
    };

    explicit TexelBlocks(const Texture& texture);

    // The blocks of the texture, found again only when its texels, size, wrap or filter differ
    // from the last call's on this thread.
    static std::shared_ptr<const TexelBlocks> Of(const Texture& texture);

    // The blocks of texel row iy (wrapped), and of row iy + 1 too when both carry weight (wy the
    // second row's weight of 256), with the same value in both, in order: [first, last) of
    // `blocks`. Valid until the next call with the same scratch.
    std::pair<const Block*, const Block*> Blocks(int iy, uint32_t wy, std::vector<Block>& scratch) const;

    // Blocks() where it gives a row pair's blocks found once (iy -1 .. h - 1, wy 1 .. 255): true,
    // with them in [begin, end) of pairs().
    bool Paired(int iy, uint32_t wy, const Block*& begin, const Block*& end) const {
        if (!(wy > 0 && wy < 256 && iy >= -1 && iy < static_cast<int>(_pairStart.size()) - 2)) return false;
        const size_t k = static_cast<size_t>(iy + 1);
        begin = _pairs.data() + _pairStart[k];
        end = _pairs.data() + _pairStart[k + 1];
        return true;
    }

    // The blocks found once for every row pair iy = -1 .. h - 1 read with both rows weighed, one
    // after another.
    const std::vector<Block>& pairs() const { return _pairs; }
    int width() const { return _tip.width(); }
    int height() const { return _tip.height(); }

private:
    struct Run {
        int first, last;  // columns, -1 .. w
        uint32_t texel;
    };
    class Copy;

    void Merge(int iy, uint32_t wy, std::vector<Block>& out) const;
    bool Same(const Texture& texture) const;

    std::shared_ptr<const Texture> _copy;  // the texels _tip reads
    TextureSampler _tip;
    std::vector<Run> _runs;
    std::vector<int> _rowStart;
    std::vector<Block> _pairs;
    std::vector<int> _pairStart;
};

}  // namespace engine

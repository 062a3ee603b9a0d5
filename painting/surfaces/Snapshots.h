#pragma once
// The colouring surface's copies of its picture, in the order taken, at most _maxSnapshots (3):
// a fourth releases the earliest taken. Each is a whole copy of the paint texture, so undo
// replays only the strokes since the nearest one.

#include <cstddef>
#include <memory>
#include <vector>

#include "painting/surfaces/Snapshot.h"

namespace engine {
class RenderTexture;
}

class Snapshots {
public:
    explicit Snapshots(int maxSnapshots = 3) : _maxSnapshots(maxSnapshots) {}
    ~Snapshots() { ClearAll(); }
    Snapshots(const Snapshots&) = delete;
    Snapshots& operator=(const Snapshots&) = delete;

    // Copies the texture as the snapshot of that stroke, replacing any earlier one of the same
    // index; then the earliest are dropped down to the limit. Nothing for a missing texture.
    void SaveSnapshot(const std::shared_ptr<engine::RenderTexture>& coloringSurfaceTexture, int strokeIndex);
    // A new render texture of the source's size and depth, filled by a copy of its pixels.
    static std::shared_ptr<engine::RenderTexture> CreateTexture(const std::shared_ptr<engine::RenderTexture>& source);
    void ClearSnapshotsForIndex(int strokeIndex);
    void PurgeOldest();
    // Of the snapshots at or below the index, the one with the largest index (the earliest taken
    // on a tie); none when there is none.
    const Snapshot* GetNearestSnapshot(int strokeIndex) const;
    void ClearSnapshotsLaterThan(int strokeIndex);
    void ClearAll();

    const std::vector<Snapshot>& All() const { return _snapshots; }
    size_t Count() const { return _snapshots.size(); }
    // Pixel and depth bytes of the held copies.
    size_t HeldBytes() const;

private:
    std::vector<Snapshot> _snapshots;
    int _maxSnapshots = 3;
};

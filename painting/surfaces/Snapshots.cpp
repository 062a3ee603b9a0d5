/*
 * Keeps a bounded list of picture copies, each tagged with a stroke index. Saving replaces the
 * copy of the same index and then drops the earliest saved ones over the limit. Removal calls
 * Clear on an entry before erasing it, so its pixels are freed at that moment.
 */
#include "painting/surfaces/Snapshots.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void Snapshots::SaveSnapshot(const std::shared_ptr<engine::RenderTexture>& coloringSurfaceTexture, int strokeIndex) {
    if (!coloringSurfaceTexture) return;
    std::shared_ptr<engine::RenderTexture> copy = CreateTexture(coloringSurfaceTexture);
    ClearSnapshotsForIndex(strokeIndex);
    _snapshots.emplace_back(strokeIndex, std::move(copy));
    PurgeOldest();
}

std::shared_ptr<engine::RenderTexture> Snapshots::CreateTexture(const std::shared_ptr<engine::RenderTexture>& source) {
    if (!source) return nullptr;
    auto copy = engine::RenderTexture::Create(source->width(), source->height(), source->depth(), "Snapshot");
    // Restores the active target in case the copy changes it.
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::Graphics::CopyTexture(source.get(), copy);
    engine::RenderTexture::SetActive(previous);
    return copy;
}

void Snapshots::ClearSnapshotsForIndex(int strokeIndex) {
    std::erase_if(_snapshots, [strokeIndex](Snapshot& s) {
        if (s.StrokeIndex != strokeIndex) return false;
        s.Clear();
        return true;
    });
}

// Oldest means earliest saved, not lowest index: saving an index again moves it to the back. A
// limit of 0 drops even the copy just saved.
void Snapshots::PurgeOldest() {
    // Clamped first, since a negative limit cast to size_t would become huge and nothing would be
    // purged.
    const size_t limit = static_cast<size_t>(std::max(0, _maxSnapshots));
    while (_snapshots.size() > limit) {
        _snapshots.front().Clear();
        _snapshots.erase(_snapshots.begin());
    }
}

// With copies at 2, 4 and 6, asking for 5 returns 4, and asking for 1 returns null. The pointer
// refers into the list, so it must not be kept across a save or a clear.
const Snapshot* Snapshots::GetNearestSnapshot(int strokeIndex) const {
    const Snapshot* nearest = nullptr;
    for (const Snapshot& s : _snapshots)
        if (s.StrokeIndex <= strokeIndex && (nearest == nullptr || s.StrokeIndex > nearest->StrokeIndex)) nearest = &s;
    return nearest;
}

void Snapshots::ClearSnapshotsLaterThan(int strokeIndex) {
    std::erase_if(_snapshots, [strokeIndex](Snapshot& s) {
        if (s.StrokeIndex <= strokeIndex) return false;
        s.Clear();
        return true;
    });
}

void Snapshots::ClearAll() {
    for (Snapshot& s : _snapshots) s.Clear();
    _snapshots.clear();
}

size_t Snapshots::HeldBytes() const {
    size_t bytes = 0;
    for (const Snapshot& s : _snapshots)
        if (s.Texture && s.Texture->IsCreated()) {
            bytes += s.Texture->pixelData().size();
            // The depth plane counts as one float per pixel: 100 x 50 adds 20000 bytes.
            if (s.Texture->hasDepthPlane())
                bytes += static_cast<size_t>(s.Texture->width()) * static_cast<size_t>(s.Texture->height()) * sizeof(float);
        }
    return bytes;
}

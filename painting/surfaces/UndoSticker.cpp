/*
 * Turns a sticker's placement or removal into a recorded identity, item id, pose and order, and
 * replays it from those values. Keep fills in the pose, at construction and on later updates, and
 * CreateSticker spends it. No sticker pointer is held: the layer and the sticker are looked up
 * again at each step, the sticker by its GUID.
 */
#include "painting/surfaces/UndoSticker.h"

#include "content/inventory/StickerItem.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {
StickerSurface* ActiveLayer() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* manager = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    return manager != nullptr ? manager->Stickers.Get() : nullptr;
}
}  // namespace

UndoSticker::UndoSticker(const Sticker& sticker, bool isRemove)
    : _stickerGuid(sticker.StickerGuid),
      _stickerItemId(sticker.StickerItem ? sticker.StickerItem->Id : std::string()),
      _isRemove(isRemove) {
    // Without an active layer the pose is not read, and the order index keeps its default 0.
    if (ActiveLayer() != nullptr) Keep(sticker);
}

void UndoSticker::Keep(const Sticker& sticker) {
    const StickerSurface::StickerTransform t = StickerSurface::GetStickerTransform(sticker);
    _pos = t.Position;
    _eulerAngles = t.EulerAngles;
    _scale = t.Size;
    _orderIndex = StickerSurface::GetStickerOrderIndex(sticker);
}

void UndoSticker::UpdateStickerInfo(const Sticker& sticker) {
    if (sticker.StickerGuid == _stickerGuid) Keep(sticker);
}

void UndoSticker::Undo() {
    if (_isRemove)
        CreateSticker();
    else
        RemoveSticker();
}

void UndoSticker::Redo() {
    if (_isRemove)
        RemoveSticker();
    else
        CreateSticker();
}

void UndoSticker::CreateSticker() {
    StickerSurface* layer = ActiveLayer();
    if (layer == nullptr) return;
    // GUIDs are how RemoveSticker finds its sticker, so a second one with the same GUID must not
    // be made.
    if (layer->FindStickerByGuid(_stickerGuid) != nullptr) {
        engine::Log::Warning("UndoSticker.CreateSticker - Found existing sticker with same GUID!");
        return;
    }
    layer->CreateStickerInPlace(_stickerItemId, _stickerGuid, _pos, _eulerAngles, _scale, _orderIndex);
}

void UndoSticker::RemoveSticker() {
    StickerSurface* layer = ActiveLayer();
    if (layer == nullptr) return;
    // A sticker that is already gone leaves nothing to do.
    if (Sticker* sticker = layer->FindStickerByGuid(_stickerGuid)) layer->RemoveSticker(sticker);
}

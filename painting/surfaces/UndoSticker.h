#pragma once
// A sticker's placement or removal in the history. A placement's undo removes the sticker and its
// redo recreates it; a removal the reverse. It acts on the sticker layer of the active stack at
// the time it runs, and does nothing when there is none.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "painting/surfaces/UndoItem.h"

class Sticker;
class StickerSurface;

class UndoSticker : public UndoItem {
public:
    UndoSticker(const Sticker& sticker, bool isRemove);

    // Takes the transform and order again, only from the sticker with the same identity.
    void UpdateStickerInfo(const Sticker& sticker);
    engine::Vector3 GetPosition() const { return engine::Vector3(_pos.x, _pos.y, 0.0f); }
    const std::string& StickerGuid() const { return _stickerGuid; }
    bool IsRemove() const { return _isRemove; }

    void Undo() override;
    void Redo() override;

private:
    void CreateSticker();
    void RemoveSticker();
    void Keep(const Sticker& sticker);

    std::string _stickerGuid;
    std::string _stickerItemId;
    engine::Vector2 _pos;
    engine::Vector3 _eulerAngles;
    engine::Vector2 _scale;
    int _orderIndex = 0;
    bool _isRemove = false;
};

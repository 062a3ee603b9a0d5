#pragma once
// A sticker panel. A tap flies the icon out of the list onto the page (DragSticker at the
// start, SelectSticker at (0, 0) when it lands); a drag-out hands the sticker over at the
// release point with the place the finger held it (DragOffset, signed fractions of the icon's
// size from its pivot). Taps during a fly-out are ignored.

#include <memory>
#include <string>

#include "content/inventory/StickerItem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScrollModule.h"

class StickerModule : public InfiniteScrollModule {
public:
    std::shared_ptr<StickerItem> Data;
    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::RectTransform> Highlight;

    bool Ready() const { return _ready; }

    void Initialize() override;
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
    void Reset() override {}
    void SetDivider(bool active, bool top) override;
    void Touch() override;
    void DragOut() override;
    void ReleaseDragOut(const engine::Vector2& pos) override;

    // The signed fractions of a point local to a rect of the size, each clamped to [-1, 1].
    static engine::Vector2 OffsetFraction(const engine::Vector2& local, const engine::Vector2& size);

private:
    void FlyOut();

    bool _ready = true;
};

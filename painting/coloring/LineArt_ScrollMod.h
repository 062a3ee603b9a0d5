#pragma once
// A page panel of the line-art picker. A tap selects it and hands the page to the sticker layer
// at (0, 0) with DragOut false, so the layer places it at its default place; a page dragged out
// follows the finger and, released, is handed over at the release point with DragOut true and
// DragOffset the signed fractions of the thumbnail where the finger held it. Its name reads
// green while selected, red while focused, grey otherwise.

#include <memory>
#include <string>

#include "content/inventory/StickerItem.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "painting/lists/InfiniteScrollModule.h"

class LineArt_Ctrl;

class LineArt_ScrollMod : public InfiniteScrollModule {
public:
    engine::Ref<engine::Text> PageName;
    engine::Ref<engine::Image> PageThumb;

    const std::string& Group() const;
    const std::string& Item() const;
    const std::string& ScrollId() const;
    const std::shared_ptr<StickerItem>& Sticker() const { return _data; }
    bool IsOut() const { return _isOut; }
    bool IsDragging() const { return _isDraging; }

    void Initialize() override;
    void Touch() override;
    void SetData(const InfiniteScrollModule::Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override {}
    void Reset() override;
    void Focus() override;
    void Unfocus() override;
    void DragOut() override;
    void OnDrag(const engine::Vector3& pos, const engine::Vector3& delta) override;
    void ReleaseDragOut(const engine::Vector2& pos) override;
    void SetDivider(bool active, bool top) override;

    // The signed fractions of a point local to a rect of the size, each clamped to [-1, 1].
    static engine::Vector2 OffsetFraction(const engine::Vector2& local, const engine::Vector2& size);

private:
    void SetNameColor(const engine::Color& color);
    engine::Camera* CanvasCamera() const;

    std::shared_ptr<StickerItem> _data;
    engine::Ref<LineArt_Ctrl> _myController;
    bool _isOut = false;
    bool _isDraging = false;
};

#pragma once
// The stickers drawer: the inventory's stickers, sorted by id without regard to case, on a
// grouped list (groups of the sticker table). The tool box forwards sticker choices and tool
// changes to it. Closing it with nothing chosen gives the child back the sticker that was active
// before the box opened; another tool finalizes that sticker instead.

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/StickerItem.h"
#include "engine/core/Ref.h"
#include "painting/coloring/ColoringDrawer.h"
#include "painting/surfaces/StickerComparer.h"

class InfiniteGroupScroll;

class StickersDrawer : public ColoringDrawer {
public:
    engine::Ref<InfiniteGroupScroll> GroupScroll;  // template data

    const std::shared_ptr<StickerItem>& Selected() const { return _selectedSticker; }
    bool StickerOrToolChosen() const { return _stickerOrToolChosen; }
    std::string SelectedItemId() const override { return _selectedSticker ? _selectedSticker->Id : std::string(); }

    void Activate() override;
    void Reset(DialogController* owner) override;
    void HandleOpen() override;
    void HandleClose() override;
    void HandleStickerSelect(const StickerItem& sticker);
    void HandleToolSelect();

private:
    std::vector<std::shared_ptr<StickerItem>> _items;
    std::shared_ptr<StickerItem> _selectedSticker;
    bool _stickerOrToolChosen = false;
    StickerComparer _comparer;
};

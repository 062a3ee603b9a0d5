#pragma once
// A book panel of the line-art picker, for a book list that jumps the page list: a tap jumps
// the picker's pages to the book's first page.

#include <memory>

#include "content/tables/InventoryGroupData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "painting/lists/InfiniteScrollModule.h"

class LineArt_Ctrl;

class LineArtGroup_ScrollMod : public InfiniteScrollModule {
public:
    engine::Ref<engine::Text> BookName;
    engine::Ref<engine::Image> CoverImage;
    engine::Ref<engine::Image> Icon;

    const std::shared_ptr<InventoryGroupData>& GroupData() const { return _group; }

    void Initialize() override;
    // A group row; none shows "Group Data Missing!".
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override {}
    void MarkSelected() override {}
    void Reset() override {}
    void DragOut() override {}

private:
    std::shared_ptr<InventoryGroupData> _group;
    engine::Ref<LineArt_Ctrl> _myController;
};

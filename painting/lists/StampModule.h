#pragma once
// A stamp panel: the stamp's sprite; a tap sends SelectStamp. A group's first stamp shows its divider beside the raised stamp.

#include <memory>
#include <string>

#include "content/inventory/StampItem.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScrollModule.h"

class StampModule : public InfiniteScrollModule {
public:
    std::shared_ptr<StampItem> Data;
    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::RectTransform> Highlight;

    void Initialize() override;
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
    void Reset() override {}
    void SetDivider(bool active, bool top) override;
};

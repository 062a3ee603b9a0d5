#pragma once
// A colour panel: a square of the swatch's colour, framed while selected; a tap sends
// SelectColor.

#include <memory>
#include <string>

#include "content/tables/ColorsData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScrollModule.h"

class Swatch_Module : public InfiniteScrollModule {
public:
    std::shared_ptr<SwatchData> Data;
    engine::Ref<engine::RectTransform> Highlight;
    engine::Ref<engine::Image> Fill;

    void Initialize() override;
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
    void Reset() override {}
};

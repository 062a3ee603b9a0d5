#pragma once
// A stamp colour panel: the colour's square; a white one shows its outline and a grey highlight.
// A tap sends SelectStampColor.

#include <memory>
#include <string>

#include "content/tables/ColorsData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "painting/lists/InfiniteScrollModule.h"

class StampColorModule : public InfiniteScrollModule {
public:
    std::shared_ptr<SwatchData> Data;
    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::Image> Highlight;
    engine::Ref<engine::Image> Outline;

    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
    void Reset() override {}
};

/*
 * Declares the pattern panel as one kind of InfiniteScrollModule, so that a list can bind, select
 * and unselect it through the base class's overrides.
 */
#pragma once
// A pattern panel: the pattern's thumbnail (or the default sprite); a tap sends SelectPattern.

#include <memory>
#include <string>

#include "content/inventory/PatternItem.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScrollModule.h"

class Pattern_Module : public InfiniteScrollModule {
public:
    // The bound pattern; null before the first SetData and after a failed one.
    std::shared_ptr<PatternItem> Data;
    engine::Ref<engine::Image> Fill;
    std::shared_ptr<engine::Sprite> DefaultSprite;
    engine::Ref<engine::RectTransform> Highlight;

    void Initialize() override;
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
    void Reset() override {}
};

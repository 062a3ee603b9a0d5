#pragma once
// The wand effects drawer: every wand effect of the inventory on one list ("EffectSwatch"
// panels). A choice is remembered and becomes the box's last selection; it keeps the box open.

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/EffectItem.h"
#include "engine/core/Ref.h"
#include "painting/coloring/ColoringDrawer.h"

class InfiniteScroll;

class EffectsDrawer : public ColoringDrawer {
public:
    engine::Ref<InfiniteScroll> Scroll;  // template data

    const std::shared_ptr<EffectItem>& Selected() const { return _selectedEffect; }
    std::string SelectedItemId() const override { return _selectedEffect ? _selectedEffect->Id : std::string(); }

    void Activate() override;
    void Reset(DialogController* owner) override;
    void HandleOpen() override;
    void HandleClose() override;
    void HandleEffectSelect(const EffectItem& effect);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::vector<std::shared_ptr<EffectItem>> _itemsData;
    std::shared_ptr<EffectItem> _selectedEffect;
};

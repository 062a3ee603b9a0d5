#pragma once
// A wand effect panel: the effect's thumbnail; a tap sends SelectEffect.

#include <memory>
#include <string>

#include "content/inventory/EffectItem.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScrollModule.h"

class Effect_Module : public InfiniteScrollModule {
public:
    std::shared_ptr<EffectItem> Data;
    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::RectTransform> Highlight;
    // Unused by any behaviour.
    std::shared_ptr<engine::Material> GrayoutMat;

    void Initialize() override;
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
};

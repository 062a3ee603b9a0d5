#pragma once
// A tool panel: the tool's model in the current colour on a shaded background, framed green
// while selected; a tap sends SelectColoringTool and bounces it. The colouring HUD also shows
// its current tool with one, made from "Tool_" + the tool type's name without an item. It hears
// the colour, stamp and sticker choices to keep its picture in step.

#include <memory>
#include <string>

#include "content/inventory/EffectItem.h"
#include "content/inventory/PatternItem.h"
#include "content/inventory/StampItem.h"
#include "content/inventory/StickerItem.h"
#include "content/inventory/ToolItem.h"
#include "content/tables/ColorsData.h"
#include "content/tables/ToolsData.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/lists/InfiniteScrollModule.h"

class ColoringHud_Ctrl;

class Tool_Module : public InfiniteScrollModule {
public:
    ToolType Type = ToolType::None;
    engine::Ref<engine::Image> ToolTint;
    engine::Ref<engine::Image> BackgroundTint;
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::Image> FrameMask;
    engine::Ref<engine::GameObject> Highlight;
    std::shared_ptr<ToolItem> Data;
    engine::Ref<engine::RectTransform> ToolContainer;

    const engine::Color& CurrentColor() const { return _color; }
    bool Bouncing() const { return _scaleAnim && _scaleAnim->Active(); }

    void Initialize() override;
    void Terminate() override;
    void SetData(const Item& item) override;
    bool Select(std::string& failure) override;
    void Unselect() override;
    void MarkSelected() override;
    void Reset() override;

    void SetColor(const engine::Color& c);
    void SetUpStamp();
    void SetUpPattern();
    void SetUpSticker();
    void SetUpWand();
    void SetStamp(const std::shared_ptr<StampItem>& stamp);
    void SetPattern(const std::shared_ptr<PatternItem>& pattern);
    void SetSticker(const std::shared_ptr<StickerItem>& sticker);
    void SetEffect(const std::shared_ptr<EffectItem>& effect);
    void SetImage(const std::shared_ptr<engine::Sprite>& sprite);
    void Activate() {}
    void Deactivate() {}
    void ToggleHighlight(bool on);

    // The background behind a tool of the type in colour c.
    static engine::Color GetBackgroundShade(const engine::Color& c, ToolType type);
    engine::Color GetBackgroundShade(const engine::Color& c) const { return GetBackgroundShade(c, Type); }
    static engine::Color GetLighterShade(const engine::Color& c);

protected:
    void OnDestroy() override;

private:
    void OnSwatch(const SwatchData& swatch);
    void OnStamp(const StampItem& stamp);
    void OnSticker(const StickerItem& sticker);
    void StopListening();

    engine::Ref<engine::GameObject> _tool;
    engine::Color _color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::shared_ptr<LumoTweenSet> _scaleAnim;
    std::shared_ptr<engine::Sprite> _defaultSprite;
    engine::Ref<engine::Image> _selectionImg;
    engine::Ref<ColoringHud_Ctrl> _hud;
    engine::Color _defaultYellow = engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
};

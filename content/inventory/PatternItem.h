#pragma once
// A pattern resolved from its row. When chosen, the brush takes TemplateImage as its pattern
// texture and GradientImage as its extra texture.

#include <memory>
#include <string>
#include <vector>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/PatternsData.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

class PatternItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::Sprite> Thumbnail;
    std::shared_ptr<engine::Sprite> Roller;
    std::string BrushId;
    std::vector<engine::Color> InputColors;
    std::shared_ptr<engine::Texture2D> TemplateImage;
    std::shared_ptr<engine::Texture2D> GradientImage;
    bool BasicType = false;
    float PatternScale = 0.0f;
    std::string AssetId;
    std::string ThumbId;
    std::string RollerId;

    // The keys, brush, colours, scale and kind of the row; the sprites and textures are set
    // when loaded. The colours are a copy: table rows are read-only, so it reads the same.
    explicit PatternItem(const PatternData& row);

    // "Pattern: <ThumbId> - ID: <Id>\n    Brush: <BrushId>\n"
    std::string ToString() const;
};

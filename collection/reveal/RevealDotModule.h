#pragma once
// One dot of the reveal's background: a round dot (its own rectangle) holding an outer and an
// inner ring (DotContainer), three small extras and a pattern. The grid (RevealDotGrid) opens,
// recolours and folds the dots; each move is one tween set tagged "openDot" that clears the
// dot's own handle when it ends. A dot starting a move, or going away, kills only its own set.
//
// Sizes are the rectangles' sizes: the dot grows to the grid's dot size, its container and extras
// to 32 (50 while recoloured).

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"
#include "places/dialogs/DialogModule.h"

class LumoTweenSet;

class RevealDotModule : public DialogModule {
public:
    static constexpr const char* kTemplateName = "RevealDot";
    static constexpr const char* kTweenTag = "openDot";
    static constexpr float kInnerSize = 32.0f;
    static constexpr float kGrownInnerSize = 50.0f;
    // The colour a recoloured dot takes, an HTML colour.
    static constexpr const char* kChangedColor = "#EE4BAA";

    engine::Ref<engine::RectTransform> DotContainer;
    engine::Ref<engine::RectTransform> DotExtra;
    engine::Ref<engine::RectTransform> DotExtra2;
    engine::Ref<engine::RectTransform> DotExtra3;
    engine::Ref<engine::Image> BackgroundImage;
    engine::Ref<engine::Image> DotInner;
    engine::Ref<engine::Image> DotOuter;
    engine::Ref<engine::Image> DotPattern;
    engine::Color Pink = engine::Color(1.0f, 0.6f, 0.85f, 1.0f);
    // The grid's row distance.
    float yDist = 0.0f;

    // The module template the reveal screen adds its dots from.
    static DialogController::ModuleTemplate Template();

    void Initialize() override;
    void Terminate() override;

    // Grows in after `delay`: the dot to size x size in `time`, then its container; the extras
    // after `time`.
    void Open(float time, float size, float delay);
    // Takes the changed colour after `delay`, shrinking away first when `hideFirst`.
    void ChangeColor(float time, float size, float delay, bool hideFirst);
    // Shrinks away after `delay`.
    void Fold(float time, float size, float delay);

    bool Animating() const { return _anim != nullptr; }
    const std::shared_ptr<LumoTweenSet>& Animation() const { return _anim; }

protected:
    void OnDestroy() override;

private:
    // A new set of the dot's own, its previous one killed.
    std::shared_ptr<LumoTweenSet> NewSet();
    void SetSize(engine::RectTransform* rect, float size);
    void SetInnerSizes(float size);

    std::shared_ptr<LumoTweenSet> _anim;
};

#pragma once
// The reveal's dot background: RevealDotModules in rows under the screen's background container,
// covering 2800 x 1536 units around its centre. The screen loads the grid, opens it row by row
// from the top as it enters, recolours it ring by ring from the centre before a pet comes out and
// folds it away column by column, the middle columns first, when the scanner opens.
//
// The dots are held as Refs, row by row; a dot that has gone is skipped.

#include <vector>

#include "collection/reveal/RevealDotModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

class RevealDotGrid {
public:
    static constexpr float kWidth = 2800.0f;
    static constexpr float kHeight = 1536.0f;

    // Scene data of the reveal screen.
    engine::Vector2 DotSpacing = engine::Vector2(200.0f, 200.0f);
    float DotPopSpeed = 0.35f;
    float DotRowDelay = 0.04f;
    float DotSize = 150.0f;
    int Rings = 4;
    float RingDelay = 0.12f;

    static int Columns(const engine::Vector2& spacing);
    static int Rows(const engine::Vector2& spacing);
    // The dots' anchored positions, row by row from the top; even rows (0, 2 ...) shifted right
    // by half a spacing.
    static std::vector<engine::Vector2> Positions(const engine::Vector2& spacing);
    // The distance from the centre within which ring i changes: kWidth / rings x i.
    static std::vector<float> RingRadii(int rings);
    // The opening's delay of dot k: one row step per row from the top.
    static float OpenDelay(int k, int columns, float rowDelay);
    // The fold's delay of dot k: one step per column away from the middle one, plus d.
    static float FoldDelay(int k, int columns, float rowDelay, float d);

    // Adds the dots under `container` from the screen's "RevealDot" template.
    void Load(DialogController& screen, engine::RectTransform* container);
    // Opens every dot.
    void StartReveal();
    // Recolours ring by ring; with hideFirst the flat background first takes the cover colour.
    void Change(bool hideFirst, engine::Image* flatBackground, const engine::Color& coverColor);
    // Folds every dot, the flat background turned transparent black.
    void Hide(float d, engine::Image* flatBackground);

    const std::vector<engine::Ref<RevealDotModule>>& Dots() const { return _dots; }

private:
    std::vector<engine::Ref<RevealDotModule>> _dots;
    int _columns = 0;
};

/*
 * Turns each dot's place in one flat list into a position and a start time for the reveal's moves.
 * Load fills _dots in the order Positions gives and stores the column count, so that k / _columns
 * is a dot's row and k % _columns its column when the grid opens or folds. Load has to run first;
 * until then the list is empty and the moves reach no dot.
 */
#include "collection/reveal/RevealDotGrid.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

int RevealDotGrid::Columns(const engine::Vector2& spacing) {
    return spacing.x > 0.0f ? static_cast<int>(std::ceil(kWidth / spacing.x)) : 0;
}

int RevealDotGrid::Rows(const engine::Vector2& spacing) {
    return spacing.y > 0.0f ? static_cast<int>(std::ceil(kHeight / spacing.y)) : 0;
}

std::vector<engine::Vector2> RevealDotGrid::Positions(const engine::Vector2& spacing) {
    std::vector<engine::Vector2> positions;
    const int columns = Columns(spacing), rows = Rows(spacing);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            // At a spacing of 200 even rows run from -1300 to 1300 and odd rows from -1400 to
            // 1200.
            const float x = spacing.x * j - kWidth / 2 + (i % 2 == 0 ? spacing.x / 2 : 0.0f);
            const float y = kHeight / 2 - spacing.y * i - spacing.y / 2;
            positions.emplace_back(x, y);
        }
    return positions;
}

std::vector<float> RevealDotGrid::RingRadii(int rings) {
    std::vector<float> radii;
    for (int i = 0; i < rings; ++i) radii.push_back(kWidth / rings * i);
    return radii;
}

float RevealDotGrid::OpenDelay(int k, int columns, float rowDelay) {
    return columns > 0 ? rowDelay * static_cast<float>(k / columns) : 0.0f;
}

// With 14 columns, column 7 starts at d and column 0 seven steps later, 0.28 s at a step of 0.04.
float RevealDotGrid::FoldDelay(int k, int columns, float rowDelay, float d) {
    if (columns <= 0) return d;
    return rowDelay * static_cast<float>(std::abs(columns / 2 - k % columns)) + d;
}

void RevealDotGrid::Load(DialogController& screen, engine::RectTransform* container) {
    _columns = Columns(DotSpacing);
    if (container == nullptr || _columns == 0 || Rows(DotSpacing) == 0) {
        engine::Log::Warning("[PetReveal] The dot grid needs a container and a spacing above 0.");
        return;
    }
    for (const engine::Vector2& position : Positions(DotSpacing)) {
        auto* dot = screen.AddModule<RevealDotModule>(RevealDotModule::kTemplateName, container,
                                                      engine::Vector3(position.x, position.y, 0.0f));
        if (dot == nullptr) {
            engine::Log::Warning("[PetReveal] The screen has no \"RevealDot\" template.");
            return;
        }
        dot->yDist = DotSpacing.y;
        _dots.emplace_back(dot);
    }
}

void RevealDotGrid::StartReveal() {
    for (size_t k = 0; k < _dots.size(); ++k)
        if (_dots[k]) _dots[k]->Open(DotPopSpeed, DotSize, OpenDelay(static_cast<int>(k), _columns, DotRowDelay));
}

void RevealDotGrid::Change(bool hideFirst, engine::Image* flatBackground, const engine::Color& coverColor) {
    if (hideFirst && flatBackground != nullptr)
        flatBackground->SetColor(engine::Color(coverColor.r, coverColor.g, coverColor.b, 1.0f));
    std::vector<bool> changed(_dots.size(), false);
    const std::vector<float> radii = RingRadii(Rings);
    for (int i = 0; i < Rings; ++i)
        for (size_t k = 0; k < _dots.size(); ++k) {
            // A dot changes with the first ring that reaches it; without the flag each wider ring
            // would kill its running set and start it again later. Four rings give radii 0, 700,
            // 1400 and 2100, so a dot 1580 from the centre waits 3 x 0.12 = 0.36 s.
            if (changed[k] || !_dots[k] || !_dots[k]->Rect) continue;
            if (_dots[k]->Rect->anchoredPosition().Magnitude() > radii[i]) continue;
            _dots[k]->ChangeColor(1.0f, DotSize, RingDelay * i, hideFirst);
            changed[k] = true;
        }
}

void RevealDotGrid::Hide(float d, engine::Image* flatBackground) {
    if (flatBackground != nullptr) flatBackground->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    for (size_t k = 0; k < _dots.size(); ++k)
        if (_dots[k]) _dots[k]->Fold(DotPopSpeed, DotSize, FoldDelay(static_cast<int>(k), _columns, DotRowDelay, d));
}

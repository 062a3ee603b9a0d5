/*
 * Builds the title screen's seasonal layers and their chime from code, without image or sound
 * files. Looks describes each season as a flat list of shapes, BuildLook turns such a list into UI
 * images under a given parent, and MakeDisc and MakeChime compute the round sprite and the sound.
 * AddTitleSeasons only stores builders in the holder, so the images are made when a builder is
 * called, while the chime is computed at once.
 */
#include "core/startup/TitleSeasons.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/seasonal/SeasonalContentController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

enum class ShapeKind { Circle, Box, Band };

// One image of a decoration: anchored at (ax, ay) of the screen, moved by (dx, dy) canvas
// units, w by h units, turned by rot degrees. A band spans the screen's width at height ay.
struct Shape {
    // Only the pointer is stored, and it is read when the layer is built, so the text must live
    // that long; the string literals used here do.
    const char* name;
    ShapeKind kind;
    float ax, ay, dx, dy, w, h, rot;
    engine::Color color;
};

struct SeasonLook {
    const char* id;
    std::vector<Shape> shapes;
};

constexpr float kPi = 3.14159265f;

const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// A heart: a square turned by 45 degrees with a disc on each upper side.
void AddHeart(std::vector<Shape>& shapes, float ax, float ay, float size, const engine::Color& color) {
    // The middle of an upper side lies size / 2 from the square's centre at 45 degrees, so both
    // its offsets are size / 2 * 0.7071 = size * 0.3536. For size 130 that is about 46 units. The
    // discs have the square's side as diameter and so meet its sides exactly.
    const float half = size * 0.3536f;
    shapes.push_back({"Heart", ShapeKind::Box, ax, ay, 0.0f, 0.0f, size, size, 45.0f, color});
    shapes.push_back({"Heart", ShapeKind::Circle, ax, ay, -half, half, size, size, 0.0f, color});
    shapes.push_back({"Heart", ShapeKind::Circle, ax, ay, half, half, size, size, 0.0f, color});
}

std::vector<SeasonLook> Looks() {
    std::vector<SeasonLook> looks;

    SeasonLook halloween{"Halloween", {}};
    // The width is 0 because a band's anchors already span the screen. With a centred pivot, an
    // offset of 90 is half the height of 180, which puts the lower edge on the bottom of the
    // screen; the other ground bands follow the same rule.
    halloween.shapes.push_back({"Ground", ShapeKind::Band, 0.0f, 0.0f, 0.0f, 90.0f, 0.0f, 180.0f, 0.0f,
                                engine::Color(0.32f, 0.18f, 0.45f, 1.0f)});
    halloween.shapes.push_back({"Moon", ShapeKind::Circle, 0.86f, 0.8f, 0.0f, 0.0f, 260.0f, 260.0f, 0.0f,
                                engine::Color(1.0f, 0.96f, 0.72f, 1.0f)});
    for (float x : {0.1f, 0.28f, 0.5f, 0.72f, 0.9f}) {
        // Added before its pumpkin because list order becomes sibling order. The stem is centred
        // at 270 and 60 high, so its lower half reaches into the pumpkin, whose top is at 180 + 90
        // = 270.
        halloween.shapes.push_back({"Stem", ShapeKind::Box, x, 0.0f, 0.0f, 270.0f, 28.0f, 60.0f, -10.0f,
                                    engine::Color(0.25f, 0.55f, 0.2f, 1.0f)});
        halloween.shapes.push_back({"Pumpkin", ShapeKind::Circle, x, 0.0f, 0.0f, 180.0f, 230.0f, 180.0f, 0.0f,
                                    engine::Color(1.0f, 0.55f, 0.1f, 1.0f)});
    }
    looks.push_back(std::move(halloween));

    SeasonLook winter{"WinterHolidays", {}};
    winter.shapes.push_back({"Snow", ShapeKind::Band, 0.0f, 0.0f, 0.0f, 70.0f, 0.0f, 140.0f, 0.0f, kWhite});
    for (auto [x, w] : {std::pair{0.12f, 560.0f}, std::pair{0.5f, 660.0f}, std::pair{0.88f, 560.0f}})
        winter.shapes.push_back({"Drift", ShapeKind::Circle, x, 0.0f, 0.0f, 130.0f, w, 240.0f, 0.0f, kWhite});
    winter.shapes.push_back({"Wire", ShapeKind::Band, 0.0f, 1.0f, 0.0f, -70.0f, 0.0f, 10.0f, 0.0f,
                             engine::Color(0.15f, 0.35f, 0.2f, 1.0f)});
    const engine::Color lights[] = {engine::Color(0.9f, 0.15f, 0.2f, 1.0f), engine::Color(0.15f, 0.7f, 0.3f, 1.0f),
                                    engine::Color(1.0f, 0.8f, 0.15f, 1.0f)};
    // Thirteen lights run from x = 0.04 to 0.04 + 12 * 0.077 = 0.964, hanging just below the wire;
    // i % 3 repeats the three colours, so lights 0, 3 and 6 are all red.
    for (int i = 0; i < 13; ++i)
        winter.shapes.push_back({"Light", ShapeKind::Circle, 0.04f + i * 0.077f, 1.0f, 0.0f, -110.0f, 56.0f, 76.0f,
                                 0.0f, lights[i % 3]});
    const float flakes[][2] = {{0.08f, 0.6f}, {0.2f, 0.75f},  {0.33f, 0.55f}, {0.42f, 0.8f},
                               {0.6f, 0.62f}, {0.7f, 0.78f},  {0.83f, 0.58f}, {0.93f, 0.72f},
                               {0.15f, 0.4f}, {0.52f, 0.45f}, {0.78f, 0.4f},  {0.95f, 0.45f}};
    for (const auto& flake : flakes)
        winter.shapes.push_back({"Snowflake", ShapeKind::Circle, flake[0], flake[1], 0.0f, 0.0f, 34.0f, 34.0f, 0.0f,
                                 kWhite});
    looks.push_back(std::move(winter));

    SeasonLook valentines{"ValentinesDay", {}};
    const engine::Color red(0.9f, 0.15f, 0.3f, 1.0f), pink(1.0f, 0.55f, 0.75f, 1.0f);
    AddHeart(valentines.shapes, 0.1f, 0.8f, 130.0f, red);
    AddHeart(valentines.shapes, 0.22f, 0.91f, 80.0f, pink);
    AddHeart(valentines.shapes, 0.9f, 0.8f, 140.0f, pink);
    AddHeart(valentines.shapes, 0.77f, 0.92f, 80.0f, red);
    AddHeart(valentines.shapes, 0.08f, 0.16f, 110.0f, pink);
    AddHeart(valentines.shapes, 0.92f, 0.15f, 120.0f, red);
    AddHeart(valentines.shapes, 0.5f, 0.92f, 70.0f, engine::Color(1.0f, 0.8f, 0.88f, 1.0f));
    looks.push_back(std::move(valentines));

    SeasonLook easter{"Easter", {}};
    easter.shapes.push_back({"Grass", ShapeKind::Band, 0.0f, 0.0f, 0.0f, 70.0f, 0.0f, 140.0f, 0.0f,
                             engine::Color(0.45f, 0.78f, 0.35f, 1.0f)});
    const engine::Color pastels[] = {engine::Color(1.0f, 0.72f, 0.8f, 1.0f), engine::Color(0.78f, 0.68f, 0.95f, 1.0f),
                                     engine::Color(0.6f, 0.92f, 0.78f, 1.0f), engine::Color(1.0f, 0.93f, 0.55f, 1.0f),
                                     engine::Color(0.6f, 0.82f, 1.0f, 1.0f), engine::Color(1.0f, 0.8f, 0.62f, 1.0f)};
    // The bound must not exceed the number of pastels, which are indexed by i. The eggs stand from
    // x = 0.14 to 0.14 + 5 * 0.145 = 0.865.
    for (int i = 0; i < 6; ++i) {
        const float x = 0.14f + i * 0.145f;
        easter.shapes.push_back({"Egg", ShapeKind::Circle, x, 0.0f, 0.0f, 200.0f, 120.0f, 160.0f, 0.0f, pastels[i]});
        easter.shapes.push_back({"Stripe", ShapeKind::Box, x, 0.0f, 0.0f, 200.0f, 112.0f, 18.0f, 0.0f, kWhite});
    }
    looks.push_back(std::move(easter));

    SeasonLook summer{"Summer", {}};
    summer.shapes.push_back({"Sand", ShapeKind::Band, 0.0f, 0.0f, 0.0f, 75.0f, 0.0f, 150.0f, 0.0f,
                             engine::Color(0.97f, 0.87f, 0.6f, 1.0f)});
    const engine::Color sun(1.0f, 0.85f, 0.2f, 1.0f);
    for (int i = 0; i < 8; ++i) {
        const float angle = i * 45.0f;
        const float r = 230.0f;
        // The offset puts the ray on a circle of radius r, and angle - 90 turns its long side
        // outwards: at 90 degrees it sits straight above the centre and stays upright. It covers
        // 175 to 285 units from the centre, which leaves a gap of 15 around the sun's radius of
        // 160.
        summer.shapes.push_back({"Ray", ShapeKind::Box, 0.12f, 0.78f, r * std::cos(angle * kPi / 180.0f),
                                 r * std::sin(angle * kPi / 180.0f), 40.0f, 110.0f, angle - 90.0f, sun});
    }
    summer.shapes.push_back({"Sun", ShapeKind::Circle, 0.12f, 0.78f, 0.0f, 0.0f, 320.0f, 320.0f, 0.0f, sun});
    looks.push_back(std::move(summer));

    return looks;
}

// A white disc with a soft one-pixel edge, tinted by each image's colour.
std::shared_ptr<engine::Sprite> MakeDisc() {
    constexpr int kSize = 128;
    auto texture = engine::Texture2D::Create(kSize, kSize, "SeasonalDisc");
    const float centre = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // The halves cancel, so this is 64 - d clamped to 0..1: opaque up to d = 63, 0.5 at
            // 63.5 and clear from 64 on.
            const float alpha = std::fmin(1.0f, std::fmax(0.0f, centre - 0.5f - d + 0.5f));
            texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, kSize, kSize));
}

engine::GameObject* BuildLook(const SeasonLook& look, engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create(look.id, parent);
    root->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    root->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    root->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    // One disc is made per built layer and shared by its circles.
    std::shared_ptr<engine::Sprite> disc = MakeDisc();
    for (const Shape& shape : look.shapes) {
        engine::RectTransform* rect = engine::RectTransform::Create(shape.name, root);
        if (shape.kind == ShapeKind::Band) {
            rect->SetAnchorMin(engine::Vector2(0.0f, shape.ay));
            rect->SetAnchorMax(engine::Vector2(1.0f, shape.ay));
        } else {
            rect->SetAnchorMin(engine::Vector2(shape.ax, shape.ay));
            rect->SetAnchorMax(engine::Vector2(shape.ax, shape.ay));
        }
        // The size is added to the span of the anchors: a band's 0 keeps the full width, while for
        // the other shapes, whose two anchors coincide, it is the size itself.
        rect->SetSizeDelta(engine::Vector2(shape.w, shape.h));
        rect->SetAnchoredPosition(engine::Vector2(shape.dx, shape.dy));
        if (shape.rot != 0.0f) rect->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, shape.rot));
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        if (shape.kind == ShapeKind::Circle) image->SetSprite(disc);
        image->SetColor(shape.color);
        image->SetRaycastTarget(false);  // decoration: touches pass through
    }
    return root->gameObject();
}

// Two bell partials with a soft decay.
std::shared_ptr<engine::AudioClip> MakeChime() {
    constexpr int kRate = 48000;
    constexpr int kSamples = kRate;  // one second
    std::vector<float> data(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The second factor rises from 0 to 1 over the first 5 ms (240 samples), so the sound does
        // not start with a click; the decay has fallen to about 0.007 after one second.
        const float envelope = std::exp(-5.0f * t) * std::fmin(1.0f, t * 200.0f);
        // The partials sum to at most 1.5, so the samples stay within 0.45 either way and cannot
        // clip.
        data[i] = 0.3f * envelope *
                  (std::sin(2.0f * kPi * 1318.5f * t) + 0.5f * std::sin(2.0f * kPi * 1975.5f * t));
    }
    return engine::AudioClip::Create("SeasonalChime", 1, kRate, std::move(data));
}

}  // namespace

void AddTitleSeasons(SeasonalContentController& holder) {
    std::shared_ptr<engine::AudioClip> chime = MakeChime();
    for (SeasonLook& look : Looks()) {
        // The builder holds its own copy of the look, because the list from Looks is gone once
        // this loop ends. Entries are appended, so a second call on the same holder would double
        // them.
        holder.Content.push_back(
            {look.id, [look](engine::Transform* parent) { return BuildLook(look, parent); }});
        // The clip entry carries the same id as the content entry, and all seasons share one
        // chime.
        holder.SoundClips.push_back({look.id, chime, 0.8f, 0.0f});
    }
}

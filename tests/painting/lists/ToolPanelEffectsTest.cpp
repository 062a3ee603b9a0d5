/*
 * Checks two per-frame components by stepping the engine and reading back what they left on their
 * objects. The ToolPreferences test moves and turns a model between frames and expects only part
 * of that to last. MarkerTrailTest::Run seeds the random source, steps a marker for a set time and
 * turns the changes of its texture offset into a list of timed jumps, whose sizes and gaps are
 * then held against bounds that allow for the frame length. Neither test fills the scroll list.
 */
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "painting/lists/MarkerTrailUV.h"
#include "painting/lists/ToolPreferences.h"
#include "tests/painting/lists/ScrollListTestKit.h"

namespace {

using ToolPanelEffectsTest = ScrollListTestKit;

// The model keeps its start height plus the offset and the fixed angles; x and z stay free.
TEST_F(ToolPanelEffectsTest, ToolPreferencesHoldHeightAndAngles) {
    struct {
        engine::Vector3 start;
        float yOffset;
        engine::Vector3 angles;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f, 0.0f}},
        {{3.0f, -2.0f, 1.0f}, 1.5f, {10.0f, 20.0f, 30.0f}},
        {{-4.0f, 5.0f, -6.0f}, -2.5f, {80.0f, 0.0f, 45.0f}},
    };
    for (const auto& c : cases) {
        engine::GameObject* go = engine::GameObject::Create("Tool");
        go->transform()->SetPosition(c.start);
        auto* prefs = go->AddComponent<ToolPreferences>();
        prefs->localYPositionOffset = c.yOffset;
        prefs->localXRotationOffset = c.angles.x;
        prefs->localYRotationOffset = c.angles.y;
        prefs->localZRotationOffset = c.angles.z;
        // The first frame takes the start position, so the object must be in place before it and
        // be moved only after it. The offset is not part of what is remembered.
        Step(1);
        EXPECT_EQ(prefs->OriginalPosition(), c.start);
        // Moved and shaken: x and z follow, height and angles come back.
        go->transform()->SetPosition(c.start + engine::Vector3(2.0f, 7.0f, -1.0f));
        go->transform()->SetLocalEulerAngles(engine::Vector3(5.0f, 5.0f, 5.0f));
        Step(1);
        const engine::Vector3 at = go->transform()->position();
        EXPECT_NEAR(at.x, c.start.x + 2.0f, 1e-5f);
        // Measured from the start height, so an offset added again in each frame would show. In
        // the second case -2 + 1.5 = -0.5, although the model was pushed up to 5.
        EXPECT_NEAR(at.y, c.start.y + c.yOffset, 1e-5f);
        EXPECT_NEAR(at.z, c.start.z - 1.0f, 1e-5f);
        const engine::Vector3 e = go->transform()->localEulerAngles();
        EXPECT_NEAR(e.x, c.angles.x, 1e-3f);
        EXPECT_NEAR(e.y, c.angles.y, 1e-3f);
        EXPECT_NEAR(e.z, c.angles.z, 1e-3f);
        engine::Object::Destroy(go);
    }
}

struct TrailJump {
    float time;
    float size;
};

// Runs a marker trail for `seconds` from the seed and lists its texture's jumps.
class MarkerTrailTest : public ScrollListTestKit {
protected:
    std::vector<TrailJump> Run(uint64_t seed, float seconds) {
        // Seeded before the component exists, so whatever it draws from the random source follows
        // from the seed.
        engine::Random::SetSeed(seed);
        engine::GameObject* go = engine::GameObject::Create("Marker");
        auto* trail = go->AddComponent<engine::TrailRenderer>();
        trail->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Unlit/Texture"), "Trail"));
        go->AddComponent<MarkerTrailUV>();
        std::vector<TrailJump> jumps;
        // The starting offset is the baseline, so that it is not taken for a jump itself.
        float y = trail->material()->mainTextureOffset().y;
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            Step(1);
            const float now = trail->material()->mainTextureOffset().y;
            // Positive when the offset went down. The time is that of the frame in which the
            // change was seen, not the moment the interval ran out.
            if (now != y) jumps.push_back({engine::Time::time(), y - now});
            y = now;
        }
        frame = engine::Time::deltaTime();
        engine::Object::Destroy(go);
        return jumps;
    }
    float frame = 0.0f;
};

TEST_F(MarkerTrailTest, JumpsDownEveryFifthOfASecondBySeededSteps) {
    for (uint64_t seed : {1ull, 12345ull, 987654321ull}) {
        const std::vector<TrailJump> jumps = Run(seed, 3.0f);
        ASSERT_GT(frame, 0.0f);
        // One jump per 0.2 s, each as late as the frame that reaches the interval.
        EXPECT_GE(jumps.size(), static_cast<size_t>(3.0f / (0.2f + frame)) - 1) << seed;
        // Three seconds hold 3.0 / 0.2 = 15 intervals; one more is allowed for at the ends.
        EXPECT_LE(jumps.size(), 16u) << seed;
        float lo = 1.0f, hi = 0.0f;
        for (size_t i = 0; i < jumps.size(); ++i) {
            EXPECT_GE(jumps[i].size, 0.1f - 1e-5f) << seed << " jump " << i;
            EXPECT_LE(jumps[i].size, 0.6f + 1e-5f) << seed << " jump " << i;
            lo = std::fmin(lo, jumps[i].size);
            hi = std::fmax(hi, jumps[i].size);
            if (i == 0) continue;
            const float gap = jumps[i].time - jumps[i - 1].time;
            EXPECT_GE(gap, 0.2f - 1e-4f) << seed << " jump " << i;
            EXPECT_LE(gap, 0.2f + frame + 1e-4f) << seed << " jump " << i;
        }
        EXPECT_LT(lo, hi) << seed;  // random, not one fixed step
    }
}

}  // namespace

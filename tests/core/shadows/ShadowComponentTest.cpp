// Drop shadows: opacity by height over the ground layers, fades that hold the opacity, size
// reset, shadows that fade on while another is destroyed, and a second set-up while faded.

#include <vector>

#include "core/shadows/IShadowedObject.h"
#include "core/shadows/ShadowComponent.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/motion/MotionTestKit.h"

namespace shadowtest {

using engine::Color;
using engine::Vector3;

// The least a body needs to be found by a shadow: it offers its own transform as the one to
// follow.
class Shadowed : public engine::Component, public IShadowedObject {
public:
    engine::Transform* ShadowedTransform() const override { return transform(); }
};

struct Rig {
    engine::GameObject* object = nullptr;
    ShadowComponent* shadow = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::SpriteRenderer* marker = nullptr;

    float alpha() const { return sprite->color().a; }
    // Changes the height alone, so the body stays over the same ground.
    void Raise(float y) {
        Vector3 p = object->transform()->position();
        p.y = y;
        object->transform()->SetPosition(p);
    }
};

// Full opacity is 0.8, not 1; the alphas expected below are shares of it.
const Color kShadowColour(0.1f, 0.2f, 0.3f, 0.8f);

class ShadowTest : public motiontest::MotionTest {
protected:
    // A prop with its body and its shadow side by side under one root; the shadow finds the
    // body itself.
    static Rig Prop(const Vector3& at) {
        Rig rig;
        engine::GameObject* root = Object("Prop");
        rig.object = Object("Body", at, root->transform());
        // Has to be on the body before Initialize runs, because that is when the shadow looks for
        // its object.
        rig.object->AddComponent<Shadowed>();
        engine::GameObject* shadowGo = Object("Shadow", Vector3(at.x, 0, at.z), root->transform());
        rig.shadow = shadowGo->AddComponent<ShadowComponent>();
        rig.sprite = Object("ShadowSprite", {}, shadowGo->transform())->AddComponent<engine::SpriteRenderer>();
        rig.sprite->SetColor(kShadowColour);
        rig.sprite->transform()->SetLocalScale(Vector3(2, 1, 1));
        rig.marker = Object("Marker", {}, shadowGo->transform())->AddComponent<engine::SpriteRenderer>();
        rig.shadow->Sprite = rig.sprite;
        rig.shadow->DropTarget = rig.marker;
        // Comes last: it takes the footprint from the sprite's scale, keeps the sprite's colour as
        // the full one, and sizes and hides the marker, so all of these must be set by now.
        rig.shadow->Initialize();
        return rig;
    }

    // A slab whose top is at y = top.
    static void Ground(float top, int layer, float x = 0.0f) {
        // The box is 1 high, so its centre lies half a unit below the top: top = 0.5 puts the
        // centre at y = 0. It reaches 5 units from x to either side.
        engine::GameObject* go = Object("Ground", Vector3(x, top - 0.5f, 0));
        go->SetLayer(layer);
        go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(10, 1, 10));
    }
};

TEST_F(ShadowTest, InitializeFindsItsObjectTakesItsFootprintAndHidesTheMarker) {
    Rig rig = Prop(Vector3(0, 1, 0));
    EXPECT_EQ(rig.shadow->MyObject.Get(), rig.object->transform());
    EXPECT_EQ(rig.shadow->FootPrint(), Vector3(2, 1, 1));
    // The marker is 1.25 times the footprint on each axis: 2 becomes 2.5 and 1 becomes 1.25.
    EXPECT_EQ(rig.marker->transform()->localScale(), Vector3(2.5f, 1.25f, 1.25f));
    EXPECT_FALSE(rig.marker->gameObject()->activeSelf());
    EXPECT_EQ(rig.sprite->sortingOrder(), ShadowComponent::InitializedSortingOrder);
}

TEST_F(ShadowTest, OpacityFollowsTheHeightAboveTheGround) {
    Ground(0.0f, 14);
    struct Case {
        float height;
        float alpha;
    };
    // Opacity falls in a straight line from 0.8 on the ground to 0 at height 3: at 0.75 it is 0.8
    // * (1 - 0.25) = 0.6. Below the ground it stays at 0.8, and above 3 it stays at 0.
    const Case cases[] = {{0.0f, 0.8f}, {-1.0f, 0.8f}, {0.75f, 0.6f}, {1.5f, 0.4f}, {3.0f, 0.0f}, {4.5f, 0.0f}};
    Rig rig = Prop(Vector3(1, 0, 0));
    for (const Case& c : cases) {
        rig.Raise(c.height);
        rig.shadow->UpdateShadow(false);
        EXPECT_NEAR(rig.shadow->Target().y, 0.0f, 1e-4f) << c.height;
        EXPECT_NEAR(rig.alpha(), c.alpha, 1e-5f) << c.height;
        EXPECT_EQ(rig.sprite->color().r, kShadowColour.r);
        EXPECT_EQ(rig.sprite->sortingOrder(), ShadowComponent::OpacitySortingOrder);
    }
    EXPECT_EQ(rig.marker->transform()->position(), rig.sprite->transform()->position());
}

TEST_F(ShadowTest, TheGroundIsTheNearestColliderOfLayers14And15InReach) {
    struct Case {
        const char* what;
        int layer;
        float top;      // of the only collider under the object at y = 2
        float groundY;  // where the shadow goes
        float alpha;
    };
    // The body is at y = 2. A top at 0.5 leaves a height of 1.5 and half of 0.8; a top at 1 leaves
    // two thirds. When no ground is found the shadow goes to the body's own height, which counts
    // as height 0 and gives full opacity. Ground at -32 is 34 below, so it is found but is far too
    // low for a visible shadow.
    const Case cases[] = {
        {"floor layer", 14, 0.5f, 0.5f, 0.4f},
        {"platform layer", 15, 1.0f, 1.0f, 0.8f * 2.0f / 3.0f},
        {"other layer", 8, 0.5f, 2.0f, 0.8f},
        {"floor out of reach", 14, -34.5f, 2.0f, 0.8f},  // the ray ends 35 below the object
        {"floor just in reach", 14, -32.0f, -32.0f, 0.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Cases lie 100 apart and slabs are 10 wide, so the ground of an earlier case is never
        // under a later body.
        const float x = 100.0f * static_cast<float>(i);
        Ground(c.top, c.layer, x);
        Rig rig = Prop(Vector3(x, 2, 0));
        rig.shadow->UpdateShadow(false);
        EXPECT_NEAR(rig.shadow->Target().y, c.groundY, 1e-4f) << c.what;
        EXPECT_NEAR(rig.alpha(), c.alpha, 1e-5f) << c.what;
    }
}

TEST_F(ShadowTest, WithoutItsObjectOnlySetShadowMovesIt) {
    engine::GameObject* lone = Object("Lone");
    auto* shadow = lone->AddComponent<ShadowComponent>();
    auto* sprite = lone->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor(kShadowColour);
    shadow->Sprite = sprite;
    shadow->Initialize();
    ASSERT_FALSE(shadow->MyObject);
    // With no object, neither this nor SetOpacity may touch the colour: the alpha at the end is
    // still 0.8, not 0.1.
    shadow->UpdateShadow(false);
    shadow->SetOpacity(0.1f);
    shadow->SetShadow(Vector3(3, 4, 5));
    EXPECT_EQ(shadow->Target(), Vector3(3, 4, 5));
    EXPECT_EQ(sprite->color().a, kShadowColour.a);
}

TEST_F(ShadowTest, AFadeOutHoldsTheOpacityThroughUpdatesUntilAFadeInEnds) {
    Ground(0.0f, 14);
    Rig rig = Prop(Vector3(0, 0, 0));
    // The arguments are fade in or out, the time, and whether the size is reset. One frame is half
    // of a 0.2 fade, so three frames surely end it.
    rig.shadow->FadeShadow(false, 0.2f, false);
    Frames(3);
    EXPECT_EQ(rig.alpha(), 0.0f);
    // The shadow keeps following the body, but at height 0.5 the opacity by height would be about
    // 0.667; the finished fade-out keeps it at 0.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        rig.object->transform()->SetPosition(Vector3(x, 0.5f, 0));
        rig.shadow->UpdateShadow(false);
        EXPECT_NEAR(rig.shadow->Target().x, x, 1e-5f);
        EXPECT_EQ(rig.alpha(), 0.0f);
    }
    rig.shadow->FadeShadow(true, 0.2f, false);
    Frames(1);
    rig.shadow->UpdateShadow(false);
    // Halfway in time the ease-out has covered three quarters: 0.75 * 0.8 = 0.6, against 0.667 by
    // height, so the two can be told apart.
    EXPECT_NEAR(rig.alpha(), Easing::EaseOutQuad(0.0f, 0.8f, 0.5f), 1e-5f) << "the fade-in, not the height";
    Frames(2);
    rig.Raise(1.5f);
    rig.shadow->UpdateShadow(false);
    EXPECT_NEAR(rig.alpha(), 0.4f, 1e-5f) << "the height again";
}

TEST_F(ShadowTest, AFadeOfNoTimeReachesItsTargetAtTheNextStep) {
    Rig rig = Prop(Vector3(0, 0, 0));
    rig.shadow->FadeShadow(false, 0.0f, false);
    // The call itself changes nothing, even with no time to wait; the colour moves only when the
    // fade is stepped.
    EXPECT_EQ(rig.alpha(), 0.8f);
    Frames(1);
    EXPECT_EQ(rig.alpha(), 0.0f);
}

TEST_F(ShadowTest, ResetSizeBringsASizedShadowBackToItsFootprint) {
    Rig rig = Prop(Vector3(0, 0, 0));
    rig.shadow->SetShadow(Vector3(1, 0, 0), Vector3(0, 0, 30), Vector3(4, 4, 4));
    EXPECT_EQ(rig.sprite->transform()->localScale(), Vector3(4, 4, 4));
    EXPECT_EQ(rig.marker->transform()->localScale(), Vector3(5, 5, 5));
    EXPECT_NEAR(rig.shadow->Angle().z, 30.0f, 1e-3f);
    // With the last argument true the fade also scales the sprite back to its footprint. Two of
    // its four frames cover 0.75 of the way: x goes from 4 to 2.5 and y from 4 to 1.75.
    rig.shadow->FadeShadow(true, 0.4f, true);
    Frames(2);
    const float half = Easing::EaseOutQuad(0.0f, 1.0f, 0.5f);
    EXPECT_NEAR(rig.sprite->transform()->localScale().x, 4.0f + (2.0f - 4.0f) * half, 1e-4f);
    EXPECT_NEAR(rig.sprite->transform()->localScale().y, 4.0f + (1.0f - 4.0f) * half, 1e-4f);
    Frames(2);
    EXPECT_EQ(rig.sprite->transform()->localScale(), Vector3(2, 1, 1));
}

TEST_F(ShadowTest, DestroyingOneShadowLeavesTheOthersFading) {
    Rig fading = Prop(Vector3(0, 0, 0));
    Rig doomed = Prop(Vector3(5, 0, 0));
    // Starts from nothing, so any alpha above 0 after one frame comes from the running fade.
    fading.shadow->SetOpacity(0.0f);
    fading.shadow->FadeShadow(true, 0.4f, false);
    doomed.shadow->FadeShadow(false, 0.4f, false);
    Frames(1);
    const float partial = fading.alpha();
    EXPECT_GT(partial, 0.0f);
    // Goes while both fades are running; the remaining one must still be stepped to its full 0.8.
    engine::Object::Destroy(doomed.shadow->gameObject());
    Frames(4);
    EXPECT_EQ(fading.alpha(), 0.8f);
    EXPECT_GT(fading.alpha(), partial);
}

TEST_F(ShadowTest, ASecondInitializeWhileFadedKeepsTheFirstFullColour) {
    Ground(0.0f, 14);
    Rig rig = Prop(Vector3(0, 0, 0));
    rig.shadow->FadeShadow(false, 0.1f, false);
    Frames(2);
    ASSERT_EQ(rig.alpha(), 0.0f);
    // The sprite's alpha is 0 at this moment. If the colour were taken again here, full opacity
    // would become 0 and the fade-in would have nowhere to go.
    rig.shadow->Initialize();
    rig.shadow->FadeShadow(true, 0.1f, false);
    Frames(2);
    EXPECT_EQ(rig.sprite->color().a, 0.8f);
    rig.shadow->UpdateShadow(false);
    EXPECT_NEAR(rig.alpha(), 0.8f, 1e-6f);
}

TEST_F(ShadowTest, ALooseUpdateMovesPartOfTheWay) {
    Ground(0.0f, 14);
    Rig rig = Prop(Vector3(0, 2, 0));
    rig.shadow->SetShadow(Vector3(0, 10, 0), Vector3::Zero(), Vector3(4, 4, 4));
    rig.shadow->UpdateShadow(true);
    // A loose update covers 0.4 of the distance: y goes from 10 towards the ground at 0 and gets
    // to 6, and the x scale goes from 4 towards the footprint's 2 and gets to 3.2.
    EXPECT_NEAR(rig.shadow->Target().y, 6.0f, 1e-4f);
    EXPECT_NEAR(rig.sprite->transform()->localScale().x, 3.2f, 1e-4f);
    EXPECT_NEAR(rig.shadow->Angle().y, 54.0f, 1e-3f);
}

TEST_F(ShadowTest, TheMarkerFadesInAndIsSwitchedOffAfterFadingOut) {
    Rig rig = Prop(Vector3(0, 0, 0));
    rig.marker->SetColor(Color(1, 1, 1, 0));
    // Initialize left the marker inactive, so a fade-in has to switch it on at once for the fade
    // to be seen.
    rig.shadow->FadeDropTarget(true);
    EXPECT_TRUE(rig.marker->gameObject()->activeSelf());
    Frames(3);
    EXPECT_EQ(rig.marker->color().a, 1.0f);
    rig.shadow->FadeDropTarget(false);
    Frames(3);
    EXPECT_EQ(rig.marker->color().a, 0.0f);
    EXPECT_FALSE(rig.marker->gameObject()->activeSelf());
}

}  // namespace shadowtest

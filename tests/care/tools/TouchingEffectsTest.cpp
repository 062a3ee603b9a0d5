// The effects a care tool keeps while it touches them, and the effect it finds on a touched
// collider, as its contact steps meet the same ones again and again while the scene changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "care/tools/TouchingEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace touchingeffectstest {

constexpr int kBrush = 1;
constexpr int kComb = 2;

class Mark : public engine::Component {
public:
    std::vector<int> tools{kBrush};
    bool WorksWith(int tool) const { return std::find(tools.begin(), tools.end(), tool) != tools.end(); }
};

class TouchingEffectsTest : public ::testing::Test {
protected:
    engine::Collider* Spot(const std::string& name, engine::Transform* parent = nullptr, bool marked = true) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        if (marked) object->AddComponent<Mark>();
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        return sphere;
    }
    static Mark* MarkOf(engine::Collider* c) { return c->gameObject()->GetComponent<Mark>(); }

    engine::Engine engine_;
    EffectLookup<Mark> lookup_;
};

// Met in the same order step after step, in another order, and with a tool the mark does not take.
TEST_F(TouchingEffectsTest, EachColliderGivesItsOwnMarkInAnyOrderAndOnlyForItsTools) {
    std::vector<engine::Collider*> spots;
    for (int i = 0; i < 6; ++i) spots.push_back(Spot("Spot" + std::to_string(i)));
    MarkOf(spots[4])->tools = {kComb};
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {5, 3, 1, 0, 2, 4}, {2, 2, 0, 5}};
    for (const auto& order : orders)
        for (int i : order) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lookup_.Of(spots[i], kBrush), i == 4 ? nullptr : MarkOf(spots[i]));
            EXPECT_EQ(lookup_.Of(spots[i], kComb), i == 4 ? MarkOf(spots[i]) : nullptr);
        }
    MarkOf(spots[1])->tools = {kComb};
    EXPECT_EQ(lookup_.Of(spots[1], kBrush), nullptr);
    EXPECT_EQ(lookup_.Of(nullptr, kBrush), nullptr);
}

// A kept mark that is destroyed gives way to the parent's; a mark added later, or a new parent,
// is seen at the next step.
TEST_F(TouchingEffectsTest, TheSceneChangingUnderAKeptColliderIsSeenAtTheNextStep) {
    engine::Collider* petA = Spot("PetA");
    engine::Collider* petB = Spot("PetB");
    engine::Collider* own = Spot("Own", petA->transform());
    engine::Collider* bare = Spot("Bare", petA->transform(), false);
    engine::Collider* loose = Spot("Loose", nullptr, false);
    auto step = [&] { return std::vector<Mark*>{lookup_.Of(own, kBrush), lookup_.Of(bare, kBrush), lookup_.Of(loose, kBrush)}; };

    EXPECT_EQ(step(), (std::vector<Mark*>{MarkOf(own), MarkOf(petA), nullptr}));
    engine::Object::DestroyImmediate(MarkOf(own));
    bare->transform()->SetParent(petB->transform());
    Mark* added = loose->gameObject()->AddComponent<Mark>();
    EXPECT_EQ(step(), (std::vector<Mark*>{MarkOf(petA), MarkOf(petB), added}));
    engine::Object::DestroyImmediate(MarkOf(petA));
    EXPECT_EQ(step(), (std::vector<Mark*>{nullptr, MarkOf(petB), added}));
}

// A collider that is gone is never mistaken for one made after it.
TEST_F(TouchingEffectsTest, ACollidersMarkIsNeverGivenForAColliderMadeAfterItWent) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        engine::Collider* spot = Spot("Spot", nullptr, round % 2 == 0);
        EXPECT_EQ(lookup_.Of(spot, kBrush), MarkOf(spot));
        engine::Object::DestroyImmediate(spot->gameObject());
    }
}

// Listed once in the order they came, whichever order the steps list them in; a gone one is
// skipped, and dropped when a new one comes.
TEST_F(TouchingEffectsTest, TheListKeepsEachLiveEffectOnceInTheOrderItCame) {
    std::vector<Mark*> marks;
    for (int i = 0; i < 4; ++i) marks.push_back(MarkOf(Spot("Mark" + std::to_string(i))));
    TouchingEffects<Mark> list;
    auto entries = [&list] {
        std::vector<Mark*> all;
        for (const auto& e : list) all.push_back(e.Get());
        return all;
    };
    for (int i : {0, 1, 2, 0, 1, 2, 1, 2, 0, 2}) list.Add(marks[i]);
    EXPECT_EQ(list.Live(), (std::vector<Mark*>{marks[0], marks[1], marks[2]}));
    engine::Object::DestroyImmediate(marks[1]);
    for (int i : {0, 2, 0}) list.Add(marks[i]);
    EXPECT_EQ(list.Live(), (std::vector<Mark*>{marks[0], marks[2]}));
    EXPECT_FALSE(list.Contains(nullptr));
    list.Add(marks[3]);
    EXPECT_EQ(entries(), (std::vector<Mark*>{marks[0], marks[2], marks[3]}));
    list.Remove(marks[0]);
    list.Add(marks[2]);
    EXPECT_EQ(entries(), (std::vector<Mark*>{marks[2], marks[3]}));
    EXPECT_TRUE(list.Contains(marks[3]));
}

}  // namespace touchingeffectstest

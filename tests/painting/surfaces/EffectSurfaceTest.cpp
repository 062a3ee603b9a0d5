// The wand's effect surface: the grid, the per-dab rule, placements with their undo records, the
// follow effect, and the three spawn-effect kinds.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/ParticleSpawnEffect.h"
#include "painting/surfaces/RandomizedEffect.h"
#include "painting/surfaces/SpineEffect.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "painting/surfaces/UndoEffect.h"
#include "pets/props/SpineUtil.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace effectsurfacetest {

using engine::GameObject;
using engine::Vector3;

// Notes what the surface hands a spawned effect.
class RecordedSpawn : public BaseSpawnEffect {
public:
    void Init(const Vector3& screenPos, int drawOrder) override {
        Pos = screenPos;
        Order = drawOrder;
        ++Inits;
    }
    Vector3 Pos;
    int Order = -1;
    int Inits = 0;
};

std::shared_ptr<engine::ObjectTemplate> RecordedTemplate(const std::string& name) {
    return engine::ObjectTemplate::Create(name, [name](engine::Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<RecordedSpawn>();
        return object;
    });
}

std::shared_ptr<EffectItem> MakeEffect(const std::string& id, bool spawn = true, bool follow = true, float killDelay = 0.5f) {
    return std::make_shared<EffectItem>(id, spawn ? RecordedTemplate(id + "_Spawn") : nullptr,
                                        follow ? RecordedTemplate(id + "_Follow") : nullptr, "10", nullptr, killDelay);
}

// A full stack outside the colouring place whose effect surface is set up by hand on a W x H
// canvas with cells of c (800 x 600 and 100 unless a test says otherwise: 8 x 6 cells); the
// wand brush is size 20, spacing 0.25 (a dab every 5 units).
class EffectSurfaceTest : public PlaceFixture {
protected:
    void SetUp() override {
        PlaceFixture::SetUp();
        manager = SurfaceStack::Build(true);
        manager->Initialize();
        effects = manager->Effects.Get();
        Configure(800.0f, 600.0f, 100.0f);
        stars = MakeEffect("stars");
        manager->Assets->AddItem(InvType::Effect, stars);
    }

    void Configure(float width, float height, float cell) {
        manager->SurfaceBaseWidth = width;
        manager->SurfaceBaseHeight = height;
        effects->GridCellSize = cell;
        effects->Initialize(manager);
        effects->SurfaceSetup();
    }

    void Choose(const std::shared_ptr<EffectItem>& item) { Signal::Send<SignalType::SelectEffect>(*item); }

    // A stroke through the points, one frame per point, run to its end.
    void Stroke(const std::vector<Vector3>& points) {
        effects->StartStroke(points.front());
        Step(1);
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            effects->AddToStroke(points[i]);
            Step(1);
        }
        effects->EndingStroke(points.back());
        for (int i = 0; i < 20 && effects->StrokeStarted(); ++i) Step(1);
    }

    // The placed effect of a cell and its recorder, or null.
    RecordedSpawn* At(int cell) const {
        const auto& grid = effects->SpawnEffectGrid();
        auto it = grid.find(cell);
        GameObject* object = it != grid.end() ? it->second.EffectGameObject.Get() : nullptr;
        return object != nullptr ? object->GetComponent<RecordedSpawn>() : nullptr;
    }
    std::vector<int> Cells() const {
        std::vector<int> cells;
        for (const auto& [cell, instance] : effects->SpawnEffectGrid()) cells.push_back(cell);
        return cells;
    }
    UndoEffect* LastWandStep() const { return dynamic_cast<UndoEffect*>(manager->UndoManager().PeekLastUndo()); }
    // Spawn objects under the container, pending destruction or not.
    int Spawned() const { return static_cast<int>(effects->SpawnEffectsContainer->transform()->childCount()); }

    SurfaceManager* manager = nullptr;
    EffectSurface* effects = nullptr;
    std::shared_ptr<EffectItem> stars;
};

TEST(EffectCellHash, MixesWithoutOverflowAndIsSymmetricAtZero) {
    struct Case {
        int cell;
        uint32_t hash;
    };
    for (const Case c : {Case{0, 0u}, Case{-1, 0u}, Case{1, 824515495u}, Case{INT_MIN, 367071607u}, Case{INT_MAX, 367071607u}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(RandomizedEffect::CellHash(c.cell), c.hash);
    }
    // Cell 1's lattice point: h mod 25 = 20, so the fifth row's first column.
    EXPECT_EQ(RandomizedEffect::LatticeFraction(824515495u), engine::Vector2(0.0f, 0.8f));
}

TEST_F(EffectSurfaceTest, CellsAndDrawOrdersFollowTheGrid) {
    struct Case {
        float width, height, cell;
        Vector3 point;
        int index;
        int gridX, gridY;
    };
    const Case cases[] = {
        {800, 600, 100, {-400, -300, 0}, 0, 8, 6},   // bottom left: the largest order
        {800, 600, 100, {399.9f, 299.9f, 0}, 47, 8, 6},
        {800, 600, 100, {400, 0, 0}, -1, 8, 6},      // the right edge is outside
        {800, 600, 100, {0, -300.5f, 0}, -1, 8, 6},
        {800, 600, 100, {-250, -150, 0}, 9, 8, 6},   // column 1, row 1
        {850, 600, 100, {420, 0, 0}, -1, 8, 6},      // the strip past the last whole column
        {850, 600, 100, {370, 0, 0}, 31, 8, 6},
        {800, 600, 50, {25, 25, 0}, 104, 16, 12},    // the colouring place's grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " / " + std::to_string(c.cell) + " at " + c.point.ToString());
        Configure(c.width, c.height, c.cell);
        EXPECT_EQ(effects->GridSizeX(), c.gridX);
        EXPECT_EQ(effects->GridSizeY(), c.gridY);
        EXPECT_EQ(effects->GetGridIndex(c.point), c.index);
        if (c.index >= 0) {
            EXPECT_EQ(effects->CalcDrawOrder(c.point), c.gridX * c.gridY - c.index);
        }
    }
    Configure(800, 600, 100);
    EXPECT_EQ(effects->CalcDrawOrder(Vector3(-400, -300, 0)), 48);
    EXPECT_EQ(effects->CalcDrawOrder(Vector3(399.9f, 299.9f, 0)), 1);
}

// Cells of 0 or less build no grid: strokes run and place nothing.
TEST_F(EffectSurfaceTest, ACellSizeOfZeroBuildsNoGrid) {
    for (const float cell : {0.0f, -50.0f}) {
        SCOPED_TRACE(cell);
        engine::LogCapture log;
        Configure(800, 600, cell);
        EXPECT_TRUE(log.Contains("builds no grid")) << testing::PrintToString(log.Texts());
        EXPECT_EQ(effects->GridSizeX(), 0);
        EXPECT_EQ(effects->GetGridIndex(Vector3()), -1);
        Choose(stars);
        Stroke({{-350, -250, 0}, {-250, -250, 0}});
        EXPECT_TRUE(Cells().empty());
        EXPECT_EQ(LastWandStep(), nullptr);
    }
}

// Dabs in one cell place once; a dab in another cell places there; coming back to the first
// cell replaces what it held, and so does coming back after a dab outside the grid.
TEST_F(EffectSurfaceTest, EachCellEnteredGetsOneEffect) {
    Choose(stars);
    effects->StartStroke(Vector3(-390, -290, 0));
    for (const float x : {-380.0f, -370.0f, -360.0f, -350.0f, -340.0f, -330.0f}) {
        effects->AddToStroke(Vector3(x, -290, 0));
        Step(1);
    }
    EXPECT_GT(effects->CurrentBrushContext.DabCount, 8);
    EXPECT_EQ(Cells(), std::vector<int>{0});
    EXPECT_EQ(Spawned(), 1);
    ASSERT_NE(At(0), nullptr);
    EXPECT_EQ(At(0)->Order, 48);
    EXPECT_EQ(At(0)->Pos, effects->SpawnEffectGrid().at(0).GetPos());
    effects->EndingStroke(Vector3(-320, -290, 0));
    for (int i = 0; i < 20 && effects->StrokeStarted(); ++i) Step(1);

    struct Case {
        const char* what;
        std::vector<Vector3> points;
        std::vector<int> cells;
        size_t spawns;
    };
    const Case cases[] = {
        {"across and back", {{-350, -250, 0}, {-250, -250, 0}, {-350, -250, 0}}, {0, 1}, 3},
        {"out of the grid and back", {{-350, -250, 0}, {-420, -250, 0}, {-350, -250, 0}}, {0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effects->RefreshColoringPage();
        Stroke(c.points);
        EXPECT_EQ(Cells(), c.cells);
        UndoEffect* step = LastWandStep();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->NewEffects().size(), c.spawns);
        // The first placement in cell 0 is the one the last replaced.
        EXPECT_EQ(step->ReplacedEffects().front().EffectId, "stars");
    }
}

// The lift resets the cell memory: the tail's first dab places again in the cell of the last
// placement, replacing it.
TEST_F(EffectSurfaceTest, TheFirstDabAfterTheLiftPlacesAgain) {
    Choose(stars);
    effects->StartStroke(Vector3(-380, -250, 0));
    effects->AddToStroke(Vector3(-370, -250, 0));
    effects->AddToStroke(Vector3(-360, -250, 0));
    Step(1);
    ASSERT_EQ(Cells(), std::vector<int>{0});
    EXPECT_EQ(effects->PrevGridDabIndex(), 0);
    effects->EndingStroke(Vector3(-340, -250, 0));
    EXPECT_EQ(effects->PrevGridDabIndex(), -1);
    for (int i = 0; i < 20 && effects->StrokeStarted(); ++i) Step(1);
    ASSERT_NE(LastWandStep(), nullptr);
    EXPECT_EQ(LastWandStep()->NewEffects().size(), 2u);
    EXPECT_EQ(Cells(), std::vector<int>{0});
}

// An item without a spawn template clears the cells it passes; the record keeps what stood there.
TEST_F(EffectSurfaceTest, AnEffectWithoutSpawnTemplateClearsCells) {
    Choose(stars);
    Stroke({{-350, -250, 0}, {-250, -250, 0}});
    ASSERT_EQ(Cells(), (std::vector<int>{0, 1}));
    Choose(MakeEffect("eraser", false, false));
    Stroke({{-350, -250, 0}, {-340, -250, 0}});
    EXPECT_EQ(Cells(), std::vector<int>{1});
    UndoEffect* step = LastWandStep();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->NewEffects().size(), 1u);
    EXPECT_EQ(step->NewEffects()[0].EffectId, "");
    EXPECT_EQ(step->ReplacedEffects()[0].EffectId, "stars");
}

// Two strokes over one cell: the later record names both; undo puts the earlier effect back
// (from the inventory), redo the later, and undoing the first stroke empties the cell.
TEST_F(EffectSurfaceTest, UndoTakesAStrokesEffectsBack) {
    auto moons = MakeEffect("moons");
    manager->Assets->AddItem(InvType::Effect, moons);
    Choose(stars);
    Stroke({{-350, -250, 0}, {-340, -250, 0}});
    Choose(moons);
    Stroke({{-330, -260, 0}, {-320, -260, 0}});
    UndoEffect* step = LastWandStep();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->NewEffects().size(), 1u);
    EXPECT_EQ(step->NewEffects()[0].EffectId, "moons");
    EXPECT_EQ(step->ReplacedEffects()[0].EffectId, "stars");
    EXPECT_EQ(step->ReplacedEffects()[0].Pos, Vector3(-350, -250, 0));

    auto idOf = [this](int cell) {
        const auto& grid = effects->SpawnEffectGrid();
        auto it = grid.find(cell);
        return it != grid.end() && it->second.Effect ? it->second.Effect->Id : std::string("none");
    };
    EXPECT_EQ(idOf(0), "moons");
    manager->HandleUndo();
    EXPECT_EQ(idOf(0), "stars");
    EXPECT_EQ(effects->SpawnEffectGrid().at(0).GetPos(), Vector3(-350, -250, 0));
    manager->HandleRedo();
    EXPECT_EQ(idOf(0), "moons");
    manager->HandleUndo();
    manager->HandleUndo();
    EXPECT_EQ(idOf(0), "none");
    EXPECT_EQ(manager->UndoManager().UndoCount(), 0u);
}

// No effect chosen: dabs are counted, nothing is placed, no follow effect, no undo step. A
// cancelled stroke keeps its placements and hands no undo record; a placed effect destroyed
// elsewhere is skipped.
TEST_F(EffectSurfaceTest, StrokesWithoutEffectCancelledOrWithLostObjects) {
    Stroke({{-350, -250, 0}, {-250, -250, 0}});
    EXPECT_GT(effects->CurrentBrushContext.DabCount, 0);
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(effects->FollowEffectObject(), nullptr);
    EXPECT_EQ(LastWandStep(), nullptr);

    Choose(stars);
    effects->StartStroke(Vector3(-350, -250, 0));
    effects->AddToStroke(Vector3(-250, -250, 0));
    effects->AddToStroke(Vector3(-150, -250, 0));
    Step(1);
    const std::vector<int> placed = Cells();
    ASSERT_FALSE(placed.empty());
    effects->CancelStroke();
    EXPECT_FALSE(effects->StrokeStarted());
    Step(3);
    EXPECT_EQ(Cells(), placed);
    EXPECT_EQ(LastWandStep(), nullptr);
    EXPECT_NE(effects->FollowEffectObject(), nullptr) << "the follow effect waits for the next stroke";

    engine::Object::DestroyImmediate(effects->SpawnEffectGrid().at(0).EffectGameObject.Get());
    Stroke({{-350, -250, 0}, {-340, -250, 0}});
    ASSERT_NE(LastWandStep(), nullptr);
    EXPECT_EQ(LastWandStep()->ReplacedEffects()[0].EffectId, "") << "a lost object counts as nothing there";
    EXPECT_NE(At(0), nullptr);
}

// The follow effect rides the container under the finger, moves to the spawn container at the
// lift and goes after the kill delay; refreshing the page leaves it alone.
TEST_F(EffectSurfaceTest, TheFollowEffectTrailsAndLingers) {
    Choose(MakeEffect("trail", true, true, 0.5f));
    effects->StartStroke(Vector3(-100, 50, 0));
    GameObject* follow = effects->FollowEffectObject();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->transform()->parent(), effects->FollowEffectContainer->transform());
    effects->AddToStroke(Vector3(120, -30, 0));
    EXPECT_EQ(effects->FollowEffectContainer->transform()->position(), Vector3(120, -30, 0));
    effects->EndingStroke(Vector3(130, -30, 0));
    EXPECT_EQ(effects->FollowEffectObject(), nullptr);
    engine::Ref<GameObject> lingering(follow);
    EXPECT_EQ(follow->transform()->parent(), effects->SpawnEffectsContainer->transform());
    EXPECT_EQ(follow->transform()->position(), Vector3(120, -30, 0));
    Step(5);
    effects->RefreshColoringPage();
    EXPECT_TRUE(Cells().empty());
    Step(5);
    EXPECT_TRUE(lingering);
    StepSeconds(0.6f);
    EXPECT_FALSE(lingering);
}

// Particles draw at the cell's order lifted SortOffset rows; without an active stack, the cell's
// order alone.
TEST_F(EffectSurfaceTest, ParticlesTakeTheCellsOrderLiftedByRows) {
    auto make = [] {
        GameObject* root = GameObject::Create("Particles");
        auto* effect = root->AddComponent<ParticleSpawnEffect>();
        GameObject::Create("Child", root->transform())->AddComponent<engine::ParticleSystem>();
        return effect;
    };
    ParticleSpawnEffect* effect = make();
    effect->Init(Vector3(-400, -300, 0), effects->CalcDrawOrder(Vector3(-400, -300, 0)));
    EXPECT_EQ(effect->Order(), 80);
    for (auto* renderer : effect->GetComponentsInChildren<engine::ParticleSystemRenderer>()) EXPECT_EQ(renderer->sortingOrder(), 80);
    places->ActiveSurfaceManager = nullptr;
    ParticleSpawnEffect* alone = make();
    alone->Init(Vector3(), 48);
    EXPECT_EQ(alone->Order(), 48);
}

// A randomized effect shows the variant and sub-effect its cell's hash names, the sub-effect
// moved to the hash's lattice point; empty lists and missing entries spawn nothing.
TEST_F(EffectSurfaceTest, RandomizedEffectsPickByTheirCell) {
    auto variants = std::vector<std::shared_ptr<engine::ObjectTemplate>>{RecordedTemplate("A"), RecordedTemplate("B"), RecordedTemplate("C")};
    auto spawnAt = [this](const Vector3& p, auto setUp) {
        GameObject* root = GameObject::Create("Randomized", effects->SpawnEffectsContainer->transform());
        root->transform()->SetLocalPosition(p);
        auto* effect = root->AddComponent<RandomizedEffect>();
        setUp(*effect);
        effect->Init(p, effects->CalcDrawOrder(p));
        Step(1);
        return effect;
    };
    // Cell 1 (h = 824515495): variant 1 of 3, the sub-effect at (-rx, 0.6 ry).
    const Vector3 cell1(-250, -250, 0);
    RandomizedEffect* effect = spawnAt(cell1, [&](RandomizedEffect& e) {
        e.EffectPrefabs = variants;
        e.SubEffectPrefabs = {RecordedTemplate("Sub")};
        e.SubEffectOffsetRange = engine::Vector2(20, 10);
    });
    EXPECT_EQ(effect->VariantIndex(), 1);
    ASSERT_NE(effect->SpawnedEffect(), nullptr);
    EXPECT_EQ(effect->SpawnedEffect()->name(), "B");
    EXPECT_EQ(effect->SpawnedEffect()->GetComponent<RecordedSpawn>()->Order, 47);
    ASSERT_NE(effect->SpawnedSubEffect(), nullptr);
    EXPECT_EQ(effect->SpawnedSubEffect()->GetComponent<RecordedSpawn>()->Order, 48);
    const Vector3 moved = effect->SpawnedSubEffect()->transform()->position() - effect->transform()->position();
    EXPECT_NEAR(moved.x, -20.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 6.0f, 1e-4f);

    RandomizedEffect* bare = spawnAt(cell1, [](RandomizedEffect& e) { e.EffectPrefabs = {nullptr, nullptr}; });
    EXPECT_EQ(bare->SpawnedEffect(), nullptr);
    EXPECT_EQ(bare->SpawnedSubEffect(), nullptr);
}

// A skeleton effect draws at its order and plays its start animation, then the loop.
TEST_F(EffectSurfaceTest, SkeletonEffectsStartThenLoop) {
    auto data = std::make_shared<engine::SkeletonData>("Heart");
    data->AddAnimation("pop", 0.2f);
    data->AddAnimation("bob", 1.0f);
    GameObject* root = GameObject::Create("Heart");
    root->SetActive(false);
    auto* skeleton = GameObject::Create("Skeleton", root->transform())->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(data);
    auto* spine = root->AddComponent<SpineUtil>();
    spine->Animation = skeleton;
    auto* effect = root->AddComponent<SpineEffect>();
    effect->SpineUtil = spine;
    effect->StartAnim = "pop";
    effect->LoopAnim = "bob";
    root->SetActive(true);
    effect->Init(Vector3(), 17);
    EXPECT_EQ(skeleton->sortingOrder(), 17);
    Step(1);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->AnimationName(), "pop");
    StepSeconds(0.4f);
    EXPECT_EQ(skeleton->AnimationName(), "bob");

    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<SpineEffect>()->Init(Vector3(), 3);  // without a skeleton: nothing
    Step(1);
}

}  // namespace effectsurfacetest

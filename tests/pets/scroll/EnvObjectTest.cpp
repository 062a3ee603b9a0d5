// Environment objects and spawn sets: the drag-velocity clamp, sprite offsets and listings, the
// engaged-object protocol, container names that never repeat, removal with and without
// destruction, missing sets and templates, and objects without a container; the camera's field
// of view and the one-time sorter outside the habitat.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/scroll/ColorizeFX.h"
#include "pets/scroll/EnvObject.h"
#include "pets/scroll/EnvObjectContainer.h"
#include "pets/scroll/EnvSpawnManager.h"
#include "pets/scroll/EnvironmentCamera.h"
#include "pets/scroll/SpawnSet.h"
#include "pets/scroll/SpriteSort.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

// A container holding an environment object with one renderer of order 3 (none without sprite).
std::shared_ptr<engine::ObjectTemplate> EnvToy(const std::string& name, bool container = true, bool sprite = true) {
    // The lambda takes copies of the arguments because the template runs it later, after this
    // function has returned. The root is returned, not the object below it, so a spawner has to
    // look for the EnvObject among the children.
    return engine::ObjectTemplate::Create(name, [name, container, sprite](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create(name + "Root", parent);
        engine::GameObject* go = engine::GameObject::Create(name, root->transform());
        if (sprite) go->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(3);
        auto* env = go->AddComponent<EnvObject>();
        env->SpriteOrderManager = true;
        // Left unset, the object stands in for its own container, and spawning names the object
        // itself.
        if (container) env->Container = root->AddComponent<EnvObjectContainer>();
        return root;
    });
}

class EnvObjectTest : public CarryStageKit {
protected:
    // Lists container names in spawn order. An unknown set and an empty one both give an empty
    // list, so use GetSpawnCount or the log where a test has to tell more.
    std::vector<std::string> Listed(const std::string& set) {
        std::vector<std::string> names;
        if (scroll->Spawner() == nullptr || scroll->Spawner()->Find(set) == nullptr) return names;
        for (EnvObject* o : scroll->Spawner()->Find(set)->Objects()) names.push_back(o->ContainerObject()->name());
        return names;
    }
};

TEST_F(EnvObjectTest, DragVelocityCapsYFromAboveOnlyAndXBothWays) {
    auto* env = engine::GameObject::Create("Env")->AddComponent<EnvObject>();
    struct Case {
        engine::Vector3 in, out;
    };
    // Limits are 3 either way on x and 2 upwards on y: (5, 5) becomes (3, 2), while (-7, -9)
    // becomes (-3, -9) because a fall is not capped. The third case is within the limits and also
    // shows z 9 passing through.
    const Case cases[] = {{{5, 5, 0}, {3, 2, 0}}, {{-7, -9, 0}, {-3, -9, 0}}, {{1, 1.5f, 9}, {1, 1.5f, 9}}};
    for (const Case& c : cases) {
        env->SetDragVelocity(c.in);
        EXPECT_EQ(env->DragVelocity(), c.out) << c.in.x << "," << c.in.y;
    }
}

TEST_F(EnvObjectTest, SpriteOffsetsFollowTheLowestEnabledOrderAndNoRendererStopsSorting) {
    engine::GameObject* go = engine::GameObject::Create("Sorted");
    go->transform()->SetPosition(engine::Vector3(0, 0, 7.5f));  // (8 - 7.5) * 5 = 2.5 -> 2
    const int orders[] = {7, 9, 12};
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 3; ++i) {
        auto* r = engine::GameObject::Create("Part" + std::to_string(i), go->transform())->AddComponent<engine::SpriteRenderer>();
        r->SetSortingOrder(orders[i]);
        sprites.push_back(r);
    }
    // Disabled before Initialize, because the offsets are worked out there.
    sprites[0]->SetEnabled(false);
    auto* env = go->AddComponent<EnvObject>();
    env->SpriteOrderManager = true;
    env->Initialize(scroll);
    // The disabled part's order 7 still serves as the reference: 9 - 7 = 2 and 12 - 7 = 5. The
    // part itself gets offset 0 and is missing from the logged list.
    EXPECT_EQ(env->Orders(), (std::vector<int>{0, 2, 5}));
    EXPECT_TRUE(log.Contains("Reference sprite sorting order = 7\nFound the following Sprites:\n    Part1 - order: 2\n    Part2 - order: 5"));
    env->SetObjectPosition(engine::Vector3(0, 0, 7.5f));
    // The base is the rounded depth 2 times 5, so 10, and the offsets 0, 2 and 5 go on top. The
    // disabled part is written too.
    EXPECT_EQ(sprites[0]->sortingOrder(), 10);  // offset 0
    EXPECT_EQ(sprites[1]->sortingOrder(), 12);
    EXPECT_EQ(sprites[2]->sortingOrder(), 15);
    EXPECT_EQ(env->GetMaxSpriteOrder(), 15);
    EXPECT_EQ(env->GetStackID("Block"), "Block1");

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<EnvObject>();
    bare->SpriteOrderManager = true;
    bare->Initialize(scroll);
    // Initialize turns sorting off when it finds no renderer, so later moves have nothing to work
    // through. The highest order is then INT_MIN, below any real one.
    EXPECT_FALSE(bare->SpriteOrderManager);
    EXPECT_EQ(bare->GetMaxSpriteOrder(), INT_MIN);
    auto* one = engine::GameObject::Create("One");
    one->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(40);
    auto* single = one->AddComponent<EnvObject>();
    single->SpriteOrderManager = true;
    single->Initialize(scroll);
    // A lone renderer is its own reference, so its order 40 comes down to offset 0.
    EXPECT_EQ(single->Orders(), std::vector<int>{0});

    // The one-time sorter loads the same offsets and, outside the habitat, leaves the orders.
    sprites[1]->SetSortingOrder(9);
    // Sorting had moved these two to 12 and 15; their starting orders are restored so that the
    // sorter reads 9 and 12.
    sprites[2]->SetSortingOrder(12);
    auto* sorter = go->AddComponent<SpriteSort>();
    Step(2);
    // Now the reference is 9, since the disabled part stands at 10 after the move above: 9 - 9 = 0
    // and 12 - 9 = 3, with 0 for the disabled part.
    EXPECT_EQ(sorter->Orders(), (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(sprites[1]->sortingOrder(), 9);
    EXPECT_EQ(sprites[2]->sortingOrder(), 12);
}

TEST_F(EnvObjectTest, SpawnedContainersAreNumberedByACountThatNeverGoesDown) {
    auto toy = EnvToy("Toy");
    for (int i = 0; i < 3; ++i) ASSERT_NE(scroll->SpawnObject("Toys", toy.get(), engine::Vector3(i, 0, 3)), nullptr);
    // A name is the set, the template and a number that starts at 0, with the oldest object first.
    EXPECT_EQ(Listed("Toys"), (std::vector<std::string>{"Toys - Toy_0", "Toys - Toy_1", "Toys - Toy_2"}));
    EXPECT_TRUE(log.Contains("--- SPAWNED OBJECT LIST ---\nSpawner Toys:\n    Toys - Toy_0"));
    EnvObject* first = scroll->Spawner()->Find("Toys")->Objects().front();
    EXPECT_EQ(first->SpawnerSource(), "Toys");
    EXPECT_EQ(first->transform()->position(), engine::Vector3(0, 0, 3));
    int ended = 0;
    scroll->RemoveOldestSpawnObject("Toys", true, [&] { ++ended; });
    // The object leaves the set at once, although its removal animation is still running; the
    // count does not wait for the destruction.
    EXPECT_EQ(scroll->GetSpawnCount("Toys"), 2);
    StepSeconds(0.1f);
    // The pointer can still be used here because destruction comes at the end of the animation. Do
    // not touch it after the next step.
    EXPECT_GT(first->transform()->localScale().x, 1.0f);  // swelling first
    StepSeconds(0.5f);
    // The end action runs once, within 0.6 s of the removal, when the container is gone as well.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::GameObject::Find("Toys - Toy_0"), nullptr);
    ASSERT_NE(scroll->SpawnObject("Toys", toy.get(), engine::Vector3(0, 0, 3)), nullptr);
    // Two objects were left, but the new one is number 3. Numbering by the current size would give
    // a second Toy_2.
    EXPECT_EQ(Listed("Toys"), (std::vector<std::string>{"Toys - Toy_1", "Toys - Toy_2", "Toys - Toy_3"}));
}

TEST_F(EnvObjectTest, RemovalWithoutDestructionRunsNoEndActionAndMissingSetsAreLogged) {
    auto toy = EnvToy("Toy");
    EnvObject* kept = scroll->SpawnObject("Kept", toy.get(), engine::Vector3(1, 0, 3));
    ASSERT_NE(kept, nullptr);
    int ended = 0;
    // With destruction off, the object just leaves its set and stays in the world. The end action
    // belongs to the destruction, so it is not called even after a full second.
    scroll->RemoveSpawnObject("Kept", kept, false, [&] { ++ended; });
    StepSeconds(1.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(kept->BelongsToSpawnSet());
    EXPECT_NE(engine::GameObject::Find("Kept - Toy_0"), nullptr);
    // The set is empty now: nothing happens; a missing set is an error.
    scroll->RemoveOldestSpawnObject("Kept", true, [&] { ++ended; });
    // This has to be checked before the calls on the missing set below, because the log keeps
    // every message and they write this same text.
    EXPECT_FALSE(log.Contains("Cannot remove Object"));
    scroll->RemoveOldestSpawnObject("Nothing", true);
    EXPECT_TRUE(log.Contains("Cannot remove Object: it's spawner: Nothing does not exist"));
    scroll->RemoveSpawnObject("Nothing", kept, true);
    // Removing a given object puts its name in the message; removing the oldest cannot, as there
    // is no object to name.
    EXPECT_TRUE(log.Contains("Cannot remove Object: Toy it's spawner: Nothing does not exist"));
    StepSeconds(1.0f);
    EXPECT_EQ(ended, 0);
    // Asking for the count of a missing set gives 0 and does not create the set.
    EXPECT_EQ(scroll->GetSpawnCount("Nothing"), 0);
}

TEST_F(EnvObjectTest, TemplatesWithoutAnEnvObjectAndObjectsWithoutAContainer) {
    auto plain = engine::ObjectTemplate::Create("Plain", [](engine::Transform* parent) {
        return engine::GameObject::Create("Plain", parent);
    });
    EXPECT_EQ(scroll->SpawnObject("Set", plain.get(), engine::Vector3()), nullptr);
    EXPECT_TRUE(log.Contains("The object: Plain is not an EnvObject"));
    // The rejected copy was already made when the missing EnvObject was noticed. One frame lets
    // its destruction finish, so nothing is left behind in the scene.
    Step();
    EXPECT_EQ(engine::GameObject::Find("Plain"), nullptr);
    // A null template is refused with a null result.
    EXPECT_EQ(scroll->SpawnObject("Set", nullptr, engine::Vector3()), nullptr);

    // Without a container the object itself goes, by destruction and by leaving the scene.
    auto bare = EnvToy("Bare", false);
    EnvObject* a = scroll->SpawnObject("Bare", bare.get(), engine::Vector3(0, 0, 3));
    EnvObject* b = scroll->SpawnObject("Bare", bare.get(), engine::Vector3(1, 0, 3));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "Bare - Bare_0");
    // Handles are taken while both objects live. The raw pointers must not be read after the
    // destruction, whereas a handle then turns false.
    engine::Ref<EnvObject> aRef(a), bRef(b);
    scroll->RemoveOldestSpawnObject("Bare", true);
    // The second object leaves by its own call, and its set has to hear of it: the count falls to
    // 0 without a removal through the scene.
    b->RemoveFromScene();
    EXPECT_EQ(scroll->GetSpawnCount("Bare"), 0);
    StepSeconds(0.6f);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
}

TEST_F(EnvObjectTest, AnEngagedPetIsLetGoOnlyWhenTheObjectAllowsIt) {
    PetController* pet = Pet("terrier", engine::Vector3(0, 0, 3));
    ASSERT_NE(pet, nullptr);
    auto* holder = engine::GameObject::Create("Holder")->AddComponent<EnvObject>();
    // Engageable is off by default, yet the direct Engage below still takes the pet.
    EXPECT_FALSE(holder->Engageable());
    holder->Engage(pet, false);
    EXPECT_EQ(pet->EngagedWithObject.Get(), holder);
    EXPECT_FALSE(pet->IsBehaviorEnabled());
    // Without AllowPetDisengage no waiting routine is started, so the pet is still held after 3 s
    // and needs an explicit Disengage.
    EXPECT_FALSE(holder->DisengageWait());
    StepSeconds(3.0f);
    EXPECT_EQ(pet->EngagedWithObject.Get(), holder);
    int ended = 0;
    holder->Disengage(pet, false, [&] { ++ended; });
    EXPECT_FALSE(pet->EngagedWithObject);
    EXPECT_TRUE(pet->IsBehaviorEnabled());
    // No frame passes between the call and this check: the end action has already run when
    // Disengage returns.
    EXPECT_EQ(ended, 1);

    holder->AllowPetDisengage = true;
    holder->MinDisengageTime = 0.5f;
    holder->MaxDisengageTime = 1.0f;
    holder->Engage(pet, false);
    ASSERT_TRUE(holder->DisengageWait());
    EXPECT_EQ(holder->DisengageWait()->Tag(), "Disengage Wait");
    // The wait lies somewhere from 0.5 to 1.0 s. A check at 0.4 s comes before the shortest one
    // and a check at 1.2 s after the longest, so the test holds whichever length is chosen.
    StepSeconds(0.4f);
    EXPECT_EQ(pet->EngagedWithObject.Get(), holder);
    StepSeconds(0.8f);
    EXPECT_FALSE(pet->EngagedWithObject);
    EXPECT_TRUE(pet->IsBehaviorEnabled());
    // An immediate release leaves the behaviour to the caller.
    holder->AllowPetDisengage = false;
    holder->Engage(pet, false);
    // The true argument asks for an immediate release. The pet is let go with its behaviour still
    // off, and the caller has to switch it on again.
    holder->Disengage(pet, true);
    EXPECT_FALSE(pet->IsBehaviorEnabled());
}

TEST_F(EnvObjectTest, ColorizeTintsEachPresentEmitterAndOnlyTheColourPropertiesItsMaterialHas) {
    auto* fxObject = engine::GameObject::Create("Splash");
    auto* colorize = fxObject->AddComponent<ColorizeFX>();
    struct Case {
        const char* shader;
        bool tint, emis;
    };
    // One shader has the tint property, one the emission property and one neither, so each branch
    // of the colouring is met and the last must be left without a property write.
    const Case cases[] = {{"Particles/Alpha Blended", true, false}, {"Particles/Emissive", false, true}, {"Unlit/Color", false, false}};
    std::vector<engine::ParticleSystem*> systems;
    for (const Case& c : cases) {
        auto* fx = engine::GameObject::Create(c.shader, fxObject->transform())->AddComponent<engine::ParticleSystem>();
        fx->main().loop = false;
        fx->GetComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(engine::Material::Create(engine::Shader::Find(c.shader)));
        colorize->FXs.emplace_back(fx);
        systems.push_back(fx);
    }
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<engine::ParticleSystem>();
    colorize->FXs.emplace_back(gone);
    // The list keeps an entry whose emitter is gone after the next frame. SetColor has to step
    // over it and still reach the others.
    engine::Object::Destroy(gone->gameObject());
    Step();
    const engine::Color green(0, 1, 0, 1);
    colorize->SetColor(green);
    for (size_t i = 0; i < systems.size(); ++i) {
        // The indices match because the destroyed emitter was not added to the systems list.
        const Case& c = cases[i];
        EXPECT_EQ(systems[i]->main().startColor.color(), green) << c.shader;
        EXPECT_TRUE(systems[i]->isPlaying()) << c.shader;
        auto material = systems[i]->GetComponent<engine::ParticleSystemRenderer>()->material();
        if (c.tint) {
            EXPECT_EQ(material->GetColor("_TintColor"), green) << c.shader;
        }
        if (c.emis) {
            EXPECT_EQ(material->GetColor("_EmisColor"), green) << c.shader;
        }
        // For the shaders without a tint this checks that the property is really absent, so
        // colouring did not add one.
        EXPECT_FALSE(material->HasProperty("_TintColor") && !c.tint) << c.shader;
    }
}

// A plain test with no stage, because the calculation is static and works from its three
// arguments.
TEST(EnvironmentCameraTest, TheFieldOfViewFollowsTheScreenShapeBetweenTabletAndWide) {
    struct Case {
        float aspect, fov;
    };
    // Between 1.33 and 2.16 the angle grows linearly: (1.745 - 1.33) / 0.83 = 0.5, which gives 40
    // + 0.5 * 20 = 50. Narrower and wider screens are held at 40 and 60.
    const Case cases[] = {{1.0f, 40.0f}, {1.33f, 40.0f}, {1.745f, 50.0f}, {2.16f, 60.0f}, {3.0f, 60.0f}};
    for (const Case& c : cases) EXPECT_NEAR(EnvironmentCamera::FieldOfViewFor(40.0f, 60.0f, c.aspect), c.fov, 1e-3f) << c.aspect;
}

}  // namespace

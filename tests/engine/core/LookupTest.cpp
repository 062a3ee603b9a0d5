// Component lookups and object finders.

#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::CoreTest;

namespace {

// Builds small object trees and checks which components and objects the lookups and finders
// return, and in what order. The three empty component types serve as search targets: a Derived
// also answers a search for Base, while an Other does not. Expected vectors hold raw pointers, so
// each comparison fixes both the members and their order. Several checks run the same search with
// and without the flag that includes inactive objects, to show what inactivity hides.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

}  // namespace

TEST_F(CoreTest, GetComponentMatchesBaseClassesInOrder) {
    GameObject* go = GameObject::Create("go");
    Derived* d = go->AddComponent<Derived>();
    Base* b = go->AddComponent<Base>();
    // The Derived was added first, so it wins over the exact Base match: order of addition
    // decides, not closeness of type.
    EXPECT_EQ(go->GetComponent<Base>(), d);
    EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{d, b}));
    // The transform is itself a component and comes before the added ones, so a search for the
    // common base class returns it.
    EXPECT_EQ(go->GetComponent<Component>(), go->transform());
    EXPECT_EQ(d->GetComponent<Transform>(), go->transform());
    Other* other = nullptr;
    EXPECT_FALSE(go->TryGetComponent(other));
    EXPECT_EQ(other, nullptr);
    Derived* found = nullptr;
    // A lookup through a component searches its whole object, so b finds its sibling d.
    EXPECT_TRUE(b->TryGetComponent(found));
    EXPECT_EQ(found, d);
}

TEST_F(CoreTest, LookupsInChildrenAndParentsHonourInactiveObjects) {
    // root (Base) -> a (inactive, Derived) -> a1 (Base)
    //             -> b (Derived)
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    Base* rootBase = root->AddComponent<Base>();
    Derived* aDerived = a->AddComponent<Derived>();
    Base* a1Base = a1->AddComponent<Base>();
    Derived* bDerived = b->AddComponent<Derived>();
    // This also makes a1 inactive, through its parent, although a1 itself is not touched.
    a->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Derived>(), bDerived);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), aDerived);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{rootBase, bDerived}));
    // Depth first, parent before children: a1 comes before b although b is nearer to the root.
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{rootBase, aDerived, a1Base, bDerived}));
    EXPECT_EQ(a->GetComponentInChildren<Base>(), nullptr);  // an inactive object sees nothing

    EXPECT_EQ(b->GetComponentInParent<Base>(), bDerived);  // itself first
    EXPECT_EQ(b->GetComponentInParent<Other>(), nullptr);
    EXPECT_EQ(a1->GetComponentInParent<Base>(), rootBase);  // inactive a1 and a are skipped
    EXPECT_EQ(a1->GetComponentInParent<Base>(true), a1Base);
    EXPECT_EQ(a1->GetComponentsInParent<Base>(true), (std::vector<Base*>{a1Base, aDerived, rootBase}));
    // The search starts at the object of a1Base. Both a1 and root carry a plain Base, which is no
    // Derived, so only the one on a is left.
    EXPECT_EQ(a1Base->GetComponentsInParent<Derived>(true), (std::vector<Derived*>{aDerived}));
}

TEST_F(CoreTest, FindersSearchLoadedScenesAndSkipInactive) {
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    Derived* kept = keeper->AddComponent<Derived>();
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    Base* onButton = button->AddComponent<Base>();
    GameObject* hidden = GameObject::Create("hidden");
    Base* onHidden = hidden->AddComponent<Base>();
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Button"), button);
    // A name with slashes is matched as a path of parents, where the plain name above matches at
    // any depth. A leading slash ties the first part to a root object.
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr);  // not a root
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper"), keeper);

    EXPECT_EQ(Object::FindObjectOfType<Base>(), onButton);  // active scene before "DontDestroyOnLoad"
    EXPECT_EQ(Object::FindObjectsOfType<Base>(), (std::vector<Base*>{onButton, kept}));
    EXPECT_EQ(Object::FindObjectsOfType<Base>(true), (std::vector<Base*>{onButton, onHidden, kept}));
    EXPECT_EQ(Object::FindObjectOfType<Other>(), nullptr);
    // The four are keeper, Canvas, Panel and Button; hidden is inactive and not counted.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 4u);
}

TEST_F(CoreTest, TagsAndLayers) {
    LogCapture log;
    GameObject* go = GameObject::Create("go");
    Other* other = go->AddComponent<Other>();
    EXPECT_EQ(go->tag(), "Untagged");
    go->SetTag("Player");
    EXPECT_TRUE(other->CompareTag("Player"));
    go->SetLayer(31);
    go->SetLayer(32);
    go->SetLayer(-1);
    // 31 is the highest layer accepted. The two bad values are refused with one message each and
    // leave the earlier layer in place.
    EXPECT_EQ(go->layer(), 31);
    EXPECT_EQ(log.Count("A layer must be 0..31"), 2);
}

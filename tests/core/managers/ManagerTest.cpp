#include <gtest/gtest.h>

#include "core/input/KeystrokeManager.h"
#include "core/managers/Manager.h"
#include "tests/core/StartupTestKit.h"

using namespace startup_test;

namespace {

class ManagerTest : public StartupFixture {};

// Below the start-up nothing wires the locator: a property reads nullptr until its class is
// wired, then the registered manager of exactly that class.
TEST_F(ManagerTest, PropertyFindsItsManagerOnlyOnceWired) {
    ManagerDirector* director = MakeDirector();
    auto* keys = Make<KeystrokeManager>("KeystrokeManager");
    director->InitializationSequence.Groups = {{"One", {keys}}};
    director->RegisterManagers();
    EXPECT_EQ(Manager::KeystrokeManager(), nullptr);

    Manager::Wire<KeystrokeManager>();
    EXPECT_EQ(Manager::KeystrokeManager(), keys);
    EXPECT_EQ(Manager::InputManager(), nullptr);  // wired for its own class only

    engine::Object::Destroy(director->gameObject());
    eng->Step();
    EXPECT_EQ(Manager::KeystrokeManager(), nullptr);
}

}  // namespace

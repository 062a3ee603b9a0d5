// The keystroke manager hears the platform's key-downs of letters and digits each frame, in the
// order they came, and nothing of the other keys.

#include <gtest/gtest.h>

#include <vector>

#include "core/input/KeystrokeManager.h"
#include "engine/input/Input.h"
#include "tests/core/StartupTestKit.h"

namespace {

struct KeystrokeHeard {
    std::vector<Keystroke> keys;
    void OnKey(Keystroke key) { keys.push_back(key); }
};

class KeystrokeManagerTest : public startup_test::StartupFixture {};

TEST_F(KeystrokeManagerTest, PlatformKeysReachTheListenersInOrder) {
    auto* keys = Make<KeystrokeManager>("KeystrokeManager");
    KeystrokeHeard heard;
    keys->AddKeyListener(InputKey(&heard, &KeystrokeHeard::OnKey, "OnKey"));
    eng->Step();
    for (engine::KeyCode key : {engine::KeyCode::Alpha5, engine::KeyCode::Space, engine::KeyCode::M,
                                engine::KeyCode::Alpha0, engine::KeyCode::UpArrow, engine::KeyCode::Escape,
                                engine::KeyCode::Alpha1})
        engine::Input::QueueKeyDown(key);
    eng->Step();
    EXPECT_EQ(heard.keys, (std::vector<Keystroke>{Keystroke::Five, Keystroke::M, Keystroke::Zero, Keystroke::One}));
    eng->Step();  // a key-down is heard in its frame only
    EXPECT_EQ(heard.keys.size(), 4u);
    keys->RemoveKeyListener(InputKey(&heard, &KeystrokeHeard::OnKey, "OnKey"));
}

TEST(KeystrokeManagerKeys, EveryLetterAndDigitHasItsKeystroke) {
    struct Case {
        engine::KeyCode key;
        std::optional<Keystroke> stroke;
    };
    const Case cases[] = {
        {engine::KeyCode::A, Keystroke::A},         {engine::KeyCode::Z, Keystroke::Z},
        {engine::KeyCode::Alpha0, Keystroke::Zero}, {engine::KeyCode::Alpha1, Keystroke::One},
        {engine::KeyCode::Alpha9, Keystroke::Nine}, {engine::KeyCode::Return, std::nullopt},
        {engine::KeyCode::LeftArrow, std::nullopt}, {engine::KeyCode::None, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KeystrokeManager::FromKeyCode(c.key), c.stroke) << static_cast<int>(c.key);
}

}  // namespace

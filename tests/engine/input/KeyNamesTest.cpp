// The key names that `key NAME` and the desktop window share.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyNames.h"

namespace {

TEST(KeyNames, EveryNameFindsItsKeyAndOthersNone) {
    struct Case {
        std::string name;
        std::optional<engine::KeyCode> key;
    };
    // Single letters match in either case, as "a" and "Z" show, but words must be lower case, so
    // "UP" finds nothing. "escape" and "back" both lead to Escape.
    const Case cases[] = {
        {"a", engine::KeyCode::A},         {"Z", engine::KeyCode::Z},          {"0", engine::KeyCode::Alpha0},
        {"9", engine::KeyCode::Alpha9},    {"up", engine::KeyCode::UpArrow},   {"right", engine::KeyCode::RightArrow},
        {"space", engine::KeyCode::Space}, {"return", engine::KeyCode::Return}, {"escape", engine::KeyCode::Escape},
        {"back", engine::KeyCode::Escape}, {"home", std::nullopt},             {"", std::nullopt},
        {"aa", std::nullopt},              {"UP", std::nullopt},               {"-", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::KeyNames::Find(c.name), c.key) << c.name;
    // This only asks that the optional holds some key. The sum below counts 26 letters, 10 digits
    // and 8 words, so adding a name means changing it too.
    for (const std::string& name : engine::KeyNames::All()) EXPECT_TRUE(engine::KeyNames::Find(name)) << name;
    EXPECT_EQ(engine::KeyNames::All().size(), 26u + 10u + 8u);
}

}  // namespace

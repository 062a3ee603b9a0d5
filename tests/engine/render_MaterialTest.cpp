/*
 * Checks a material on its own, with no drawing: first what unset properties read as, then that a
 * copy keeps its own values while both materials point at the same texture.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Vector2;

TEST(Material, ACopyChangesAloneAndUnsetValuesReadTheirDefaults) {
    Material shared("Sprites/Default", "Background");
    EXPECT_EQ(shared.color(), Color(1, 1, 1, 1));
    EXPECT_EQ(shared.GetFloat("_FadeAmount"), 0.0f);
    EXPECT_EQ(shared.mainTextureScale(), Vector2(1, 1));
    // Reading a default above did not store it: the property counts as present only once it has
    // been set.
    EXPECT_FALSE(shared.HasProperty("_FadeAmount"));
    shared.SetFloat("_FadeAmount", -0.05f);
    shared.SetMainTexture(engine::Texture2D::Create(2, 2, "bg"));

    auto copy = Material::Copy(shared);
    // Both materials now hold a value of their own, so a change leaking either way shows.
    copy->SetFloat("_FadeAmount", 1.1f);
    copy->SetMainTextureOffset(Vector2(0.5f, 0));
    EXPECT_EQ(shared.GetFloat("_FadeAmount"), -0.05f);
    EXPECT_EQ(shared.mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(copy->mainTexture(), shared.mainTexture());  // textures stay shared
    EXPECT_TRUE(copy->HasProperty("_FadeAmount"));
    EXPECT_NE(copy->Describe().find("_FadeAmount=1.1"), std::string::npos);
}

}  // namespace

// The event system keeps its place in the frame however often it is toggled, and a Transform*
// taken before a RectTransform takes over stays usable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/Fixture.h"

namespace {

using namespace engine;

std::vector<std::string> g_order;

class RecordingModule : public BaseInputModule {
public:
    void Process() override { g_order.push_back("input"); }
    bool IsPointerOverGameObject(int) const override { return false; }
    void InjectPress(int, const Vector2&) override {}
    void InjectRelease(int, const Vector2&) override {}
};

struct Updater : Component {
    void Update() override { g_order.push_back("update"); }
};

class UiStagesTest : public uitest::UiTest {};

TEST_F(UiStagesTest, TogglingTheEventSystemKeepsInputFirst) {
    GameObject* go = GameObject::Create("EventSystem");
    auto* events = go->AddComponent<EventSystem>();
    go->AddComponent<RecordingModule>();
    GameObject::Create("U")->AddComponent<Updater>();
    engine_->Step();
    for (int i = 0; i < 3; ++i) {
        events->SetEnabled(false);
        engine_->Step();
        events->SetEnabled(true);
    }
    // The catalogue hooks into the frame on its first use, after the event system.
    ContentCatalog::RegisterText("WorldText", "x");
    g_order.clear();
    auto handle = ContentCatalog::LoadAssetAsync<TextAsset>("WorldText");
    handle.Completed([](const AssetHandle<std::shared_ptr<TextAsset>>&) { g_order.push_back("catalog"); });
    engine_->Step();
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "catalog", "update"}));
    EXPECT_EQ(engine_->DescribeStage(FrameStage::Input), "EventSystem");
    ContentCatalog::Release(handle);
}

TEST_F(UiStagesTest, TransformPointerKeptAcrossAddingARectTransform) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* go = GameObject::Create("Icon", canvas->transform());
    GameObject* kid = GameObject::Create("Kid", go->transform());
    Transform* t = go->transform();
    auto* image = go->AddComponent<Image>();  // gives the object a RectTransform
    ASSERT_NE(image, nullptr);
    RectTransform* rt = image->rectTransform();
    ASSERT_NE(rt, nullptr);
    EXPECT_NE(static_cast<Transform*>(rt), t);
    // The old pointer still acts on the object's transform.
    t->SetLocalScale(Vector3(2, 2, 2));
    EXPECT_EQ(rt->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t->parent(), canvas->transform());
    EXPECT_EQ(t->childCount(), 1);
    EXPECT_EQ(t->GetChild(0), kid->transform());
    EXPECT_EQ(kid->transform()->parent(), rt);
    rt->SetSizeDelta(Vector2(40, 20));
    EXPECT_EQ(t->position(), rt->position());
    t->SetParent(nullptr);
    EXPECT_EQ(rt->parent(), nullptr);
    Object::Destroy(go);
    engine_->Step();
    // RectTransform::Create chooses the kind at once: nothing is replaced.
    RectTransform* made = RectTransform::Create("Made", canvas->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->transform(), made);
    EXPECT_EQ(made->gameObject()->components().size(), 1u);
}

TEST_F(UiStagesTest, RectQueriesBetweenFramesSeeChanges) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Vector2(0, 0), Vector2(200, 100));
    RectTransform* inner = RectTransform::Create("Inner", panel);
    inner->SetAnchorMin(Vector2(0, 0));
    inner->SetAnchorMax(Vector2(1, 1));
    inner->SetSizeDelta(Vector2(0, 0));
    engine_->Step();
    EXPECT_EQ(inner->rect().width, 200.0f);
    panel->SetSizeDelta(Vector2(300, 100));  // no frame in between
    EXPECT_EQ(inner->rect().width, 300.0f);
    Screen::SetResolution(4000, 2000);  // the scale factor doubles: the canvas units stay
    EXPECT_EQ(canvas->rectTransform()->rect().width, 1000.0f);
    EXPECT_EQ(inner->rect().width, 300.0f);
    EXPECT_FLOAT_EQ(inner->lossyScale().x, 4.0f);
}

}  // namespace

// The camera shutter: set-up, an open or close that is already there, and a close that cuts an
// opening short and moves on from where the blades stand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "places/devices/ShutterControl.h"

namespace {

class ShutterTest : public ::testing::Test {
protected:
    static constexpr int kFps = 20;               // frames of 0.05 s
    static constexpr int kAnimFrames = 8;         // 0.35 s, with room for rounding

    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        engine::Application::SetTargetFrameRate(kFps);
        engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
        container = engine::RectTransform::Create("ShutterContainer");
        for (const char* name : {"BladeA", "BladeB"}) blades.push_back(engine::RectTransform::Create(name, container));
        shutter = container->gameObject()->AddComponent<ShutterControl>();
        shutter->ShutterContainer = container;
        for (auto* blade : blades) shutter->Shutters.emplace_back(blade);
    }
    void TearDown() override { eng.reset(); }

    TweenAction Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    float BladeY(int i) const { return blades[static_cast<size_t>(i)]->anchoredPosition().y; }
    // The container's turn about z in degrees, -180..180.
    float Turn() const {
        float z = container->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    static std::string Running() {
        engine::LogCapture log;
        LumoTween::PrintSets();
        return log.Lines().empty() ? "" : log.Lines().back().text;
    }

    std::unique_ptr<engine::Engine> eng;
    engine::RectTransform* container = nullptr;
    std::vector<engine::RectTransform*> blades;
    ShutterControl* shutter = nullptr;
    std::vector<std::string> notes;
};

TEST_F(ShutterTest, OpenOnAnOpenShutterEndsAtOnceAndMovesNothing) {
    shutter->Open(Note("opened"));  // before its start: set up, hence open
    EXPECT_EQ(notes, std::vector<std::string>{"opened"});
    EXPECT_FLOAT_EQ(BladeY(0), 1000.0f);
    eng->Step();  // the start sets up again: still open
    shutter->Open(Note("again"));
    EXPECT_EQ(notes, (std::vector<std::string>{"opened", "again"}));
    EXPECT_EQ(Running(), "Lumo Tween Comps:\nEMPTY");

    shutter->Close(Note("closed"));
    EXPECT_EQ(Running(), "Lumo Tween Comps:\nSet: CloseAnim - Active");
    eng->StepFrames(kAnimFrames);
    EXPECT_EQ(notes.back(), "closed");
    EXPECT_NEAR(BladeY(0), 0.0f, 1e-3f);
    EXPECT_NEAR(BladeY(1), 0.0f, 1e-3f);
    shutter->Close(Note("still closed"));
    EXPECT_EQ(notes.back(), "still closed");
    EXPECT_EQ(Running(), "Lumo Tween Comps:\nEMPTY");
}

TEST_F(ShutterTest, CloseMidOpeningMovesDownFromWhereTheBladesStand) {
    eng->Step();
    shutter->Close();
    eng->StepFrames(kAnimFrames);
    ASSERT_NEAR(BladeY(0), 0.0f, 1e-3f);

    shutter->Open(Note("opened"));
    eng->StepFrames(3);  // 0.15 s of 0.35 s, easing in
    const float stood = BladeY(0);
    EXPECT_GT(stood, 100.0f);
    EXPECT_LT(stood, 300.0f);
    EXPECT_LT(Turn(), -0.5f);
    shutter->Close(Note("closed"));
    EXPECT_EQ(Running(), "Lumo Tween Comps:\nSet: CloseAnim - Active");
    eng->StepFrames(kAnimFrames);
    EXPECT_EQ(notes, std::vector<std::string>{"closed"});  // the opening's end never came
    EXPECT_NEAR(BladeY(0), stood - 1000.0f, 1e-2f);
    EXPECT_NEAR(BladeY(1), stood - 1000.0f, 1e-2f);
    EXPECT_NEAR(Turn(), 0.0f, 1e-3f);

    shutter->Open(Note("reopened"), 0.1f);  // the delay holds it through the first frame
    eng->Step();
    EXPECT_NEAR(BladeY(0), stood - 1000.0f, 1e-2f);
    eng->StepFrames(kAnimFrames);
    EXPECT_EQ(notes.back(), "reopened");
    EXPECT_NEAR(BladeY(0), stood, 1e-2f);
    EXPECT_NEAR(Turn(), -10.0f, 1e-3f);
}

}  // namespace

/*
 * Demo scenes for the tween engine, each started by one method that builds its shapes, fills a set
 * or makes a one-shot call, and plays it. The methods return at once; the engine's tick does the
 * rest, and end actions log a line or destroy the shape. Callbacks reach this component and the
 * shapes through weak handles, since either may be gone when the tween ends. Apart from the step
 * function tests, which share mObject, the tests keep their shapes in local variables and captured
 * handles.
 */
#include "core/tween/LumoTweenSampleFunctions.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

// The ends of the horizontal path, 5 units apart, which is why the relative moves below use an
// offset of 5.
constexpr float kLeft = -2.5f;
constexpr float kRight = 2.5f;

std::string Now() {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), engine::Time::time());
    // to_chars writes no terminating zero, so the string's length comes from the returned end
    // pointer.
    return std::string(buffer, result.ptr);
}

// A UV sphere of diameter 1.
std::shared_ptr<engine::Mesh> Sphere() {
    // 9 rows of 13 vertices give 117 vertices, and 8 x 12 quads give 192 triangles. The last
    // column repeats the first one's positions, so the quads close the circle without wrapping the
    // index.
    constexpr int kRings = 8;
    constexpr int kSegments = 12;
    std::vector<engine::Vector3> vertices;
    for (int ring = 0; ring <= kRings; ++ring) {
        // Runs from 0 at the top pole to pi at the bottom: ring 0 has y = 0.5, ring 4 lies on the
        // equator with radius 0.5, and ring 8 has y = -0.5.
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float azimuth = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
            vertices.emplace_back(0.5f * std::sin(polar) * std::cos(azimuth), 0.5f * std::cos(polar),
                                  0.5f * std::sin(polar) * std::sin(azimuth));
        }
    }
    std::vector<int> triangles;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // a is the quad's corner on this ring and b the one below it, a row of 13 further on.
            // Ring 1, segment 2 gives a = 15 and b = 28, hence the triangles (15, 16, 28) and (16,
            // 29, 28).
            const int a = ring * (kSegments + 1) + segment;
            const int b = a + kSegments + 1;
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("Ball");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Normals and bounds are computed from the stored geometry, so vertices and triangles must be
    // set first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

engine::GameObject* CreateShape(const char* name, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color,
                                const engine::Vector3& position, float scale, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Set while the object has no parent yet, so position and scale are world values here; the
    // parent is attached last.
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = engine::Material::Create(engine::Shader::Find("Unlit/Color"), name);
    material->SetColor(color);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    if (parent != nullptr) object->transform()->SetParent(parent, true);
    return object;
}

// An end action that destroys the object when it is still there.
TweenAction DestroyLater(engine::GameObject* object) {
    // Holds a weak handle rather than the raw pointer, which would dangle if something else
    // destroyed the object during the tween.
    return [ref = engine::Ref<engine::GameObject>(object)] {
        if (ref) engine::Object::Destroy(ref.Get());
    };
}

}  // namespace

// Binds a member function to a weak handle on this component, so an action that fires after the
// component is destroyed does nothing.
TweenAction LumoTweenSampleFunctions::Call(void (LumoTweenSampleFunctions::*action)()) {
    return [self = engine::Ref<LumoTweenSampleFunctions>(this), action] {
        if (self) (self.Get()->*action)();
    };
}

// Same guard as Call, for the step function, which runs many times during a tween and passes its
// value on to FunctionTweenOne.
TweenFunction LumoTweenSampleFunctions::Step() {
    return [self = engine::Ref<LumoTweenSampleFunctions>(this)](float v) {
        if (self) self->FunctionTweenOne(v);
    };
}

engine::GameObject* LumoTweenSampleFunctions::CreateBox(const engine::Vector3& position, float scale,
                                                        engine::Transform* parent) {
    return CreateShape("Box", engine::Mesh::Box(engine::Vector3(1.0f, 1.0f, 1.0f)), engine::Color(1.0f, 0.55f, 0.1f, 1.0f),
                       position, scale, parent);
}

engine::GameObject* LumoTweenSampleFunctions::CreateBall(const engine::Vector3& position, float scale,
                                                         engine::Transform* parent) {
    return CreateShape("Ball", Sphere(), engine::Color(0.2f, 0.5f, 1.0f, 1.0f), position, scale, parent);
}

void LumoTweenSampleFunctions::TestOnComplete() { engine::Log::Info("COMPLETE!!! - " + Now()); }
void LumoTweenSampleFunctions::OnCompleteOne() { engine::Log::Info("COMPLETE ACTION 1 - " + Now()); }
void LumoTweenSampleFunctions::OnCompleteTwo() { engine::Log::Info("COMPLETE ACTION 2 - " + Now()); }
void LumoTweenSampleFunctions::OnCompleteThree() { engine::Log::Info("COMPLETE ACTION 3 - " + Now()); }
void LumoTweenSampleFunctions::OnStartOne() { engine::Log::Info("START ACTION 1 - " + Now()); }

void LumoTweenSampleFunctions::FunctionTweenOne(float v) {
    // Maps v linearly onto the path: 0 gives x = -2.5, 0.5 gives 0 and 1 gives 2.5. A value
    // outside 0 to 1 would go past the ends, as nothing clamps it.
    if (mObject) mObject->transform()->SetPosition(engine::Vector3(kLeft + (kRight - kLeft) * v, 0.0f, 0.0f));
}

// Clips on one track run one after the other, so the completion line comes after 2 + 4 + 6 = 12
// seconds.
void LumoTweenSampleFunctions::PlayComps() {
    auto set = LumoTween::CreateSet("test2", Call(&LumoTweenSampleFunctions::TestOnComplete));
    auto* track = set->Track(1);
    track->AddWait(2.0f);
    track->AddWait(4.0f);
    track->AddWait(6.0f);
    set->Play();
}

// No tag is given, so the set runs under the default tag "Instant Wait Clip".
void LumoTweenSampleFunctions::InstantPlay() { LumoTween::Wait(2.0f, Call(&LumoTweenSampleFunctions::TestOnComplete)); }

// Shows the order of callbacks: action 1 after about 2 seconds, action 2 and then the third clip's
// start action at about 4, action 3 and the set's own completion at about 6.
void LumoTweenSampleFunctions::ClipEndActionTest() {
    auto set = LumoTween::CreateSet("EndActionTest", Call(&LumoTweenSampleFunctions::TestOnComplete));
    auto* track = set->Track(1);
    track->AddWait(2.0f, Call(&LumoTweenSampleFunctions::OnCompleteOne));
    track->AddWait(2.0f, Call(&LumoTweenSampleFunctions::OnCompleteTwo));
    // AddWait returns the new clip, which lets the start action be attached in the same statement.
    track->AddWait(2.0f, Call(&LumoTweenSampleFunctions::OnCompleteThree))->SetStarAction(Call(&LumoTweenSampleFunctions::OnStartOne));
    set->Play();
}

void LumoTweenSampleFunctions::ManyClipsTest() {
    auto set = LumoTween::CreateSet("MultipleTimeTest", Call(&LumoTweenSampleFunctions::TestOnComplete));
    // Track(1) gives the same track on each pass, so the 20 waits line up to 2 seconds in total.
    for (int i = 0; i < 20; ++i) set->Track(1)->AddWait(0.1f);
    set->Play();
}

// Checks that leftover time is carried between clips: 100 waits of 0.05 seconds should finish
// together with a single wait of 5. Without the carry, frames of 0.02 seconds would stretch each
// short wait to 0.06 and the whole row to 6 seconds.
void LumoTweenSampleFunctions::ClipRace() {
    auto set = LumoTween::CreateSet("MultipleTimeTest", Call(&LumoTweenSampleFunctions::OnCompleteOne));
    for (int i = 0; i < 100; ++i) set->Track(1)->AddWait(0.05f);
    set->Play();
    LumoTween::Wait(5.0f, Call(&LumoTweenSampleFunctions::OnCompleteTwo));
}

void LumoTweenSampleFunctions::InstantMoveToTest() {
    engine::GameObject* cube = CreateBox(engine::Vector3(kLeft, 0.0f, 0.0f), 1.0f);
    // The end point is absolute; the box reaches x = 2.5 wherever it started.
    LumoTween::MoveTo(cube, engine::Vector3(kRight, 0.0f, 0.0f), 2.0f, EaseType::EaseInOutQuad, DestroyLater(cube));
}

void LumoTweenSampleFunctions::InstantMoveByTest() {
    engine::GameObject* cube = CreateBox(engine::Vector3(kLeft, 0.0f, 0.0f), 1.0f);
    // The offset is added to the start position: -2.5 + 5 = 2.5, the same end as in
    // InstantMoveToTest.
    LumoTween::MoveBy(cube, engine::Vector3(5.0f, 0.0f, 0.0f), 2.0f, EaseType::EaseInOutQuad, DestroyLater(cube));
}

void LumoTweenSampleFunctions::MoveToTest() {
    engine::GameObject* cube = CreateBox(engine::Vector3(kLeft, -1.0f, 0.0f), 1.0f);
    auto set = LumoTween::CreateSet("Move To Test", DestroyLater(cube));
    auto* track = set->Track(1);
    track->AddWait(2.0f, Call(&LumoTweenSampleFunctions::OnCompleteOne));
    // Starts after the 2 second wait, and takes its start position at that moment. The Back curve
    // swings past both ends of the path.
    track->AddMoveTo(cube, engine::Vector3(kRight, 1.0f, 0.0f), 2.0f, EaseType::EaseInOutBack, Call(&LumoTweenSampleFunctions::OnCompleteTwo));
    set->Visualize(kViewHeight);
    set->Play();
}

void LumoTweenSampleFunctions::MoveByTest() {
    engine::GameObject* cube = CreateBox(engine::Vector3(kLeft, 1.0f, 0.0f), 1.0f);
    auto set = LumoTween::CreateSet("Move By Test", DestroyLater(cube));
    auto* track = set->Track(1);
    track->AddWait(2.0f, Call(&LumoTweenSampleFunctions::OnCompleteOne));
    // Relative counterpart of MoveToTest: from (-2.5, 1) the offset (5, -2) leads to (2.5, -1).
    track->AddMoveBy(cube, engine::Vector3(5.0f, -2.0f, 0.0f), 2.0f, EaseType::EaseInOutBack, Call(&LumoTweenSampleFunctions::OnCompleteTwo));
    set->Visualize(kViewHeight);
    set->Play();
}

// Two tracks act on one box side by side: the first moves it right and back, the second adds a
// vertical swing on top through modifier clips.
void LumoTweenSampleFunctions::MoveToWithModifierTest() {
    engine::GameObject* cube = CreateBox(engine::Vector3(kLeft, 0.0f, 0.0f), kBoxScale);
    auto set = LumoTween::CreateSet("test2", DestroyLater(cube));
    auto* path = set->Track(1);
    path->AddMoveTo(cube, engine::Vector3(kRight, 0.0f, 0.0f), 2.0f, EaseType::EaseInOutSine, Call(&LumoTweenSampleFunctions::OnCompleteOne));
    path->AddMoveTo(cube, engine::Vector3(kLeft, 0.0f, 0.0f), 2.0f, EaseType::EaseInOutSine, Call(&LumoTweenSampleFunctions::OnCompleteOne));
    auto* bob = set->Track(2);
    // The three offsets 1.5, -3 and 1.5 add up to 0, and their times 1 + 2 + 1 match the 4 seconds
    // of the path track, so both tracks finish together.
    bob->AddMoveToModifier(cube, engine::Vector3(0.0f, 1.5f, 0.0f), 1.0f, EaseType::EaseOutSine);
    bob->AddMoveToModifier(cube, engine::Vector3(0.0f, -3.0f, 0.0f), 2.0f, EaseType::EaseInOutSine);
    bob->AddMoveToModifier(cube, engine::Vector3(0.0f, 1.5f, 0.0f), 1.0f, EaseType::EaseInSine);
    set->Visualize(kViewHeight);
    set->Play();
}

void LumoTweenSampleFunctions::LocalMoveToTest() {
    engine::GameObject* box = CreateBox(engine::Vector3(0.0f, -1.5f, 0.0f), kBoxScale);
    auto set = LumoTween::CreateSet("LocalMoveByTest", DestroyLater(box));
    auto* track = set->Track(1);
    // The box has no parent, so its local positions equal world positions. Slowing down on the way
    // up and speeding up on the way down looks like a throw.
    track->AddLocalMoveTo(box, engine::Vector3(0.0f, 1.5f, 0.0f), 1.0f, EaseType::EaseOutQuad);
    track->AddLocalMoveTo(box, engine::Vector3(0.0f, -1.5f, 0.0f), 1.0f, EaseType::EaseInQuad);
    set->Visualize(kViewHeight);
    set->Play();
}

void LumoTweenSampleFunctions::LocalMoveByTest() {
    engine::GameObject* box = CreateBox(engine::Vector3(0.0f, -1.5f, 0.0f), kBoxScale);
    auto set = LumoTween::CreateSet("LocalMoveByTest", DestroyLater(box));
    auto* track = set->Track(1);
    // The same flight as LocalMoveToTest written as offsets: -1.5 + 3 = 1.5, then back by -3.
    track->AddLocalMoveBy(box, engine::Vector3(0.0f, 3.0f, 0.0f), 1.0f, EaseType::EaseOutQuad);
    track->AddLocalMoveBy(box, engine::Vector3(0.0f, -3.0f, 0.0f), 1.0f, EaseType::EaseInQuad);
    set->Visualize(kViewHeight);
    set->Play();
}

// The ball is a child of the box, so it is carried along by the box's move while its own track
// changes its local height.
void LumoTweenSampleFunctions::LocalMoveByNestedTest() {
    const engine::Vector3 start(kLeft, 0.0f, 0.0f);
    engine::GameObject* box = CreateBox(start, kBoxScale);
    engine::GameObject* ball = CreateBall(start, kBoxScale, box->transform());
    // Destroying the box takes the ball along.
    auto set = LumoTween::CreateSet("LocalMoveByTest1", DestroyLater(box));
    set->Track(1)->AddMoveBy(box, engine::Vector3(5.0f, 0.0f, 0.0f), 2.0f, EaseType::Linear);
    auto* bounce = set->Track(2);
    // These offsets are measured in the box's space, so the box's scale applies to them. They add
    // up to 0 and last 0.5 + 1 + 0.5 = 2 seconds, as long as the box's move.
    bounce->AddLocalMoveBy(ball, engine::Vector3(0.0f, 1.5f, 0.0f), 0.5f, EaseType::EaseOutQuad);
    bounce->AddLocalMoveBy(ball, engine::Vector3(0.0f, -3.0f, 0.0f), 1.0f, EaseType::EaseInOutQuad);
    bounce->AddLocalMoveBy(ball, engine::Vector3(0.0f, 1.5f, 0.0f), 0.5f, EaseType::EaseInQuad);
    set->Visualize(kViewHeight);
    set->Play();
}

void LumoTweenSampleFunctions::InstantScaleTest() {
    engine::GameObject* box = CreateBox(engine::Vector3(), kBoxScale);
    // Grows from the scale the box has when the clip starts, kBoxScale, to 2 on all axes; the end
    // action then removes it.
    LumoTween::ScaleTo(box, engine::Vector3(2.0f, 2.0f, 2.0f), 1.5f, EaseType::EaseInOutQuad, DestroyLater(box));
}

void LumoTweenSampleFunctions::SimpleScaleToTest() {
    engine::GameObject* box = CreateBox(engine::Vector3(), kBoxScale);
    auto set = LumoTween::CreateSet("Move By Test", DestroyLater(box));
    auto* track = set->Track(1);
    track->AddScaleTo(box, 2.0f, 1.0f, EaseType::EaseOutQuad);
    // Starts from the scale of 2 that the first clip lands on and shrinks the box to nothing
    // before the end action destroys it.
    track->AddScaleTo(box, 0.0f, 0.75f, EaseType::EaseInQuad);
    set->Visualize(kViewHeight);
    set->Play();
}

void LumoTweenSampleFunctions::SimpleScaleFromTest() {}

// Both tracks must stay equally long to keep in step: the scales take 0.75 + 1.5 + 0.75 = 3
// seconds, the moves 1.5 + 1.5 = 3, and both get the same loop count.
void LumoTweenSampleFunctions::LoopingScaleTest() {
    engine::GameObject* box = CreateBox(engine::Vector3(kLeft, 0.0f, 0.0f), kBoxScale);
    auto set = LumoTween::CreateSet("ScaleTest 2", DestroyLater(box));
    auto* scale = set->Track(1);
    scale->AddScaleTo(box, 1.0f, 0.75f, EaseType::EaseOutSine);
    scale->AddScaleTo(box, 0.05f, 1.5f, EaseType::EaseInOutSine);
    scale->AddScaleTo(box, 0.25f, 0.75f, EaseType::EaseInSine);
    scale->Loop(2);
    auto* move = set->Track(2);
    // The two offsets cancel out, so a pass ends at the x where it began and a repeat does not
    // drift.
    move->AddMoveBy(box, engine::Vector3(5.0f, 0.0f, 0.0f), 1.5f, EaseType::EaseInOutQuad);
    move->AddMoveBy(box, engine::Vector3(-5.0f, 0.0f, 0.0f), 1.5f, EaseType::EaseInOutQuad);
    move->Loop(2);
    set->Visualize(kViewHeight);
    set->Play();
}

void LumoTweenSampleFunctions::InstanctFunctionTest() {
    // Stored in the member before the tween starts, because FunctionTweenOne finds its box there
    // and skips the move when there is none.
    mObject = CreateBox(engine::Vector3(kLeft, 0.0f, 0.0f), kBoxScale);
    // DestroyLater takes its own handle on this box, so the cleanup does not depend on what
    // mObject refers to later.
    LumoTween::StepFunction(Step(), 2.0f, EaseType::EaseOutBounce,
                            DestroyLater(mObject.Get()));
}

// The same step function as a clip of an explicit set, which gives access to the debug view; the
// one-shot call has already played its set when it returns.
void LumoTweenSampleFunctions::NormalFunctionTest() {
    mObject = CreateBox(engine::Vector3(kLeft, 0.0f, 0.0f), kBoxScale);
    auto set = LumoTween::CreateSet("Step Function Test", DestroyLater(mObject.Get()));
    set->Track(1)->AddStepFunction(Step(), 2.0f, EaseType::EaseInOutQuad);
    set->Visualize(kViewHeight);
    set->Play();
}

void LumoTweenSampleFunctions::ViewComps() { LumoTween::PrintSets(); }

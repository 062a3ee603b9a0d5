/*
 * Turns bus signals into changes on a turntable scene that holds at most one current pet. Enter
 * opens the screen and starts listening; a pet choice is checked against the ids loaded by
 * Initialize and starts a routine on the pet builder, whose callback leads to OnPetBuilt. There
 * the pet becomes current, gets the remembered texture and is handed to the screen. The counter
 * _petRequest links a build to the choice that started it, and the flags _listening and _dragging
 * let the clean-up run from several exits without removing a listener twice.
 */
#include "collection/viewer/PetsViewerLocation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "collection/viewer/PetViewSetUp.h"
#include "collection/viewer/PetViewer_Ctrl.h"
#include "content/tables/DataManager.h"
#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {

constexpr float kPlatformRadius = 1.6f;
constexpr float kPlatformHeight = 0.25f;

// A shaded disc: the turntable's top, rim and bottom, coloured by how much each faces the light.
std::shared_ptr<engine::Mesh> Turntable() {
    // The mesh is one centre vertex plus six vertices per segment, 1 + 48 * 6 = 289 in all, and
    // three triangles per segment: one for the top and two for the rim.
    constexpr int kSegments = 48;
    constexpr float kPi = 3.14159265f;
    const engine::Vector3 light = engine::Vector3(-0.4f, 0.8f, -0.45f).Normalized();
    const engine::Color top(0.86f, 0.78f, 0.95f, 1.0f), rim(0.55f, 0.32f, 0.84f, 1.0f);
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    auto add = [&](const engine::Vector3& v, const engine::Vector3& n, const engine::Color& c) {
        // Light is baked into the vertex colours: k runs from 0.45 for faces turned away to 1.0
        // for faces straight at the light. The top has a dot product of about 0.8, so its k is
        // about 0.89.
        const float k = 0.45f + 0.55f * std::max(0.0f, engine::Vector3::Dot(n, light));
        vertices.push_back(v);
        normals.push_back(n);
        colors.emplace_back(c.r * k, c.g * k, c.b * k, 1.0f);
        return static_cast<int>(vertices.size()) - 1;
    };
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const int centre = add(engine::Vector3(0.0f, 0.0f, 0.0f), up, top);
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2.0f * kPi * static_cast<float>(s) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / kSegments;
        const engine::Vector3 d0(std::cos(a0), 0.0f, std::sin(a0)), d1(std::cos(a1), 0.0f, std::sin(a1));
        const int t0 = add(d0 * kPlatformRadius, up, top), t1 = add(d1 * kPlatformRadius, up, top);
        // The order t1 before t0 makes the cross product of the triangle's edges point up, like
        // its normals. Swapping them would turn the face over.
        triangles.insert(triangles.end(), {centre, t1, t0});
        const engine::Vector3 down(0.0f, -kPlatformHeight, 0.0f);
        // The rim repeats the positions of the top's edge instead of sharing its vertices, because
        // here the normal points outwards and the colour differs.
        const int r0 = add(d0 * kPlatformRadius, d0, rim), r1 = add(d1 * kPlatformRadius, d1, rim);
        const int b0 = add(d0 * kPlatformRadius + down, d0, rim), b1 = add(d1 * kPlatformRadius + down, d1, rim);
        triangles.insert(triangles.end(), {r0, r1, b0, r1, b1, b0});
    }
    auto mesh = std::make_shared<engine::Mesh>("Turntable");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

void BuildViewer(PetsViewerLocation& place) {
    if (engine::Camera* camera = place.Cam()) {
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.2f, -6.5f));
        camera->transform()->SetEulerAngles(engine::Vector3(12.0f, 0.0f, 0.0f));
        camera->SetFieldOfView(40.0f);
    }
    engine::GameObject* lightObject = engine::GameObject::Create("Light");
    lightObject->transform()->SetEulerAngles(engine::Vector3(50.0f, -30.0f, 0.0f));
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    place.SetLight(light);

    engine::GameObject* platform = engine::GameObject::Create("Platform");
    platform->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::GameObject* disc = engine::GameObject::Create("Turntable", platform->transform());
    disc->AddComponent<engine::MeshFilter>()->SetSharedMesh(Turntable());
    disc->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create(engine::Shader::Find("Unlit/Color"), "TurntableShape"));
    // The pet's anchor and the disc are both children of Platform, so rotating Platform alone
    // turns the pet together with the disc.
    engine::GameObject* target = engine::GameObject::Create("PetTarget", platform->transform());
    place.Platform = platform->transform();
    place.PetTarget = target->transform();
}

// The constant exists for its initialiser, which enters the place and its builder function in the
// scene table during static initialisation.
const bool kRegistered = LocationSceneTable::Add<PetsViewerLocation>(
    {.Scene = "PetsViewer", .DisableNavigation = true, .Background = engine::Color(0.3f, 0.3f, 0.35f, 1.0f)},
    [](PetsViewerLocation& place) { BuildViewer(place); });

}  // namespace

std::string PetsViewerLocation::Parent() const {
    engine::Log::Error("[PetsViewer] Parent is not implemented: the pet viewer has no way back.");
    return "Root";
}

engine::Routine PetsViewerLocation::Initialize() {
    if (InputManager* input = Manager::InputManager()) {
        input->AddDragListener(this);
        // Records that the listener is registered, not that a drag is in progress;
        // RemoveDragListener relies on it.
        _dragging = true;
    } else {
        engine::Log::Warning("[PetsViewer] No input manager: the turntable does not turn.");
    }
    DataManager* data = Manager::DataManager();
    const PetsData* pets = data != nullptr ? data->GetData<PetsData>() : nullptr;
    if (pets == nullptr) engine::Log::Error("[PetsViewer] The Pets data cannot be found: no pet can be shown.");
    // Rows are copied, so later checks need no data manager. With a repeated Id, emplace keeps the
    // first row. Without the table the map stays empty and ChangePet refuses every id.
    if (pets != nullptr)
        for (const PetData& row : pets->Pets) _data.emplace(row.Id, row);
    co_return;
}

void PetsViewerLocation::Enter() {
    if (DialogManager* dialogs = Manager::DialogManager()) {
        auto setUp = std::make_shared<PetViewSetUp>();
        setUp->PetId = "testPet";
        setUp->PetMesh = PetMesh;
        dialogs->Show<PetViewer_Ctrl>(DialogManager::kDefaultCanvasId, setUp);
    } else {
        engine::Log::Error("[PetsViewer] No dialog manager: the viewer's screen cannot be shown.");
    }
    // The guard keeps a second Enter without an Exit between them from registering the handlers
    // twice.
    if (!_listening) {
        Signal::AddListener<SignalType::SelectPet, &PetsViewerLocation::ChangePet>(this);
        Signal::AddListener<SignalType::SelectTexture, &PetsViewerLocation::ChangeTexture>(this);
        Signal::AddListener<SignalType::SelectPetAnimation, &PetsViewerLocation::ChangeAnimation>(this);
        _listening = true;
    }
    Entered(true);
}

// Only the signals stop here. The pet, the chosen texture and the drag listener stay until
// Terminate.
void PetsViewerLocation::Exit(bool) {
    StopListening();
    Exited(true);
}

void PetsViewerLocation::Terminate() {
    LocationController::Terminate();
    StopListening();
    // Makes a build still under way stale: if it carries request 3, the counter is now 4 and
    // OnPetBuilt destroys its pet instead of showing it.
    ++_petRequest;
    if (_currentPet)
        if (PetBuilder* builder = Manager::PetBuilder()) builder->DestroyPet(_currentPet.Get());
    _currentPet.Reset();
    RemoveDragListener();
    // Left other than by its close button, the screen goes with the place.
    if (DialogManager* dialogs = Manager::DialogManager())
        if (dialogs->IsDialogActive<PetViewer_Ctrl>()) dialogs->Remove<PetViewer_Ctrl>();
}

// Repeats the clean-up for a place destroyed without Terminate; after Terminate both flags are
// already false and the two helpers return at once.
void PetsViewerLocation::OnDestroy() {
    StopListening();
    RemoveDragListener();
    LocationController::OnDestroy();
}

// The removals must name the same signal and handler pairs that Enter adds.
void PetsViewerLocation::StopListening() {
    if (!_listening) return;
    _listening = false;
    Signal::RemoveListener<SignalType::SelectPet, &PetsViewerLocation::ChangePet>(this);
    Signal::RemoveListener<SignalType::SelectTexture, &PetsViewerLocation::ChangeTexture>(this);
    Signal::RemoveListener<SignalType::SelectPetAnimation, &PetsViewerLocation::ChangeAnimation>(this);
}

void PetsViewerLocation::RemoveDragListener() {
    if (!_dragging) return;
    _dragging = false;
    if (InputManager* input = Manager::InputManager()) input->RemoveDragListener(this);
}

// Both refusals come before the current pet is destroyed and the counter raised, so an unknown id
// or a missing builder leaves the shown pet, and a build already under way, untouched.
void PetsViewerLocation::ChangePet(const std::string& id) {
    if (!_data.count(id)) {
        engine::Log::Error("Failed to Indtantiate Pet: " + id + " - The Pets data cannot be found.");
        return;
    }
    engine::Log::Info("Instantiating Pet: " + id);
    PetBuilder* builder = Manager::PetBuilder();
    if (builder == nullptr) {
        engine::Log::Error("[PetsViewer] No pet builder: " + id + " cannot be shown.");
        return;
    }
    if (_currentPet) builder->DestroyPet(_currentPet.Get());
    _currentPet.Reset();
    const int request = ++_petRequest;
    // The routine runs on the builder, so its callback can come when the place no longer exists.
    // It therefore tests a Ref instead of using a bare this, and a pet that finds no place is
    // destroyed, as nobody else would hold it.
    engine::Ref<PetsViewerLocation> self(this);
    builder->StartRoutine(builder->InstantiatePet(
        id, PetTarget.Get(), engine::Vector3(0.0f, 0.0f, 0.0f),
        [self, request](PetController* pet) {
            if (self) {
                self->OnPetBuilt(pet, request);
            } else if (pet != nullptr) {
                if (PetBuilder* owner = Manager::PetBuilder()) owner->DestroyPet(pet);
            }
        },
        false, false));
}

// Example: choosing A makes request 1, then B makes request 2. When A arrives, 1 differs from 2
// and A is destroyed; B matches and becomes current. A null pet leaves the turntable empty, since
// ChangePet has already removed the old one.
void PetsViewerLocation::OnPetBuilt(PetController* pet, int request) {
    if (pet == nullptr) return;
    PetBuilder* builder = Manager::PetBuilder();
    if (request != _petRequest || Terminated()) {
        // A newer choice, or the place is gone: this pet is not to be shown.
        if (builder != nullptr) builder->DestroyPet(pet);
        return;
    }
    _currentPet = pet;
    if (builder != nullptr) builder->SetPetTexture(pet, _selectedTexture);
    // With the screen closed the pet still becomes current; there is just nobody to tell.
    DialogManager* dialogs = Manager::DialogManager();
    PetViewer_Ctrl* screen = dialogs != nullptr && dialogs->IsDialogActive<PetViewer_Ctrl>()
                                 ? dialogs->GetActiveDialog<PetViewer_Ctrl>()
                                 : nullptr;
    if (screen != nullptr) screen->SetActivePet(pet);
}

// The signal carries a bare pointer, while the place needs shared ownership to keep the texture
// for later pets. The open screen supplies it by looking the pointer up in its list; if that
// fails, the earlier choice stands.
void PetsViewerLocation::ChangeTexture(engine::Texture2D* texture) {
    DialogManager* dialogs = Manager::DialogManager();
    PetViewer_Ctrl* screen = dialogs != nullptr && dialogs->IsDialogActive<PetViewer_Ctrl>()
                                 ? dialogs->GetActiveDialog<PetViewer_Ctrl>()
                                 : nullptr;
    std::shared_ptr<engine::Texture2D> shared = screen != nullptr ? screen->FindTexture(texture) : nullptr;
    if (!shared) {
        engine::Log::Warning("[PetsViewer] The chosen texture is not one of the viewer's; it is ignored.");
        return;
    }
    _selectedTexture = std::move(shared);
    // With no pet standing, the texture is only remembered, and OnPetBuilt applies it.
    if (_currentPet)
        if (PetBuilder* builder = Manager::PetBuilder()) builder->SetPetTexture(_currentPet.Get(), _selectedTexture);
}

// Unlike a texture, an animation chosen while no pet stands, for instance during a build, is
// dropped and not kept for the next pet.
void PetsViewerLocation::ChangeAnimation(AnimType type, bool) {
    if (!_currentPet || !_currentPet->AnimationController) return;
    _currentPet->AnimationController->GoToState(type, 1.0f);
}

// Turning works from the delta of each update alone, so the start and end of a drag have no state
// to keep.
void PetsViewerLocation::OnDragStart(const engine::Vector3&) {}

void PetsViewerLocation::OnDragUpdate(const engine::Vector3&, const engine::Vector3& delta) {
    // A delta.x of 40 turns the platform by -0.75 * 40 = -30 degrees; vertical movement is
    // ignored.
    if (Platform) Platform->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), kTurnPerUnit * delta.x, engine::Space::World);
}

void PetsViewerLocation::OnDragEnd(const engine::Vector3&) {}

#pragma once
// The side-scrolling 2.5D scene of a place (the habitat, the lobby, the gallery): it owns the
// scene camera and scrolls it along x between two edge markers with an elastic overshoot, a
// snap back and a glide; it routes the child's touches to the scene objects through a ray on the
// layer "SceneObject"; it keeps the scene's pets, focuses one, plays the place's intro, remembers
// the pets' poses when left and switches their tier glow for the pets near the screen.
//
// x is the scroll axis, y up, z depth (larger z further back). Touch positions are screen pixels.
// Only one camera animation runs at a time: starting one force-ends the previous one, so its end
// actions still run.
//
// Carrying: a picked-up movable squashes, lifts 0.8 and follows the finger over the floor and up
// the walls; over an accepting drop target it snaps to the target's platform. Let go, the target
// it is snapped to takes it, or else it is tossed in an arc from its last drag step and lands on
// a verified floor point (inside the drop edges, clear of nav obstacles, on the navigation
// mesh), splashing in water. A stackable snaps over a compatible item it is carried over and
// lands on that stack's top; picked up, it leaves its stack and the items above are pushed off.
//
// Every link to a pet is a Ref: a destroyed pet is skipped by the finders, the near-screen pass
// and the memory, and a destroyed focused pet only clears the focus. Characters is never pruned.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input/InputInterfaces.h"
#include "core/tween/Easing.h"
#include "core/util/RingBuffer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "pets/scroll/InteractType.h"

namespace engine {
class Camera;
class GameObject;
class ObjectTemplate;
class Transform;
struct Ray;
}  // namespace engine
class DragIntercept;
class EnvObject;
class EnvSpawnManager;
class LumoTweenSet;
class PetActivityRequestManager;
class PetController;
class PetSpawner;
class SceneMovable;
class SceneObject;
class SceneStackable;
class StackManager;

class ScrollScene : public engine::Component, public InputInterfaces::IDragListener {
public:
    using EndAction = std::function<void()>;

    // Scene data.
    engine::Ref<engine::Camera> EnvCam;
    engine::Ref<engine::Transform> LeftEdge;
    engine::Ref<engine::Transform> RightEdge;
    float DragFocusDistance = 10.0f;
    float CameraDeceleration = 0.5f;
    float CameraElasticity = 0.5f;  // 0..1; 1 pans past the markers freely
    float MinDropEdge = 0.0f;
    float RightDropEdge = 0.0f;
    float LeftDropEdge = 0.0f;
    engine::Ref<engine::GameObject> InstantiatedObjects;
    float SpriteSortBackWall = 0.0f;  // z of the back wall that the depth rule measures from
    engine::Ref<engine::Transform> PetsContainer;
    std::shared_ptr<engine::ObjectTemplate> SplashPrefab;  // the water splash; none: no splash
    // Templates of environment objects that scripts spawn by name.
    std::vector<std::shared_ptr<engine::ObjectTemplate>> SpawnTemplates;
    // The care requests; optional.
    engine::Ref<PetActivityRequestManager> RequestMgr;

    // The live pets registered with the scene, in registration order.
    std::vector<engine::Ref<PetController>> Characters;
    bool Initialized = false;

    ScrollScene();
    ~ScrollScene() override;

    // Life cycle, run by the place.
    engine::Routine Initialize();
    // The place's intro; endAction (may be empty) runs when it is done.
    void Enter(EndAction endAction, float slideOffsetMultiplier, float focusPetXOffset);
    // Stores the pet memory, then runs endAction at once.
    void Exit(EndAction endAction);
    engine::Routine LoadCharacters();
    void ToggleEnableInputs(bool enable);

    // Camera.
    void SetUpEnvironmentConstraints();
    void SlideCameraToTarget(const engine::Vector3& target, float time, EndAction endAction = {});
    void OverrideCameraPosition(engine::Transform* target);
    // While carrying, near a screen side: moves the camera that way, at most once a frame; the
    // step taken (zero when none; the camera's position when nothing is carried).
    engine::Vector3 SlideCameraForEdgeDrag();
    // One pan step by a finger movement in pixels.
    void MoveCamera(const engine::Vector3& delta);
    float CamLeftEdge() const { return _camLeftEdge; }
    float CamRightEdge() const { return _camRightEdge; }
    float WorldWidth() const { return _worldWidth; }
    float DragScale() const { return _dragScale; }
    InteractType CurrentInteraction() const { return _currentInteraction; }
    SceneObject* CurrentObject() const { return _currentObject.Get(); }
    const std::shared_ptr<LumoTweenSet>& CameraSlide() const { return _cameraSlide; }

    // Touch handlers (the input manager's down, up, tap and drag events).
    void OnDown(const engine::Vector3& position);
    void OnUp(const engine::Vector3& position);
    void OnTap(const engine::Vector3& position);
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;

    // Carrying and dropping.
    void PickUpObject(const engine::Vector3& position, SceneMovable* movable);
    void MoveObject(const engine::Vector3& position, const engine::Vector3& delta);
    void DropObject(const engine::Vector3& position);
    // Toss and land from where it is (nothing when it cannot move or is already falling).
    void NaturalDrop(SceneMovable* movable);
    void ForceDropObject(SceneMovable* movable) { NaturalDrop(movable); }
    // Drag with a pet lights the drop targets in view; any other kind clears the lights.
    void SetEnvObjectInteraction(InteractType type, SceneObject* object);
    // The landing point for a target point; drop is false for the per-step check while
    // carrying. The movable may be null.
    engine::Vector3 VerifyDestination(SceneMovable* movable, const engine::Vector3& target, bool drop);
    void PlaySplashFX(const engine::Vector3& position, const engine::Color& color);
    void CheckSplash(SceneMovable* movable);
    // The carried object is in the outer 20 % of the view.
    bool IsEdgeDrag() const;
    bool CheckDragIntercept(const engine::Vector3& position);
    // The accepting drop target under the ray (40 units, "SceneIntercept"), or null.
    DragIntercept* CheckForDragIntercept(const engine::Ray& ray) const;
    void SnapCurrentToIntercept(DragIntercept* target);
    // The camera ray through the screen position, 150 units, on that layer (and "EnvPlatform"
    // with includePlatforms).
    bool CheckBarrierHit(const engine::Vector3& position, const std::string& layer, engine::RaycastHit& hit,
                         bool includePlatforms) const;
    void PositionDragObject(const engine::Vector3& objPos, const engine::Vector3& target);
    void PickUpObjectUpdate(float v);
    std::vector<DragIntercept*> GetInterceptsInView() const;
    void HighlightIntercepts();
    void CheckForInterceptHighlights();
    void ClearInterceptHighlights();
    // Stacks. The stack under the ray (40 units, "SceneStackable") that the object may join: a
    // free compatible item becomes a new stack's base. The object's own item is never found.
    bool CheckStack(SceneObject* sceneObject, const engine::Ray& ray, std::string& id);
    // One carrying step over stacks; true ends the step.
    bool CheckDragStack(const engine::Vector3& position);
    // A landing over a stack joins it: destination becomes its top.
    bool CheckDropOnStack(SceneMovable* movable, engine::Vector3& destination);
    // Takes the item out of its stack, if any.
    void CheckDisturbStack(SceneStackable* stackable);
    // A landing 0.75 to 2 units away in x and in z, either way.
    engine::Vector3 PickDropTarget(SceneObject* sceneObject, const engine::Vector3& source);
    // tag + a counter that only grows.
    std::string GetStackId(const std::string& stackTag);
    StackManager& StackMgr();

    // The depth rule's base order for a position: round((SpriteSortBackWall - z) * 5) * 5.
    int GetSpriteOrder(const engine::Vector3& position) const;

    DragIntercept* CurrentInterceptor() const;
    float DragFloat() const { return _dragFloat; }
    const std::shared_ptr<LumoTweenSet>& DragAnim() const { return _dragAnim; }
    const std::vector<engine::Ref<DragIntercept>>& Intercepts() const { return _intercepts; }
    const std::vector<engine::Ref<DragIntercept>>& InterceptHighlights() const { return _interceptHighlights; }
    float OriginalCollisionCenter() const { return _originalCollisionCenter; }
    // Collects every drop target of the loaded scenes (initialisation does it once).
    void FindIntercepts();

    // Scene objects.
    void RegisterEnvObject(SceneObject* object);
    void RemoveEnvObject(SceneObject* object);
    const std::vector<engine::Ref<SceneObject>>& EnvObjects() const { return _objects; }
    const std::vector<engine::Ref<SceneObject>>& FoundSceneObjects() const { return _sceneObjects; }

    // Spawned environment objects, in named sets (a null parent: InstantiatedObjects).
    EnvObject* SpawnObject(const std::string& spawner, const engine::ObjectTemplate* objectTemplate,
                           const engine::Vector3& position, engine::Transform* parent = nullptr);
    void RemoveSpawnObject(const std::string& spawner, EnvObject* object, bool destroy, EndAction endAction = {});
    void RemoveOldestSpawnObject(const std::string& spawner, bool destroy, EndAction endAction = {});
    int GetSpawnCount(const std::string& spawner) const;
    // Null before the first spawn.
    EnvSpawnManager* Spawner() const { return _spawner.get(); }
    const engine::ObjectTemplate* FindSpawnTemplate(const std::string& name) const;

    // Pets.
    void RegisterPet(PetController* pet);
    void FocusPet(PetController* pet, EndAction endAction);
    void UnFocusPet();
    PetController* GetFocusedPet() const;
    void SetIntroCameraTarget(const engine::Vector3& target, PetController* pet);
    PetController* GetClosestCharacter(const engine::Vector3& position, float range, bool filterIntercepted,
                                       bool filterEngaged) const;
    std::vector<PetController*> GetAllPetsInView(bool filterIntercepted, bool filterDragged) const;
    PetController* GetCurrentPetController() const;
    const std::string& CurrentPet() const { return _currentPet; }
    bool VerifyInFrustum(const engine::Transform* t) const;
    // Switches each registered pet's tier glow on when it is near the screen, off otherwise (the
    // per-frame step runs it once a second).
    void FrustumPass();
    int GetHabitatOfPosition(const engine::Vector3& pos) const;
    engine::Vector3 GetHabitatPosFromIndex(int index) const;

    // The near-screen rectangle of the last pass.
    const engine::Rect& CamRect() const { return camRect; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The viewport x of a marker by the scene camera (0 without either).
    float ViewportX(const engine::Transform* marker) const;
    // x clamped to [lo, hi]; the midpoint when the range is inverted.
    static float ClampOrMiddle(float x, float lo, float hi);
    // Moves the camera by dx in time with ease, as the one camera animation.
    void StartCameraMove(const engine::Vector3& to, float time, EaseType ease, const std::string& tag, EndAction endAction);
    void ReleasePan();
    template <class T>
    T* CheckRay(const engine::Vector3& position, engine::Vector3& hitPoint) const;
    void PetIntro(PetController* pet, float focusPetXOffset, EndAction endAction);
    bool InCamRect(const engine::Vector3& world, const engine::Rect& rect) const;
    engine::Rect NearScreenRect() const;
    engine::Vector3 VerifyCollisions(SceneMovable* movable, const engine::Vector3& target, engine::Vector3 a);
    // The floor point straight below, 150 units, on "SceneFloor" and "EnvPlatform".
    bool FloorBelow(const engine::Vector3& from, engine::RaycastHit& hit) const;
    SceneMovable* CarriedMovable() const;
    void Land(const engine::Ref<SceneMovable>& movable);

    std::vector<engine::Ref<SceneObject>> _sceneObjects;
    std::vector<engine::Ref<SceneObject>> _objects;
    float _dragScale = 0.0f;
    float _lastDragDist = 0.0f;
    std::shared_ptr<LumoTweenSet> _cameraSlide;
    RingBuffer<float> _buffer{6};
    float _worldWidth = 0.0f;
    float _camLeftEdge = 0.0f;
    float _camRightEdge = 0.0f;
    engine::Ref<SceneObject> _currentObject;
    InteractType _currentInteraction = InteractType::None;
    bool _edgeDragChecked = false;
    bool _hasIntroCamTarget = false;
    engine::Vector3 _introCamTarget;
    engine::Ref<PetController> _introPet;
    bool _inputsActive = false;
    bool _listening = false;
    engine::Rect camRect;
    std::string _currentPet;
    float _currentFrustumCheck = 0.0f;
    float _frustumCheck = 1.0f;
    engine::Ref<PetController> _focusedPet;
    float _dragFloat = 0.0f;
    std::shared_ptr<LumoTweenSet> _dragAnim;
    engine::Ref<DragIntercept> _currentInterceptor;
    float _originalCollisionCenter = 0.0f;
    std::vector<engine::Ref<DragIntercept>> _interceptHighlights;
    std::vector<engine::Ref<DragIntercept>> _intercepts;
    std::unique_ptr<StackManager> _stackMgr;
    std::unique_ptr<EnvSpawnManager> _spawner;
    std::unique_ptr<PetSpawner> _petSpawner;
    int _stackableIdCount = 0;
};

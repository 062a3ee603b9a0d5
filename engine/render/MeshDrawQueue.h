#pragma once
// MeshDrawQueue: the meshes queued for one camera (Graphics::DrawMesh), and the cameras with a
// target texture rendering in every frame.
//
// A queued draw waits for its camera's next render (the frame's Render stage, an explicit
// Camera::Render or a drawn frame, whichever comes first) and is drawn after the camera's world,
// in queue order, when the camera's culling mask holds its layer; every render empties the
// camera's queue. At the end of the Render stage every queue is dropped, so a screen camera's
// queue that no explicit render took is lost.
//
// In the Render stage every enabled camera with a target texture renders, by depth, headless
// too; one clearing Depth or Nothing with nothing queued and no enabled renderer on its layers
// is skipped (nothing it would do could be seen). A camera render clears the target's depth
// plane inside its viewport to 1 unless it clears Nothing.
//
// A draw runs every pass of the material's shader; a built-in shader draws the vertex colour
// times the material's colour, SourceOver, tested LessEqual, without writing depth. Depth is the
// distance in front of the camera between its near (0) and far (1) plane (orthographic), or the
// usual projective depth (perspective); triangles reaching outside that range are not drawn.

#include <memory>

#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTarget;

class MeshDrawQueue {
public:
    static void Add(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix, const std::shared_ptr<Material>& material,
                    int layer, Camera* camera);
    // Draws a camera's queue into its target and empties it (the frame renderer's pass).
    static void DrawFor(Camera& camera, RenderTarget& target);
    // Draws used by queue entries still waiting (all cameras).
    static int PendingCount();
    // Makes sure the running engine renders target cameras each frame (called when a camera is
    // enabled).
    static void Attach();
    // Renders the target cameras and drops the queues (the Render stage).
    static void RenderFrame();
};

}  // namespace engine

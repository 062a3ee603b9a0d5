/*
 * Collects mesh draws during a frame and rasterizes them when their camera renders. Add queues a
 * draw; at the Render stage RenderFrame sorts the cameras and hands them to FrameRenderer, whose
 * registered "DrawMesh" pass calls DrawFor. DrawFor takes that camera's draws out of the shared
 * queue, projects them to screen triangles and gives them to one rasterizer. Whatever is still
 * queued when RenderFrame ends is dropped, so a draw must be added again for the next frame.
 */
#include "engine/render/MeshDrawQueue.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PassRasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

struct QueuedDraw {
    Ref<Camera> camera;
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 matrix;
    std::shared_ptr<Material> material;
    int layer = 0;
};

// The hook is a member, so the Render-stage callback exists only while this service does.
struct DrawQueues : Service {
    std::vector<QueuedDraw> draws;
    std::vector<Camera*> cameras;  // the Render stage's, kept for its storage
    StageHook render{FrameStage::Render, "Cameras", -100, [] { MeshDrawQueue::RenderFrame(); }};
};

const ShaderPass& BuiltInPass() {
    static const ShaderPass pass = [] {
        ShaderPass p;
        p.blend = PassBlend::SourceOver;
        p.depthTest = DepthTest::LessEqual;
        return p;
    }();
    return pass;
}

// Registers the pass during static initialisation; the constant exists for that side effect.
const bool kDrawPass = FrameRenderer::AddPass({"DrawMesh", [](Camera& camera, RenderTarget& target) {
                                                   MeshDrawQueue::DrawFor(camera, target);
                                               },
                                               nullptr, nullptr, nullptr});

// Maps a distance from the camera to depth, 0 at the near plane and 1 at the far plane.
// Orthographic depth is linear: near 0, far 100, distance 25 gives 0.25. Perspective depth is not:
// near 1, far 101, distance 2 gives 101 * 1 / (2 * 100) = 0.505. The result 2 lies outside 0..1,
// so AddTriangles rejects the vertex; it covers an empty near-far range and points at or behind
// the camera, where the division would fail or mislead.
float DepthOf(const Camera& camera, float distance) {
    const float n = camera.nearClipPlane(), f = camera.farClipPlane();
    if (!(f > n)) return 2.0f;
    if (camera.orthographic()) return (distance - n) / (f - n);
    if (!(distance > 0.0f)) return 2.0f;
    return f * (distance - n) / (distance * (f - n));
}

// One queued draw's triangles, appended to the camera's queue of them (drawn by one rasterizer,
// so that a span shader is set up once for the draws sharing its material).
void AddTriangles(Camera& camera, const QueuedDraw& draw, std::vector<PassRasterizer::Queued>& out) {
    const Mesh& mesh = *draw.mesh;
    const Material& material = *draw.material;
    const Shader* shader = material.shader();
    if (shader && !shader->isSupported()) return;
    const auto& vertices = mesh.vertices();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    thread_local std::vector<PassRasterizer::Vertex> screen;
    // The buffer is reused between calls, so it is reset in full; otherwise a mesh without uv or
    // colours would pick up those of the mesh before it.
    screen.assign(vertices.size(), PassRasterizer::Vertex());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p = camera.WorldToScreenPoint(draw.matrix.MultiplyPoint3x4(vertices[i]));
        PassRasterizer::Vertex& v = screen[i];
        v.x = p.x;
        v.y = p.y;
        v.z = DepthOf(camera, p.z);
        if (i < uv.size()) v.uv = uv[i];
        if (i < colors.size()) v.color = colors[i];
    }
    const Texture* source = material.mainTexture().get();
    const bool ownPasses = shader && !shader->passes().empty();
    const size_t passCount = ownPasses ? shader->passes().size() : 1;
    const int subMeshes = std::max(1, mesh.subMeshCount());
    // Passes are the outer loop, so a pass covers all sub-meshes before the next pass starts. The
    // one material serves all sub-meshes.
    for (size_t k = 0; k < passCount; ++k) {
        const ShaderPass* pass = ownPasses ? &shader->passes()[k] : &BuiltInPass();
        for (int s = 0; s < subMeshes; ++s) {
            const std::vector<int>& tris = mesh.GetTriangles(s);
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
                // Indices were checked when the triangles were set, but the vertex list may have
                // been shortened since.
                if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(std::max({a, b, c})) >= screen.size()) continue;
                const auto& va = screen[static_cast<size_t>(a)];
                const auto& vb = screen[static_cast<size_t>(b)];
                const auto& vc = screen[static_cast<size_t>(c)];
                // Written as a negated range test so that a NaN depth counts as outside too.
                // Triangles are not clipped at the near and far planes: one outside vertex drops
                // the whole triangle.
                auto outside = [](const PassRasterizer::Vertex& v) { return !(v.z >= 0.0f && v.z <= 1.0f); };
                if (outside(va) || outside(vb) || outside(vc)) continue;
                out.push_back(PassRasterizer::Queued{va, vb, vc, &material, pass, source});
            }
        }
    }
}

}  // namespace

void MeshDrawQueue::Add(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix, const std::shared_ptr<Material>& material,
                        int layer, Camera* camera) {
    if (!mesh || !material || !camera) {
        Log::Warning(std::string("[Graphics] DrawMesh without a ") + (!mesh ? "mesh" : !material ? "material" : "camera") +
                     "; nothing is drawn");
        return;
    }
    // The matrix is copied, but the mesh and material are shared: the queue keeps them alive, and
    // changes made to them before the camera renders show in the picture.
    Services::Get<DrawQueues>().draws.push_back(QueuedDraw{Ref<Camera>(camera), mesh, matrix, material, layer});
}

void MeshDrawQueue::DrawFor(Camera& camera, RenderTarget& target) {
    const auto& rt = camera.targetTexture();
    const bool clears = camera.clearFlags() != CameraClearFlags::Nothing;
    DrawQueues* queues = Services::Find<DrawQueues>();
    std::vector<QueuedDraw> mine;
    if (queues && !queues->draws.empty()) {
        auto& all = queues->draws;
        // Stable, so this camera's draws keep the order they were added in, and so do those left
        // for other cameras.
        auto split = std::stable_partition(all.begin(), all.end(), [&](const QueuedDraw& d) { return d.camera.Get() != &camera; });
        // Taken out of the queue before drawing, so rendering the same camera again does not
        // repeat them. `mine` must outlive DrawQueue below, because the triangles hold raw
        // pointers to the materials.
        mine.assign(std::make_move_iterator(split), std::make_move_iterator(all.end()));
        all.erase(split, all.end());
    }
    float* depth = nullptr;
    if (rt && rt->hasDepthPlane()) {
        // Whether the depth plane may change: the clear, or a pass that writes depth.
        bool writes = clears;
        for (const QueuedDraw& draw : mine) {
            const Shader* shader = draw.material->shader();
            if (shader)
                for (const ShaderPass& p : shader->passes()) writes = writes || p.depthWrite;
        }
        depth = rt->DepthPlane(writes);
        // Clears to 1, the far plane, so anything in range passes a LessEqual test at first. Only
        // the clip rectangle is filled, with its upper bounds exclusive, leaving depth outside it
        // for other cameras on the same target.
        if (depth && clears) {
            const RenderTarget::Clip& clip = target.clip();
            for (int y = clip.y0; y < clip.y1; ++y)
                std::fill(depth + static_cast<size_t>(y) * rt->width() + clip.x0,
                          depth + static_cast<size_t>(y) * rt->width() + clip.x1, 1.0f);
        }
    }
    PassRasterizer raster(target.pixelBytes(), depth, target.width(), target.height());
    const RenderTarget::Clip& clip = target.clip();
    raster.SetClip(clip.x0, clip.y0, clip.x1, clip.y1);
    float uniform;
    // Asked only when this call did not clear, since the fill above has just rewritten the depth.
    if (depth && !clears && rt->DepthUniform(uniform)) raster.SetDepthUniform(uniform);
    // The draws (held by `mine` meanwhile) as one queue of triangles.
    std::vector<PassRasterizer::Queued> triangles;
    // A draw on a layer the camera does not render is skipped, yet it has already left the queue.
    for (const QueuedDraw& draw : mine)
        if (camera.IsLayerRendered(draw.layer)) AddTriangles(camera, draw, triangles);
    raster.DrawQueue(triangles);
    target.AddPixelsWritten(raster.pixelsWritten());
}

int MeshDrawQueue::PendingCount() {
    DrawQueues* queues = Services::Find<DrawQueues>();
    return queues ? static_cast<int>(queues->draws.size()) : 0;
}

void MeshDrawQueue::Attach() { Services::Get<DrawQueues>(); }

void MeshDrawQueue::RenderFrame() {
    DrawQueues& queues = Services::Get<DrawQueues>();
    std::vector<Camera*>& cameras = queues.cameras;
    Camera::GetAllCameras(cameras);
    // Cameras without a target texture are left out here, so DrawFor is not reached for them from
    // this loop.
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->isActiveAndEnabled() || !c->targetTexture(); }),
                  cameras.end());
    // By depth, in enabled order on a tie (insertion sort: few cameras, no allocation).
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->depth() < cameras[j - 1]->depth(); --j) std::swap(cameras[j], cameras[j - 1]);
    for (Camera* c : cameras) {
        const bool clearsColour = c->clearFlags() == CameraClearFlags::Skybox || c->clearFlags() == CameraClearFlags::SolidColor;
        // A camera that keeps the existing colours and has neither a queued draw nor a visible
        // renderer would add nothing to the picture, so it is skipped. One that clears colour must
        // run even with an empty scene.
        if (!clearsColour) {
            const bool queued =
                std::any_of(queues.draws.begin(), queues.draws.end(), [&](const QueuedDraw& d) { return d.camera.Get() == c; });
            if (!queued && !Renderer::AnyEnabledSeenBy(*c)) continue;
        }
        FrameRenderer::RenderCamera(*c);
    }
    // Drops the raw pointers, which could dangle by the next frame, while the vector keeps its
    // capacity.
    cameras.clear();
    // Also discards draws whose camera is gone, disabled or without a target; they would otherwise
    // pile up from frame to frame.
    queues.draws.clear();
}

}  // namespace engine

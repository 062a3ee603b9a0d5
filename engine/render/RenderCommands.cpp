// Console commands that draw frames.

#include <cstdio>
#include <ostream>

#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Registers two console commands and two state printers in shared tables. Each Add result
// initialises a namespace-scope constant, so registration happens during static initialisation
// without any call from elsewhere. A command reports failure by filling `why` and returning false,
// and success by writing to the context's stream and flushing it. The state printers append one
// record per component found on an object, and the materials command reuses the renderer one
// through the table to head its own per-slot listing.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    // A slash at position 0 is kept as "/", because substr(0, 0) would give "" and "/a.png" would
    // pass for a bare name. "shots/a.png" gives "shots" and "a.png" gives "".
    return slash == 0 ? "/" : path.substr(0, slash);
}

const bool kScreenshot = CommandTable::Add({
    "screenshot", "screenshot \"FILE.png\"",
    "draw the current frame now, write it as a PNG and print its path (a bare file name goes into the data folder; "
    "the folder must exist)",
    CommandTable::OneText,
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        std::string path = args[0];
        // Only a name without any slash moves to the data folder; a relative path such as
        // "shots/a.png" stays as typed.
        if (FolderOf(path).empty()) path = Files::Combine(Application::PersistentDataPath(), path);
        // Taken again because the path may just have changed. Checking the folder before rendering
        // means a mistyped path costs no frame.
        const std::string folder = FolderOf(path);
        if (!folder.empty() && !Files::DirectoryExists(folder)) {
            why = "the folder '" + folder + "' does not exist";
            return false;
        }
        std::shared_ptr<Texture2D> frame = FrameRenderer::Render();
        // A null frame becomes an empty vector, so the one check below covers both a failed render
        // and a failed encode.
        std::vector<uint8_t> png = frame ? frame->EncodeToPNG(ImageCodec::PngCompression::Fast) : std::vector<uint8_t>();
        if (png.empty()) {
            why = "the frame could not be encoded";
            return false;
        }
        // Must be alive before the write starts, since the last line it captured is appended to
        // the reason when the write fails.
        LogCapture capture;
        if (!Files::WriteAllBytes(path, png)) {
            why = "cannot write '" + path + "'";
            if (!capture.Lines().empty()) why += ": " + capture.Lines().back().text;
            return false;
        }
        ctx.out() << "screenshot " << path << "\n";
        ctx.out().flush();
        return true;
    },
    HelpGroup::Look});

std::string BlockText(const MaterialPropertyBlock& block) {
    std::string out;
    char buf[128];
    for (const auto& [id, v] : block.values()) {
        std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(v.x), static_cast<double>(v.y),
                      static_cast<double>(v.z), static_cast<double>(v.w));
        out += "      " + Shader::IDToName(id) + " = " + buf + "\n";
    }
    // A texture entry can be present but null, and is then listed as "none" rather than left out.
    for (const auto& [id, t] : block.textures())
        out += "      " + Shader::IDToName(id) + " = " + (t ? "'" + t->name() + "'" : std::string("none")) + "\n";
    return out;
}

// Appends one record per renderer on this object alone, not its children. Material and shader
// describe the single sharedMaterial, with "" when either is null, while the count covers every
// slot.
void PrintRenderers(GameObject& object, std::vector<StateFields>& out) {
    for (Renderer* r : object.GetComponents<Renderer>()) {
        const Bounds b = r->bounds();
        const Material* m = r->sharedMaterial().get();
        out.emplace_back()
            .Text("type", r->TypeLabel())
            .Flag("enabled", r->enabled())
            .Whole("materials", static_cast<long long>(r->sharedMaterials().size()))
            .Text("material", m ? m->name() : "")
            .Text("shader", m && m->shader() ? m->shader()->name() : "")
            .Flag("overrides", !r->propertyBlock().isEmpty())
            .Text("sortingLayer", r->sortingLayerName())
            .Whole("order", r->sortingOrder())
            .Number("x", b.center.x)
            .Number("y", b.center.y)
            .Number("z", b.center.z);
    }
}

void PrintCameras(GameObject& object, std::vector<StateFields>& out) {
    for (Camera* c : object.GetComponents<Camera>()) {
        const Vector3 pos = c->transform()->position();
        const auto& rt = c->targetTexture();
        // This reference points into the vector, so nothing may be appended to `out` until the
        // record is complete.
        StateFields& f = out.emplace_back();
        f.Flag("ortho", c->orthographic())
            .Number("size", c->orthographicSize())
            .Numbers("pos", {pos.x, pos.y, pos.z})
            .Word("target", rt ? std::to_string(rt->width()) + "x" + std::to_string(rt->height()) : "screen")
            .Whole("mask", c->cullingMask())
            .Flag("enabled", c->isActiveAndEnabled())
            .Flag("main", Camera::main() == c);
        // The field of view appears only for perspective cameras, so records differ in their set
        // of fields.
        if (!c->orthographic()) f.Number("fov", c->fieldOfView());
        f.Number("depth", c->depth()).Whole("width", c->pixelWidth()).Whole("height", c->pixelHeight());
    }
}

// The materials command finds this entry by the name "Renderer" and dereferences the result
// unchecked, so both strings must change together.
const bool kRendererState = StateTable::Add({"Renderer", PrintRenderers});
const bool kCameraState = StateTable::Add({"Camera", PrintCameras});

const bool kMaterials = CommandTable::Add({
    "materials", "materials \"OBJECT\"",
    "print every renderer under the object: each slot's material, shader, values and the block's overrides",
    CommandTable::OneText,
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        GameObject* go = GameObject::Find(args[0]);
        if (!go) {
            why = "no active object named '" + args[0] + "'";
            return false;
        }
        std::string out;
        const StatePrinter& printer = *StateTable::Find("Renderer");
        for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) {
            // The state lines already cover every renderer on the object, so they are printed only
            // at its first one. An object with two renderers gets one state block, then two slot
            // listings.
            if (r->GetComponents<Renderer>().front() == r)
                for (const std::string& line : StateTable::Lines(printer, *r->gameObject(), r->gameObject()->name()))
                    out += line + "\n";
            out += r->gameObject()->name() + " " + r->TypeLabel() + (r->enabled() ? "" : " (disabled)") + "\n";
            const auto& slots = r->sharedMaterials();
            if (slots.empty()) out += "  no materials\n";
            // Empty slots are listed too, so the printed number is always the index in the
            // material array.
            for (size_t i = 0; i < slots.size(); ++i) {
                const Material* m = slots[i].get();
                if (!m) {
                    out += "  slot " + std::to_string(i) + ": none\n";
                    continue;
                }
                out += "  slot " + std::to_string(i) + ": material \"" + m->name() + "\" shader \"" +
                       (m->shader() ? m->shader()->name() : std::string("(unknown)")) + "\"\n";
                out += m->DescribeValues("    ");
            }
            const MaterialPropertyBlock& block = r->propertyBlock();
            if (!block.isEmpty()) out += "  block overrides:\n" + BlockText(block);
        }
        // Each renderer adds at least its heading line, so empty text means none was found; that
        // still counts as success.
        if (out.empty()) out = "(no renderers under '" + args[0] + "')\n";
        ctx.out() << out;
        ctx.out().flush();
        return true;
    },
    HelpGroup::Look});

}  // namespace
}  // namespace engine

/*
 * Keeps the list of enabled event systems, runs the current one in the input stage, finds the
 * graphics under a screen point, and lets scripts press or list UI elements. A hit test walks the
 * root canvases topmost first and each canvas's graphics from last to first, so the front of the
 * result is what a press would land on. The two scripted presses differ only in how they collect
 * candidates; both then share one routine that hit-tests each centre and sends the press and
 * release through the input module. Scripted presses and the dump update the canvases before
 * reading any rectangle.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The running engine's event systems; the current one takes the frame's input in the input
// stage, whenever it was enabled.
struct EventSystems : Service {
    std::vector<Ref<EventSystem>> enabled;
    // Made once with the service; the callback asks for the current system on each run, so
    // enabling or disabling systems never moves the hook within its stage.
    StageHook input{FrameStage::Input, "EventSystem", 0, [] {
                        if (EventSystem* es = EventSystem::current()) es->Process();
                    }};
};

std::vector<Ref<EventSystem>>& Enabled() { return Services::Get<EventSystems>().enabled; }

// Collects depth first, a parent before its children and earlier siblings before later ones;
// PressNamed reads the list backwards to get the topmost first. An inactive object cuts off its
// whole subtree, while a namesake without a RectTransform is only passed over and its children are
// still searched.
void CollectNamed(Transform* t, const std::string& name, std::vector<RectTransform*>& out) {
    if (!t->gameObject()->activeSelf()) return;
    if (RectTransform* rt = RectTransform::Of(t); rt && t->name() == name) out.push_back(rt);
    for (int i = 0; i < t->childCount(); ++i) CollectNamed(t->GetChild(i), name, out);
}

Rect ScreenArea() { return Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); }

std::string PointText(const Vector2& p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// Escapes quotes, backslashes and newlines, so that a text of several lines still takes one line
// of the dump.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// RectTransformUtility::ScreenPointToWorldPointInRectangle on a ray made once per canvas.
bool RayMeetsRectangle(const RectTransform* rect, const Ray& ray, Vector3& worldPoint) {
    // The normal's sign cancels in the division below, so a rectangle is hit from either side: 10
    // units straight ahead it gives -10 / -1 = 10 when facing the ray and 10 / 1 = 10 when facing
    // away.
    Vector3 normal = rect->rotation() * Vector3::Back();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::fabs(denom) < 1e-6f) return false;
    float distance = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
    // The plane lies behind the ray's origin.
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool TakesPresses(const Graphic* g, const Vector2& at, const Camera* cam) {
    if (!g->raycastTarget() || !g->Raycast(at, cam)) return false;
    GameObject* go = g->gameObject();
    // A click handler anywhere up the parent chain wins over a down handler nearer the graphic,
    // because the second search runs only when the first finds nothing.
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    if (!handler) handler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(go);
    if (!handler) return false;
    // The first enabled Selectable on the handler's object decides alone; the canvas groups are
    // asked directly only when there is none.
    for (Selectable* s : handler->GetComponents<Selectable>())
        if (s->isActiveAndEnabled()) return s->IsInteractable();
    return CanvasGroup::GroupsAllowInteraction(handler->transform());
}

}  // namespace

// Entries are in the order of enabling. A reference to a destroyed system yields null and is
// skipped, so the next live one takes over without any cleanup of the list.
EventSystem* EventSystem::current() {
    for (const auto& ref : Enabled())
        if (EventSystem* es = ref.Get(); es && es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& list = Enabled();
    // The list outlives the systems in it, so dead references are dropped here as well as in
    // OnDisable.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<EventSystem>& r) { return !r; }), list.end());
    list.push_back(Ref<EventSystem>(this));
}

// A system that is disabled and enabled again goes to the back of the list, behind those that
// stayed enabled.
void EventSystem::OnDisable() {
    auto& list = Enabled();
    Ref<EventSystem> self(this);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<EventSystem>& r) { return !r || r == self; }),
               list.end());
}

// Looked up anew on each call, so enabling, disabling or removing a module takes effect at the
// next use.
BaseInputModule* EventSystem::currentInputModule() const {
    for (BaseInputModule* m : GetComponents<BaseInputModule>())
        if (m->isActiveAndEnabled()) return m;
    return nullptr;
}

void EventSystem::Process() {
    if (BaseInputModule* module = currentInputModule()) module->Process();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    std::vector<RaycastResult> results;
    for (Canvas* canvas : Canvas::RootCanvasesTopmostFirst()) {
        Camera* cam = canvas->eventCamera();
        // A canvas drawn by a camera can only be hit inside that camera's part of the screen.
        if (cam && !cam->pixelRect().Contains(screenPosition)) continue;
        const std::vector<Canvas::GraphicBounds>& graphics = canvas->GraphicsWithBounds(cam);
        const Ray ray = RectTransformUtility::ScreenPointToRay(cam, screenPosition);
        // Later graphics lie on top, hence the walk from the end; the index is signed so that it
        // can drop below 0 and end the loop.
        for (int i = static_cast<int>(graphics.size()) - 1; i >= 0; --i) {
            const Canvas::GraphicBounds& entry = graphics[static_cast<size_t>(i)];
            // A cheap test first: the bounds rule out most graphics before the plane intersection
            // is worked out.
            if (!entry.rect || !entry.bounds.Contains(screenPosition)) continue;
            Graphic* g = entry.graphic;
            if (!g->raycastTarget()) continue;
            RectTransform* rt = entry.rect;
            Vector3 world;
            if (!RayMeetsRectangle(rt, ray, world)) continue;
            Vector3 local = rt->InverseTransformPoint(world);
            // The exact test, in the rectangle's own space: a rotated rectangle does not fill its
            // bounds, so a point can pass the check above and still miss.
            if (!rt->rect().Contains(Vector2(local.x, local.y))) continue;
            if (!g->Raycast(screenPosition, cam)) continue;
            // Stays 0 for a canvas without a camera; otherwise it is the depth along the camera's
            // forward axis, not the length of the ray.
            float distance = 0.0f;
            if (cam) {
                distance = Vector3::Dot(world - cam->transform()->position(), cam->transform()->forward());
                if (distance < 0.0f) continue;
            }
            RaycastResult r;
            r.gameObject = Ref<GameObject>(g->gameObject());
            r.canvas = Ref<Canvas>(canvas);
            r.distance = distance;
            r.sortingOrder = canvas->sortingOrder();
            // The position in the canvas's drawing list, so a higher depth is nearer the top
            // within one canvas, while index counts the hits from 0 at the topmost.
            r.depth = i;
            r.index = static_cast<int>(results.size());
            r.worldPosition = world;
            r.screenPosition = screenPosition;
            results.push_back(r);
        }
    }
    return results;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    // Replaces whatever the caller's list held.
    results = RaycastAll(data.position);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* module = currentInputModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

bool EventSystem::PressFirstOf(const std::vector<PressCandidate>& candidates, const std::string& what,
                               bool needsHandler, std::string& whyNot) {
    BaseInputModule* module = currentInputModule();
    if (!module) {
        whyNot = "no input module to press " + what + " with";
        return false;
    }
    Rect screen = ScreenArea();
    std::string firstReason;
    for (const PressCandidate& c : candidates) {
        auto corners = c.rect->GetWorldCorners();
        // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 50) and (300, 150) give
        // (200, 100).
        Vector2 centre = RectTransformUtility::WorldToScreenPoint(c.camera, (corners[0] + corners[2]) * 0.5f);
        std::string reason;
        if (!screen.Contains(centre)) {
            reason = what + " is off the screen at " + PointText(centre);
        } else {
            // The full hit test runs over all root canvases, so an element of another canvas lying
            // on top is noticed too.
            std::vector<RaycastResult> hits = RaycastAll(centre);
            GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
            if (!top) {
                // Kinship either way counts as reaching the candidate: a button is usually hit
                // through the label or icon drawn over it.
                reason = "nothing takes a press at the centre of " + what + " " + PointText(centre);
            } else if (!(top->transform()->IsChildOf(c.rect) || c.rect->IsChildOf(top->transform()))) {
                reason = what + " is covered by \"" + top->name() + "\" at " + PointText(centre);
            } else if (const Graphic* hit = top->GetComponent<Graphic>();
                       needsHandler && (!hit || !TakesPresses(hit, centre, c.camera))) {
                reason = what + " is not interactable at " + PointText(centre);
            } else {
                // The press may destroy this event system or its module.
                Ref<EventSystem> self(this);
                // Cleared before the press, so that success leaves no earlier reason behind.
                whyNot.clear();
                module->InjectPress(kScriptPointerId, centre);
                // The module is looked up again instead of reusing the pointer, which the press
                // may have left dangling. The result is true once the press was sent, even when no
                // module is left to take the release.
                if (self)
                    if (BaseInputModule* m = currentInputModule()) m->InjectRelease(kScriptPointerId, centre);
                return true;
            }
        }
        // Candidates come topmost first, so the reason reported is that of the topmost one.
        if (firstReason.empty()) firstReason = reason;
    }
    whyNot = firstReason;
    return false;
}

bool EventSystem::PressNamed(const std::string& name, std::string& whyNot) {
    Canvas::ForceUpdateCanvases();
    std::vector<PressCandidate> candidates;
    for (Canvas* canvas : Canvas::RootCanvasesTopmostFirst()) {
        std::vector<RectTransform*> found;
        CollectNamed(canvas->transform(), name, found);
        // Backwards, so that later siblings and children, which are drawn over the rest, are tried
        // first.
        for (auto it = found.rbegin(); it != found.rend(); ++it) candidates.push_back({*it, canvas->eventCamera()});
    }
    if (candidates.empty()) {
        whyNot = "no active UI element named \"" + name + "\"";
        return false;
    }
    return PressFirstOf(candidates, "\"" + name + "\"", false, whyNot);
}

bool EventSystem::PressLabelled(const std::string& label, std::string& whyNot) {
    Canvas::ForceUpdateCanvases();
    std::vector<PressCandidate> candidates;
    for (Canvas* canvas : Canvas::RootCanvasesTopmostFirst()) {
        Camera* cam = canvas->eventCamera();
        const std::vector<Graphic*>& graphics = canvas->Graphics();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            auto* text = dynamic_cast<Text*>(*it);
            if (!text || text->text() != label) continue;
            // The text goes before its parent. A parent without a RectTransform adds nothing, and
            // one holding two matching texts is listed twice, which only repeats the same test.
            if (RectTransform* own = text->rectTransform()) candidates.push_back({own, cam});
            Transform* parent = text->transform()->parent();
            if (RectTransform* holder = parent ? RectTransform::Of(parent) : nullptr) candidates.push_back({holder, cam});
        }
    }
    if (candidates.empty()) {
        whyNot = "no active UI element labelled \"" + label + "\"";
        return false;
    }
    return PressFirstOf(candidates, "the element labelled \"" + label + "\"", true, whyNot);
}

std::string EventSystem::DumpVisibleUI() const {
    Canvas::ForceUpdateCanvases();
    Rect screen = ScreenArea();
    std::string out;
    for (Canvas* canvas : Canvas::RootCanvasesTopmostFirst()) {
        Camera* cam = canvas->eventCamera();
        std::vector<Graphic*> graphics = canvas->Graphics();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            RectTransform* rt = g->rectTransform();
            // Written as a negated comparison so that a NaN alpha is skipped too; the size test
            // below does the same.
            if (!rt || !(g->GetCombinedAlpha() > 0.0f)) continue;
            Rect r = RectTransformUtility::GetScreenRect(rt, cam);
            if (!(r.width > 0.0f) || !(r.height > 0.0f) || !r.Overlaps(screen)) continue;
            // The edges are rounded, not the size, so neighbours sharing an edge still meet in the
            // output: 10.4 to 20.6 becomes x 10 and width 21 - 10 = 11, though the width itself is
            // 10.2.
            long x0 = std::lround(r.XMin()), y0 = std::lround(r.YMin());
            long x1 = std::lround(r.XMax()), y1 = std::lround(r.YMax());
            out += g->name() + " rect=(" + std::to_string(x0) + ", " + std::to_string(y0) + ", " +
                   std::to_string(x1 - x0) + ", " + std::to_string(y1 - y0) + ")";
            if (auto* text = dynamic_cast<Text*>(g)) out += " text=" + Quoted(text->text());
            // Judges the graphic by itself at its centre; another element covering it does not
            // change the answer.
            out += TakesPresses(g, r.Center(), cam) ? " interactable=yes\n" : " interactable=no\n";
        }
    }
    return out;
}

}  // namespace engine

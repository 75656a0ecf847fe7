/*
 * Fits root canvases to the screen, lists the enabled ones and draws their elements. UpdateAll
 * first fits the enabled canvases and then rebuilds the requested layouts, so that these work from
 * the new sizes. Draw walks Items() from back to front and gathers graphics in a shared quad
 * queue, which it empties whenever a guest has to draw in between. A nested canvas takes space,
 * camera and scale from its root through `outer`, which is looked up again on creation, on
 * enabling and when the parent changes.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/quad_queue.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

Global<std::vector<Canvas*>> enabledCanvases;

}  // namespace

REGISTER(Canvas);

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root.space == OverlaySpace::Screen) return nullptr;
    return root.camera ? root.camera.Get() : Camera::Showing(root.Owner().Layer());
}

void Canvas::SetReferenceResolution(Vector2 value) {
    referenceResolution = value;
    FitScreen();
}

float Canvas::ScaleFactor() const {
    if (Space() == OverlaySpace::World) return 1;
    // The smaller ratio wins: a 1080 by 2400 screen and a 1080 by 1920 reference give min(1, 1.25)
    // = 1, hence a canvas of 1080 by 2400 units. Both sizes are raised to at least 1, so neither
    // this division nor one by the result meets zero.
    const Vector2 ratio = glm::max(Screen::Size(), 1.0f) / glm::max(Root().referenceResolution, 1.0f);
    return std::min(ratio.x, ratio.y);
}

const Canvas& Canvas::Root() const {
    return outer ? outer->Root() : *this;
}

std::span<const CanvasContents::Item> Canvas::Items() {
    return contents.Items(Owner());
}

std::vector<Canvas*> Canvas::FrontToBack() {
    // The reversed list puts the canvas enabled last in front, and the stable sort keeps that
    // among equal keys. Screen canvases precede all others, whatever their sorting order.
    std::vector<Canvas*> canvases(enabledCanvases->rbegin(), enabledCanvases->rend());
    std::ranges::stable_sort(canvases, std::greater(), [](const Canvas* canvas) {
        return std::pair(canvas->Space() == OverlaySpace::Screen, canvas->sortingOrder);
    });
    return canvases;
}

void Canvas::UpdateAll() {
    for (Canvas* canvas : *enabledCanvases) canvas->FitScreen();
    Layout::RebuildRequested();
}

OverlayPlacement Canvas::Placement() const {
    const Canvas& root = Root();
    return {.space = root.space,
            .camera = root.space == OverlaySpace::Camera ? GetCamera() : nullptr,
            .layer = root.Owner().Layer(),
            .sortingOrder = sortingOrder,
            .position = root.Owner().Position(),
            .isAlwaysOnTop = root.isAlwaysOnTop};
}

void Canvas::Draw(OverlayBatch& batch) {
    QuadQueue& queue = QuadQueue::Shared();
    const float density = ScaleFactor();
    const bool isOnScreen = Space() == OverlaySpace::Screen;
    for (const auto& [graphic, guest, surroundings] : Items()) {
        if (surroundings.alpha <= 0) continue;
        if (graphic) {
            queue.Add(*graphic,
                      {graphic->Owner().WorldMatrix(), density, surroundings.alpha, surroundings.clip, isOnScreen});
        } else {
            // The quads queued so far lie behind the guest, so they must reach the batch before
            // its clip and its drawing do.
            queue.Flush(batch);
            ApplyClip(batch, surroundings.clip);
            guest->DrawInOverlay(batch, surroundings.alpha);
        }
    }
    queue.Flush(batch);
}

void Canvas::OnCreate() {
    UiElement::OnCreate();
    FindOuterCanvas();
}

void Canvas::OnEnable() {
    UiElement::OnEnable();
    FindOuterCanvas();
    enabledCanvases->push_back(this);
    ShowOverlay();
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, this);
    HideOverlay();
}

void Canvas::OnParentChanged() {
    FindOuterCanvas();
}

void Canvas::FindOuterCanvas() {
    const SceneObject* parent = Owner().Parent();
    outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    FitScreen();
}

void Canvas::FitScreen() {
    if (outer || space == OverlaySpace::World) return;
    GetRect().SetSize(Screen::Size() / ScaleFactor());

    Vector3 center(Screen::Size() / 2.0f, 0);
    Quaternion rotation = NO_ROTATION;
    float scale = ScaleFactor();
    if (const Camera* viewer = GetCamera()) {
        center = viewer->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        rotation = viewer->Owner().Rotation();
        // World units to a canvas unit: twice the way from the centre to the top edge is the
        // height seen at `planeDistance`. If that is 9.6 and the rect is 1920 high, the scale is
        // 0.005. The rect must have its new size by now.
        scale = 2 * Distance(center, viewer->ViewportToWorldPoint({0.5f, 1, planeDistance})) / GetRect().Height();
    }

    // Setting a pose, even to what it is, has the poses of all elements computed anew.
    SceneObject& object = Owner();
    if (Distance(object.Position(), center) > 1e-3f * scale || object.Rotation() != rotation) {
        object.SetPositionAndRotation(center, rotation);
    }
    // Dividing by the parent's world scale cancels it, so a scaled parent does not change how the
    // canvas fits.
    const Vector3 localScale = SafeDivide(Vector3(scale), object.Parent() ? object.Parent()->WorldScale() : ONE);
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
}

}  // namespace engine

/*
 * Lists what a canvas draws, from back to front, in two stages. Survey flattens the hierarchy into
 * `nodes`, and runs again when the structure version shared by all canvases has changed. Items
 * walks those nodes on every call and reads activity, alpha and clips afresh, so a fade or a move
 * needs no new survey, whereas a change to the objects or components listed must be noted through
 * NoteStructureChanged.
 */
#include "engine/ui/drawing/canvas_contents.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"

namespace engine {
namespace {

Global<std::uint64_t> structureVersion;

// Every group on the object of `first` counts.
void EnterGroup(CanvasContents::Surroundings& surroundings, const CanvasGroup* first) {
    if (!first) return;
    for (const auto& component : first->Owner().Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->IsEnabled()) continue;
        surroundings.alpha *= Clamp01(group->alpha);
        surroundings.catchesTouches = surroundings.catchesTouches && group->catchesTouches;
    }
}

void EnterClip(CanvasContents::Surroundings& surroundings, const RectClip* clip) {
    if (!clip || !clip->IsEnabled()) return;
    const std::array<Vector3, 4> corners = clip->GetRect().WorldCorners();
    Vector2 min = glm::min(corners[0], corners[2]);
    Vector2 max = glm::max(corners[0], corners[2]);
    if (surroundings.clip) {
        min = glm::max(min, surroundings.clip->Min());
        max = glm::min(max, surroundings.clip->Max());
    }
    // Clips that do not overlap would turn the rect inside out: 0 to 100 and 150 to 200 give min
    // 150 and max 100. Raising max to 150 leaves it empty instead.
    surroundings.clip = Rect::FromCorners(min, glm::max(min, max));
}

}  // namespace

void CanvasContents::NoteStructureChanged() {
    ++*structureVersion;
}

std::span<const CanvasContents::Item> CanvasContents::Items(SceneObject& root) {
    if (surveyedVersion != *structureVersion) Survey(root);
    Surroundings surroundings;
    // Groups above the canvas's object still fade it, but clips above it are not collected.
    for (const CanvasGroup* group : outerGroups) EnterGroup(surroundings, group);
    items.clear();
    AddItems(0, surroundings);
    return items;
}

void CanvasContents::Survey(SceneObject& root) {
    surveyedVersion = *structureVersion;
    outerGroups.clear();
    for (const SceneObject* above = root.Parent(); above; above = above->Parent()) {
        if (CanvasGroup* group = above->GetComponent<CanvasGroup>()) outerGroups.emplace_back(group);
    }
    nodes.clear();
    AddNodes(root);
}

void CanvasContents::AddNodes(SceneObject& object) {
    // An index, since the recursion below appends to `nodes` and may move its elements.
    const std::size_t index = nodes.size();
    nodes.push_back({object, object.GetComponent<Graphic>(), object.GetComponent<OverlayGuest>(),
                     object.GetComponent<CanvasGroup>(), object.GetComponent<RectClip>()});
    for (SceneObject* child : object.Children()) {
        // A rect tells us when it is activated; other objects do not, so they are listed beforehand.
        const bool isAsleep = !child->IsActiveSelf() && child->GetComponent<UiRect>();
        // A child with an overlay of its own is left out with all below it, as that overlay draws
        // them.
        if (!isAsleep && !child->GetComponent<Overlay>()) AddNodes(*child);
    }
    nodes[index].end = nodes.size();
}

// `surroundings` is a copy, so what a node adds reaches its descendants but not its siblings.
void CanvasContents::AddItems(std::size_t index, Surroundings surroundings) {
    const Node& node = nodes[index];
    if (!node.object || !node.object->IsActiveInHierarchy()) return;
    EnterGroup(surroundings, node.group);
    EnterClip(surroundings, node.clip);
    if (node.graphic && node.graphic->IsEnabled()) items.push_back({node.graphic, nullptr, surroundings});
    if (node.guest) items.push_back({nullptr, node.guest, surroundings});
    // Stepping to `end` skips a whole subtree. If node 0 has children 1 and 3, and 2 lies below 1,
    // the ends are 4, 3, 3, 4 and the walk from 0 visits 1, then 3.
    for (std::size_t child = index + 1; child < node.end; child = nodes[child].end) AddItems(child, surroundings);
}

}  // namespace engine

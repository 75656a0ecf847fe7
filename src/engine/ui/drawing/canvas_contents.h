#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/handle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class OverlayGuest;
class RectClip;
class SceneObject;

// What lies under one canvas, in drawing order. The components are looked up again only after the interface's
// structure has changed.
class CanvasContents {
public:
    // What the groups and clips around an object make of it.
    struct Surroundings {
        float alpha = 1;
        bool catchesTouches = true;
        std::optional<Rect> clip;  // in world x and y
    };

    // Either a graphic or a guest.
    struct Item {
        Graphic* graphic = nullptr;
        OverlayGuest* guest = nullptr;
        Surroundings surroundings;
    };

    static void NoteStructureChanged();

    // The enabled graphics and the guests of active objects.
    std::span<const Item> Items(SceneObject& root);

private:
    struct Node {
        Handle<SceneObject> object;
        Handle<Graphic> graphic;
        Handle<OverlayGuest> guest;
        Handle<CanvasGroup> group;
        Handle<RectClip> clip;
        std::size_t end = 0;  // the first node that is not below this one
    };

    void Survey(SceneObject& root);
    void AddNodes(SceneObject& object);
    void AddItems(std::size_t index, Surroundings surroundings);

    std::vector<Node> nodes;
    std::vector<Handle<CanvasGroup>> outerGroups;
    std::vector<Item> items;
    std::optional<std::uint64_t> surveyedVersion;
};

}  // namespace engine

/*
 * Keeps the mesh of a graphic between frames and has it rebuilt when it is next asked for with a
 * new area, a new density or a changed look.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

REGISTER(Graphic);

void Graphic::SetColor(const Color& value) {
    if (value.WithAlpha(1) != color.WithAlpha(1)) InvalidateMesh();
    color = value;
}

bool Graphic::CatchesTouches() const {
    return catchesTouches ? *catchesTouches : Owner().GetComponent<PointerHandler>() != nullptr;
}

const QuadMesh& Graphic::Mesh(float density) {
    const Rect area = DrawnArea();
    if (isMeshStale || area != meshArea || density != meshDensity) {
        mesh.Clear();
        // An empty area leaves the mesh empty but is remembered too, so it is not tried again.
        if (area.width > 0 && area.height > 0) BuildMesh(mesh, area, density);
        meshArea = area;
        meshDensity = density;
        isMeshStale = false;
    }
    return mesh;
}

}  // namespace engine

#pragma once

#include <optional>

#include "engine/ui/drawing/quad_mesh.h"
#include "engine/ui/ui_element.h"

namespace engine {

// What a canvas draws and a finger can hit: an image or a label. An object has at most one. Disabling it hides it.
class Graphic : public UiElement {
public:
    Color GetColor() const { return color; }
    void SetColor(const Color& value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Darkens the graphic without touching its colour: a control's pressed and disabled looks.
    float Brightness() const { return brightness; }
    void SetBrightness(float value) { brightness = value; }

    // Whether a touch stops here. Unless it is set, it does exactly when the object has a pointer handler.
    bool CatchesTouches() const;
    void SetCatchesTouches(bool value) { catchesTouches = value; }

    // The size that the content asks for along x (0) or y (1).
    virtual float PreferredSize(int axis) = 0;
    // In the object's own space, rebuilt only after a change. `density` is the pixels that a unit will cover.
    const QuadMesh& Mesh(float density);

protected:
    virtual Rect DrawnArea() const { return GetRect().LastArea(); }
    // The mesh leaves out the alpha of the graphic's colour, so that fading rebuilds nothing.
    virtual void BuildMesh(QuadMesh& target, const Rect& area, float density) = 0;
    void InvalidateMesh() { isMeshStale = true; }

private:
    Color color;
    std::optional<bool> catchesTouches;

    float brightness = 1;
    QuadMesh mesh;
    Rect meshArea;
    float meshDensity = 0;
    bool isMeshStale = true;

    AUTHORED(Graphic, UiElement, color, catchesTouches);
};

}  // namespace engine

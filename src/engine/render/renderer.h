#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawListBuilder;
class Material;
class OverlayBatch;
struct View;

// The base of everything that cameras draw. Switching the component off hides it and nothing else.
class Renderer : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    Renderer();
    ~Renderer() override;

    // The enabled renderers on active objects, in no particular order.
    static std::span<Renderer* const> All();

    // The first slot's shared material. Empty shows a model's own colours.
    Handle<Material> SharedMaterial() const { return material; }
    // Sets the first slot and drops its own copy.
    void SetMaterial(Handle<Material> value);
    // One slot for each sub-mesh; there is always at least one.
    std::vector<Handle<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::span<const Handle<Material>> values);
    // A copy of a slot's material that only this renderer uses, made on first call and kept until the slot is set
    // or the renderer destroyed. It costs no draw call while its look equals that of others.
    Material& OwnMaterial(int slot = 0);

    // A box in world space around what is drawn.
    virtual Bounds WorldBounds() const = 0;
    // Whether a camera drew it in this frame or the last.
    bool IsVisible() const;

    // Adds itself to a view, if the view can see it.
    virtual void Submit(DrawListBuilder& builder) = 0;
    // Called, from back to front, for a renderer that asked the builder for a turn to add flat geometry.
    virtual void DrawFlat(OverlayBatch& batch, const View& view);

    int sortingOrder = 0;  // among see-through things; higher is drawn later, and equals go by distance

protected:
    void OnEnable() override;
    void OnDisable() override;
    void MarkVisible();
    // What a slot is drawn with, or null. Slots past the last repeat it.
    const Material* MaterialOf(int slot) const;

private:
    Handle<Material> material;
    std::vector<Handle<Material>> furtherMaterials;
    std::vector<std::unique_ptr<Material>> ownMaterials;
    int listIndex = -1;
    std::int64_t visibleFrame = -2;

    AUTHORED(Renderer, Component, material, sortingOrder);
};

}  // namespace engine

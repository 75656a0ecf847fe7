#include "meta/merge/units/model_fit.h"

#include "engine/render/model_renderer.h"

namespace game {

REGISTER(ModelFit);

void ModelFit::Validate(Faults& faults) const {
    faults.Require(Owner().GetComponent<ModelRenderer>() != nullptr, "needs a ModelRenderer on its object");
}

void ModelFit::OnCreate() {
    const Mesh* mesh = Owner().GetComponent<ModelRenderer>()->SharedMesh();
    if (!mesh) return;
    const Bounds bounds = mesh->LocalBounds();
    const Vector3 ratios = SafeDivide(size, bounds.Size());
    const float scale = std::min({ratios.x, ratios.y, ratios.z});
    // Halfway between the body, which is at the origin, and the middle of a box that a tail draws out.
    const Vector3 foot{bounds.center.x / 2.f, std::min(bounds.Min().y, 0.f), bounds.center.z / 2.f};
    Owner().SetLocalScale(Vector3(scale));
    Owner().SetLocalPosition(Owner().LocalRotation() * foot * -scale);
}

}  // namespace game

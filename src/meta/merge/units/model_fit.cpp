#include "meta/merge/units/model_fit.h"

#include "engine/render/model_renderer.h"

namespace game {

REGISTER(ModelFit);

void ModelFit::OnCreate() {
    const Mesh* mesh = Owner().GetComponent<ModelRenderer>()->SharedMesh();
    if (!mesh) return;
    const Bounds bounds = mesh->LocalBounds();
    const Vector3 ratios = SafeDivide(size, bounds.Size());
    const float scale = std::min({ratios.x, ratios.y, ratios.z});
    const Vector3 foot{bounds.center.x, std::min(bounds.Min().y, 0.f), bounds.center.z};
    Owner().SetLocalScale(Vector3(scale));
    Owner().SetLocalPosition(Owner().LocalRotation() * foot * -scale);
}

}  // namespace game

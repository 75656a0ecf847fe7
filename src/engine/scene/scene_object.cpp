/*
 * Keeps the tree of named objects with their poses and components, and tells components about
 * changes to it. The Attach methods only link things up; ObjectBuilder::Activate() or
 * Lifecycle::Sync() follows and may run hooks. The world pose is a cache over the local poses:
 * InvalidatePose() marks it stale down the tree, and World() recomputes it on demand, ancestors
 * first. A scene's objects hang under one hidden top object, which Parent() conceals but the field
 * parent still leads to.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace engine {

SceneObject& SceneObject::Create(std::string objectName, SceneObject* under) {
    SceneObject& object = (under ? *under : Scenes::DefaultParent()).AttachChild(std::move(objectName));
    ObjectBuilder::Activate(object);
    return object;
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string objectName) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(objectName)));
}

SceneObject::~SceneObject() {
    // The list is emptied before the deletes, so code run by a child's destructor finds no
    // half-deleted children here. Components go after the children, the last added first.
    for (SceneObject* child : std::exchange(children, {})) delete child;
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

SceneObject& SceneObject::AttachChild(std::string childName) {
    SceneObject& child = *children.emplace_back(CreateDetached(std::move(childName)).release());
    child.parent = this;
    child.scene = scene;
    child.isDying = isDying;
    return child;
}

Component& SceneObject::AttachComponent(const ClassInfo& type) {
    Component& component = *components.emplace_back(static_cast<Component*>(type.Create().release()));
    component.owner = this;
    hooks |= type.hooks;
    return component;
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
    Component& component = AttachComponent(type);
    // Sync comes last, as the hooks it runs may rely on the owner and the hook bits.
    Lifecycle::Sync(component);
    return component;
}

// By index, as a hook may add components.
template <class... Args>
void SceneObject::Notify(void (Component::*hook)(Args...), std::type_identity_t<Args>... args) {
    // The count is taken once, so components that a hook adds are not told of this event. Each
    // call is guarded by itself, so a throwing hook does not keep the event from the rest.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.isCreated && !component.isDestroyed) Guarded([&] { (component.*hook)(args...); });
    }
}

void SceneObject::NotifyChildrenChanged() {
    if (!isDying) Notify(&Component::OnChildrenChanged);
}

void SceneObject::SendTrigger(Collider& other, bool isEnter) {
    if (!isActiveInHierarchy || !Listens(Hook::Trigger)) return;
    Notify(isEnter ? &Component::OnTriggerEnter : &Component::OnTriggerExit, other);
}

void SceneObject::SendCollision(const Collision& collision, bool isEnter) {
    if (!isActiveInHierarchy || !Listens(Hook::Collision)) return;
    Notify(isEnter ? &Component::OnCollisionEnter : &Component::OnCollisionExit, collision);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= LAYER_COUNT) Fail(fmt::format("{}: there is no layer {}", Path(), newLayer));
    if (std::exchange(layer, newLayer) != newLayer) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(isActiveSelf, isActive) == isActive) return;
    Lifecycle::Sync(*this);
    if (parent) parent->NotifyChildrenChanged();
}

SceneObject* SceneObject::Parent() const {
    return scene && parent == &scene->Top() ? nullptr : parent;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (IsTemplate() || (newParent && newParent->IsTemplate())) Fail(Path() + ": a template cannot be re-parented");
    SceneObject& target = newParent ? *newParent : scene->Top();
    if (&target == parent || isDying) return;
    // Otherwise the tree would hold a loop, and walks up or down it would not end.
    if (target.IsSelfOrChildOf(*this)) Fail(Path() + ": an object cannot be put under itself");

    if (keep == Keep::WorldPose) {
        // Position() refreshes the cached world pose, and these direct writes do not mark it
        // stale, so Rotation() and WorldScale() still give the old pose; the setters would
        // invalidate it halfway. A world scale of 2 under a target of scale 4 becomes a local
        // scale of 0.5.
        localPosition = target.InverseTransformPoint(Position());
        localRotation = glm::normalize(Inverse(target.Rotation()) * Rotation());
        localScale = SafeDivide(WorldScale(), target.WorldScale());
    }
    MoveUnder(target);
}

void SceneObject::MoveUnder(SceneObject& newParent) {
    LeaveParent();
    parent = &newParent;
    parent->children.push_back(this);
    // The whole subtree takes over scene and dying state before the hooks below run, so that they
    // do not see a mixed tree.
    ForEachInTree([&newParent](SceneObject& object) {
        object.scene = newParent.scene;
        object.isDying = newParent.isDying;
    });
    InvalidatePose();
    NotifyParentChanged();
    Lifecycle::Sync(*this);
    newParent.NotifyChildrenChanged();
}

void SceneObject::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; i < children.size(); ++i) children[i]->NotifyParentChanged();
}

// Needs a parent, and leaves the field parent as it is; MoveUnder() overwrites it afterwards.
void SceneObject::LeaveParent() {
    std::erase(parent->children, this);
    parent->NotifyChildrenChanged();
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail(fmt::format("{}: there is no child {}", Path(), index));
    return *children[index];
}

// Takes one step and leaves the rest to the object reached: Body/Head finds the child Body, then
// asks it for Head. Among children of one name the first wins. At a scene's root, two dots lead to
// the hidden top object, not to null.
SceneObject* SceneObject::Find(std::string_view relativePath) const {
    const size_t slash = relativePath.find('/');
    const std::string_view step = relativePath.substr(0, slash);
    SceneObject* next = nullptr;
    if (step == "." || step == "..") {
        next = step == "." ? const_cast<SceneObject*>(this) : parent;
    } else if (const auto child = std::ranges::find(children, step, &SceneObject::name); child != children.end()) {
        next = *child;
    }
    return next && slash != std::string_view::npos ? next->Find(relativePath.substr(slash + 1)) : next;
}

bool SceneObject::IsSelfOrChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsSelfOrChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    // With three children the range is 0 to 2; after the erase two are left, and inserting at 2
    // appends. Moving A in A, B, C to 1 gives B, A, C.
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + index, this);
    parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// A stale object has only stale objects below it, so the walk can stop there.
void SceneObject::InvalidatePose() {
    // Several moves in a row call OnPoseChanged once, until a read of the world pose clears the
    // flag.
    if (std::exchange(isPoseStale, true)) return;
    for (SceneObject* child : children) child->InvalidatePose();
    if (Listens(Hook::PoseChanged)) Notify(&Component::OnPoseChanged);
}

void SceneObject::RefreshPose() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
    if (const SceneObject* above = Parent()) {
        // World() refreshes stale ancestors first. An unrotated parent at x 10 with scale 2 puts a
        // child with local x 1 at 12.
        const WorldPose& outer = above->World();
        world = {outer.matrix * world.matrix, outer.rotation * localRotation, outer.scale * localScale};
    }
    isPoseStale = false;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == localRotation) return;
    // Normalised so that rounding errors of repeated turns do not build up.
    localRotation = glm::normalize(rotation);
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidatePose();
}

void SceneObject::SetPosition(Vector3 position) {
    const SceneObject* above = Parent();
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    const SceneObject* above = Parent();
    // World is parent times local, so the parent's rotation is taken off on the left: under a
    // parent turned by 30 degrees, 90 about the same axis becomes 60.
    SetLocalRotation(above ? Inverse(above->Rotation()) * rotation : rotation);
}

void SceneObject::SetPositionAndRotation(Vector3 position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 SceneObject::Forward() const {
    return TransformDirection(FORWARD);
}
Vector3 SceneObject::Right() const {
    return TransformDirection(RIGHT);
}
Vector3 SceneObject::Up() const {
    return TransformDirection(UP);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::Rotate(Vector3 localDegrees) {
    // Multiplied from the right, the turn is about the object's own axes.
    SetLocalRotation(localRotation * FromEuler(localDegrees));
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both arguments are computed before either is set, so they come from the same old pose. A
    // half turn about the y axis through the origin takes (2, 0, 0) to (-2, 0, 0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Vector3 SceneObject::TransformPoint(Vector3 localPoint) const {
    return engine::TransformPoint(WorldMatrix(), localPoint);
}

// Level by level, which is exact under uneven scales and safe under a scale of 0.
Vector3 SceneObject::InverseTransformPoint(Vector3 worldPoint) const {
    const SceneObject* above = Parent();
    const Vector3 inParent = above ? above->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes one level: shift, then rotation, then scale. World x 12 under an unrotated object at
    // 10 with scale 2 gives 1.
    return SafeDivide(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 SceneObject::TransformDirection(Vector3 localDirection) const {
    // Only the rotation is applied, so scale does not change the length.
    return Rotation() * localDirection;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = ObjectBuilder::Copy(original, parent ? *parent : Scenes::DefaultParent());
    ObjectBuilder::Activate(copy);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent) {
    SceneObject& copy = ObjectBuilder::Copy(original, parent ? *parent : Scenes::DefaultParent());
    copy.SetPositionAndRotation(position, rotation);
    ObjectBuilder::Activate(copy);
    return copy;
}

Component& detail::Counterpart(const Component& original, const SceneObject& copy) {
    const auto& components = original.Owner().Components();
    // Matches by place in the list, so the copy must hold the same components in the same order.
    // Those that hooks add to the copy come behind and shift nothing.
    const auto slot = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    return *copy.Components()[slot - components.begin()];
}

void Destroy(SceneObject* object, float delay) {
    if (!object) return;
    if (object->IsTemplate()) Fail(object->Path() + ": a template cannot be destroyed");
    Lifecycle::RequestDestroy(*object, delay);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    if (component->Owner().IsTemplate()) Fail(component->Owner().Path() + ": a template cannot lose components");
    Lifecycle::RequestDestroy(*component, delay);
}

void DestroyOwner(const Component* component, float delay) {
    if (component) Destroy(component->Owner(), delay);
}

}  // namespace engine

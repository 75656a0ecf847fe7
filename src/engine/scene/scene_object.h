#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Scene;

enum class Include { Active, Inactive };
// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

// A named node of a scene or a template, with a pose, children and components. Its parent owns it; end it with
// Destroy(). References and pointers to it hold until the end of the frame; keep a Handle for longer.
class SceneObject final : public Object {
public:
    // An empty, active object; without a parent, at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string Path() const;  // "Canvas/WinWindow(Clone)/Claim"
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    Scene* GetScene() const { return scene; }  // none for a template
    bool IsTemplate() const { return scene == nullptr; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool isActive);

    SceneObject* Parent() const;  // none at the root
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    // Walk a copy when the loop re-parents or adds children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    SceneObject* Find(std::string_view relativePath) const;  // "Body/Head"
    bool IsSelfOrChildOf(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(World().matrix[3]); }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 WorldScale() const { return World().scale; }  // exact unless a rotated child is scaled unevenly
    const Matrix4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vector3 position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void LookAt(Vector3 point, Vector3 up = UP);  // nothing when the point is the object's position
    void Rotate(Vector3 localDegrees);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const;

    // On an active object the component's OnCreate and OnEnable run at once.
    template <class T>
    T& AddComponent() {
        static_cast<void>(addedByCode<T>);
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ClassInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // T is a component class, one of its bases or an interface. Searches start at this object and go depth first.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }
    // Children that are switched off are skipped, with all below them, unless they are included.
    template <class T>
    T* GetComponentInChildren(Include include = Include::Active) const {
        if (T* own = GetComponent<T>()) return own;
        for (const SceneObject* child : children) {
            if (!child->IsIncluded(include)) continue;
            if (T* match = child->GetComponentInChildren<T>(include)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::Active) const {
        std::vector<T*> found;
        ForEachInTree([&found](const SceneObject& object) { object.AppendComponents(found); }, include);
        return found;
    }
    // `visit` must not add, remove or re-parent objects.
    template <class Visit>
    void ForEachInTree(const Visit& visit, Include include = Include::Inactive) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : children) {
            if (child->IsIncluded(include)) child->ForEachInTree(visit, include);
        }
    }

    // For the physics: hand a contact to this object's components.
    void SendTrigger(Collider& other, bool isEnter);
    void SendCollision(const Collision& collision, bool isEnter);
    // Whether one of the components defines the hook.
    bool Listens(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }
    // Changes whenever the object stops being active in the hierarchy.
    uint32_t DeactivationCount() const { return deactivationCount; }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;
    friend class Scenes;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale = ONE;
    };

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    // Each class that some code adds is noted while statics are initialised, whether or not that code ever runs.
    template <class T>
    static inline const bool addedByCode = (ClassInfo::NoteAddedByCode(ClassOf<T>()), true);

    // These three build without calling any hook.
    static std::unique_ptr<SceneObject> CreateDetached(std::string objectName);
    SceneObject& AttachChild(std::string childName);
    Component& AttachComponent(const ClassInfo& type);

    const WorldPose& World() const {
        if (isPoseStale) RefreshPose();
        return world;
    }
    void RefreshPose() const;
    void InvalidatePose();
    void MoveUnder(SceneObject& newParent);
    void LeaveParent();
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    // Calls the hook on the components that have been created.
    template <class... Args>
    void Notify(void (Component::*hook)(Args...), std::type_identity_t<Args>... args);
    bool IsIncluded(Include include) const { return isActiveSelf || include == Include::Inactive; }
    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    std::string name;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;       // a scene's objects hang under one hidden object
    std::vector<SceneObject*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = ONE;
    mutable WorldPose world;
    mutable bool isPoseStale = true;

    int layer = 0;
    unsigned hooks = 0;
    uint32_t deactivationCount = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDying = false;
};

// A deep copy of a template or a live object: its authored fields, not its run-time state, with references inside it
// pointing into the copy and "(Clone)" after the name. The copy has the original's local pose under `parent`, or the
// given world pose, before its OnCreate and OnEnable run. Without a parent it is a root of the active scene.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);

namespace detail {
// The component of `copy` that stands where `original` stands on its own object.
Component& Counterpart(const Component& original, const SceneObject& copy);
}  // namespace detail

// Copies the component's whole object and returns the copy of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(detail::Counterpart(original, Instantiate(original.Owner(), parent)));
}
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vector3 position, const Quaternion& rotation, SceneObject* parent = nullptr) {
    return static_cast<T&>(detail::Counterpart(original, Instantiate(original.Owner(), position, rotation, parent)));
}

// Destroys at the end of the frame in which `delay` seconds of scaled time have passed; until then the target works as
// before. Asking twice, or with none, is harmless. Destroying a component leaves its object.
void Destroy(SceneObject* object, float delay = 0.f);
void Destroy(Component* component, float delay = 0.f);
inline void Destroy(SceneObject& object, float delay = 0.f) {
    Destroy(&object, delay);
}
// Destroys the object that holds the component.
void DestroyOwner(const Component* component, float delay = 0.f);

}  // namespace engine

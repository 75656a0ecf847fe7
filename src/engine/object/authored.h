// A class lists its authored fields once; loading, copying, checking and inspecting all follow from that list.
//
//     class Lantern : public Component {
//         Handle<Collider> trigger;
//         float recoverTime = 1.5f;
//
//         AUTHORED(Lantern, Component, trigger, recoverTime);   // last in every component and asset class
//     };
//     REGISTER(Lantern);                                        // in its source file: content can now name it
//
//     struct Flicker {
//         float depth = 0.f;
//
//         RECORD(depth);                                        // last in a struct that is a field or stored as JSON
//     };
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/faults.h"
#include "engine/data/values.h"
#include "engine/object/object.h"

namespace engine {

class Asset;
class Component;

// The calls that the engine makes only to components whose class defines them.
enum class Hook { FixedUpdate, Update, LateUpdate, Start, PoseChanged, Trigger, Collision };

struct ClassInfo {
    std::string_view name;
    const ClassInfo* base = nullptr;
    std::unique_ptr<Object> (*construct)() = nullptr;  // none for an abstract class
    void (*listFields)(Object& object, FieldList& list) = nullptr;

    unsigned hooks = 0;  // of a component
    int callOrder = 0;

    std::string_view folder;  // of an asset
    std::unique_ptr<Asset> (*provide)(std::string_view path) = nullptr;

    bool IsA(std::string_view className) const;
    bool Defines(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }
    std::unique_ptr<Object> Create() const;
    FieldList FieldsOf(const Object& object) const;

    static const ClassInfo* Find(std::string_view className);
    static std::vector<const ClassInfo*> All();  // by name
    static const ClassInfo& Register(const ClassInfo& info);

    // Whether the program's own code adds components of this class (SceneObject::AddComponent<T>), so that they
    // exist without being authored. Known before the program starts.
    bool IsAddedByCode() const;
    static void NoteAddedByCode(const ClassInfo& info);
};

template <class T>
const ClassInfo& ClassOf();

// The one friend of authored classes, so that their fields and hooks can stay private.
struct ClassAccess {
    template <class T>
    static ClassInfo Describe() {
        static_assert(std::is_same_v<typename T::Self, T>, "the class needs its own AUTHORED(Class, Base, ...)");
        ClassInfo info;
        info.name = TypeName<T>();
        info.listFields = [](Object& object, FieldList& list) { static_cast<T&>(object).ListFields(list); };
        if constexpr (!std::is_same_v<T, Object>) info.base = &ClassOf<typename T::Base>();
        if constexpr (std::is_default_constructible_v<T>) {
            info.construct = [] { return std::unique_ptr<Object>(new T()); };
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            info.callOrder = T::CALL_ORDER;
            info.hooks = Bit(Hook::FixedUpdate, &T::OnFixedUpdate) | Bit(Hook::Update, &T::OnUpdate) |
                         Bit(Hook::LateUpdate, &T::OnLateUpdate) | Bit(Hook::Start, &T::OnStart) |
                         Bit(Hook::PoseChanged, &T::OnPoseChanged) | Bit(Hook::Trigger, &T::OnTriggerEnter) |
                         Bit(Hook::Trigger, &T::OnTriggerExit) | Bit(Hook::Collision, &T::OnCollisionEnter) |
                         Bit(Hook::Collision, &T::OnCollisionExit);
        }
        if constexpr (requires { T::FOLDER; }) info.folder = T::FOLDER;
        if constexpr (requires { &T::Provide; }) info.provide = &T::Provide;
        return info;
    }

private:
    template <class Owner, class Signature>
    static constexpr unsigned Bit(Hook hook, Signature Owner::*) {
        return std::is_same_v<Owner, Component> ? 0 : 1u << static_cast<int>(hook);
    }
};

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo& info = ClassInfo::Register(ClassAccess::Describe<T>());
    return info;
}

}  // namespace engine

#define AUTHORED(Class, BaseClass, ...)                         \
public:                                                         \
    friend struct ::engine::ClassAccess;                        \
    using Self = Class;                                         \
    using Base = BaseClass;                                     \
    template <class List>                                       \
    void ListFields(List& fieldList) {                          \
        BaseClass::ListFields(fieldList);                       \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                           \
    static_assert(true)

#define REGISTER(Class) \
    [[maybe_unused]] static const ::engine::ClassInfo& registered##Class = ::engine::ClassOf<Class>()

#define RECORD(...)                               \
    using IsRecord = void;                        \
    template <class List>                         \
    void ListFields(List& fieldList) {            \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }                                             \
    static_assert(true)

// For a record that adds fields to another.
#define DERIVED_RECORD(BaseRecord, ...)           \
    template <class List>                         \
    void ListFields(List& fieldList) {            \
        BaseRecord::ListFields(fieldList);        \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }                                             \
    static_assert(true)

// Turns the text of an authored reference into a handle.
#include <deque>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/text/format.h"

namespace engine {

namespace {

// Breadth first, so that the shallowest match wins.
SceneObject* FindBelow(SceneObject& top, std::string_view path) {
    // Each object taken from the front adds its children at the back, so a whole level is asked
    // before the next. Find() looks below an object, so top does not match by its own name here.
    for (std::deque<SceneObject*> open{&top}; !open.empty(); open.pop_front()) {
        if (SceneObject* match = open.front()->Find(path)) return match;
        open.insert(open.end(), open.front()->Children().begin(), open.front()->Children().end());
    }
    return nullptr;
}

// Searches below scope, then below its parent and so on upward, so a near match wins over a far
// one. A path that starts with a dot, such as ../Lamp, is only followed from scope.
SceneObject* FindNearest(SceneObject& scope, std::string_view path) {
    if (path.starts_with('.')) return scope.Find(path);
    for (SceneObject* top = &scope; top; top = top->Find("..")) {
        if (SceneObject* match = FindBelow(*top, path)) return match;
        if (top->Name() == path) return top;
    }
    return nullptr;
}

// For lantern:Body/Flame the template lantern is loaded and Body/Flame searched for below its
// root. Without a colon the root itself is the answer.
SceneObject* FindInTemplate(std::string_view text) {
    const size_t colon = text.find(':');
    SceneObject* root = Resources::LoadTemplate(text.substr(0, colon));
    return root && colon != std::string_view::npos ? FindBelow(*root, text.substr(colon + 1)) : root;
}

// Counts down on each component that passes IsA, so ordinal starts at 1 and 2 gives the second
// match.
Component* NthComponent(const SceneObject& object, std::string_view className, int ordinal) {
    for (const auto& component : object.Components()) {
        if (component->Class()->IsA(className) && --ordinal == 0) return component.get();
    }
    return nullptr;
}

Object* ReadObjectReference(std::string_view className, const Reader& reader) {
    if (!reader.Expect(reader.IsText(), "the name of an object or \"@template\"")) return nullptr;
    std::string_view text = reader.Node().get_ref<const std::string&>();
    const size_t hash = text.rfind('#');
    // When a component is wanted, Door#2 means the second fitting one on Door and plain Door the
    // first. A suffix that is no number becomes 0, which ends in the fault below.
    const int ordinal = hash == std::string_view::npos ? 1 : ParseInt(text.substr(hash + 1)).value_or(0);
    text = text.substr(0, hash);

    const bool isTemplate = text.starts_with('@');
    SceneObject* scope = reader.Context().scope;
    SceneObject* object = isTemplate ? FindInTemplate(text.substr(1)) : scope ? FindNearest(*scope, text) : nullptr;
    if (!object) {
        reader.Fault(fmt::format("there is no {} \"{}\"", isTemplate ? "template" : "object", text));
        return nullptr;
    }
    if (className == "SceneObject" || className == "Object") return object;
    Component* component = ordinal > 0 ? NthComponent(*object, className, ordinal) : nullptr;
    if (!component) reader.Fault(fmt::format("\"{}\" has no {}", text, className));
    return component;
}

Object* ReadAssetReference(const ClassInfo& type, const Reader& reader) {
    if (reader.IsObject()) return Resources::ReadInline(type, reader);
    if (!reader.Expect(reader.IsText(), fmt::format("the path of a {}", type.name))) return nullptr;
    const auto& path = reader.Node().get_ref<const std::string&>();
    Asset* asset = Resources::LoadAsset(type, path);
    if (!asset) reader.Fault(fmt::format("there is no {} \"{}\" in content/{}", type.name, path, type.folder));
    return asset;
}

}  // namespace

void detail::ReadReference(AnyHandle& handle, std::string_view className, const Reader& reader) {
    handle.Reset();
    // The handle is already empty here, so null and data that is not authored leave it so without
    // a fault.
    if (reader.IsNull() || !reader.Context().isAuthored) return;
    const ClassInfo* type = ClassInfo::Find(className);
    // A class name that ClassInfo does not know takes the object route, where it is compared
    // through IsA.
    const bool isAsset = type && type->IsA("Asset");
    if (Object* target = isAsset ? ReadAssetReference(*type, reader) : ReadObjectReference(className, reader)) {
        handle.SetId(target->Id());
    }
}

}  // namespace engine

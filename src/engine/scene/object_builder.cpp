/*
 * Builds object trees from expanded JSON or by copying another tree. From JSON, Fill creates the
 * objects and components and notes each component with its node in unread; ReadFields later fills
 * the fields of those noted. Copy does both steps in one call, making the twins first and copying
 * fields between them afterwards. Neither way calls Lifecycle: that is left to Activate, which
 * belongs after the fields are filled.
 */
#include "engine/scene/object_builder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/lifecycle.h"
#include "engine/scene/object_document.h"

namespace engine {

namespace {

// Calls `read` with each member of an expanded object or component, and a reader that knows where it was written.
template <class Read>
void ForEachWrittenMember(const Json& node, SceneObject& scope, Read read) {
    const auto origins = node.find(ORIGINS_KEY);
    if (origins == node.end()) return;
    for (const auto& [key, value] : node.items()) {
        if (key == ORIGINS_KEY) continue;
        // Members of one node may stem from different templates, so each reader gets the origin
        // noted for its own key.
        ReadContext context{.origin = origins->value(key, ""), .scope = &scope};
        const Reader reader(node, context);
        read(key, reader.Member(key));
    }
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::CreateDetached(const Json& document, std::string name) {
    std::unique_ptr<SceneObject> root = SceneObject::CreateDetached(std::move(name));
    Fill(*root, document);
    return root;
}

SceneObject& ObjectBuilder::CreateUnder(const Json& document, std::string name, SceneObject& parent) {
    SceneObject& object = parent.AttachChild(std::move(name));
    Fill(object, document);
    return object;
}

void ObjectBuilder::CreateChildren(const Json& document, SceneObject& parent) {
    const auto children = document.find("children");
    if (children == document.end()) return;
    for (const auto& [name, child] : children->items()) CreateUnder(child, name, parent);
}

void ObjectBuilder::Fill(SceneObject& object, const Json& document) {
    // Set before the members are read, so a written layer replaces it. Children are made last and
    // so inherit the final value.
    if (object.parent) object.layer = object.parent->layer;
    ForEachWrittenMember(document, object, [&](std::string_view key, const Reader& reader) {
        if (IsComponentKey(key)) {
            CreateComponent(object, key, reader);
        } else if (key != "children") {
            ReadProperty(object, key, reader);
        }
    });
    CreateChildren(document, object);
}

void ObjectBuilder::CreateComponent(SceneObject& object, std::string_view key, const Reader& reader) {
    // The part from '#' on only keeps keys apart: "Collider#2" names the class Collider. Without a
    // '#', find gives npos and the whole key is the class name.
    const ClassInfo* type = ClassInfo::Find(key.substr(0, key.find('#')));
    if (!type || !type->IsA("Component")) return reader.Fault("there is no such component class");
    if (!type->construct) return reader.Fault("this class is only a base for others");
    unread.push_back({&object.AttachComponent(*type), &reader.Node()});
}

void ObjectBuilder::ReadProperty(SceneObject& object, std::string_view key, const Reader& reader) {
    // A layer may be written as a name, which ReadLayer resolves. A bad one leaves the inherited
    // layer in place.
    if (key == "layer") return ReadLayer(object.layer, reader);
    FieldList properties;
    properties.Add("name, position, rotation, scale, active, layer", object.name, object.localPosition,
                   object.localRotation, object.localScale, object.isActiveSelf, object.layer);
    properties.ReadMember(key, reader);
}

void ObjectBuilder::ReadFields() {
    // The list is emptied before it is walked, so components added to this builder during the
    // reading cannot disturb the loop.
    for (const auto& [component, node] : std::exchange(unread, {})) {
        const FieldList fields = component->Class()->FieldsOf(*component);
        ForEachWrittenMember(*node, component->Owner(), [&](std::string_view key, const Reader& reader) {
            // A null, such as an undefined variable leaves behind, keeps a known field at its
            // default. Under an unknown key it still goes to ReadMember.
            if (!reader.IsNull() || !fields.Find(key)) fields.ReadMember(key, reader);
        });
    }
}

SceneObject& ObjectBuilder::Copy(const SceneObject& original, SceneObject& parent) {
    if (parent.IsTemplate()) Fail(parent.Path() + ": nothing can be instantiated into a template");
    SceneObject& copy = parent.AttachChild(original.name + "(Clone)");
    CopyMap copies;
    ComponentPairs pairs;
    CopyTree(original, copy, copy, copies, pairs);
    // Fields come last, when copies holds the id of every twin, so that a reference within the
    // original can be matched to its counterpart wherever that lies in the tree.
    for (const auto& [to, from] : pairs) to->Class()->FieldsOf(*to).CopyFrom(from->Class()->FieldsOf(*from), copies);
    return copy;
}

void ObjectBuilder::CopyTree(const SceneObject& original, SceneObject& copy, const SceneObject& copyRoot,
                             CopyMap& copies, ComponentPairs& pairs) {
    copies.emplace(original.Id(), copy.Id());
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.layer = original.layer;
    copy.isActiveSelf = original.isActiveSelf;
    for (const auto& component : original.components) {
        Component& twin = copy.AttachComponent(*component->Class());
        copies.emplace(component->Id(), twin.Id());
        pairs.emplace_back(&twin, component.get());
    }
    for (const SceneObject* child : original.children) {
        // The copy may be hanging inside its own original.
        if (child != &copyRoot) CopyTree(*child, copy.AttachChild(child->name), copyRoot, copies, pairs);
    }
}

void ObjectBuilder::Activate(SceneObject& root) {
    Lifecycle::Sync(root);
    // The parent is told last, after the hooks of the new tree have run.
    if (root.parent) root.parent->NotifyChildrenChanged();
}

}  // namespace engine

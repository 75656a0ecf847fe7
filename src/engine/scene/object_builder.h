#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Makes trees of objects from expanded documents and from other trees. Internal to the engine and its tools.
//
// Building from a document has two steps, so that references may point anywhere in the tree, and back into it from
// the templates that it refers to. The document must outlive both.
class ObjectBuilder {
public:
    std::unique_ptr<SceneObject> CreateDetached(const Json& document, std::string name);
    SceneObject& CreateUnder(const Json& document, std::string name, SceneObject& parent);
    // Adds the document's children to an object that exists.
    void CreateChildren(const Json& document, SceneObject& parent);
    void ReadFields();

    static SceneObject& Copy(const SceneObject& original, SceneObject& parent);
    // Starts the life of a tree that was built under a live parent.
    static void Activate(SceneObject& root);

private:
    struct UnreadComponent {
        Component* component;
        const Json* fields;
    };

    void Fill(SceneObject& object, const Json& document);
    void CreateComponent(SceneObject& object, std::string_view key, const Reader& reader);
    static void ReadProperty(SceneObject& object, std::string_view key, const Reader& reader);
    using ComponentPairs = std::vector<std::pair<Component*, const Component*>>;
    static void CopyTree(const SceneObject& original, SceneObject& copy, const SceneObject& copyRoot, CopyMap& copies,
                         ComponentPairs& pairs);

    std::vector<UnreadComponent> unread;
};

}  // namespace engine

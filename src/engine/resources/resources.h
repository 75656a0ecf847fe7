#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The shipped content, by path. A path is only ever a key of the index, never joined to a folder, so it may come from
// outside. What is loaded stays loaded and keeps its identity.
class Resources {
public:
    // An asset from its class's folder, a template from content/templates/, or a component of a template's root.
    // None, without a message, when the path is unknown or holds something else.
    template <class T>
    static T* Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            return dynamic_cast<T*>(LoadAsset(ClassOf<T>(), path));
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            return LoadTemplate(path);
        } else {
            SceneObject* root = LoadTemplate(path);
            return root ? root->GetComponent<T>() : nullptr;
        }
    }
    static Asset* LoadAsset(const ClassInfo& type, std::string_view path);
    static SceneObject* LoadTemplate(std::string_view path);

    static const ResourceFile* Find(std::string_view folder, std::string_view path);
    // The entries of a folder whose paths start with the prefix, in order.
    static std::vector<const ResourceFile*> List(std::string_view folder, std::string_view prefix = {});

    // Reads an asset that is written in place of a path.
    static Asset* ReadInline(const ClassInfo& type, const Reader& reader);
    // Lets an asset that was made in play live as long as the loaded ones.
    static Asset& Keep(std::unique_ptr<Asset> asset);
    // Calls `visit` with each loaded asset and where it was written.
    static void ForEachAsset(const std::function<void(const Asset&, const std::string& origin)>& visit);

    // Indexes the folders, which all have the layout of content/. A file of a later one hides that of an earlier.
    static void Mount(std::span<const std::filesystem::path> roots);
    static void UnloadAll();
};

}  // namespace engine

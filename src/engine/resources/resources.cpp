/*
 * Finds, loads and owns shared content. Mount fills an index of files by folder and path;
 * LoadAsset and LoadTemplate look there on first use and afterwards answer from what they have
 * loaded. Assets are owned by one list, whether they come from a file, from inside another
 * document or from play, and the maps by kind only hold handles into it. Templates are owned by
 * their own map. UnloadAll drops what was loaded but leaves the index, so the same paths can be
 * loaded again.
 */
#include "engine/resources/resources.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/scene/object_builder.h"
#include "engine/scene/object_document.h"

namespace engine {

namespace {

struct KeptAsset {
    std::unique_ptr<Asset> asset;
    std::string origin;
};

struct ResourceState {
    std::map<std::string, ResourceFile, std::less<>> index;  // by "folder/path"
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
    // An empty handle remembers a failure, which is then reported only once.
    std::map<std::string_view, std::map<std::string, Handle<Asset>, std::less<>>> assetsByKind;
    // The sole owner of kept assets, in the order in which they were kept.
    std::vector<KeptAsset> assets;
};

Global<ResourceState> resources;

// An empty folder makes the path the whole key, so "icons/coin" alone finds the same entry as the
// path "coin" in the folder "icons".
std::string IndexKey(std::string_view folder, std::string_view path) {
    return folder.empty() ? std::string(path) : fmt::format("{}/{}", folder, path);
}

// The file sounds/ui/click.json under a root gets the key "sounds/ui/click", split into the folder
// "sounds" and the path "ui/click". Files directly in the root, and those below a top folder whose
// name starts with a dot, are not indexed. Files that differ only in extension or root join the
// same entry.
void IndexFile(const std::filesystem::path& root, const std::filesystem::path& file) {
    const std::string key = file.lexically_relative(root).replace_extension().generic_string();
    const size_t slash = key.find('/');
    if (slash == std::string::npos || key.starts_with('.')) return;
    resources->index.try_emplace(key, key.substr(0, slash), key.substr(slash + 1)).first->second.AddFile(file);
}

// The class that a document names under "class", or else the expected one.
const ClassInfo* NamedClass(const ClassInfo& expected, const Reader& document) {
    std::string name(expected.name);
    if (document.Has("class")) ReadValue(name, document.Member("class"));
    const ClassInfo* type = name == expected.name ? &expected : ClassInfo::Find(name);
    // A class that cannot be constructed is refused like an unknown one. Whether it suits the
    // expected class is left to the callers.
    if (type && type->IsA("Asset") && type->construct) return type;
    document.Member("class").Fault(fmt::format("there is no asset class \"{}\"", name));
    return nullptr;
}

// Reads the document just to learn its class, as the object must exist before its Load can read
// the fields.
const ClassInfo* ClassOfDataAsset(const ClassInfo& expected, const ResourceFile& file) {
    Json json;
    ReadContext context{.origin = file.Label()};
    return file.ReadExtendedJson(json) ? NamedClass(expected, Reader(json, context)) : nullptr;
}

std::unique_ptr<Asset> CreateAsset(const ClassInfo& type) {
    // The downcast holds only for a type that derives from Asset, so callers must pass no other.
    return std::unique_ptr<Asset>(static_cast<Asset*>(type.Create().release()));
}

Asset& KeepWithOrigin(std::unique_ptr<Asset> asset, std::string origin) {
    return *resources->assets.emplace_back(KeptAsset{std::move(asset), std::move(origin)}).asset;
}

}  // namespace

Asset* Resources::LoadAsset(const ClassInfo& type, std::string_view path) {
    // In a folder that many classes share, a JSON file says what it is, and is one asset under all of its base classes.
    const ResourceFile* file = Find(type.folder, path);
    const bool isData = (type.folder == Asset::FOLDER || type.folder.empty()) && file && file->File(".json");
    // Data assets are filed under their folder, so requests through different base classes meet in
    // one entry; others are filed under the class name.
    auto& known = resources->assetsByKind[isData ? type.folder : type.name];
    auto entry = known.find(path);
    if (entry == known.end()) {
        if (!file) {
            // A path that is neither indexed nor provided leaves no entry, so the next request
            // asks the provider again.
            std::unique_ptr<Asset> provided = type.provide ? type.provide(path) : nullptr;
            if (!provided) return nullptr;
            provided->assetPath = path;
            return known[std::string(path)] = Keep(std::move(provided));
        }
        // The entry is made before loading, so that a failure is remembered. Loads nested in this
        // one may add entries, which leaves iterators into a std::map valid.
        entry = known.emplace(path, nullptr).first;
        if (const ClassInfo* actual = isData ? ClassOfDataAsset(type, *file) : &type) {
            std::unique_ptr<Asset> asset = CreateAsset(*actual);
            asset->assetPath = path;
            // Set before Load, so that an asset which leads back to this path while loading finds
            // this object and does not load it again. If Load fails, the object dies at the end of
            // this block and the entry stays as the mark of failure.
            entry->second = *asset;
            if (asset->Load(*file)) KeepWithOrigin(std::move(asset), file->Label()).OnLoaded();
        }
    }
    Asset* asset = entry->second;
    // A known data asset may be of another class than the one asked for now, which gives null.
    return asset && (!asset->Class() || asset->Class()->IsA(type.name)) ? asset : nullptr;
}

// Each call makes a new asset, which has no path and is not entered in the maps by kind. With
// "extends", the base document is read first and the inline one laid over it.
Asset* Resources::ReadInline(const ClassInfo& type, const Reader& reader) {
    Json json = reader.Node();
    if (reader.Has("extends")) {
        std::string path;
        ReadValue(path, reader.Member("extends"));
        const ResourceFile* base = Find(type.folder, path);
        if (!reader.Member("extends").Expect(base != nullptr, fmt::format("the path of a {}", type.name)))
            return nullptr;
        if (!base->ReadExtendedJson(json)) return nullptr;
        MergeJson(json, reader.Node());
    }
    // The class is looked up after the merge, so an inline asset that names none takes that of its
    // base.
    const ClassInfo* actual = NamedClass(type, reader.At(json));
    if (!actual || !reader.Expect(actual->IsA(type.name), fmt::format("a {}", type.name))) return nullptr;
    json.erase("extends");
    json.erase("class");

    Asset& asset = KeepWithOrigin(CreateAsset(*actual), reader.Where());
    actual->FieldsOf(asset).Read(reader.At(json));
    asset.OnLoaded();
    return &asset;
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    if (const auto known = resources->templates.find(path); known != resources->templates.end())
        return known->second.get();
    const ResourceFile* file = Find("templates", path);
    if (!file) return nullptr;

    const Json document = ExpandDocument(*file);
    ObjectBuilder builder;
    const std::string name(path.substr(path.rfind('/') + 1));
    // Stored before its fields are read, so that a field which refers to this same template finds
    // it here and does not start building it again. The reference stays valid when reading adds
    // other templates to the map.
    const auto& root = resources->templates.emplace(path, builder.CreateDetached(document, name)).first->second;
    builder.ReadFields();
    return root.get();
}

const ResourceFile* Resources::Find(std::string_view folder, std::string_view path) {
    const auto entry = resources->index.find(IndexKey(folder, path));
    return entry == resources->index.end() ? nullptr : &entry->second;
}

std::vector<const ResourceFile*> Resources::List(std::string_view folder, std::string_view prefix) {
    // With the folder "sounds" and no prefix this is "sounds/", whose slash keeps out a folder
    // such as "sounds2". Keys that share a start are neighbours in the sorted map, so the walk can
    // stop at the first that differs.
    const std::string start = IndexKey(folder, prefix);
    std::vector<const ResourceFile*> files;
    const auto end = resources->index.end();
    for (auto entry = resources->index.lower_bound(start); entry != end && entry->first.starts_with(start); ++entry) {
        files.push_back(&entry->second);
    }
    return files;
}

Asset& Resources::Keep(std::unique_ptr<Asset> asset) {
    // Copied out before the asset is moved away.
    std::string origin = asset->Path();
    return KeepWithOrigin(std::move(asset), std::move(origin));
}

// By index, as a visit may load more.
void Resources::ForEachAsset(const std::function<void(const Asset&, const std::string&)>& visit) {
    for (size_t i = 0; i < resources->assets.size(); ++i) {
        // A copy, as the list may move its entries when a visit loads more; the assets themselves
        // stay where they are.
        const std::string origin = resources->assets[i].origin;
        visit(*resources->assets[i].asset, origin);
    }
}

void Resources::Mount(std::span<const std::filesystem::path> roots) {
    // The order of the roots matters: a later root's file is added behind the earlier ones, and
    // ResourceFile::File searches from the back.
    for (const std::filesystem::path& root : roots) {
        // With an error code, a root that cannot be opened gives an empty walk instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
            if (entry.is_regular_file()) IndexFile(root, entry.path());
        }
    }
}

void Resources::UnloadAll() {
    // Templates go first, then the handles, then the assets from the newest back. An asset read
    // from a file is kept after those loaded during its Load, so it is destroyed before them.
    resources->templates.clear();
    resources->assetsByKind.clear();
    while (!resources->assets.empty()) resources->assets.pop_back();
}

}  // namespace engine

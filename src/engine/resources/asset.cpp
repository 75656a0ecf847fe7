/*
 * Reads the files of one content entry and fills an asset's fields from them. File picks the file
 * for an extension, ReadBytes and ReadJson build on it, and ReadExtendedJson lays a document over
 * the ones it extends. Asset::Load takes that merged document as its source, and classes with
 * other formats override it.
 */
#include "engine/resources/asset.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {

// Prefers the JSON file's extension and otherwise takes that of the first file, so the entry must
// hold at least one.
std::string ResourceFile::Label() const {
    const std::filesystem::path* source = File(".json");
    return fmt::format("content/{}/{}{}", folder, path, (source ? *source : files.front()).extension().string());
}

const std::filesystem::path* ResourceFile::File(std::string_view extension) const {
    // Searches from the back, so the file added last wins among those with the same extension.
    const auto newest =
        std::find_if(files.rbegin(), files.rend(), [&](const auto& f) { return f.native().ends_with(extension); });
    return newest == files.rend() ? nullptr : &*newest;
}

std::optional<std::string> ResourceFile::ReadBytes(std::string_view extension) const {
    const std::filesystem::path* file = File(extension);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

bool ResourceFile::ReadJson(Json& json) const {
    const std::optional<std::string> text = ReadBytes(".json");
    std::string error = "cannot be read as a .json file";
    if (text && ParseJson(*text, json, &error)) return true;
    Fault(error);
    return false;
}

bool ResourceFile::ReadExtendedJson(Json& json) const {
    std::vector<const ResourceFile*> chain{this};
    std::vector<Json> layers;
    // Each round reads the last file in the chain and appends its base, until a layer extends
    // nothing. A base already in the chain is refused, or the loop would not end.
    while (layers.size() < chain.size()) {
        const ResourceFile& file = *chain.back();
        Json& layer = layers.emplace_back();
        if (!file.ReadJson(layer)) return false;
        if (!layer.contains("extends")) break;

        const Json& name = layer["extends"];
        const ResourceFile* base = name.is_string() ? Resources::Find(folder, name.get<std::string>()) : nullptr;
        if (!base || std::ranges::count(chain, base) > 0) {
            file.Fault(fmt::format("extends: {} {}", DumpJson(name), base ? "makes a cycle" : "does not exist"));
            return false;
        }
        layer.erase("extends");
        chain.push_back(base);
    }
    json = std::move(layers.back());
    // Merges from the base down to this file, so that the nearer file wins. For A extending B
    // extending C, it starts with C, then lays B and then A over it.
    for (size_t i = layers.size() - 1; i-- > 0;) MergeJson(json, layers[i]);
    return true;
}

void ResourceFile::Fault(std::string_view message) const {
    Faults(Label()).Add(message);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory opens as a stream, hence the second test.
    if (!stream || std::filesystem::is_directory(file, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::string_view Asset::Name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return std::string_view(assetPath).substr(assetPath.rfind('/') + 1);
}

bool Asset::Load(const ResourceFile& file) {
    Json json;
    if (!file.ReadExtendedJson(json)) return false;
    if (json.is_object()) json.erase("class");
    ReadContext context{.origin = file.Label()};
    Class()->FieldsOf(*this).Read(Reader(json, context));
    return true;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/authored.h"

namespace engine {

// None when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// One entry of the content index: the files that share a path, such as a model's description and its baked mesh.
class ResourceFile {
public:
    ResourceFile(std::string folderName, std::string resourcePath)
        : folder(std::move(folderName)), path(std::move(resourcePath)) {}

    const std::string& Folder() const { return folder; }
    const std::string& Path() const { return path; }  // inside the folder, without an extension
    std::string Label() const;                        // for messages: "content/sounds/ui/click.json"

    // `extension` has its dot. None when there is no such file.
    const std::filesystem::path* File(std::string_view extension) const;
    std::optional<std::string> ReadBytes(std::string_view extension) const;
    // The ".json" file as it is written. A fault is reported.
    bool ReadJson(Json& json) const;
    // The same, merged over the file of this folder that its "extends" names.
    bool ReadExtendedJson(Json& json) const;
    void Fault(std::string_view message) const;

    void AddFile(std::filesystem::path file) { files.push_back(std::move(file)); }

private:
    std::string folder;
    std::string path;
    std::vector<std::filesystem::path> files;
};

// Shared content that is loaded once and lives until the application is reset: data tables, materials, sounds.
// A data asset needs only AUTHORED and REGISTER; its file names the class under "class".
//
// A class whose assets can also be made on demand declares
//     static std::unique_ptr<Asset> Provide(std::string_view path);
// which is asked for paths that the index lacks.
class Asset : public Object {
public:
    // The folder of content/ that holds assets of the class.
    static constexpr std::string_view FOLDER = "assets";

    // Empty for an asset that was written inline or made in play.
    const std::string& Path() const { return assetPath; }
    std::string_view Name() const;  // the last piece of the path

protected:
    // Reads the authored fields from the JSON file. An override reports what is wrong and returns false.
    virtual bool Load(const ResourceFile& file);
    // After loading, from a file or inline: the place to compute values that follow from others.
    virtual void OnLoaded() {}

private:
    friend class Resources;

    std::string assetPath;

    AUTHORED(Asset, Object);
};

}  // namespace engine

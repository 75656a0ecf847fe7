/*
 * Resolves names inside the data folder and does small file operations there, turning file system
 * errors into plain results. Reads, listings and deletions swallow their errors, while WriteWhole
 * returns its own because a caller has to know whether the bytes were kept. WriteWhole and
 * DeleteUnfinished share one naming scheme for partial files, so the two must change together.
 */
#include "publisher/sdk/io/file_service.h"

#include <algorithm>
#include <fstream>

#include "engine/loop/application.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PARTIAL_SUFFIX = ".part";

}  // namespace

fs::path FileService::PathOf(std::string_view name) {
    const fs::path& folder = engine::Application::Settings().dataFolder;
    // Joining a name to an empty folder would give a path relative to the working directory, so
    // the empty path is passed on instead.
    return folder.empty() ? folder : folder / name;
}

bool FileService::Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::uintmax_t FileService::SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

std::uintmax_t FileService::FreeSpace() {
    std::error_code error;
    const fs::space_info space = fs::space(PathOf({}), error);
    return error ? 0 : space.available;
}

std::vector<std::string> FileService::List(std::string_view prefix, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list; an error on the way keeps the names
    // found so far.
    for (fs::directory_iterator entry(PathOf({}), error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (name.starts_with(prefix) && name.ends_with(suffix)) names.push_back(std::move(name));
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void FileService::Delete(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

void FileService::DeleteUnfinished(std::string_view prefix) {
    for (const std::string& name : List("." + std::string(prefix), PARTIAL_SUFFIX)) Delete(PathOf(name));
}

std::error_code FileService::WriteWhole(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;

    // For "a.json" this is ".a.json.part" in the same folder, which keeps the rename within one
    // file system. The leading dot also hides it from a List by the real prefix.
    const fs::path partial = file.parent_path() / ("." + file.filename().string() + std::string(PARTIAL_SUFFIX));
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so the check below also sees a write that fails only then,
    // such as on a full disk.
    stream.close();
    if (stream) {
        fs::rename(partial, file, error);
    } else {
        error = std::make_error_code(std::errc::io_error);
    }
    if (error) Delete(partial);
    return error;
}

}  // namespace game

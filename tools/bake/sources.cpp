/*
 * Lists a folder's JSON files once, when Sources is built, then parses them by name on demand; a
 * file added later stays unknown to that object. ReplaceFile stands apart and writes any file
 * through a draft.
 */
#include "bake/sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "bake/baker.h"
#include "engine/resources/asset.h"

namespace bake {
namespace {

constexpr int MAX_SOURCE_DEPTH = 32;

// The parser calls this as it goes, so input nested too deeply stops the parse before a whole
// document is built.
bool RefuseDeepNesting(int depth, Document::parse_event_t, Document&) {
    if (depth > MAX_SOURCE_DEPTH) throw Fault("", "nested too deeply");
    return true;
}

}  // namespace

Sources::Sources(std::filesystem::path folder) : folder(std::move(folder)) {
    if (!std::filesystem::is_directory(this->folder)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(this->folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        names.push_back(entry.path().lexically_relative(this->folder).replace_extension().generic_string());
    }
    std::ranges::sort(names);
}

Document Sources::Read(const std::string& name) const {
    // The search needs the sorted names, and it lets no path outside the list reach the disk.
    const auto text = std::ranges::binary_search(names, name) ? engine::ReadWholeFile(PathOf(name)) : std::nullopt;
    if (!text) throw Fault("", fmt::format("there is no \"{}\" in {}/", name, folder.filename().string()));
    try {
        Document document = Document::parse(*text, RefuseDeepNesting, true, true);
        if (!document.is_object()) throw Fault(name, "expected an object");
        return document;
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed tag up to the first space; with no space, npos + 1 wraps
        // to 0 and the whole message stays.
        throw Fault(name, std::string(message.substr(message.find(' ') + 1)));
    }
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system.
    const std::filesystem::path draft = fmt::format("{}.{:x}.part", path.string(), std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes what is left, so the check below also sees a late write error.
    file.close();
    if (!file) throw Fault("", "cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

}  // namespace bake

#pragma once

#include <filesystem>

namespace engine {

// Keeps other processes off a folder for as long as it lives. The system lets go when the process dies, and nothing
// is written, so it also works on a read-only disk.
class FolderLock {
public:
    // Throws std::runtime_error when another process has the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace engine

/*
 * Holds an exclusive flock on the folder through an open descriptor, until the destructor closes
 * it.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    // Only a lock held elsewhere throws; after other failures the object exists without a lock.
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when the constructor throws.
    close(descriptor);
    throw std::runtime_error("Another copy of the game is already running on the data folder " + folder.string() + ".");
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine

#pragma once

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace engine {

// While it lives, no file of this process can grow past one block.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{512, before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

// While it lives, the folder is an empty disk of its own of that many megabytes, if this process may mount one; a test
// that needs it skips itself otherwise.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path where, int megabytes) : folder(std::move(where)) {
        std::filesystem::create_directories(folder);
        const std::string size = "size=" + std::to_string(megabytes) + "m";
        isMounted = mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
    }
    ~SmallDisk() {
        if (isMounted) umount2(folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted; }

private:
    std::filesystem::path folder;
    bool isMounted = false;
};

}  // namespace engine

#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/resources/asset.h"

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

// While it lives, the folder is an empty disk of its own of that many megabytes, if this process may mount one. A test
// that needs it and finds it not mounted calls RunTestWhereItCanMount and returns.
class SmallDisk {
public:
    // Runs the test that is running again, in a process of user and mount namespaces of its own, where it may mount a
    // disk; that run's failure is this test's. Its output goes to `log`. Where this process may make no namespaces
    // either (a default container, for one), the test is skipped: the machine, not the game, lacks the disk.
    static void RunTestWhereItCanMount(const std::filesystem::path& log) {
        constexpr std::string_view MARK = "BRINDLEMOOR_TEST_OWN_MOUNTS";
        ASSERT_EQ(std::getenv(MARK.data()), nullptr) << "no disk can be mounted even in namespaces of the test's own";
        if (std::system("unshare --map-root-user --mount true >/dev/null 2>&1") != 0)
            GTEST_SKIP()
                << "needs a small disk, and this process may neither mount one nor make namespaces to mount it in";
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        const std::string command =
            fmt::format("{}=1 unshare --map-root-user --mount '{}' --gtest_filter='{}.{}' >'{}' 2>&1", MARK,
                        program.string(), test.test_suite_name(), test.name(), log.string());
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadWholeFile(log).value_or("");
    }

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

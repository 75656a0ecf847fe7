#include <fstream>
#include <string>

#include "support/engine_test.h"
#include "support/full_disk.h"

namespace engine {
namespace {

class SmallDiskTest : public EngineTest {};

TEST_F(SmallDiskTest, HoldsNoMoreThanItsSize) {
    const SmallDisk disk(TemporaryFolder() / "disk", 1);
    if (!disk.IsMounted()) return SmallDisk::RunTestWhereItCanMount(TemporaryFolder() / "own_mounts.log");
    std::ofstream file(TemporaryFolder() / "disk" / "bulk", std::ios::binary);
    const std::string megabyte(1 << 20, 'x');
    file << megabyte << megabyte << std::flush;
    EXPECT_FALSE(file.good());
}

// The same test, run where the process is root of a user namespace that owns no mount namespace and may make none: it
// can mount nothing, and it cannot make the namespaces in which it could.
TEST_F(SmallDiskTest, IsSkippedWithItsReasonWhereNoDiskMayBeMounted) {
    if (std::system("unshare --map-root-user true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "this process may make no user namespace in which to forbid further ones";
    const std::filesystem::path log = TemporaryFolder() / "nowhere_to_mount.log";
    const std::string command = fmt::format(
        "unshare --map-root-user sh -c 'echo 0 >/proc/sys/user/max_user_namespaces && exec \"$0\" \"$@\"' '{}' "
        "--gtest_filter=SmallDiskTest.HoldsNoMoreThanItsSize >'{}' 2>&1",
        std::filesystem::read_symlink("/proc/self/exe").string(), log.string());
    const int status = std::system(command.c_str());
    const std::string output = ReadWholeFile(log).value_or("");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("[  SKIPPED ] SmallDiskTest.HoldsNoMoreThanItsSize"));
    EXPECT_THAT(output, testing::HasSubstr("may neither mount one nor make namespaces to mount it in\n"));
}

}  // namespace
}  // namespace engine

/*
 * Runs the store against real files in a temporary folder and checks what a later opening finds
 * there. The fixture restarts the engine on the same folder to play the next run, and it gathers
 * reported troubles across those restarts. Other cases kill a writing process, fill the disk,
 * damage the save or lock its folder.
 */
#include "engine/storage/store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/storage/folder_lock.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/misshapen_saves.h"

namespace engine {
namespace {

using namespace std::literals;
using testing::ElementsAre;

class SavedStore : public EngineTest {
protected:
    SavedStore() { Reopen(); }
    ~SavedStore() override { Store::Close(); }

    void Reopen() {
        Restart({.dataFolder = TemporaryFolder()});
        // The listener joins after the restart, so trouble met while opening can reach it only in
        // a later Step. That is why tests of damaged saves step before they look.
        Store::OnTrouble().Add(this, [this](StoreTrouble trouble, const std::string&) { troubles.push_back(trouble); });
    }

    void StepUntilTrouble() {
        // Real time has to pass for the write to fail. The wait ends after about ten seconds at
        // the latest, and the caller's expectations then show that nothing was reported.
        for (int tries = 0; tries < 2000 && troubles.empty(); ++tries) {
            std::this_thread::sleep_for(5ms);
            Step();
        }
    }

    // Runs in the forked child until it is killed. Each frame sets "first" at its beginning and
    // "last" at its end, so a save that holds part of a frame shows two different numbers. The
    // flush in the middle of every third frame invites just such a save.
    [[noreturn]] void WriteFramesForEver() {
        Store::Open(TemporaryFolder());
        for (int frame = Store::GetInt("first") + 1;; ++frame) {
            Store::SetInt("first", frame);
            if (frame % 3 == 0) Store::Flush();
            std::this_thread::sleep_for(100us);
            Store::SetString("bulk", std::string(20000, 'x') + std::to_string(frame));
            Store::SetInt("last", frame);
            Store::CommitFrame();
        }
    }

    // Closes the store before the fork, so that the child opens the folder by itself, and waits
    // for the child's end before opening it again, since one folder takes one store at a time.
    void PlayAndKillAfter(std::chrono::milliseconds time) {
        Store::Close();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteFramesForEver();
        std::this_thread::sleep_for(time);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Store::Open(TemporaryFolder());
    }

    std::vector<StoreTrouble> troubles;
};

TEST_F(SavedStore, KeepsTypesAndDeletionsAcrossRuns) {
    // The s suffix keeps the zero byte inside the string; a plain literal would end there.
    const std::string awkward = "'; DROP TABLE saved; \0 é"s;
    Store::SetInt("wiped", 1);
    Reopen();
    Store::DeleteAll();
    Store::SetInt("zero", 0);
    Store::SetFloat("whole", 7.0f);
    Store::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Store::SetString("digits", "7");
    Store::SetString(awkward, awkward);
    Store::SetInt("retyped", 1);
    Store::SetInt("deleted", 1);
    // Ends a frame, so that the changes below meet values from an earlier one.
    Step();
    Store::SetString("retyped", "");
    Store::DeleteKey("deleted");
    Reopen();

    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    // NaN equals nothing, itself included, so it would spoil the comparison of the whole map.
    Store::DeleteKey("nan");
    const Store::Values expected{{"zero", 0}, {"whole", 7.0f}, {"digits", "7"}, {awkward, awkward}, {"retyped", ""}};
    EXPECT_EQ(Store::All(), expected);
    // A float is not converted: asking for it as an int gives the default.
    EXPECT_EQ(Store::GetInt("whole", -1), -1);
    EXPECT_EQ(Store::GetInt("absent", -1), -1);
}

TEST_F(SavedStore, HoldsOnlyWholeFramesAfterAKill) {
    int reached = 0;
    // The delay grows from 5 ms by 3 ms a round, so kills fall at different moments. After 25
    // rounds it goes on, up to 100, only while no frame has been saved yet.
    for (int round = 0; round < 25 || (reached == 0 && round < 100); ++round) {
        PlayAndKillAfter(5ms + 3ms * round);
        const int frame = Store::GetInt("first");
        // A later run may not fall behind a frame that an earlier one had saved.
        ASSERT_GE(frame, reached);
        ASSERT_EQ(Store::GetInt("last"), frame);
        ASSERT_TRUE(frame == 0 || Store::GetString("bulk").ends_with("x" + std::to_string(frame)));
        reached = frame;
    }
    EXPECT_GT(reached, 0);
}

TEST_F(SavedStore, OnAFullDiskSaysSoOnceAndKeepsTheLastSave) {
    Store::SetInt("coins", 1);
    Reopen();
    {
        const FullDisk fullDisk;
        Store::SetInt("coins", 2);
        StepUntilTrouble();
        // The value in memory stays usable after the failure, but no second report may follow.
        Store::SetInt("coins", 3);
        Step(5);
        EXPECT_EQ(Store::GetInt("coins"), 3);
        // Closing while the disk is still full makes sure that the 3 cannot be saved after all.
        Store::Close();
    }
    Reopen();
    EXPECT_EQ(Store::GetInt("coins"), 1);
    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::CannotWrite));
}

TEST_F(SavedStore, TroubleThatOnlyShowsOnQuittingGoesToTheLogAlone) {
    std::vector<std::string> logged;
    Log::OnMessage.Add(this, [&logged](LogLevel, const std::string& message) { logged.push_back(message); });
    Log::SetEnabled(false);
    {
        const FullDisk fullDisk;
        Store::SetInt("coins", 1);
        Store::Flush();
        // No Step comes between the write and the quitting, so the listener is not called and the
        // log has to carry the message.
        Application::Quit();
    }
    EXPECT_THAT(troubles, testing::IsEmpty());
    EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("cannot be saved")));
}

TEST_F(SavedStore, CatchesUpWhenTheDiskHasRoomAgain) {
    {
        const FullDisk fullDisk;
        Store::SetInt("early", 1);
        Store::SetInt("both", 1);
        StepUntilTrouble();
    }
    Store::SetInt("both", 2);
    Reopen();
    // "early" was set only while the disk was full, so the store must have kept it for a later
    // write.
    EXPECT_EQ(Store::All(), (Store::Values{{"early", 1}, {"both", 2}}));
}

TEST_F(SavedStore, SetsEachDamagedSaveAside) {
    const std::filesystem::path save = TemporaryFolder() / "save.db";
    Store::SetString("bulk", std::string(30000, 'x'));
    Store::Close();
    // Cuts the file well inside the 30000 characters of the value.
    std::filesystem::resize_file(save, 10000);
    Reopen();
    Step(2);
    std::ofstream(save) << "not a database";
    Reopen();
    Step(2);

    EXPECT_THAT(troubles, ElementsAre(StoreTrouble::SaveDamaged, StoreTrouble::SaveDamaged));
    EXPECT_EQ(std::filesystem::file_size(TemporaryFolder() / "save.db.damaged-1"), 10000u);
    // The 14 bytes are the text written above, so the damaged file was kept as it was under the
    // next free number.
    EXPECT_EQ(std::filesystem::file_size(TemporaryFolder() / "save.db.damaged-2"), 14u);
    Store::SetInt("coins", 4);
    Reopen();
    EXPECT_EQ(Store::All(), (Store::Values{{"coins", 4}}));
}

TEST_F(SavedStore, SetsAsideASaveOfAShapeThatItCannotWriteAndKeepsTheNewOne) {
    const std::filesystem::path save = TemporaryFolder() / "save.db";
    // Counts on over all shapes, because they share one folder and its numbered files.
    int damagedCount = 0;
    for (const MisshapenSave& misshapen : MISSHAPEN_SAVES) {
        SCOPED_TRACE(misshapen.what);
        Store::Close();
        WriteMisshapenSave(save, misshapen);
        troubles.clear();
        Reopen();
        Step(2);
        EXPECT_THAT(troubles, ElementsAre(StoreTrouble::SaveDamaged));
        EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.damaged-{}", save.string(), ++damagedCount)));
        EXPECT_EQ(Store::All(), Store::Values());

        Store::SetInt("last_completed_level", 1);
        Reopen();
        Step(2);
        EXPECT_EQ(Store::All(), (Store::Values{{"last_completed_level", 1}}));
        // Still the one report from before: the new save was opened without complaint.
        EXPECT_THAT(troubles, ElementsAre(StoreTrouble::SaveDamaged));
    }
}

TEST_F(SavedStore, RefusesAFolderThatAnotherCopyHas) {
    // The store has to let go of the folder first, or the lock below could not be had.
    Store::Close();
    const FolderLock otherCopy(TemporaryFolder());
    EXPECT_THROW(Store::Open(TemporaryFolder()), std::runtime_error);
}

}  // namespace
}  // namespace engine

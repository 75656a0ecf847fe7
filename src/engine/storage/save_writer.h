#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/storage/save_database.h"

namespace engine {

// The thread that takes whole frames of changes to the database. Frames that come close together share a commit, and
// those that could not be written are tried again with the later ones. Destroying it writes what is outstanding.
class SaveWriter {
public:
    explicit SaveWriter(SaveDatabase database);

    // Empties `frame`. Never waits for the disk.
    void Submit(StoreChanges& frame, bool isUrgent);
    // Whether any commit has failed so far.
    bool HasFailed() const { return hasFailed; }
    // Writes what is outstanding and ends the thread.
    void Finish();

private:
    void Run(const std::stop_token& stop);
    bool WritePending(std::unique_lock<std::mutex>& lock);

    SaveDatabase database;
    std::mutex mutex;
    std::condition_variable_any wake;
    StoreChanges pending;
    bool isPendingUrgent = false;
    std::atomic<bool> hasFailed = false;
    std::jthread thread;  // last, so that it ends before the rest goes
};

}  // namespace engine

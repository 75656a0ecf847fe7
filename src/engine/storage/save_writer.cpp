/*
 * Collects submitted frames into one pending batch and commits it from a background thread. The
 * mutex guards the batch but is released during the write, so a submitting thread does not wait
 * for the disk. A failed batch goes back beneath whatever arrived meanwhile, and a stop request
 * cuts the waits short before one last write.
 */
#include "engine/storage/save_writer.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

constexpr std::chrono::milliseconds SAVE_GATHER_TIME{200};
constexpr std::chrono::milliseconds SAVE_RETRY_TIME{750};

// Where both have a key, the newer change stays.
void AbsorbOlderChanges(StoreChanges& newer, StoreChanges& older) {
    // merge leaves behind the keys that `newer` already has; those are superseded and then
    // cleared.
    newer.merge(older);
    older.clear();
}

}  // namespace

SaveWriter::SaveWriter(SaveDatabase database)
    : database(std::move(database)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void SaveWriter::Submit(StoreChanges& frame, bool isUrgent) {
    const std::lock_guard lock(mutex);
    AbsorbOlderChanges(frame, pending);
    pending.swap(frame);
    isPendingUrgent |= isUrgent;
    wake.notify_one();
}

void SaveWriter::Finish() {
    // Assigning an empty jthread requests a stop and joins, so the last write has ended on return.
    thread = {};
}

void SaveWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        wake.wait(lock, stop, [this] { return !pending.empty(); });
        wake.wait_for(lock, stop, SAVE_GATHER_TIME, [this] { return isPendingUrgent; });
        if (!WritePending(lock)) wake.wait_for(lock, stop, SAVE_RETRY_TIME, [] { return false; });
    }
    WritePending(lock);
}

bool SaveWriter::WritePending(std::unique_lock<std::mutex>& lock) {
    StoreChanges batch = std::exchange(pending, {});
    isPendingUrgent = false;
    lock.unlock();
    const bool isWritten = batch.empty() || database.Write(batch);
    lock.lock();
    if (!isWritten) {
        AbsorbOlderChanges(pending, batch);
        hasFailed = true;
    }
    return isWritten;
}

}  // namespace engine

/*
 * Keeps the values in memory and records changes beside them, for the writing thread to take once
 * a frame. The setters and DeleteKey update the values at once and, while a writer exists, note
 * the change in the frame; CommitFrame hands the frame over and then reports troubles on the
 * calling thread. Open fills the values straight from the save, so loading counts as no change,
 * and Close drains the writer before it lets go of the folder.
 */
#include "engine/storage/store.h"

#include "engine/diagnostics/log.h"
#include "engine/object/global.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/save_writer.h"

namespace engine {
namespace {

constexpr std::string_view SAVE_FILE_NAME = "save.db";

struct StoreState {
    Store::Values values;
    StoreChanges frame;
    bool isFlushAsked = false;

    // Members are destroyed in reverse order, so the writer finishes while the folder lock is
    // still held.
    std::optional<FolderLock> lock;
    std::optional<SaveWriter> writer;  // none while the values live in memory only

    std::optional<std::filesystem::path> untoldDamagedSave;
    bool isSaveUntouchable = false;
    bool isWriteTroubleTold = false;
    Event<StoreTrouble, const std::string&> onTrouble;
};

Global<StoreState> store;

template <class T>
const T* FindStored(std::string_view key) {
    const auto found = store->values.find(key);
    return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T, class Given>
void SetStored(std::string_view key, Given value) {
    // An equal value of the same type leaves nothing to save. Int 1 over float 1.0 is a change, as
    // FindStored<int> finds nothing there.
    if (const T* current = FindStored<T>(key); current && *current == value) return;
    const auto entry = store->values.insert_or_assign(std::string(key), T(value)).first;
    if (store->writer) store->frame.insert_or_assign(entry->first, entry->second);
}

void SubmitStoreFrame() {
    const bool isUrgent = std::exchange(store->isFlushAsked, false);
    // An urgent frame goes even when empty, so that Flush also hurries earlier frames still
    // waiting in the writer.
    if (store->writer && (isUrgent || !store->frame.empty())) store->writer->Submit(store->frame, isUrgent);
}

void TellStoreTrouble(StoreTrouble trouble, const std::string& sentence) {
    Log::Warning("{}", sentence);
    store->onTrouble.Raise(trouble, sentence);
}

void TellNewStoreTroubles() {
    // Cleared before the event is raised, so a handler that gets back here does not tell it twice.
    if (const auto aside = std::exchange(store->untoldDamagedSave, std::nullopt)) {
        TellStoreTrouble(
            StoreTrouble::SaveDamaged,
            fmt::format("Your saved game was damaged, so a new one was started. The old one is kept as {}.",
                        aside->filename().string()));
    }
    const bool cannotWrite = store->isSaveUntouchable || (store->writer && store->writer->HasFailed());
    // The mark is set only once there is trouble, and Open leaves it set, which keeps this to one
    // telling a run.
    if (cannotWrite && !std::exchange(store->isWriteTroubleTold, true)) {
        TellStoreTrouble(StoreTrouble::CannotWrite, "Your progress cannot be saved: the disk is full or read-only.");
    }
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const int* value = FindStored<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const float* value = FindStored<float>(key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindStored<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    SetStored<int>(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    SetStored<float>(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    SetStored<std::string>(key, value);
}

bool Store::HasKey(std::string_view key) {
    return store->values.contains(key);
}

void Store::DeleteKey(std::string_view key) {
    const auto found = store->values.find(key);
    if (found == store->values.end()) return;
    // Copied before the erase, since `key` may point into the entry itself, as it does from
    // DeleteAll.
    if (store->writer) store->frame.insert_or_assign(found->first, std::nullopt);
    store->values.erase(found);
}

void Store::DeleteAll() {
    while (!store->values.empty()) DeleteKey(store->values.begin()->first);
}

void Store::Flush() {
    store->isFlushAsked = true;
}

const Store::Values& Store::All() {
    return store->values;
}

Event<StoreTrouble, const std::string&>& Store::OnTrouble() {
    return store->onTrouble;
}

void Store::Open(const std::filesystem::path& folder) {
    Close();
    store->values.clear();
    store->isSaveUntouchable = false;
    if (folder.empty()) return;

    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(folder, reportedByTheFirstWrite);
    // Taken before the save is read. Should this throw, the store is already empty and without a
    // writer, so later changes stay in memory.
    store->lock.emplace(folder);

    SaveDatabase database(std::filesystem::absolute(folder) / SAVE_FILE_NAME);
    const SaveDatabase::ReadResult result = database.Read(store->values);
    if (result == SaveDatabase::ReadResult::Damaged) store->untoldDamagedSave = database.SetAside();
    // A save that could be neither read nor moved may still be good, and is never written over.
    store->isSaveUntouchable = result != SaveDatabase::ReadResult::Read && !store->untoldDamagedSave;
    if (!store->isSaveUntouchable) store->writer.emplace(std::move(database));
}

void Store::CommitFrame() {
    SubmitStoreFrame();
    TellNewStoreTroubles();
}

void Store::Close() {
    if (store->writer) {
        SubmitStoreFrame();
        // The failure flag is final only after Finish, and the reset below destroys it, so the
        // troubles are told in between.
        store->writer->Finish();
        TellNewStoreTroubles();
    }
    store->writer.reset();
    store->frame.clear();
    store->lock.reset();
}

}  // namespace engine

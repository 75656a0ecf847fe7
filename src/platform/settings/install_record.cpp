/*
 * Loads the ids of this installation from a file, or makes new ones and saves them at once so that
 * the next start can find them.
 */
#include "platform/settings/install_record.h"

#include <random>

#include "engine/loop/application.h"
#include "publisher/sdk/io/file_service.h"
#include "publisher/sdk/qk_utils.h"

namespace game {

namespace {

constexpr std::string_view INSTALL_FILE = "install.json";

std::string RandomId(RandomStream& random) {
    std::string id;
    for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", random.Next());
    return id;
}

uint64_t InstallSeed() {
    // A fixed seed makes headless runs with the same seed create the same ids.
    if (Application::Settings().isHeadless) return Application::Settings().seed;
    std::random_device device;
    return std::uniform_int_distribution<uint64_t>()(device);
}

}  // namespace

InstallRecord InstallRecord::LoadOrCreate() {
    const auto saved = FromJson<InstallRecord>(ReadWholeFile(FileService::PathOf(INSTALL_FILE)).value_or(""));
    // A record without a device id counts as none, and the player id is then made anew as well.
    if (saved && !saved->deviceId.empty()) return *saved;

    RandomStream random(InstallSeed());
    // The initialisers run in the order written, so the device id takes the first numbers of the
    // stream and the player id the next.
    InstallRecord record{
        .deviceId = RandomId(random), .playerId = RandomId(random), .firstStartTime = QKUtils::currentTimestamp()};
    record.Save();
    return record;
}

void InstallRecord::Save() const {
    const std::filesystem::path file = FileService::PathOf(INSTALL_FILE);
    // Without a path nothing is written, and the record lasts only as long as the run.
    if (file.empty()) return;
    if (const std::error_code error = FileService::WriteWhole(file, ToJson(*this))) {
        Log::Warning("{}: {}", file.string(), error.message());
    }
}

}  // namespace game

#pragma once

#include "platform/native_events.h"
#include "platform/settings/native_settings.h"

namespace game {

// Stands in for the download of the remote configuration, by delivering a file of this machine.
class ConfigService {
public:
    ConfigService(const NativeSettings& nativeSettings, const NativeEvents& nativeEvents);
    ~ConfigService();
    ConfigService(const ConfigService&) = delete;
    ConfigService& operator=(const ConfigService&) = delete;

    // The file that the program was given, or else the shipped one.
    void DeliverUsual();
    // Switches to the segment that the version ends with: "1.0.0.2".
    void Migrate(std::string_view version);

private:
    void Deliver(std::string_view text);

    const NativeSettings& settings;
    const NativeEvents& events;
    int memoryFile;  // the SDK wants a path; this one works on a full or read-only disk too
};

}  // namespace game

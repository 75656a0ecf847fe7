#pragma once

#include <deque>
#include <filesystem>
#include <fstream>

#include "core/game.h"
#include "publisher/sdk/device/native_part.h"

namespace game {

// The record of what reached the stand-ins, in place of an analytics service. It never leaves the machine.
// Calls other than questions go to journal.jsonl in the data folder, one JSON object a line; a full file is set aside
// as journal.old.jsonl.
class Journal {
public:
    static constexpr std::uintmax_t FULL_SIZE = 1 << 20;  // bytes

    static Journal& Instance();

    void Record(std::string_view method, std::span<const NativeValue> arguments = {});
    // [{"method": ..., "args": [...]}, ...]: every call since the last take. Only a headless run keeps them.
    Json TakeCalls();

private:
    void Append(const std::string& line);

    std::deque<std::string> recentLines;
    std::ofstream stream;
};

}  // namespace game

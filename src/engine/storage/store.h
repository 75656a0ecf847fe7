#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/object/event.h"

namespace engine {

// Something about the save that the player should be told. The game goes on in either case.
enum class StoreTrouble {
    // The save was unreadable, or of a shape that cannot be written. It was set aside, and the store started empty.
    SaveDamaged,
    CannotWrite,  // The disk is full or read-only. The last good save stays whole, and writing is tried again.
};

// The persistent key-value store. Reads and writes touch memory only; the writes of one frame then reach the disk
// together or not at all, on another thread and within a fraction of a second. Main thread only.
//
// A key holds one value of one type. Reading an absent key, or a key of another type, gives the fallback.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Has this frame written as soon as it ends, without waiting to gather more. A frame is never split.
    static void Flush();

    // Every value, in key order.
    static const Values& All();

    // Raised at the end of a frame, once a run for each kind of trouble, with a sentence for the player.
    static Event<StoreTrouble, const std::string&>& OnTrouble();

    // Replaces the values by those saved in `folder`, which is created if need be; with an empty path they live in
    // memory only. Throws std::runtime_error when another running copy of the program has the folder.
    static void Open(const std::filesystem::path& folder);
    // The frame loop's last step: hands this frame's writes to the writing thread.
    static void CommitFrame();
    // Writes what is outstanding, waits for the disk and lets go of the folder. The values stay readable.
    static void Close();
};

}  // namespace engine

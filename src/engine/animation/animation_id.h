#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The name of a parameter, trigger, state or bone, reduced to a number. Any text converts to one, and a constant does
// so at compile time:  static constexpr AnimationId SpeedHash{"Speed"};
class AnimationId {
public:
    constexpr AnimationId() = default;
    constexpr AnimationId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * HASH_PRIME;
    }
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}

    constexpr bool operator==(const AnimationId&) const = default;

private:
    static constexpr uint32_t HASH_START = 2166136261u;
    static constexpr uint32_t HASH_PRIME = 16777619u;

    uint32_t hash = HASH_START;
};

}  // namespace engine

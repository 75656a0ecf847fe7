#pragma once

#include <string>

#include "engine/data/reader.h"

namespace engine {

// A named moment of a clip. Authored as [seconds, "Name"], with a whole number or a text as an optional third.
struct ClipEvent {
    float time = 0.f;
    std::string name;
    int number = 0;
    std::string text;
};

void ReadValue(ClipEvent& event, const Reader& reader);
void WriteValue(const ClipEvent& event, const Writer& writer);

// Implemented by components that want the events of the clips played on their own object, by an Animator,
// a ClipPlayer or a TimelinePlayer. Every listener there gets every event, and picks by name.
class IClipEventListener {
public:
    virtual void OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~IClipEventListener() = default;
};

void SendClipEvent(const SceneObject& object, const ClipEvent& event);

}  // namespace engine

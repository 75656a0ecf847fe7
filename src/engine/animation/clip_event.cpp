/*
 * Converts clip events between their authored list form and the struct, and hands an event to the
 * listeners among an object's components.
 */
#include "engine/animation/clip_event.h"

#include "engine/scene/scene_object.h"

namespace engine {

// A malformed list is reported and leaves the event untouched. With two elements, number and text
// keep the values they had.
void ReadValue(ClipEvent& event, const Reader& reader) {
    const bool isWellFormed = reader.IsList() && (reader.Size() == 2 || reader.Size() == 3);
    if (!reader.Expect(isWellFormed, "[seconds, name] or [seconds, name, argument]")) return;
    ReadValue(event.time, reader.Element(0));
    ReadValue(event.name, reader.Element(1));
    if (reader.Size() == 2) return;
    const Reader argument = reader.Element(2);
    argument.IsText() ? ReadValue(event.text, argument) : ReadValue(event.number, argument);
}

// The third element is written even for an event without an argument: it is then the number 0,
// which reads back as the default.
void WriteValue(const ClipEvent& event, const Writer& writer) {
    writer.BeginList();
    WriteValue(event.time, writer.Append());
    WriteValue(event.name, writer.Append());
    event.text.empty() ? WriteValue(event.number, writer.Append()) : WriteValue(event.text, writer.Append());
}

void SendClipEvent(const SceneObject& object, const ClipEvent& event) {
    // By index, since a listener may add components.
    for (size_t index = 0; index < object.Components().size(); ++index) {
        if (auto* listener = dynamic_cast<IClipEventListener*>(object.Components()[index].get())) {
            Guarded([&] { listener->OnClipEvent(event); });
        }
    }
}

}  // namespace engine

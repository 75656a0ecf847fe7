/*
 * Converts tracks to and from their stored form, sends the events a playing clip passes, and
 * prepares a loaded clip. OnLoaded has to run before SendEvents. It keeps length above 0 for the
 * division there and sorts the events by time.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float SHORTEST_CLIP = 0.001f;
// The order must match Channel, because an index here is cast to Channel and back.
constexpr std::array<std::string_view, CHANNEL_COUNT> CHANNEL_NAMES = {
    "x", "y", "z", "pitch", "yaw", "roll", "scale", "scaleX", "scaleY", "scaleZ", "stretch", "reach"};

}  // namespace

REGISTER(AnimationClip);

void ReadValue(Track& track, const Reader& reader) {
    if (!reader.Expect(reader.IsObject(), "an object")) return;
    for (const std::string_view key : reader.Keys()) {
        const Reader member = reader.Member(key);
        const auto name = std::ranges::find(CHANNEL_NAMES, key);
        if (name != CHANNEL_NAMES.end()) {
            ReadValue(track.motions.emplace_back(Channel(name - CHANNEL_NAMES.begin()), Motion()).second, member);
        } else if (key == "active") {
            ReadValue(track.active, member);
        } else if (key == "alternate") {
            ReadValue(track.alternate, member);
        } else {
            member.Fault(fmt::format("unknown key; try active, alternate, {}", fmt::join(CHANNEL_NAMES, ", ")));
        }
    }
}

void WriteValue(const Track& track, const Writer& writer) {
    writer.BeginObject();
    for (const auto& [channel, motion] : track.motions) {
        WriteValue(motion, writer.Member(CHANNEL_NAMES[static_cast<size_t>(channel)]));
    }
}

void AnimationClip::SendEvents(const SceneObject& object, float fromPlays, float toPlays) const {
    // An unlooped clip that had already reached its end has no events left to send.
    if (events.empty() || (!loop && fromPlays >= 1.f)) return;
    const int firstPlay = loop ? FloorToInt(fromPlays) : 0;
    const int lastPlay = loop ? FloorToInt(toPlays) : 0;
    for (int play = firstPlay; play <= lastPlay; ++play) {
        const auto start = static_cast<float>(play);
        for (const ClipEvent& event : events) {
            // Times are counted in plays: with length 2, an event at 0.5 falls at 1.25 in the
            // second play, and a call from 1.2 to 1.3 sends it.
            const float moment = start + event.time / length;
            // The end of the range is left out, so that a next call starting there does not send
            // the event twice. An event at the very end of a play is the exception: it is sent
            // when toPlays reaches that end.
            const bool isReached = moment < toPlays || toPlays >= start + 1.f;
            if (moment >= fromPlays && isReached) SendClipEvent(object, event);
        }
    }
}

void AnimationClip::Validate(Faults& faults) const {
    faults.Require(length > SHORTEST_CLIP, "length must be above 0");
    for (const ClipEvent& event : events) {
        faults.Require(event.time >= 0.f && event.time <= length, fmt::format("{} lies outside the clip", event.name));
    }
}

void AnimationClip::OnLoaded() {
    length = std::max(length, SHORTEST_CLIP);
    for (auto& [name, track] : tracks) track.target = name;
    // Stable, so events at the same time keep their order.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

}  // namespace engine

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_id.h"
#include "engine/animation/clip_event.h"
#include "engine/animation/motion.h"
#include "engine/resources/asset.h"

namespace engine {

// What a track can change about its target, always relative to the target's rest pose.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, Scale, ScaleX, ScaleY, ScaleZ, Stretch, Reach };
inline constexpr size_t CHANNEL_COUNT = static_cast<size_t>(Channel::Reach) + 1;

// The motions of one bone, one pair of bones or one scene object.
struct Track {
    std::vector<std::pair<Channel, Motion>> motions;
    std::optional<Motion> active;  // of an object: above one half is on
    bool alternate = false;        // the left bone of a pair runs half a clip behind the right
    AnimationId target;
};

void ReadValue(Track& track, const Reader& reader);
void WriteValue(const Track& track, const Writer& writer);

// Motion over time for named targets: a name in lower case is a bone, any other the path of a scene object below the
// one that plays the clip, or "." for that object. Targets that do not exist are ignored.
class AnimationClip : public Asset {
public:
    static constexpr std::string_view FOLDER = "clips";

    float Length() const { return length; }  // seconds
    bool IsLooping() const { return loop; }
    const std::map<std::string, Track>& Tracks() const { return tracks; }
    const std::vector<ClipEvent>& Events() const { return events; }

    // Plays are counted from 0 at the start to 1 at the end, and on from there. This is the place within the clip.
    float ProgressAt(float plays) const { return loop ? plays - std::floor(plays) : Clamp01(plays); }
    // Sends the events from `fromPlays` up to `toPlays`; one at the very end of a clip counts when the end is reached.
    void SendEvents(const SceneObject& object, float fromPlays, float toPlays) const;

    void Validate(Faults& faults) const override;

private:
    void OnLoaded() override;

    float length = 1.f;
    bool loop = false;
    std::map<std::string, Track> tracks;
    std::vector<ClipEvent> events;

    AUTHORED(AnimationClip, Asset, length, loop, tracks, events);
};

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one of its named clips at a time, on a model's bones and on the objects below its own: for props and the
// interface. A clip that does not loop leaves its last pose. Switching the component off pauses it.
class ClipPlayer : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER - 2;

    // Starts the clip from its beginning, unless it is playing already. False for an unknown name.
    bool Play(std::string_view name);
    // The same for the default clip.
    bool Play();
    // Leaves the pose as it is.
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->first == name; }

    const AnimationClip* FindClip(std::string_view name) const;
    // False for an unknown name.
    bool SetClipSpeed(std::string_view name, float speed);

    void Validate(Faults& faults) const override;

private:
    using Clips = std::map<std::string, Handle<AnimationClip>, std::less<>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    Clips clips;
    std::string defaultClip;  // may be left out when there is only one
    bool playOnEnable = false;
    std::map<std::string, float, std::less<>> speeds;
    Handle<ModelRenderer> model;  // by default the one on this object

    const Clips::value_type* playing = nullptr;
    float plays = 0.f;
    PoseMixer mixer;

    AUTHORED(ClipPlayer, Component, clips, defaultClip, playOnEnable, speeds, model);
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/authored.h"
#include "engine/object/handle.h"
#include "engine/resources/asset.h"

namespace engine {

// A set of named volumes, in decibels, that mixer groups take their loudness from.
class AudioMixer : public Asset {
public:
    static constexpr std::string_view FOLDER = "audio";
    static constexpr float SILENCE = -80.0f;  // dB; this and anything lower is not heard at all

    struct NamedVolume {
        std::string name;
        float decibels = 0.0f;

        RECORD(name, decibels);
    };

    // An unknown name is an error that ends the call.
    void SetVolume(std::string_view name, float decibels);
    float GetVolume(std::string_view name) const;
    bool HasVolume(std::string_view name) const;

private:
    std::vector<NamedVolume> volumes;

    AUTHORED(AudioMixer, Asset, volumes);
};

// A channel that sources play into. Its loudness is the sum of some of its mixer's named volumes, so a volume that
// several groups list is their master volume.
class AudioMixerGroup : public Asset {
public:
    static constexpr std::string_view FOLDER = "audio";

    Handle<AudioMixer> Mixer() const { return mixer; }
    // The factor by which the group scales its sources now.
    float Gain() const;

    void Validate(Faults& faults) const override;

private:
    Handle<AudioMixer> mixer;
    std::vector<std::string> volumes;

    AUTHORED(AudioMixerGroup, Asset, mixer, volumes);
};

}  // namespace engine

/*
 * Packs the texts of a sound and of the band into one description, and later renders from that
 * description alone. Both texts are in it, so a change to the band changes the description of each
 * sound.
 */
#include "bake/sounds/sound_baker.h"

#include "bake/sounds/sound_reader.h"

namespace bake {

std::string SoundBaker::Describe(const Sources& sources, const std::string& name) const {
    if (name == "band") return {};
    return Document{{"sound", sources.Read(name)}, {"band", sources.Read("band")}}.dump();
}

std::string SoundBaker::Bake(const std::string& description) const {
    const Document document = Document::parse(description);
    const Field sound(document.at("sound"));
    const Field band(document.at("band"), "band");
    band.Allow({"abstract", "instruments", "grooves"});
    if (sound["tracks"]) return EncodeWave(PlayScore(ReadScore(sound, band)));
    return EncodeWave(std::array{PlayEffect(ReadEffectRecipe(sound, band))});
}

}  // namespace bake

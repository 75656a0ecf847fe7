#pragma once

#include "core/game.h"
#include "publisher/sdk/localization/quor_kit_language.h"

namespace engine {
class Font;
}

namespace game {

struct OverridenFontInfo {
    QuorKitLanguage systemLanguage{};
    std::string fontPath;

    RECORD(systemLanguage, fontPath);
};

// Gives the main font the fallback that the player's language needs. The font is shared, so this lasts for the run.
class FontManager : public Component {
public:
    static constexpr std::string_view ASSET_EXTENSION = ".asset";

    Font* MainFont() const;
    const std::vector<OverridenFontInfo>& OverridenFontInfos() const { return overridenFontsInfo; }

private:
    void OnCreate() override;

    Handle<Font> mainFont;
    std::vector<OverridenFontInfo> overridenFontsInfo;

    AUTHORED(FontManager, Component, mainFont, overridenFontsInfo);
};

}  // namespace game

/*
 * Rebuilds the main font's fallback list on creation, from the entry for the current language.
 */
#include "core/components/font_manager.h"

#include "core/loading/resource_path.h"
#include "engine/ui/text/font.h"
#include "publisher/sdk/quor_kit.h"

namespace game {

REGISTER(FontManager);

Font* FontManager::MainFont() const {
    return mainFont;
}

void FontManager::OnCreate() {
    // Cleared before the lookup, so a language without an entry doesn't keep a fallback from an
    // earlier creation.
    mainFont->fallbacks.clear();
    // The first matching entry wins.
    const auto info =
        std::ranges::find(overridenFontsInfo, QuorKit::getCurrentLanguage(), &OverridenFontInfo::systemLanguage);
    if (info == overridenFontsInfo.end()) return;
    if (Font* fallback = Resources::Load<Font>(ToResourcePath(info->fontPath, ASSET_PRE_PATH, {ASSET_EXTENSION})))
        mainFont->fallbacks.emplace_back(fallback);
}

}  // namespace game

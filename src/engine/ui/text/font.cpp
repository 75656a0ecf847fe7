/*
 * Chooses a face and a weight for each character. Open faces are shared by file name in openFaces,
 * which owns them, while a Font holds a plain pointer.
 */
#include "engine/ui/text/font.h"

#include <map>

#include "engine/resources/resources.h"
#include "engine/ui/text/font_face.h"

namespace engine {
namespace {

constexpr std::string_view SYSTEM_FONT_FOLDER = "/usr/share/fonts/truetype";
constexpr std::string_view LAST_RESORT_FILE = "dejavu/DejaVuSans-Bold.ttf";

Global<std::map<std::string, std::unique_ptr<FontFace>, std::less<>>> openFaces;
Handle<Font> defaultFont;

// Null for a file that cannot be read, which is reported once.
FontFace* FaceOfFile(std::string_view file) {
    if (const auto known = openFaces->find(file); known != openFaces->end()) return known->second.get();
    const std::filesystem::path path = std::filesystem::path(SYSTEM_FONT_FOLDER) / file;
    // A null result is stored too, so a file that failed is not opened again.
    FontFace* face = openFaces->emplace(file, FontFace::Open(path)).first->second.get();
    if (!face) Log::Error("The font {} is missing or damaged; scripts/build installs the fonts", path.string());
    return face;
}

}  // namespace

REGISTER(Font);

Font& Font::Default() {
    if (!defaultFont) defaultFont = Resources::Load<Font>("main");
    // A bare font has neither face nor fallbacks, so Choose sends its characters to the last
    // resort file.
    if (!defaultFont) defaultFont = static_cast<Font&>(Resources::Keep(std::make_unique<Font>()));
    return *defaultFont;
}

Font::Choice Font::Choose(char32_t character) const {
    // A line break needs no glyph, so it stays with this font instead of searching the fallbacks.
    if (face && (character == '\n' || face->Has(character))) return {face, weight};
    for (const Font* other : fallbacks) {
        if (other && other->face && other->face->Has(character)) return {other->face, other->weight};
    }
    return {FaceOfFile(LAST_RESORT_FILE), 0};
}

void Font::OnLoaded() {
    face = FaceOfFile(file);
}

}  // namespace engine

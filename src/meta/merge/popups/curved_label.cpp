/*
 * Bends a text along a circle. Refresh splits it into characters, makes a label for each while
 * adding up the widths, and then turns each centre's distance from the middle into an angle. An
 * unchanged text is left alone.
 */
#include "meta/merge/popups/curved_label.h"

#include "core/extensions/lists.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(CurvedLabel);

namespace {

std::vector<std::string> SplitIntoCharacters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character: "é" is C3 A9, so C3 opens an
        // entry and A9 joins it.
        const bool continuesCharacter = (byte & 0xc0) == 0x80 && !characters.empty();
        if (!continuesCharacter) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

void CurvedLabel::Refresh() {
    if (source->Text() == shownText) return;
    shownText = source->Text();
    Extensions::DestroyAllFromScene(letters);

    std::vector<float> centres;  // along the arch
    float length = 0.f;
    for (const std::string& character : SplitIntoCharacters(shownText)) {
        const float width = AddLetter(character) + letterSpacing;
        centres.push_back(length + width / 2.f);
        length += width;
    }
    for (size_t i = 0; i < letters.size(); ++i) {
        // Arc length over radius gives radians. With length 200, radius 1000 and a centre at 150,
        // the angle is 0.05: the letter sits about 50 right and 1.25 down, turned by about -2.9
        // degrees.
        const float angle = (centres[i] - length / 2.f) / radius;
        letters[i]->GetRect().SetAnchoredPosition(Vector2(std::sin(angle), std::cos(angle) - 1.f) * radius);
        letters[i]->Owner().SetLocalEulerAngles({0.f, 0.f, -angle * RADIANS_TO_DEGREES});
    }
}

// Returns its width.
float CurvedLabel::AddLetter(std::string_view character) {
    constexpr float SPACE_IN_EMS = 0.25f;
    Label& letter = Instantiate(*letterTemplate, &Owner());
    letter.SetText(character);
    letters.push_back(letter);
    // A space gets a fixed share of the font size, 10 units at size 40, instead of its measured
    // width.
    return character == " " ? letter.FontSize() * SPACE_IN_EMS : letter.PreferredWidth();
}

}  // namespace game

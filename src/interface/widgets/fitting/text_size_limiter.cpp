#include "interface/widgets/fitting/text_size_limiter.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(TextSizeLimiter);

namespace {

// In 16-bit units: one for each character, and two for those that take four bytes of UTF-8.
int TextUnitCount(std::string_view text) {
    int count = 0;
    for (const unsigned char byte : text) count += ((byte & 0xc0) != 0x80) + (byte >= 0xf0);
    return count;
}

}  // namespace

void TextSizeLimiter::SetTextSize(std::string_view text) {
    const bool isLong = TextUnitCount(text) > maxStringLength;
    contentSizeFitter->SetFitsWidth(!isLong);
    textField->SetAutoSize(isLong);
    if (isLong) return textField->GetRect().SetWidth(maxWidth);
    textField->SetFontSize(textSize);
    textField->GetRect().RebuildLayout();
}

}  // namespace game

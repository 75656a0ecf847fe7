#pragma once

#include <string>
#include <string_view>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// UTF-8 text in a rect, with the tags of RichText. It is shaped only when the text or the font changes.
class Label : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    Font& GetFont() const;
    void SetFont(Font* value);
    Alignment GetAlignment() const { return align; }
    void SetAlignment(Alignment value);

    // In canvas units. With automatic sizing it is the largest size: the text shrinks until it fits its rect.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    bool IsAutoSized() const { return autoSize; }
    void SetAutoSize(bool value);
    void SetMinFontSize(float value);
    void SetWrap(bool value);
    // Whether lines that reach below the rect are left out.
    void SetTruncate(bool value);

    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(const Color& value);
    // In ems, up to about 0.2.
    float OutlineWidth() const { return outline; }
    void SetOutlineWidth(float value);

    // At the full font size: the width without wrapping, and the height when wrapped at the rect's width.
    float PreferredWidth();
    float PreferredHeight();
    float PreferredSize(int axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    // The size at which the text is drawn in its present rect.
    float FittedFontSize();

private:
    // One layer of every glyph; the shadows lie under all outlines, and those under all faces.
    enum class Coat { Shadow, Outline, Face };

    void BuildMesh(QuadMesh& target, const Rect& area, float density) override;
    void AddCoat(QuadMesh& target, const Rect& area, float size, Coat coat) const;
    void AddGlyph(QuadMesh& target, const TextLayout::Glyph& glyph, Vector2 pen, float size, Coat coat) const;
    void Shape();
    Vector2 Measure(float size, float width);
    bool Fits(float size, Vector2 room);
    template <class T>
    void Change(T& field, const T& value);

    std::string text;
    Handle<Font> font;
    float fontSize = 48;
    Alignment align = Alignment::Center;
    bool autoSize = true;
    float minFontSize = 12;
    bool wrap = true;
    bool truncate = false;
    bool richText = true;
    float lineHeight = 1.15f;  // in ems
    float outline = 0;
    float shadow = 0;  // in ems: how far the outline is repeated below the text
    Color outlineColor = BLACK;

    TextLayout layout;
    bool isShaped = false;

    AUTHORED(Label, Graphic, text, font, fontSize, align, autoSize, minFontSize, wrap, truncate, richText, lineHeight,
             outline, shadow, outlineColor);
};

}  // namespace engine

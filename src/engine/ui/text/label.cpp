/*
 * Measures a text, fits its font size to the rect and adds its glyphs to a mesh. SetText and
 * SetFont clear isShaped, so the next Measure shapes the text afresh before it breaks the lines.
 * The layout holds only the lines of the latest Measure, and AddCoat reads those, so BuildMesh
 * must measure at the final size first.
 */
#include "engine/ui/text/label.h"

#include <limits>

#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float ENDLESS_LINE = std::numeric_limits<float>::infinity();
constexpr float FIT_TOLERANCE = 0.1f;  // canvas units
constexpr int FIT_STEPS = 8;
// In ems: what a glyph's quad leaves around its ink for the smoothed edge.
constexpr float EDGE_ROOM = 0.05f;

}  // namespace

REGISTER(Label);

template <class T>
void Label::Change(T& field, const T& value) {
    // An unchanged value causes neither a new mesh nor a new layout.
    if (field == value) return;
    field = value;
    InvalidateMesh();
    RequestLayout();
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    isShaped = false;
    InvalidateMesh();
    RequestLayout();
}

Font& Label::GetFont() const {
    return font ? *font : Font::Default();
}

void Label::SetFont(Font* value) {
    isShaped = false;
    Change(font, Handle(value));
}

void Label::SetAlignment(Alignment value) {
    Change(align, value);
}

void Label::SetFontSize(float value) {
    Change(fontSize, value);
}

void Label::SetAutoSize(bool value) {
    Change(autoSize, value);
}

void Label::SetMinFontSize(float value) {
    Change(minFontSize, value);
}

void Label::SetWrap(bool value) {
    Change(wrap, value);
}

void Label::SetTruncate(bool value) {
    Change(truncate, value);
}

void Label::SetOutlineColor(const Color& value) {
    Change(outlineColor, value);
}

void Label::SetOutlineWidth(float value) {
    Change(outline, value);
}

float Label::PreferredWidth() {
    return Measure(fontSize, ENDLESS_LINE).x;
}

float Label::PreferredHeight() {
    // Wrapping depends on the rect's width, so that has to be settled first.
    return Measure(fontSize, DrawnArea().width).y;
}

float Label::FittedFontSize() {
    const Vector2 room = DrawnArea().Size();
    if (!autoSize || Fits(fontSize, room)) return fontSize;
    // Bisects between a size taken to fit and one known to be too large. Eight steps narrow a
    // range of 32 to 0.125. When even the minimum does not fit, the search ends there.
    float fitting = std::min(minFontSize, fontSize);
    float tooLarge = fontSize;
    for (int step = 0; step < FIT_STEPS; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (Fits(size, room) ? fitting : tooLarge) = size;
    }
    return fitting;
}

void Label::Shape() {
    if (!std::exchange(isShaped, true)) layout.Shape(text, richText, GetFont());
}

// Leaves the layout broken into the lines that were measured.
Vector2 Label::Measure(float size, float width) {
    Shape();
    // Line widths are in ems: 200 units at size 20 break at 10. A size of 0 would divide by zero,
    // so it does not wrap.
    layout.BreakLines(wrap && size > 0 ? width / size : ENDLESS_LINE);
    return layout.Size(lineHeight) * size;
}

bool Label::Fits(float size, Vector2 room) {
    const Vector2 excess = Measure(size, room.x) - room;
    // A word split between lines counts as not fitting, so automatic sizing shrinks the text until
    // its words stay whole.
    return !layout.HasSplitWord() && excess.x <= FIT_TOLERANCE && excess.y <= FIT_TOLERANCE;
}

void Label::BuildMesh(QuadMesh& target, const Rect& area, float /*density*/) {
    const float size = FittedFontSize();
    // The search may have ended on another size, so the lines are broken again.
    Measure(size, area.width);
    if (shadow > 0) AddCoat(target, area, size, Coat::Shadow);
    if (outline > 0) AddCoat(target, area, size, Coat::Outline);
    AddCoat(target, area, size, Coat::Face);
}

void Label::AddCoat(QuadMesh& target, const Rect& area, float size, Coat coat) const {
    const Vector2 leading = LeadingShare(align);
    const float spareHeight = area.height - layout.Size(lineHeight).y * size;
    // With a share of 0.5, 40 spare units start the text 20 below the top. Text that is 20 too
    // tall starts 10 above it, or at the top edge when truncated.
    float top = area.Max().y - (truncate ? std::max(spareHeight, 0.0f) : spareHeight) * leading.y;
    for (const TextLayout::Line& line : layout.Lines()) {
        const float lineSize = size * line.scale;
        Vector2 pen(area.x + (area.width - line.width * size) * leading.x,
                    top - (lineHeight / 2 + TextLayout::BASELINE_DROP) * lineSize);
        top -= lineHeight * lineSize;
        // By now top is the line's lower edge. A line whose first is 0 is kept even when it is too
        // tall.
        if (truncate && line.first > 0 && top < area.y - FIT_TOLERANCE) return;
        for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line)) {
            AddGlyph(target, glyph, pen + glyph.offset * size, size * glyph.style.scale, coat);
            pen.x += glyph.advance * size;
        }
    }
}

void Label::AddGlyph(QuadMesh& target, const TextLayout::Glyph& glyph, Vector2 pen, float size, Coat coat) const {
    const GlyphAtlas::Entry& entry = GlyphAtlas::Find(*glyph.face, glyph.id);
    if (!entry.region.texture) return;

    const bool isFace = coat == Coat::Face;
    // The field ends at REACH, so weight and outline together are capped at 0.25 - 0.05 = 0.2 ems.
    const float spread = std::min(glyph.weight + (isFace ? 0 : outline), GlyphAtlas::REACH - EDGE_ROOM);
    OverlayVertex look;
    look.color = isFace ? glyph.style.color.value_or(GetColor().WithAlpha(1)) : outlineColor;
    look.outlineColor = look.color;
    look.edge = GlyphAtlas::FieldValueAt(spread);
    look.outlineEdge = look.edge;

    if (coat == Coat::Shadow) pen.y -= shadow * size;
    const Rect box = Rect::FromCorners(pen + entry.box.Min() * size, pen + entry.box.Max() * size);
    // Trims the part of the field that this coat leaves empty: a spread of 0.1 cuts 0.1 ems from
    // each side.
    const float unused = (GlyphAtlas::REACH - EDGE_ROOM - spread) * size;
    target.AddRect(entry.region, box, Rect::FromCorners(box.Min() + unused, box.Max() - unused), look);
}

}  // namespace engine

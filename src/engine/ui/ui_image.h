#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Texture;

// Which part of an image its fill amount leaves.
enum class FillMode {
    None,
    Horizontal,  // from the left
    Vertical,    // from the bottom
    Radial,      // clockwise from the top
};

// Shows a sprite or a whole texture, tinted; with neither, a plain rectangle.
// A sprite with borders is sliced. One with borders on two sides only is scaled to fit the other way, so that the ends
// of a bar stay round at any thickness.
class UiImage final : public Graphic {
public:
    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* value);
    // A texture, such as a camera's or a video's, is shown in place of the sprite.
    Texture* GetTexture() const;
    void SetTexture(Texture* value);

    // From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    void SetKeepAspect(bool value);

    Vector2 NativeSize() const;
    // Gives the rect the picture's own size; nothing without a picture.
    void SetNativeSize();
    float PreferredSize(int axis) override { return NativeSize()[axis]; }

private:
    void BuildMesh(QuadMesh& target, const Rect& area, float density) override;
    void BuildSliced(QuadMesh& target, const Rect& area, float density) const;
    void BuildWhole(QuadMesh& target, const Rect& area, float density) const;
    void BuildRepeated(QuadMesh& target, const Rect& area, float density) const;
    OverlayVertex Look() const;
    Rect Fitted(const Rect& area) const;
    Rect FilledPart(const Rect& area) const;

    Handle<Sprite> sprite;
    Handle<Texture> texture;
    FillMode fill = FillMode::None;
    float fillAmount = 1;
    bool isFillReversed = false;  // from the right, from the top, or anticlockwise
    bool keepAspect = true;       // an unsliced sprite fits inside the rect instead of stretching
    bool isRound = false;         // cuts an unsliced picture to the ellipse inside it
    // An unsliced sprite is as tall as the rect and repeats from its middle out to both sides, every other copy
    // mirrored so that they join without a seam, as a backdrop that has to fill a screen of any width.
    bool isRepeatedSideways = false;
    float borderScale = 1;

    AUTHORED(UiImage, Graphic, sprite, texture, fill, fillAmount, isFillReversed, keepAspect, isRound,
             isRepeatedSideways, borderScale);
};

}  // namespace engine

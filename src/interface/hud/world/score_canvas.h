#pragma once

#include "core/game.h"
#include "interface/hud/world/base_score_canvas.h"

namespace engine {
class Graphic;
class Label;
class UiImage;
}  // namespace engine

namespace game {

// A bar that fills towards the level's goal, with the two numbers on it.
class ScoreCanvas : public BaseScoreCanvas {
public:
    void SetMaxScore(int value) override;
    // Puts the icon after the numbers, on a longer bar.
    void SetAimIcon(Sprite* sprite) override;
    void SetScore(int score, bool isImmediate) override;
    void ToggleFade(bool isFade);

    void Validate(Faults& faults) const override;

private:
    static constexpr int SHORTEST_TEXT = 3;  // "0/9"

    void OnCreate() override;
    void OnLateUpdate() override;
    void FitTextSize();
    void SetTextSize(int size);
    void Punch();

    bool isWithoutNumbers = false;
    Handle<Label> leftScoreText;
    Handle<Label> rightScoreText;
    Handle<UiImage> fillImage;
    Handle<Sprite> longFillImageSprite;
    Handle<UiImage> fillBackGroundImage;
    Handle<Sprite> longFillBackGroundImageSprite;
    float durationOfFill = 0.f;
    std::vector<int> sizesForText;  // by the text's length, from the shortest
    Handle<UiRect> horizontalLayoutGroup;
    Handle<UiImage> aimImage;  // in that row, inactive until it is given its icon
    int textSizeWithIcon = 0;
    float widthWithIcon = 0.f;

    // Each score takes `images` to another alpha, until `timeToRestore` seconds after the last.
    bool fadeEnabled = false;
    std::vector<Handle<Graphic>> images;
    float fadeDuration = 0.f;
    float timeToRestore = 0.f;
    float alphaChannelForFade = 1.f;

    // The punch of the left number.
    Vector3 endAnimationScale = ONE;
    Color endAnimationColor;
    Curve curve = Curve::Linear();
    float duration = 0.f;

    std::vector<float> initialAlphaChannels;
    Color initialColor;
    int maxScore = 0;
    int currentScore = -1;
    int lastAmountOfDigits = -1;
    float timePassedAfterFade = 0.f;
    bool isFaded = false;
    Object animateScoreObjectId;

    AUTHORED(ScoreCanvas, BaseScoreCanvas, isWithoutNumbers, leftScoreText, rightScoreText, fillImage,
             longFillImageSprite, fillBackGroundImage, longFillBackGroundImageSprite, durationOfFill, sizesForText,
             horizontalLayoutGroup, aimImage, textSizeWithIcon, widthWithIcon, fadeEnabled, images, fadeDuration,
             timeToRestore, alphaChannelForFade, endAnimationScale, endAnimationColor, curve, duration);
};

}  // namespace game

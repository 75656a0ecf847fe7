/*
 * Turns the goal and the score into a bar fill, two labels and a short punch of the left number.
 * The goal has to be set before the score, since the fill is worked out only when a new score
 * arrives. Fill and punch share one tween id, while the image fade runs under the component
 * itself, so neither cuts off the other.
 */
#include "interface/hud/world/score_canvas.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(ScoreCanvas);

void ScoreCanvas::OnCreate() {
    // Kept in the order of `images`, because ToggleFade pairs the two lists by index.
    for (const auto& image : images) initialAlphaChannels.push_back(image->Alpha());
    if (!isWithoutNumbers) initialColor = leftScoreText->GetColor();
}

void ScoreCanvas::SetMaxScore(int value) {
    maxScore = value;
    if (isWithoutNumbers) return;
    rightScoreText->SetText(Format("/{0}", value));
    FitTextSize();
}

void ScoreCanvas::SetScore(int score, bool isImmediate) {
    timePassedAfterFade = 0.f;
    if (fadeEnabled && !isFaded) ToggleFade(true);
    // A repeated score still renews the fade above but animates nothing. The count starts at -1,
    // so a first score of 0 gets through.
    if (std::exchange(currentScore, score) == score) return;

    Tweens::Kill(animateScoreObjectId);
    const float fill = InverseLerp(0.f, static_cast<float>(maxScore), static_cast<float>(score));
    const Tween filling = UiTweens::Fill(*fillImage, fill, durationOfFill).Id(animateScoreObjectId);
    if (isImmediate) filling.Complete();
    if (isWithoutNumbers) return;
    leftScoreText->SetText(std::to_string(score));
    FitTextSize();
    Punch();
}

void ScoreCanvas::FitTextSize() {
    const auto length = static_cast<int>(leftScoreText->Text().size() + rightScoreText->Text().size());
    // "12/50" has 5 characters, so it takes sizesForText[2]. A text longer than the list covers
    // takes the last size.
    const int digits = Clamp(length - SHORTEST_TEXT, 0, static_cast<int>(sizesForText.size()) - 1);
    if (std::exchange(lastAmountOfDigits, digits) != digits) SetTextSize(sizesForText[digits]);
}

void ScoreCanvas::SetTextSize(int size) {
    leftScoreText->SetFontSize(static_cast<float>(size));
    rightScoreText->SetFontSize(static_cast<float>(size));
    horizontalLayoutGroup->RebuildLayout();
}

void ScoreCanvas::Punch() {
    Label& label = *leftScoreText;
    // With a duration of 0.6 the label grows for 0.3 s and shrinks for 0.3 s, but has its own
    // colour back 0.2 s into the shrinking.
    Tweens::Sequence(animateScoreObjectId)
        .Append(Tweens::Scale(label.Owner(), endAnimationScale, duration / 2.f).Ease(curve))
        .Join(UiTweens::Tint(label, endAnimationColor, duration / 2.f).Ease(curve))
        .Append(Tweens::Scale(label.Owner(), ONE, duration / 2.f).Ease(curve))
        .Join(UiTweens::Tint(label, initialColor, duration / 3.f).Ease(curve));
}

void ScoreCanvas::ToggleFade(bool isFade) {
    isFaded = isFade;
    Tweens::Kill(this);
    for (size_t i = 0; i < images.size(); ++i) {
        UiTweens::Fade(*images[i], isFade ? alphaChannelForFade : initialAlphaChannels[i], fadeDuration).Id(this);
    }
}

void ScoreCanvas::OnLateUpdate() {
    BaseScoreCanvas::OnLateUpdate();
    if (!fadeEnabled || !isFaded) return;
    timePassedAfterFade += Time::Delta();
    if (timePassedAfterFade > timeToRestore) ToggleFade(false);
}

void ScoreCanvas::SetAimIcon(Sprite* sprite) {
    if (isWithoutNumbers) return;
    aimImage->SetSprite(sprite);
    aimImage->Owner().SetActive(true);
    SetTextSize(textSizeWithIcon);
    fillImage->SetSprite(longFillImageSprite);
    fillBackGroundImage->SetSprite(longFillBackGroundImageSprite);
    fillBackGroundImage->SetColor(WHITE);
    fillBackGroundImage->GetRect().SetWidth(widthWithIcon);
}

void ScoreCanvas::Validate(Faults& faults) const {
    // An empty list would give FitTextSize an upper bound of -1 and nothing to index.
    faults.Require(isWithoutNumbers || !sizesForText.empty(), "sizesForText needs at least one size");
}

}  // namespace game

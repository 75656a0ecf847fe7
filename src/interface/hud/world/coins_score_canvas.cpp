/*
 * Writes a coin count and swaps its icon, rebuilding the layout after a new number because the
 * text's width can change.
 */
#include "interface/hud/world/coins_score_canvas.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(CoinsScoreCanvas);

void CoinsScoreCanvas::SetScore(int value) {
    score->SetText(std::to_string(value));
    score->GetRect().RebuildLayout();
}

void CoinsScoreCanvas::SetNewSprite(Sprite* sprite) {
    if (sprite) resourseImage->SetSprite(sprite);
}

}  // namespace game

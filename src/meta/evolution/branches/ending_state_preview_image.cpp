/*
 * Labels and tints an ending card with its branch's ordinal text, state name and colour.
 */
#include "meta/evolution/branches/ending_state_preview_image.h"

#include "engine/ui/ui.h"
#include "meta/evolution/branches/ordinal_text.h"

namespace game {

REGISTER(EndingStatePreviewImage);

void EndingStatePreviewImage::SetBranchNumber(int number, const std::string& stateName) {
    endingEvolutionNumber->SetText(OrdinalText(
        number,
        {FIRST_ENDING_EVOLUTION_NUMBER_KEY, SECOND_ENDING_EVOLUTION_NUMBER_KEY, THIRD_ENDING_EVOLUTION_NUMBER_KEY},
        ENDING_EVOLUTION_NUMBER_POSTFIX_KEY));
    stateNameText->SetText(stateName);
    // Branch numbers count from 1, and those beyond the list take its last entry: with three
    // colours, branch 2 reads index 1 and branch 5 reads index 2.
    const Color color = colorsForBranches[Clamp(number, 1, static_cast<int>(colorsForBranches.size())) - 1];
    for (UiImage* image : imagesForColoring) image->SetColor(color);
}

void EndingStatePreviewImage::Validate(Faults& faults) const {
    faults.Require(!colorsForBranches.empty(), "colorsForBranches needs a colour");
}

}  // namespace game

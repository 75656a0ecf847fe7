/*
 * Adds a numbered title, a state name and a branch colour to the picture card that it inherits, so
 * a row can hold its ending beside its other cards.
 */
#pragma once

#include "core/game.h"
#include "meta/evolution/previews/preview_state_image.h"

namespace engine {
class Label;
}

namespace game {

// The last card of a branch, which names its ending.
class EndingStatePreviewImage : public PreviewStateImage {
public:
    // Sets only the texts and the tint; UiBranch fills the picture afterwards through the
    // inherited CreatePreviewImage.
    void SetBranchNumber(int number, const std::string& stateName);
    void Validate(Faults& faults) const override;

private:
    static constexpr std::string_view FIRST_ENDING_EVOLUTION_NUMBER_KEY = "first_ending";
    static constexpr std::string_view SECOND_ENDING_EVOLUTION_NUMBER_KEY = "second_ending";
    static constexpr std::string_view THIRD_ENDING_EVOLUTION_NUMBER_KEY = "third_ending";
    static constexpr std::string_view ENDING_EVOLUTION_NUMBER_POSTFIX_KEY = "ending_postfix";

    Handle<Label> endingEvolutionNumber;
    Handle<Label> stateNameText;
    // Each of these takes the one colour chosen for the branch.
    std::vector<Handle<UiImage>> imagesForColoring;
    std::vector<Color> colorsForBranches;  // the last one serves all further branches

    AUTHORED(EndingStatePreviewImage, PreviewStateImage, endingEvolutionNumber, stateNameText, imagesForColoring,
             colorsForBranches);
};

}  // namespace game

#pragma once

#include "core/game.h"

namespace engine {
class Label;
}

namespace game {

// Spells the text of a hidden label letter by letter along an arch, whose top is at this object.
class CurvedLabel : public Component {
public:
    // Follows a change of the text.
    void Refresh();

private:
    void OnStart() override { Refresh(); }
    float AddLetter(std::string_view character);

    Handle<Label> source;
    Handle<Label> letterTemplate;
    float radius = 1000.f;  // canvas units
    float letterSpacing = 0.f;

    std::string shownText;
    std::vector<Handle<Label>> letters;

    AUTHORED(CurvedLabel, Component, source, letterTemplate, radius, letterSpacing);
};

}  // namespace game

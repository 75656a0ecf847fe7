#pragma once

#include "core/game.h"

namespace engine {
class WorldLabel;
}

namespace game {

// The sign that counts a super creature's collected parts.
class Incubator : public Component {
public:
    void SetMaxPartsCount(int maxCount) { maxParts = std::to_string(maxCount); }
    void UpdatePartsCounts(int partsCount);

private:
    Handle<WorldLabel> partText;

    std::string maxParts;

    AUTHORED(Incubator, Component, partText);
};

}  // namespace game

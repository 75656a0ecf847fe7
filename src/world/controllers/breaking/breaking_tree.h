#pragma once

#include "core/game.h"
#include "world/controllers/breaking/part_position.h"

namespace engine {
class Body;
}  // namespace engine

namespace game {

// A tree in pieces, which stands in for the whole one when that is felled.
class BreakingTree : public Component {
public:
    const std::vector<Handle<Body>>& Parts() const { return parts; }
    void ResetTree();

private:
    void OnCreate() override;

    std::vector<Handle<Body>> parts;  // none: all below

    std::vector<PartPosition> partsLocation;

    AUTHORED(BreakingTree, Component, parts);
};

}  // namespace game

#pragma once

namespace game {

// A stage of the evolution: one kind of creature in its own world. The numbers are saved and sent, so they never
// change; the order of play comes from the branch.
enum class EvolutionState {
    None = 0,
    Fish = 1,
    Turtle = 2,
    Lizard = 3,
    Dino = 4,
    Squirrel = 5,
    Monkey = 6,
    DinoPredator = 7,
    Neanderthal = 8,
    HumanBuilding = 9,
    Mermaid = 10,
    Unicorn = 11,
    Farming = 12,
    Hunter = 13,
    Mammoth = 14,
    Dragon = 15,
    Crocodile = 16,
    Bacteria = 17,
    Tiger = 18,
    Frog = 19,
    Alien = 20,
    KingKong = 21,
    Chest = 40,  // not played: the place of chests on the merge board
};

}  // namespace game

#pragma once

namespace game {

// A sound that each stage has its own version of.
enum class SoundType {
    None = 0,
    Background,
    PlayerCreatureStepping,
    PlayerCreatureBite,
    PlayerDeath,
    EnemyDeath,
    LevelCompleted,
    Shake,
    PlayerFoorPrint,
    DefaultWalkStart,
    DefaultWalkEnd,
};

// A sound that is the same in every stage.
enum class ConstantSoundType {
    None = 0,
    LevelTransitionEvolution,
    DnaEndMove,
    CoinsEndMove,
    ChestRoomBackground,
    MuseumBackground,
    TakeKey,
    KeyEndMove,
    PlayerDeath,
    EnemyDeath,
    LevelCompleted,
    PlayerCreatureTakeDamage,
    TreeBreak,
    RockBreaking,
    ChestClick,
    KeyRotate,
    ChestOpen,
    ShakeTreeWithAnimation,
    ClimbDown,
    ClimbUp,
    ClimbProcess,
    OnGroundAfterClimb,
    StartJumpFromGroundToStone,
    EndJumpFromGroundToStone,
    StartJumpFromStoneToGround,
    EndJumpFromStoneToGround,
    FireLit,
    HunterThrowSpear,
    HunterSpearCollideSomething,
    GetCreaturePartInMuseum,
    OpenNewEvolutionStateInBranch,
};

enum class UiSoundType { None = 0, NormalButtonPress, CloseButtonPress, SuperButtonPress };

// The mixer's two channels, each with its own switch in the settings.
enum class InGameAudioType { Sound = 0, Background };

}  // namespace game

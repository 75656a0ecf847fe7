/*
 * Names the windows, so that WindowManager can look up a template or an open window by type. Each
 * number is written out, so adding or removing an entry does not shift the others.
 */
#pragma once

namespace game {

// Each screen and popup. The numbers are fixed; 23, 24 and 34 are reserved.
enum class WindowType {
    MenuScreen = 0,
    GameScreen = 1,
    WinScreen = 2,
    LoseScreen = 3,
    RateUs = 4,
    DebugScreen = 5,
    BonusScreen = 6,
    ReviveScreen = 7,
    FadeOutScreen = 8,
    FadeInScreen = 9,
    DeathScreen = 10,
    ChestScreen = 11,
    MuseumScreen = 12,
    EvolveScreen = 13,
    NeedReplayScreen = 14,
    NeedReplayWithSelectScreen = 15,
    PlayInSuperCreatureScreen = 16,
    BranchesScreen = 17,
    SettingsWindow = 18,
    BuyRareStageWindow = 19,
    RoadmapWindow = 20,
    PlayRareStageScreen = 21,
    RareWinScreen = 22,
    // The reserved 23 and 24 are skipped here; with 34 reserved too, the next free number is 35.
    MergeWindow = 25,
    NewUnitWindow = 26,
    NoMoneyWindow = 27,
    OfflineWindow = 28,
    MergeChestWindow = 29,
    MergeDnaWindow = 30,
    IntroWindow = 31,
    RestartWindow = 32,
    NewMuseumUnitWindow = 33,
};

}  // namespace game

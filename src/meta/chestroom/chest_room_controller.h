#pragma once

#include "core/fog/fog_info.h"
#include "core/game.h"
#include "core/progress/stored_values.h"
#include "core/singletons/singleton.h"
#include "engine/tween/tween.h"
#include "interface/hud/flights/flight_info.h"
#include "meta/chestroom/chest_prizes.h"

namespace engine {
class Light;
}

namespace game {

class Chest;
class ChestRoomInfo;
class CreatureChunk;
class GameMetaInfo;
class RoomSuperCreature;
class SuperCreatureMiniWorldBackground;
struct SuperCreatureMetaInfo;
struct SuperCreatureSavedData;

// The chest room, where each key that was picked up in a level opens one chest. Keys are not saved.
// The room stands in the world of a super creature. While that creature has parts missing, a visit's best prize adds
// one of them; otherwise it adds the extra coins.
class ChestRoomController : public Singleton<ChestRoomController> {
public:
    static inline Event<> OnChestRoomEnter;
    static inline Event<> OnChestRoomExit;
    static inline Event<Chest&> OnChestClick;
    static inline Event<Chest&> OnChestOpen;
    static inline Event<> OnChestLootedAnimationEnd;

    // The level's light is switched off while the room shows.
    void Initialize(const CreatureChunk& chunk, Light& levelLight);
    // Enters the room behind the transition. Leaving it goes on to what follows a won level.
    void StartChestChooseState();
    void DebugShowChestRoom();

    static bool IsFirstKeyWasPickUped() { return IS_FIRST_KEY_WAS_PICKUPED.Get(); }
    static void SetIsFirstKeyWasPickUped(bool wasPickedUp) { IS_FIRST_KEY_WAS_PICKUPED.Set(wasPickedUp); }
    void TakeKey() { ++keysCount; }
    int KeysCount() const { return keysCount; }
    bool IsNeedShowChestRoom() const { return keysCount > 0; }
    int ChestCount() const { return static_cast<int>(chests.size()); }
    // The creature whose parts are being collected, if any.
    RoomSuperCreature* CurrentRoomSuperCreature() const;

    float DelayBeforeStartFlyAnimations() const { return delayBeforeStartFlyAnimations; }
    // How a prize flies to the coins' or the DNA's bar.
    FlightOptions PrizeFlight(int barIndex) const;

private:
    static constexpr StoredFlag IS_FIRST_KEY_WAS_PICKUPED{"is_first_key_was_pickuped"};

    void OnCreate() override;
    void ChestKeySpawner_OnKeyPickUp();
    void ChestOpenWindow_OnGetKeyRewardWatched();
    void Chest_OnClick(Chest& chest);
    void Chest_OnOpen(Chest& chest) { OnChestOpen.Raise(chest); }
    void Chest_OnJumpComplete(const Chest& chest);

    void EnterRoom();
    void ShowChestRoom();
    void OpenWindow() const;
    void ExitFromChestRoom();
    void CloseChestRoom();

    void LoadCurrentLockedSuperCreature();
    const SuperCreatureMetaInfo* FeaturedExhibit() const;
    void SetupNextCreature();
    void OneCreaturePartCollected();
    void UpdatePlate() const;

    void SetupChests();
    void FindChest(SceneObject& root);
    void SetupChances();
    void SetChestReward(Chest& chest);
    void StartChestsJumping() { jumpWaveSequence.Restart(); }
    void JumpInTurn() const;
    void OpenChest(Chest& chest);
    void ChestLooted();
    void ShowPooledKey();
    void HidePooledKey();

    Handle<GameMetaInfo> gameMeta;
    Handle<ChestRoomInfo> chestRoomInfoTemplate;
    float newCameraFov = 46.f;
    float chestJumpActivateDelay = 0.f;  // seconds before each wave of jumps
    float betweenChestsJumpDelay = 0.f;
    InputInfoAboutChestReward inputInfoForReward;
    float delayBeforeStartFlyAnimations = 0.f;
    // What is left out is as in the bar's usual flight.
    Handle<CoinAnimation> prizeCoinAnimation;
    Handle<CoinAnimation> prizeDnaAnimation;
    std::optional<CoinAnimationInfo> prizeCointAnimationInfo;
    std::optional<CoinAnimationInfo> prizeDnaAnimationInfo;

    int keysCount = 0;
    int chestOpened = 0;
    int chestLooted = 0;
    bool isBestPrizeLooted = false;
    bool isInRoom = false;  // or on the way in
    Tween jumpWaveSequence;
    std::shared_ptr<SuperCreatureSavedData> currentSuperCreatureSavedData;
    Handle<RoomSuperCreature> currentRoomSuperCreature;
    Handle<SuperCreatureMiniWorldBackground> currentBackGround;
    std::string currentCreatureName;
    Handle<ChestRoomInfo> currentChestRoom;
    std::vector<Handle<Chest>> chests;  // in the order of their jumps
    std::vector<Handle<SceneObject>> disableOnShow;
    FogInfo oldFog;
    float oldFov = 0.f;

    AUTHORED(ChestRoomController, Component, gameMeta, chestRoomInfoTemplate, newCameraFov, chestJumpActivateDelay,
             betweenChestsJumpDelay, inputInfoForReward, delayBeforeStartFlyAnimations, prizeCoinAnimation,
             prizeDnaAnimation, prizeCointAnimationInfo, prizeDnaAnimationInfo);
};

}  // namespace game

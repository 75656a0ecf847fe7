/*
 * Runs a visit to the chest room, from the transition in to the move to the next level.
 * StartChestChooseState resets the counters and records the camera and fog, EnterRoom builds the
 * room, and CloseChestRoom removes it and restores what was recorded. In between, a click spends a
 * key, rolls the prize and sends the key to the chest; the end of the key's animation opens the
 * chest, and ChestLooted brings out the next key. The gap between chestOpened and chestLooted is
 * what blocks clicks while a chest is being handled.
 */
#include "meta/chestroom/chest_room_controller.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/config/json_helper.h"
#include "core/config/remote_config_helper.h"
#include "core/flow/game_manager.h"
#include "core/progress/progress_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/tween/tweens.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_info.h"
#include "meta/chestroom/chest_open_window.h"
#include "meta/chestroom/chest_room_info.h"
#include "meta/chestroom/chest_room_key.h"
#include "meta/chestroom/incubator.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/evolution/states/game_meta_info.h"
#include "meta/merge/tables/evolution_prices.h"
#include "meta/museum/mini_worlds/camera_cull_controller.h"
#include "meta/museum/mini_worlds/super_creature_mini_world_background.h"
#include "meta/museum/room_super_creature.h"
#include "meta/museum/room_view.h"
#include "meta/museum/storage/super_creature_storage.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/quor_kit_default_config.h"
#include "world/keys/chest_key_spawner.h"

namespace game {

REGISTER(ChestRoomController);

void ChestRoomController::OnCreate() {
    ChestKeySpawner::OnKeyPickUp.Add(this, &ChestRoomController::ChestKeySpawner_OnKeyPickUp);
    ChestOpenWindow::OnBackButtonClicked.Add(this, &ChestRoomController::ExitFromChestRoom);
    ChestOpenWindow::OnChestLooted.Add(this, &ChestRoomController::ChestLooted);
    ChestOpenWindow::OnGetKeyRewardWatched.Add(this, &ChestRoomController::ChestOpenWindow_OnGetKeyRewardWatched);
}

void ChestRoomController::Initialize(const CreatureChunk&, Light& levelLight) {
    // Entries that have become null are dropped before the new light is added, so the list does
    // not grow with objects that are gone.
    std::erase(disableOnShow, nullptr);
    disableOnShow.emplace_back(levelLight.Owner());
}

RoomSuperCreature* ChestRoomController::CurrentRoomSuperCreature() const {
    return currentRoomSuperCreature;
}

FlightOptions ChestRoomController::PrizeFlight(int barIndex) const {
    // Every index other than the DNA bar's gets the coin look.
    const bool isDna = barIndex == DNK_BAR_INDEX;
    return {.valueBarIndex = barIndex,
            .newCoinAnimationInfo = isDna ? prizeDnaAnimationInfo : prizeCointAnimationInfo,
            .newCoinAnimation = isDna ? prizeDnaAnimation : prizeCoinAnimation,
            .zOffset = WindowManager::FLIGHT_DEPTH};
}

void ChestRoomController::ChestKeySpawner_OnKeyPickUp() {
    TakeKey();
    SetIsFirstKeyWasPickUped(true);
}

void ChestRoomController::ChestOpenWindow_OnGetKeyRewardWatched() {
    TakeKey();
    // The player is already in the room here, so the key is shown at once. A key picked up in a
    // level is only counted, as there may be no room to show it in.
    ShowPooledKey();
}

void ChestRoomController::DebugShowChestRoom() {
    TakeKey();
    StartChestChooseState();
}

void ChestRoomController::StartChestChooseState() {
    // Tests and sets the flag in one step, so a second call during the transition does nothing.
    // ExitFromChestRoom clears it in the same way.
    if (std::exchange(isInRoom, true)) return;
    AudioManager::Stop(SoundType::Background);
    AudioManager::Play(ConstantSoundType::ChestRoomBackground);
    // The field of view and fog are recorded before EnterRoom changes them, because CloseChestRoom
    // puts these values back.
    oldFov = CameraController::Instance().GetCamera().fieldOfView;
    oldFog.SetCurrentFogInfo();
    chestOpened = 0;
    chestLooted = 0;
    isBestPrizeLooted = false;
    WindowManager::Instance().PlayTransition(WhileAlive([this] { EnterRoom(); }));
}

void ChestRoomController::EnterRoom() {
    SetLevelViewEnabled(false, disableOnShow);
    currentChestRoom = Instantiate(*chestRoomInfoTemplate, &Owner());
    // This fills chests, the background and the creature's name, which OpenWindow copies into the
    // window's info, so the window has to open after it.
    ShowChestRoom();
    OpenWindow();
    OnChestRoomEnter.Raise();
    WindowManager::Instance().ShowValueBar(COINS_BAR_INDEX);
    if (AbTestController::IsDnkLogicActive()) WindowManager::Instance().ShowValueBar(DNK_BAR_INDEX);
}

void ChestRoomController::ShowChestRoom() {
    CameraController& cameras = CameraController::Instance();
    const SceneObject& viewpoint = *currentChestRoom->cameraPoint;
    cameras.SetNewFov(newCameraFov, true);
    cameras.GetCamera().Owner().SetPositionAndRotation(viewpoint.Position(), viewpoint.Rotation());

    SetupNextCreature();
    SetupChests();
    ShowPooledKey();
    // Restarts the sequence that SetupChests creates, so it has to come after that call.
    StartChestsJumping();
}

void ChestRoomController::OpenWindow() const {
    const auto info = std::make_shared<ChestWindowInfo>();
    for (const Chest* chest : chests) info->worldChests.emplace_back(chest->Owner());
    info->currentCamera = CameraController::Instance().GetCamera();
    info->superCreature = currentBackGround ? currentBackGround->SuperCreature() : nullptr;
    info->currentCreatureName = currentCreatureName;
    info->extraReward = inputInfoForReward.extraCoins;
    WindowManager::Instance().Hide(WindowType::MenuScreen);
    WindowManager::Instance().ShowWindow(WindowType::ChestScreen, info);
}

void ChestRoomController::ExitFromChestRoom() {
    if (!std::exchange(isInRoom, false)) return;
    AudioManager::Stop(ConstantSoundType::ChestRoomBackground);
    WindowManager& windows = WindowManager::Instance();
    windows.Hide(WindowType::ChestScreen);
    windows.HideAllValueBars();
    // The room stays in place until the transition runs the callback, so the player does not see
    // it being taken down.
    windows.PlayTransition(WhileAlive([this] { CloseChestRoom(); }));
}

void ChestRoomController::CloseChestRoom() {
    // The jump wave belongs to this object, so this ends it before the chests that it walks over
    // are destroyed.
    Tweens::Kill(this);
    currentChestRoom->Owner().SetActive(false);
    DestroyOwner(currentChestRoom);
    chests.clear();
    oldFog.ApplyFog();
    SetLevelViewEnabled(true, disableOnShow);

    CameraController& cameras = CameraController::Instance();
    cameras.SnapToPlayer(false);
    cameras.SetNewFov(oldFov, false);
    GameManager::Instance().TransitToNextLevel();
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_CLOSE_CHEST_ROOM);
    OnChestRoomExit.Raise();
}

void ChestRoomController::LoadCurrentLockedSuperCreature() {
    // Stays null when every exhibit is either collected or coming soon. The other methods take
    // null to mean that there are no parts to collect.
    currentSuperCreatureSavedData = nullptr;
    for (const SuperCreatureMetaInfo& exhibit : gameMeta->SuperCreaturesInfos()) {
        const auto parts = SuperCreatureStorage::GetSuperCreatureSavedData(exhibit.superCreatureState);
        if (exhibit.isComingSoon || parts->IsCollected()) continue;
        currentSuperCreatureSavedData = parts;
        return;
    }
}

// The one whose parts are being collected, or else the one that the player is working towards.
const SuperCreatureMetaInfo* ChestRoomController::FeaturedExhibit() const {
    const auto& exhibits = gameMeta->SuperCreaturesInfos();
    if (currentSuperCreatureSavedData)
        return &exhibits[gameMeta->GetCreatureMetaInfoIndex(currentSuperCreatureSavedData->CreatureState)];
    // Starts one past the number of museum units, held to the last index, and walks down past
    // exhibits that are coming soon. With 10 exhibits and 4 units it tries 5, then 4 and so on;
    // with 10 units it starts at 9. An empty list gives -1, so the loop is skipped and the result
    // is null.
    const int last = static_cast<int>(exhibits.size()) - 1;
    for (int index = std::min(ProgressManager::MuseumUnitsCount() + 1, last); index >= 0; --index) {
        if (!exhibits[index].isComingSoon) return &exhibits[index];
    }
    return nullptr;
}

void ChestRoomController::SetupNextCreature() {
    LoadCurrentLockedSuperCreature();
    // Comes before the early return, so the plate is hidden or updated even when there is no
    // exhibit to show.
    UpdatePlate();
    const SuperCreatureMetaInfo* exhibit = FeaturedExhibit();
    if (!exhibit) return;

    currentBackGround =
        Instantiate(*exhibit->superCreatureRoomBackgroundTemplate, currentChestRoom->creatureContainerCenterPoint);
    currentBackGround->Initialize(true);
    // Null when the exhibit is only on display. SetChestReward uses this to choose between a
    // creature part and extra coins.
    currentRoomSuperCreature = currentSuperCreatureSavedData ? currentBackGround->SuperCreature() : nullptr;
    currentCreatureName = EvolutionStateManager::Instance().GetStateNameByState(exhibit->superCreatureState);

    // The room is seen directly, not through the world's own camera.
    CameraCullController& cull = currentBackGround->CameraCull();
    cull.SetEnabled(false);
    cull.GetFog().ApplyFog();
    cull.LightOnCull().SetActive(true);
}

void ChestRoomController::OneCreaturePartCollected() {
    // The data is not checked for null: SetChestReward subscribes this method only when a creature
    // is set, and SetupNextCreature sets one only together with its saved data.
    currentSuperCreatureSavedData->PartCollected(1);
    UpdatePlate();
}

void ChestRoomController::UpdatePlate() const {
    Incubator& plate = *currentChestRoom->incubator;
    plate.Owner().SetActive(currentSuperCreatureSavedData != nullptr);
    if (!currentSuperCreatureSavedData) return;
    plate.SetMaxPartsCount(currentSuperCreatureSavedData->PartsCount());
    plate.UpdatePartsCounts(currentSuperCreatureSavedData->CompletedPartsCount());
}

void ChestRoomController::SetupChests() {
    for (SceneObject* stand : currentChestRoom->chestsContainers) Instantiate(*currentChestRoom->chestTemplate, stand);
    chests.clear();
    // The list is read back from the container, so the order in which the search finds the chests,
    // not the order of the stands, decides who jumps first.
    FindChest(*currentChestRoom->chestRoomContainer);
    for (Chest* chest : chests) {
        chest->SetupVisualChest(*currentChestRoom->chestVisualTemplate);
        chest->ResetChest();
        chest->SetupSuperCreatureEndPoint(currentChestRoom->sparkTarget->Position());
        chest->OnClick.Add(this, &ChestRoomController::Chest_OnClick);
        chest->OnOpen.Add(this, &ChestRoomController::Chest_OnOpen);
        chest->OnJumpComplete.Add(this, [this, chest] { Chest_OnJumpComplete(*chest); });
    }
    // Has to run before OpenWindow, which copies extraCoins, and before the first click, which
    // rolls a prize from these values.
    SetupChances();
    // Created paused and kept after it ends, so that StartChestsJumping can restart the same
    // sequence for each wave.
    jumpWaveSequence =
        Tweens::Sequence(this).Interval(chestJumpActivateDelay).Call([this] { JumpInTurn(); }).Keep().Pause();
}

void ChestRoomController::FindChest(SceneObject& root) {
    for (Chest* chest : root.GetComponentsInChildren<Chest>()) chests.emplace_back(chest);
}

void ChestRoomController::SetupChances() {
    inputInfoForReward =
        JsonHelper::GetFromJson(QuorKitDefaultConfig::Config().chest_room_prizes_info, inputInfoForReward);
}

void ChestRoomController::JumpInTurn() const {
    float delay = 0.f;
    for (Chest* chest : chests) {
        // With 0.2 seconds between chests the delays are 0, 0.2, 0.4 and so on. Opened chests are
        // counted too, so the others keep their timing.
        chest->StartJumpAnimationInfo(delay);
        delay += betweenChestsJumpDelay;
    }
}

// The next wave follows the last chest that is still closed.
void ChestRoomController::Chest_OnJumpComplete(const Chest& chest) {
    // Searches from the back. If the last of three chests is open, the second one's landing starts
    // the next wave and the first one's is ignored, so a wave is started once. When all are open
    // nothing matches and the jumping ends.
    const auto lastClosed =
        std::find_if(chests.rbegin(), chests.rend(), [](const Chest* other) { return !other->IsOpened(); });
    if (lastClosed != chests.rend() && lastClosed->Get() == &chest) StartChestsJumping();
}

// There is one key in the room, so one chest is opened at a time.
void ChestRoomController::Chest_OnClick(Chest& chest) {
    // After a click chestOpened is 1 and chestLooted 0, so further clicks are refused until
    // ChestLooted makes them equal.
    if (keysCount <= 0 || chestLooted < chestOpened) return;
    AudioManager::Play(ConstantSoundType::ChestClick);
    // Rolled before chestOpened goes up, so the first chest of a visit is rolled with 0.
    SetChestReward(chest);
    chest.Open();
    ChestRoomKey& key = *currentChestRoom->key;
    // Set before the flight starts, as the key runs this callback at the end of its turn.
    key.OnKeyAnimationComplete = WhileAlive([this, chosen = Handle(&chest)] { OpenChest(*chosen); });
    key.StartOpenAnimation(chest);

    ++chestOpened;
    --keysCount;
    // The closed chests stop starting new waves while the key is on its way; OpenChest starts them
    // again.
    jumpWaveSequence.Pause();
    OnChestClick.Raise(chest);
}

void ChestRoomController::SetChestReward(Chest& chest) {
    const UnitPrice* unit = RemoteConfigHelper::TryGetCurrentUnitPrice();
    ChestRewardInfo reward = inputInfoForReward.Roll(chestOpened, !isBestPrizeLooted,
                                                     AbTestController::IsDnkLogicActive(), unit ? unit->price : 0.f);
    // Once true it stays true for the visit, so later rolls are told that the best prize is gone.
    isBestPrizeLooted |= reward.isBigReward;
    if (reward.isBigReward && currentRoomSuperCreature) {
        // The part is counted when the chest raises this event, not at the click, so the plate
        // changes only then.
        chest.OnMoveParticleRichedEnd.Add(this, &ChestRoomController::OneCreaturePartCollected);
    } else if (reward.isBigReward) {
        // A negative setting adds nothing, and a huge one is held to the highest count that can be
        // stored.
        reward.rewardCoinsCount += Clamp(inputInfoForReward.extraCoins, 0, StoredCount::HIGHEST);
    }
    chest.SetReward(reward);
}

void ChestRoomController::OpenChest(Chest& chest) {
    AudioManager::Play(ConstantSoundType::ChestOpen);
    chest.OpenVisual();
    HidePooledKey();
    StartChestsJumping();
}

void ChestRoomController::ChestLooted() {
    ++chestLooted;
    // Spare keys stay counted when no closed chest is left. With 3 keys and 2 chests, the second
    // looting finds chestOpened at 2 and shows no key.
    if (keysCount > 0 && chestOpened < ChestCount()) ShowPooledKey();
    OnChestLootedAnimationEnd.Raise();
}

void ChestRoomController::ShowPooledKey() {
    currentChestRoom->key->ResetKey();
}

void ChestRoomController::HidePooledKey() {
    currentChestRoom->key->Hide();
}

}  // namespace game

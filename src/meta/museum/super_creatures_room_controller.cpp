/*
 * Opens and closes the museum, and ties its carousel, mini worlds and window together through
 * events. ShowRoom builds the worlds and cards, switches the view and opens a window, all inside
 * the transition; CloseRoom takes them down in the same way. The carousel's changes set
 * currentPlaceholder, which the mini worlds follow, and go on to the window as static events.
 */
#include "meta/museum/super_creatures_room_controller.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/progress/progress_manager.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/game_meta_info.h"
#include "meta/merge/merge_manager.h"
#include "meta/museum/carousel/super_creature_group_placeholder.h"
#include "meta/museum/carousel/super_creature_room_scroll_group.h"
#include "meta/museum/mini_worlds/super_creature_mini_world_background.h"
#include "meta/museum/mini_worlds/super_creature_room_mini_worlds_group.h"
#include "meta/museum/new_museum_unit_window.h"
#include "meta/museum/room_view.h"
#include "meta/museum/super_creature_room_window.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(SuperCreaturesRoomController);

void SuperCreaturesRoomController::OnCreate() {
    SuperCreatureRoomWindow::OnBackButtonPress.Add(this, [this] { CloseRoom(); });
    SuperCreatureRoomWindow::OnLeftScrollButtonPress.Add(this, [this] { scrollGroup->TryScroll(-1); });
    SuperCreatureRoomWindow::OnRightScrollButtonPress.Add(this, [this] { scrollGroup->TryScroll(1); });
    scrollGroup->OnElementChange.Add(this, &SuperCreaturesRoomController::ScrollGroup_OnElementChange);
    // This handler and the next read currentPlaceholder when the event comes, so they use the card
    // that ScrollGroup_OnElementChange stored last.
    scrollGroup->OnScrollElements.Add(this, [this] { miniWorldsGroup->UpdateCurrentWorld(currentPlaceholder); });
    scrollGroup->OnElementSetuped.Add(this, [this] { miniWorldsGroup->LockAnotherWorlds(currentPlaceholder); });
    scrollGroup->OnLeftLimitReached.Add(this, [] { OnLeftLimit.Raise(); });
    scrollGroup->OnRightLimitReached.Add(this, [] { OnRightLimit.Raise(); });
}

void SuperCreaturesRoomController::ScrollGroup_OnElementChange(SuperCreatureGroupPlaceholder& card) {
    // Stored before the event, so a listener that calls AnnounceExhibit gets the new card.
    currentPlaceholder = card;
    OnSuperCreatureChange.Raise(card.SuperCreature());
}

void SuperCreaturesRoomController::AnnounceExhibit() {
    // With no card in the middle yet, there is nothing to repeat.
    if (!currentPlaceholder) return;
    OnSuperCreatureChange.Raise(currentPlaceholder->SuperCreature());
    scrollGroup->UpdateCurrentCreatureIndex();
}

void SuperCreaturesRoomController::ShowRoom(bool shouldShowNewUnitWindow, std::optional<int> startIndex,
                                            Action transitionEnded) {
    // Set before the transition starts, so a second call during it is dropped too, and that call's
    // transitionEnded never runs.
    if (std::exchange(isOpen, true)) return;
    QuorKitController::TrackEvent(MUSEUM_OPEN);
    WindowManager& windows = WindowManager::Instance();
    windows.HideAllActiveWindows();
    windows.HideAllValueBars();
    windows.PlayTransition(WhileAlive([=, this] {
        CreateMiniWorlds();
        if (transitionEnded) transitionEnded();
        // The level's fog is kept here for CloseRoom to put back, so this comes before the view is
        // switched.
        oldFog.SetCurrentFogInfo();
        SwitchView(true);
        OpenWindow(shouldShowNewUnitWindow);
        OnShow.Raise();
        // Comes after CreateMiniWorlds has added the cards. With 6 exhibits, a startIndex of 9
        // becomes 5, and none given means 0.
        scrollGroup->Init(Clamp(startIndex.value_or(0), 0, ExhibitCount() - 1));
        AudioManager::Play(ConstantSoundType::MuseumBackground);
    }));
}

void SuperCreaturesRoomController::CloseRoom(Action onBlackScreenFading) {
    // When the room is not open, the callback is not run either.
    if (!std::exchange(isOpen, false)) return;
    AudioManager::Stop(ConstantSoundType::MuseumBackground);
    WindowManager::Instance().Hide(WindowType::MuseumScreen);
    WindowManager::Instance().PlayTransition(WhileAlive([=, this] {
        DestroyMiniWorlds();
        SwitchView(false);
        oldFog.ApplyFog();
        if (MergeManager::IsInstanceExist()) MergeManager::Instance().ShowWindow();
        if (onBlackScreenFading) onBlackScreenFading();
        OnHide.Raise();
    }));
}

void SuperCreaturesRoomController::SwitchView(bool isMuseum) {
    SetLevelViewEnabled(!isMuseum, disableOnShow);
    if (MergeManager::IsInstanceExist()) MergeManager::Instance().SetSceneEnabled(!isMuseum);
    roomContainer->SetActive(isMuseum);

    const CameraController& cameras = CameraController::Instance();
    Camera& museumCamera = *Handle(cameras.MuseumCamera());
    // The museum camera is placed before it is enabled, so it never shows the room from an old
    // position. Exactly one of the two cameras is left on.
    museumCamera.Owner().SetPositionAndRotation(cameraPoint->Position(), cameraPoint->Rotation());
    museumCamera.SetEnabled(isMuseum);
    cameras.GetCamera().SetEnabled(!isMuseum);
}

// The last exhibit is only a promise, and is never presented.
void SuperCreaturesRoomController::OpenWindow(bool shouldShowNewUnitWindow) const {
    const int newest = ProgressManager::MuseumUnitsCount();
    // The units count serves as the index of the newest exhibit. With 6 exhibits, 0 to 4 can be
    // presented, while 5 is the last one and leads straight to the museum's screen.
    if (!shouldShowNewUnitWindow || newest < 0 || newest >= ExhibitCount() - 1)
        return WindowManager::Instance().ShowWindow(WindowType::MuseumScreen);
    const std::string& path =
        gameMeta->SuperCreaturesInfos()[newest].superCreatureRoomBackgroundTemplate->SuperCreaturePath();
    WindowManager::Instance().ShowWindow(WindowType::NewMuseumUnitWindow,
                                         std::make_shared<NewMuseumUnitWindowInfo>(path));
}

int SuperCreaturesRoomController::ExhibitCount() const {
    return static_cast<int>(gameMeta->SuperCreaturesInfos().size());
}

void SuperCreaturesRoomController::CreateMiniWorlds() {
    miniWorldsGroup->Owner().SetPosition(cameraPoint->Position() -
                                         cameraPoint->Forward() * MINI_WORLDS_POSITION_OFFSET);
    miniWorldsGroup->Init(scrollGroup->Center());
    // Created before any card, since both edge cards show its render texture.
    defaultMiniWorld = Instantiate(*Handle(gameMeta->DefaultMiniWorldTemplate()));
    defaultMiniWorld->Initialize(true);

    // The edge cards stand before and after the exhibits, so 6 exhibits make 8 cards. The second
    // passes true because the first has already given the shared world its place.
    AddEdgeCard(false);
    for (int index = 0; index < ExhibitCount(); ++index) AddExhibit(index);
    AddEdgeCard(true).ForceOverrideDarkSpriteAlpha(VISIT_CARD_DARK_ALPHA);
}

void SuperCreaturesRoomController::AddExhibit(int index) {
    // With a units count of 2 and 6 exhibits, indexes 0, 1, 2 and 5 are shown, and 3 and 4 are
    // locked.
    const bool isShown = index <= ProgressManager::MuseumUnitsCount() || index == ExhibitCount() - 1;
    auto& world = Instantiate(*gameMeta->SuperCreaturesInfos()[index].superCreatureRoomBackgroundTemplate);
    world.Initialize(isShown);
    auto& card =
        scrollGroup->AddNewCreature(world.SuperCreature(), world.GetRenderTexture(), !isShown, world.UnlockPlateColor(),
                                    world.AdditionalEnvironmentToCreatureStand(), true);
    miniWorldsGroup->AddNewWorlds(card, world, false);
}

SuperCreatureGroupPlaceholder& SuperCreaturesRoomController::AddEdgeCard(bool isWorldPlaced) {
    auto& card = scrollGroup->AddNewCreature(nullptr, defaultMiniWorld->GetRenderTexture(), false, BLACK,
                                             defaultMiniWorld->AdditionalEnvironmentToCreatureStand(), false);
    miniWorldsGroup->AddNewWorlds(card, *defaultMiniWorld, isWorldPlaced);
    // The card is remembered so that DestroyMiniWorlds can remove it.
    return *defaultPlaceHolders.emplace_back(card);
}

void SuperCreaturesRoomController::DestroyMiniWorlds() {
    // The exchange leaves the list empty, so the next opening starts without handles to destroyed
    // cards.
    for (const auto& card : std::exchange(defaultPlaceHolders, {})) DestroyOwner(card);
    miniWorldsGroup->DestroyAll();
    scrollGroup->DestroyAll();
    // Until the next opening puts a card in the middle, AnnounceExhibit then does nothing.
    currentPlaceholder.Reset();
}

void SuperCreaturesRoomController::Validate(Faults& faults) const {
    // ShowRoom relies on there being an exhibit: with none, the upper bound of its clamp would be
    // -1, below the lower one.
    faults.Require(gameMeta && gameMeta->DefaultMiniWorldTemplate() && ExhibitCount() > 0,
                   "gameMeta needs a default mini world and an exhibit");
}

}  // namespace game

#pragma once

#include "core/fog/fog_info.h"
#include "core/game.h"
#include "core/singletons/singleton.h"

namespace game {

class GameMetaInfo;
class RoomSuperCreature;
class SuperCreatureGroupPlaceholder;
class SuperCreatureMiniWorldBackground;
class SuperCreatureRoomMiniWorldsGroup;
class SuperCreatureRoomScrollGroup;

// The museum: a room of the merge scene with one exhibit for each super creature. Every opening builds the exhibits
// afresh, and closing returns to the merge window. Ask IsInstanceExist() first in a scene that may have none.
class SuperCreaturesRoomController : public Singleton<SuperCreaturesRoomController> {
public:
    static inline Event<> OnShow;
    static inline Event<> OnHide;
    // Another exhibit is in the middle; a locked one has no creature.
    static inline Event<RoomSuperCreature*> OnSuperCreatureChange;
    static inline Event<> OnLeftLimit;
    static inline Event<> OnRightLimit;

    // Switched off while the museum shows; other scene objects may join.
    std::vector<Handle<SceneObject>>& DisableOnShow() { return disableOnShow; }

    static bool IsSuperCreatureChosen() { return false; }

    // Both change the view behind the transition, and run their callback while it covers the screen.
    void ShowRoom(bool shouldShowNewUnitWindow = false, std::optional<int> startIndex = {},
                  Action transitionEnded = {});
    void CloseRoom(Action onBlackScreenFading = {});
    // Raises the events of the exhibit in the middle again, for a screen that opened after it got there.
    void AnnounceExhibit();

    void Validate(Faults& faults) const override;

private:
    static constexpr float MINI_WORLDS_POSITION_OFFSET = 200.f;  // behind the camera
    static constexpr float VISIT_CARD_DARK_ALPHA = 0.8f;
    static constexpr std::string_view MUSEUM_OPEN = "museum_open";

    void OnCreate() override;
    void ScrollGroup_OnElementChange(SuperCreatureGroupPlaceholder& card);

    void CreateMiniWorlds();
    void AddExhibit(int index);
    SuperCreatureGroupPlaceholder& AddEdgeCard(bool isWorldPlaced);
    void DestroyMiniWorlds();
    int ExhibitCount() const;

    void SwitchView(bool isMuseum);
    void OpenWindow(bool shouldShowNewUnitWindow) const;

    Handle<GameMetaInfo> gameMeta;
    Handle<SuperCreatureRoomScrollGroup> scrollGroup;
    Handle<SuperCreatureRoomMiniWorldsGroup> miniWorldsGroup;
    Handle<SceneObject> roomContainer;
    Handle<SceneObject> cameraPoint;
    std::vector<Handle<SceneObject>> disableOnShow;

    Handle<SuperCreatureMiniWorldBackground> defaultMiniWorld;  // shared by the two edge cards
    std::vector<Handle<SuperCreatureGroupPlaceholder>> defaultPlaceHolders;
    Handle<SuperCreatureGroupPlaceholder> currentPlaceholder;
    FogInfo oldFog;
    bool isOpen = false;  // or about to be

    AUTHORED(SuperCreaturesRoomController, Component, gameMeta, scrollGroup, miniWorldsGroup, roomContainer,
             cameraPoint, disableOnShow);
};

}  // namespace game

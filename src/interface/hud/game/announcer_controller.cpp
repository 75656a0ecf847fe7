#include "interface/hud/game/announcer_controller.h"

#include "core/camera/camera_controller.h"
#include "core/config/ab_test_controller.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "interface/animation/local_move_animation.h"
#include "interface/windows/window_manager.h"

namespace game {

REGISTER(AnnouncerElement);
REGISTER(AnnouncerController);

void AnnouncerElement::Play(int textCount, Vector2 anchoredPosition, Action callback) {
    if (!normalFontSize) normalFontSize = countText->FontSize();
    countText->SetFontSize(textCount > 1 ? static_cast<float>(specialFontSize) : *normalFontSize);
    countText->SetText(Format("+{0}", textCount));
    announcerUiRect->SetAnchoredPosition(anchoredPosition);

    float longest = 0.f;
    for (BaseAnimation* animation : showHideAnimations) {
        if (auto* move = dynamic_cast<LocalMoveAnimation*>(animation)) move->ReCalculatePositions();
        animation->Play();
        longest = std::max(longest, animation->ShowTime() + animation->HideTime());
    }
    Tweens::After(this, longest, std::move(callback));
}

void AnnouncerController::OnCreate() {
    if (!AbTestController::IsAnnouncerAvailable()) return;
    EnemyCreature::OnEnemyDestroyed.Add(this, &AnnouncerController::EnemyCreature_OnEnemyDestroyed);
    pool = SimplePool<AnnouncerElement>(announcerElementTemplate, POOL_COUNT, &Owner());
}

void AnnouncerController::EnemyCreature_OnEnemyDestroyed(EnemyCreature& creature) {
    const Level* level = LevelManager::Instance().CurrentLevel();
    if (!level || level->GetChunkType() != ChunkType::Game || creature.Worth() <= 0) return;
    const Vector2 seen(CameraController::Instance().GetCamera().WorldToViewportPoint(creature.Owner().Position()));
    if (pool.PoolObjectsCount() == 0) pool.AddObject(&Owner());
    AnnouncerElement& element = pool.GetObject(&Owner());
    element.Play(creature.Worth(), seen * WindowManager::Instance().CanvasRect().Size() + announcerOffset,
                 [this, &element] { pool.StoreObject(&element); });
}

}  // namespace game

/*
 * Decides for each chunk whether a chest key is offered, keeps it ahead of the player and flies it
 * to the key bar once taken. Initialize cancels the previous offer, then shows or hides the key
 * and saves the record. While the key is offered, a repeating timer moves it if it is unseen and
 * out of place; a touch by the player leads through PickUpKey to the flight and ends in LandInBar.
 * One key object serves all offers, so each stage has to undo what the last one changed.
 */
#include "world/keys/chest_key_spawner.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/config/ab_test_controller.h"
#include "core/extensions/extensions.h"
#include "core/level/level_manager.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/progress/custom_prefs.h"
#include "creatures/contacts/i_player_damage_object.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/player/player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/key_bar.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/evolution/states/game_meta_info.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "world/chunks/creature_chunk.h"
#include "world/keys/chest_key.h"
#include "world/road/custom_generator.h"
#include "world/terrain/ground_chunk.h"
#include "world/terrain/terrain_generator.h"

namespace game {

REGISTER(ChestKeySpawner);

namespace {

constexpr float KEY_PARKING_DISTANCE = 1000.f;

float GroundDistance(Vector3 a, Vector3 b) {
    return Length(Extensions::OnGround(a - b));
}

}  // namespace

void ChestKeySpawner::OnCreate() {
    chestKey = Instantiate(*chestKeyTemplate, &Owner());
    chestKeyTransform = chestKey->Owner();
    // Tile points and the flight turn the key, so ShowKey needs this to start again from the
    // template's rotation.
    startRotation = chestKeyTransform->Rotation();
    chestKeyTransform->SetActive(false);
    keySaveInfo = CustomPrefs::GetObjectValue<KeySaveInfo>(PREFS_KEY_PICK_UP_ID);

    KeyBar::OnMoveKeyBarDown.Add(this, &ChestKeySpawner::KeyBar_OnMoveKeyBarDown);
    LevelManager::OnLevelEnded.Add(this, &ChestKeySpawner::LevelManager_OnLevelEnded);
    ChestRoomController::OnChestRoomEnter.Add(this, &ChestKeySpawner::SaveKeyInfo);
    BonusLevelController::OnBonusLevelEnd.Add(this, &ChestKeySpawner::BonusLevelController_OnBonusLevelEnd);
}

// The key may hang under the camera by now.
void ChestKeySpawner::OnDestroy() {
    Destroy(chestKeyTransform.Get());
}

void ChestKeySpawner::Initialize(Player& player, CreatureChunk& chunk) {
    // Comes before the decision because ShowKey starts a new endless timer and subscribes to the
    // key again.
    StopOffering();
    const GameMetaInfo* meta = gameMeta ? gameMeta.Get() : GameMetaInfo::Instance();
    const auto info = meta->GetKeySpawnInfo(chunk.ChunkTemplate());
    if (info && IsKeyDue(chunk)) {
        UpdateKeySpawnInfo(*info);
        ShowKey(player, chunk.EvolutionStage());
    } else {
        HideKey(chunk);
    }
    SaveKeyInfo();
}

bool ChestKeySpawner::IsKeyDue(CreatureChunk& chunk) const {
    BonusLevelController& bonusLevels = BonusLevelController::Instance();
    if (chunk.IsSuperCreatureChunk() || bonusLevels.IsBonusLevelNext() || bonusLevels.IsBonusLevelAfterLevelEnd()) {
        return false;
    }
    CustomGenerator& road = *CustomGenerator::Instance();
    const EvolutionState stage = chunk.EvolutionStage();
    // Both parts must match: a key taken in one evolution state blocks further keys in that state
    // but not in the next.
    const bool isTakenHere = keySaveInfo.isKeyPickUped && keySaveInfo.currentEvolutionState == stage;
    // Until the first bonus level is completed, a state that has one gives no key, provided the
    // A/B test makes bonus levels available.
    const bool isBonusLevelPending = !keySaveInfo.isFirstBonusLevelCompleted &&
                                     road.GetBonusLevelIndexForState(stage) >= 0 &&
                                     AbTestController::IsBonusLevelAvailable();
    const bool isLastChunk = !road.IsTestLevel() && CustomGenerator::IsLastChunkInCurrentEvolution();
    return !isTakenHere && !isBonusLevelPending && !isLastChunk;
}

void ChestKeySpawner::UpdateKeySpawnInfo(const KeySpawnInfoByLevel& newKeySpawnInfo) {
    // Falls back to the defaults and not to the current values, so one level's override does not
    // leak into the next.
    keyZoneInfo = newKeySpawnInfo.isNeedOverrideKeySpawnInfo ? newKeySpawnInfo.keyZoneSpawnInfo : defaultKeyZoneInfo;
}

void ChestKeySpawner::HideKey(const CreatureChunk& chunk) {
    // A new evolution state starts a blank record. In the same state the record stays, since its
    // pick-up flag is what makes IsKeyDue refuse a second key; a bonus chunk leaves it untouched
    // too.
    if (chunk.GetChunkType() != ChunkType::Bonus && keySaveInfo.currentEvolutionState != chunk.EvolutionStage()) {
        keySaveInfo = {false, false, chunk.EvolutionStage()};
    }
    chestKeyTransform->SetActive(false);
}

void ChestKeySpawner::ShowKey(Player& player, EvolutionState stage) {
    keySaveInfo.isKeyPickUped = false;
    keySaveInfo.currentEvolutionState = stage;
    playerTransform = player.Owner();

    // The key waits far off to the side at full scale while the first hide animation shrinks it,
    // and only then does AppearAt bring it to its spot.
    const Vector3 parking(KEY_PARKING_DISTANCE, keyZoneInfo.yPositionOffset, KEY_PARKING_DISTANCE);
    // The last flight may have left the key under the camera. The parent is restored before the
    // local scale is set, as that scale is relative to it.
    chestKeyTransform->SetParent(&Owner());
    chestKeyTransform->SetPositionAndRotation(playerTransform->Position() + parking, startRotation);
    chestKeyTransform->SetLocalScale(keyZoneInfo.scale);
    chestKeyTransform->SetActive(true);
    chestKey->EnableCollider(true);
    chestKey->EnableAnimator(!keyZoneInfo.disableAnimator);
    chestKey->OnTriggerEnterAction.Add(this, &ChestKeySpawner::ChestKey_OnTriggerEnterAction);

    SetRandomPosition();
    Tweens::After(this, updatePlayerPositionTime, [this] { CheckKeyPosition(); }).Loops(Tween::ENDLESS);
    // Must come last: PickUpKey stops the timer and the scaling started above, which would
    // otherwise disturb the flight.
    if (keyZoneInfo.isNeedAutoGiveKey) PickUpKey();
}

void ChestKeySpawner::StopOffering() {
    Tweens::Kill(this);
    // Scaling has its own id so that ScaleKey can ask about it alone; the timer and the flight run
    // under `this`.
    Tweens::Kill(&showHideAnimationId);
    chestKey->OnTriggerEnterAction.Remove(this);
}

void ChestKeySpawner::CheckKeyPosition() {
    // A key in view is left where it is, even outside the safe zone, so that it does not jump
    // while the player can see it.
    if (!playerTransform || chestKey->IsVisible()) return;
    if (!IsInsideSafeZone(chestKeyTransform->Position())) SetRandomPosition();
}

void ChestKeySpawner::SetRandomPosition() {
    Vector3 spot = RandomSpotAhead();
    if (const SceneObject* point = FindTilePointNear(spot)) {
        // The point's own height replaces the one derived from the player, with a separate offset.
        spot = point->Position() + UP * keyZoneInfo.yPositionOffsetForPregeneratedPoint;
        chestKeyTransform->SetRotation(point->Rotation());
    }
    // The move waits for the key to shrink to nothing, so the jump itself is not seen.
    HideAnimation([this, spot] { AppearAt(spot); });
}

void ChestKeySpawner::AppearAt(Vector3 spot) {
    chestKeyTransform->SetPosition(spot);
    chestKey->EnableIdleEffect(false);
    ShowAnimation([this, spot] {
        if (showEffectTemplate) Instantiate(*showEffectTemplate, spot, NO_ROTATION).PlayEffect(true);
        chestKey->EnableIdleEffect(true);
    });
}

Vector3 ChestKeySpawner::RandomSpotAhead() const {
    // The angle is applied to either side: 30 gives a turn from -30 to 30, a fan 60 wide. With
    // radii of 10 and 20, the key lands between 10 and 20 units from the player within that fan.
    const auto halfAngle = static_cast<float>(keyZoneInfo.innerAngle);
    const Quaternion turn = AngleAxis(Random::Range(-halfAngle, halfAngle), UP);
    const float distance = Random::Range(keyZoneInfo.innerSphereRadius, keyZoneInfo.outerSphereRadius);
    const Vector3 direction = turn * Normalized(Extensions::OnGround(playerTransform->Forward()));
    return playerTransform->Position() + direction * distance + UP * keyZoneInfo.yPositionOffset;
}

// Of the nearest tile's points that improve on the distance so far, the last one inside the zone, or else the last.
SceneObject* ChestKeySpawner::FindTilePointNear(Vector3 spot) const {
    const std::vector<ChunkGroundObject>& tiles = TerrainGenerator::Instance().ExistedChunks();
    const auto lacksPoints = [](const ChunkGroundObject& tile) { return tile.groundChunk->KeySpawnPoints().empty(); };
    // A single tile without points rules out tile points altogether, and the caller keeps its
    // random spot.
    if (tiles.empty() || std::ranges::any_of(tiles, lacksPoints)) return nullptr;

    const auto distanceToTile = [spot](const ChunkGroundObject& tile) {
        return GroundDistance(spot, tile.groundChunk->Owner().Position());
    };
    // The first tile's distance is the bar to beat, so the result can be null. If it is 8 and the
    // points lie at 9, 6 and 4 with only the 6 in the zone, 9 is skipped, 4 becomes the nearest,
    // and 6 is returned.
    float bestDistance = distanceToTile(tiles.front());
    SceneObject* nearest = nullptr;
    SceneObject* nearestInZone = nullptr;
    for (SceneObject* point : std::ranges::min_element(tiles, {}, distanceToTile)->groundChunk->KeySpawnPoints()) {
        const float distance = GroundDistance(spot, point->Position());
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        nearest = point;
        // The point is tested at the spot's height, so its own height cannot push it out of the
        // zone.
        if (IsInsideSpawnZone(Extensions::OnGround(point->Position()) + UP * spot.y)) nearestInZone = point;
    }
    return nearestInZone ? nearestInZone : nearest;
}

bool ChestKeySpawner::IsInsideSpawnZone(Vector3 point) const {
    const Vector3 away = point - playerTransform->Position();
    // Length here includes height, which is why callers level the point first. The angle has no
    // sign, so one limit covers left and right.
    return Length(away) >= keyZoneInfo.innerSphereRadius && Length(away) <= keyZoneInfo.outerSphereRadius &&
           Angle(away, playerTransform->Forward()) <= static_cast<float>(keyZoneInfo.innerAngle);
}

bool ChestKeySpawner::IsInsideSafeZone(Vector3 point) const {
    const Vector3 player = playerTransform->Position();
    // Inside the inner radius direction does not matter, so a key the player is just passing stays
    // put. With radii of 5 and 20, a key 3 units behind the player is safe, while one 8 units
    // behind is to be moved.
    return GroundDistance(point, player) <= keyZoneInfo.innerSphereRadius ||
           IsInsideSpawnZone(Extensions::OnGround(point) + UP * player.y);
}

void ChestKeySpawner::ScaleKey(Vector3 scale, Action onComplete) {
    // A request made during a running scale is dropped along with its callback, so a timer check
    // cannot restart a move in progress. The show step begins in the hide step's callback, so the
    // finished tween must no longer count as running by then.
    if (Tweens::IsRunning(&showHideAnimationId)) return;
    showHideAnimation.Setup(Tweens::Scale(chestKeyTransform, scale, showHideAnimation.duration), &showHideAnimationId)
        .OnComplete(std::move(onComplete));
}

void ChestKeySpawner::ChestKey_OnTriggerEnterAction(Collider& other) {
    // The collider may sit on a child object, so the component is looked up on the object that
    // owns the body, if there is one.
    const SceneObject& toucher = other.AttachedBody() ? other.AttachedBody()->Owner() : other.Owner();
    const auto* damageObject = toucher.GetComponent<IPlayerDamageObject>();
    if (damageObject && damageObject->IsPlayer()) PickUpKey();
}

void ChestKeySpawner::PickUpKey() {
    // Unsubscribing first prevents a second pick-up from another touch, and ending the timer keeps
    // the key from being moved during its flight.
    StopOffering();
    chestKey->PlayPickupEffect();
    // Set before the event, so a listener that calls SaveKeyInfo stores the pick-up.
    keySaveInfo.isKeyPickUped = true;
    OnKeyPickUp.Raise();
    AudioManager::Play(ConstantSoundType::TakeKey);
    MoveKeyToBar();
}

void ChestKeySpawner::MoveKeyToBar() {
    if (!camera) camera = CameraController::Instance().GetCamera();
    barPosition = BarPositionInCamera();
    chestKey->EnableCollider(false);
    chestKey->ChangeAlingment(ParticleAlignment::View);
    // Under the camera, the bar's slot keeps its local position while the camera moves, so the
    // flight can aim at one fixed target.
    chestKeyTransform->SetParent(&camera->Owner());

    flyKeyTweener = Tweens::MoveLocal(chestKeyTransform, barPosition, moveKeyAnimationInfo.duration)
                        .Delay(moveKeyAnimationInfo.delay)
                        .Ease(moveKeyAnimationInfo.curve)
                        .Id(this)
                        .OnComplete([this] { LandInBar(); });
    locationInKeyBar.ApplyRotationAndScale(*chestKeyTransform, moveKeyAnimationInfo, this);
}

Vector3 ChestKeySpawner::BarPositionInCamera() const {
    const SceneObject& eye = camera->Owner();
    // The slot is a screen point and needs a depth to become a world point. A key at z 30 and a
    // camera at z 18 give 12, which puts the target about as deep as the key is now.
    const float depth = chestKeyTransform->Position().z - eye.Position().z;
    const Vector3 slot = KeyBar::KeyPosition();
    return eye.InverseTransformPoint(camera->ScreenToWorldPoint({slot.x, slot.y, depth}));
}

void ChestKeySpawner::KeyBar_OnMoveKeyBarDown() {
    // Without a flight under way there is nothing to redirect. Otherwise the target keeps its
    // original x and takes y and z from the bar's new place.
    if (!flyKeyTweener.Exists()) return;
    const Vector3 moved = BarPositionInCamera();
    flyKeyTweener.Retarget({barPosition.x, moved.y, moved.z});
}

void ChestKeySpawner::LandInBar() {
    // Undoes the alignment set for the flight, because the same key object is offered again later.
    chestKey->ChangeAlingment(ParticleAlignment::Local);
    chestKey->DisableKey();
    AudioManager::Play(ConstantSoundType::KeyEndMove);
    OnFlightToBar.Raise();
}

void ChestKeySpawner::LevelManager_OnLevelEnded() {
    // Also ends a scale in progress; otherwise ScaleKey would ignore the hide request and the key
    // would stay active.
    StopOffering();
    HideAnimation([this] { chestKeyTransform->SetActive(false); });
}

void ChestKeySpawner::BonusLevelController_OnBonusLevelEnd() {
    // With a super creature chosen, the bonus level does not count as the first one, so IsKeyDue
    // may go on withholding the key.
    if (!SuperCreaturesRoomController::IsSuperCreatureChosen()) keySaveInfo.isFirstBonusLevelCompleted = true;
    SaveKeyInfo();
}

void ChestKeySpawner::SaveKeyInfo() {
    CustomPrefs::SetObjectValue(PREFS_KEY_PICK_UP_ID, keySaveInfo);
}

void ChestKeySpawner::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(chestKeyTemplate), "chestKeyTemplate must be set");
    faults.Require(updatePlayerPositionTime > 0.f, "updatePlayerPositionTime must be above 0");
}

}  // namespace game

/*
 * Blends clips by adding up weighted distances from rest, then turns the sums into bone poses and
 * object transforms. BindModel and BindObjects set up the targets that the other calls work on. A
 * new pose takes Begin, then Add for each clip, then Apply. Freeze copies the current sums, so
 * that later Begin calls can mix them in while a fade runs. A deviation of zero stands for rest,
 * whichever the channel.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>
#include <cctype>

#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float THINNEST_STRETCH = 0.05f;

constexpr size_t SlotOf(Channel channel) {
    return static_cast<size_t>(channel);
}

bool FlipsWhenMirrored(Channel channel) {
    return channel == Channel::X || channel == Channel::Yaw || channel == Channel::Roll;
}

bool NamesBone(const std::string& target) {
    return !target.empty() && std::islower(static_cast<unsigned char>(target.front()));
}

// Stretch (along y) and reach (along z) keep the volume.
BonePose PoseOf(const std::array<float, CHANNEL_COUNT>& deviation) {
    const auto triple = [&](Channel first) {
        return Vector3(deviation[SlotOf(first)], deviation[SlotOf(first) + 1], deviation[SlotOf(first) + 2]);
    };
    const float stretch = std::max(1.f + deviation[SlotOf(Channel::Stretch)], THINNEST_STRETCH);
    const float reach = std::max(1.f + deviation[SlotOf(Channel::Reach)], THINNEST_STRETCH);
    const float girth = 1.f / std::sqrt(stretch * reach);
    // The three factors multiply to 1: a stretch of 4 with a reach of 1 gives a girth of 0.5 and a
    // squash of (0.5, 4, 0.5).
    const Vector3 squash(girth, girth * stretch * std::sqrt(stretch), girth * reach * std::sqrt(reach));
    const Vector3 angles = triple(Channel::Pitch);
    return {triple(Channel::X), angles == ZERO ? NO_ROTATION : FromEuler(angles),
            (ONE + triple(Channel::ScaleX)) * squash * (1.f + deviation[SlotOf(Channel::Scale)])};
}

}  // namespace

void PoseMixer::BindObjects(const AnimationClip& clip, SceneObject& owner) {
    for (const auto& [path, track] : clip.Tracks()) {
        SceneObject* object = NamesBone(path) ? nullptr : path == "." ? &owner : owner.Find(path);
        if (!object) continue;
        auto target = std::ranges::find(objects, track.target, &ObjectTarget::name);
        if (target == objects.end()) {
            objects.push_back(
                {{track.target}, object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
            target = objects.end() - 1;
        }
        // Relies on the order of Channel: moves come before Pitch, turns before Scale, and sizes
        // from Scale on.
        for (const auto& [channel, motion] : track.motions) {
            (channel >= Channel::Scale   ? target->scales
             : channel >= Channel::Pitch ? target->turns
                                         : target->moves) = true;
        }
    }
}

void PoseMixer::BindModel(Handle<ModelRenderer> renderer) {
    const AnyHandle shown = renderer ? AnyHandle(renderer->SharedMesh()) : AnyHandle();
    // A changed mesh on the same renderer also rebuilds the bones, which drops their current and
    // frozen deviations.
    if (renderer == model && shown.Id() == mesh.Id()) return;
    model = renderer;
    mesh = shown;
    bones.clear();
    if (!model) return;
    const ModelData& data = model->Data();
    const Vector3 size = data.boundsMax - data.boundsMin;
    // Bone moves are measured in halves of the model's longest side: for a box of 1 by 4 by 2, a
    // move of 0.5 becomes 1.
    boneMoveUnit = std::max({size.x, size.y, size.z}) / 2.f;
    for (const ModelBone& bone : data.bones) {
        const std::string_view name = bone.name;
        const bool isLeft = name.ends_with("_l");
        // "arm_l" gets the pair name "arm" and counts as left, and "arm_r" shares that pair name.
        // A bone without a side has its own name as both.
        bones.push_back({name, isLeft || name.ends_with("_r") ? name.substr(0, name.size() - 2) : name, isLeft});
    }
}

bool PoseMixer::IsWorthPosing() const {
    return !objects.empty() || (model && model->IsVisible());
}

void PoseMixer::Freeze() {
    const auto freeze = [](Target& target) {
        target.frozen = target.deviation;
        for (const Channel angle : {Channel::Pitch, Channel::Yaw, Channel::Roll}) {
            // Begin scales angles linearly, so they are first taken as a difference from 0; whole
            // turns would otherwise unwind during the fade.
            target.frozen[SlotOf(angle)] = DeltaAngle(0.f, target.frozen[SlotOf(angle)]);
        }
    };
    std::ranges::for_each(bones, freeze);
    std::ranges::for_each(objects, freeze);
}

void PoseMixer::Begin(float frozenWeight) {
    const auto begin = [frozenWeight](Target& target) {
        for (size_t slot = 0; slot < CHANNEL_COUNT; ++slot) target.deviation[slot] = target.frozen[slot] * frozenWeight;
    };
    std::ranges::for_each(bones, begin);
    std::ranges::for_each(objects, begin);
    for (ObjectTarget& object : objects) object.isActive.reset();
}

void PoseMixer::Add(const AnimationClip& clip, float plays, float weight) {
    const float progress = clip.ProgressAt(plays);
    for (const auto& [name, track] : clip.Tracks()) {
        for (Target& bone : bones) {
            if (bone.name != track.target && bone.pairName != track.target) continue;
            // An alternating track runs half a clip apart on the left: at progress 0.7 the left
            // bone is at 0.2.
            bone.Add(track, bone.isLeft && track.alternate ? Repeat(progress + 0.5f, 1.f) : progress, clip.Length(),
                     weight);
        }
        for (ObjectTarget& object : objects) {
            if (object.name != track.target) continue;
            object.Add(track, progress, clip.Length(), weight);
            // Switching is not blended: the last clip added with such a track decides, whatever
            // its weight.
            if (track.active) object.isActive = track.active->Stepped(progress, clip.Length()) > 0.5f;
        }
    }
}

void PoseMixer::Apply() const {
    if (model && !bones.empty()) {
        const std::span<BonePose> pose = model->EditPose();
        for (size_t index = 0; index < std::min(pose.size(), bones.size()); ++index) {
            pose[index] = PoseOf(bones[index].deviation);
            pose[index].offset *= boneMoveUnit;
        }
    }
    // By index, since switching an object on runs code that may bind more of them.
    for (size_t index = 0; index < objects.size(); ++index) objects[index].Apply();
}

void PoseMixer::Target::Add(const Track& track, float progress, float length, float weight) {
    // Mirrors only when the track names the pair; a track that names the left bone itself is used
    // as written.
    const bool isMirrored = isLeft && track.target == pairName;
    for (const auto& [channel, motion] : track.motions) {
        // Channels from Scale on rest at 1 and the others at 0: a scale of 1.2 at weight 0.5 adds
        // 0.1.
        const float change = motion.Evaluate(progress, length) - (channel >= Channel::Scale ? 1.f : 0.f);
        deviation[SlotOf(channel)] += change * (isMirrored && FlipsWhenMirrored(channel) ? -weight : weight);
    }
}

void PoseMixer::ObjectTarget::Apply() const {
    if (!object) return;
    const BonePose pose = PoseOf(deviation);
    // Kinds of channel that no bound clip uses are left alone, so other code can still drive them.
    if (moves) object->SetLocalPosition(restPosition + pose.offset);
    if (turns) object->SetLocalRotation(restRotation * pose.rotation);
    if (scales) object->SetLocalScale(restScale * pose.scale);
    if (isActive) object->SetActive(*isActive);
}

}  // namespace engine

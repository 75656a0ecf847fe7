/*
 * Builds the list of bones and resolves names to indices in it. The body is placed first, so that
 * it can stand in as parent for bones that find no other. The remaining bones follow in the
 * described order, and a parent can only be found if it was added earlier. Later, shapes look up
 * their chains by name and side. Indices stay valid throughout, because bones are only appended.
 */
#include "bake/models/rig.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

Skin BoneChain::At(float along) const {
    const auto last = static_cast<float>(bones.size() - 1);
    // Each bone rules fully at the middle of its share and fades to the next in between. With
    // three bones, 0.5 gives place 1, all on the second bone; a third of the way gives 0.5, an
    // even split of the first two. Before the first middle and after the last, the clamp leaves a
    // single bone.
    const float place = glm::clamp(along * (last + 1.0f) - 0.5f, 0.0f, last);
    const auto index = static_cast<size_t>(place);
    return {bones[index], bones[std::min(index + 1, bones.size() - 1)], 1.0f - glm::fract(place)};
}

Rig::Rig(const Description& description) : isCreature(description.Setting("plan")) {
    const auto described = description.Table("bones");
    const auto describedBody = std::ranges::find(described, "body", &std::pair<std::string, Field>::first);
    isBodyDescribed = describedBody != described.end();
    if (isBodyDescribed) {
        AddDescribed("body", describedBody->second);
    } else if (isCreature) {
        bones.push_back({"body", 0});
    }
    // Without a body this is 0, the root.
    body = static_cast<int>(bones.size()) - 1;
    for (const auto& [name, bone] : described) {
        if (name != "body") AddDescribed(name, bone);
    }
}

void Rig::AddDescribed(const std::string& name, const Field& bone) {
    const bool isRecord = bone.IsObject();
    if (isRecord) bone.Allow({"at", "parent", "single"});
    // A lookup at 0 also tries NAME_r, so it notices a pair as well as a single bone.
    if (Find(name, 0.0f) >= 0) bone.Fail("there is already a bone of this name");
    const auto add = [&](const std::string& fullName, Vector3 pivot) {
        const bool namesParent = isRecord && bone["parent"];
        // The parent is resolved before the bone is stored, so a bone cannot be its own parent.
        // The side of the pivot leads arm2_l to arm_l.
        bones.push_back({fullName, namesParent ? Read(bone["parent"], pivot.x) : UsualParent(name, pivot.x), pivot});
    };
    const Vector3 pivot = ReadVector(isRecord ? bone["at"] : bone);
    if (pivot.x == 0.0f || name == "body" || (isRecord && bone["single"].Flag())) {
        add(name, pivot);
    } else {
        // The sign of the described x does not matter: -0.3 and 0.3 make the same pair.
        add(name + "_r", {std::abs(pivot.x), pivot.y, pivot.z});
        add(name + "_l", {-std::abs(pivot.x), pivot.y, pivot.z});
    }
    // Stopping one short of the limit leaves room for the bone that ClaimEyeBone may append.
    if (bones.size() >= engine::ModelData::MAX_BONES) bone.Fail("too many bones");
}

int Rig::UsualParent(const std::string& name, float x) const {
    int parent = -1;
    if (name == "jaw" || name == "ear" || name == "trunk") {
        parent = Find("head", x);
    } else if (name == "tool") {
        // A missing bone is -1, so the maximum picks whichever exists, or the one added later if
        // both do.
        parent = std::max(Find("arm", x), Find("arm2", x));
    } else if (name.ends_with('2')) {
        parent = Find(name.substr(0, name.size() - 1), x);
    } else if (name.ends_with('3')) {
        parent = Find(name.substr(0, name.size() - 1) + "2", x);
    }
    return parent < 0 ? body : parent;
}

int Rig::Find(const std::string& name, float x) const {
    const std::string twin = name + (x < 0.0f ? "_l" : "_r");
    const auto found =
        std::ranges::find_if(bones, [&](const auto& bone) { return bone.name == name || bone.name == twin; });
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int Rig::Read(const Field& name, float x) const {
    const int bone = Find(name.Text(), x);
    if (bone < 0) name.Fail(fmt::format("no bone \"{}\" has been described", name.Text()));
    return bone;
}

BoneChain Rig::ReadChain(const Field& names, float x) const {
    if (!names) return {{body}};
    if (names.IsText()) return {{Read(names, x)}};
    BoneChain chain{{}};
    for (const Field& name : names.Items(1, 8)) chain.bones.push_back(Read(name, x));
    return chain;
}

void Rig::CentreBody(Vector3 middle) {
    // Only the height is taken; the pivot stays on the model's middle line.
    if (isCreature && !isBodyDescribed) bones[body].pivot = {0.0f, middle.y, 0.0f};
}

int Rig::ClaimEyeBone(int head, Vector3 pivot) {
    // Eyes that were described or already claimed count alike: the caller falls back to the head.
    if (!isCreature || Find("eyes", 0.0f) >= 0) return head;
    bones.push_back({"eyes", head, pivot});
    return static_cast<int>(bones.size()) - 1;
}

}  // namespace bake

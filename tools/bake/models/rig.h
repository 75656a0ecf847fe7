#pragma once

#include <vector>

#include "bake/models/description.h"
#include "bake/models/geometry.h"
#include "engine/render/model_data.h"

namespace bake {

// The two bones that move a vertex.
struct Skin {
    int first = 0;
    int second = 0;
    float firstWeight = 1.0f;
};

// The bones that an item follows from its start to its end; usually just one.
struct BoneChain {
    Skin At(float along) const;

    std::vector<int> bones{0};
};

// The skeleton of a model while it is being baked. A bone described off the middle becomes the pair NAME_r (+x) and
// NAME_l. A creature always has "body", which carries whatever names no bone.
class Rig {
public:
    explicit Rig(const Description& description);

    // One name or a list of them; absent gives the body. A pair's plain name gives the twin on the side of `x`.
    BoneChain ReadChain(const Field& names, float x) const;
    // Puts a body that was not described at the middle of the model.
    void CentreBody(Vector3 middle);
    // The bone that lets a creature blink: made for the first eyes that ask, and `head` for all others.
    int ClaimEyeBone(int head, Vector3 pivot);

    const std::vector<engine::ModelBone>& Bones() const { return bones; }

private:
    void AddDescribed(const std::string& name, const Field& bone);
    int Find(const std::string& name, float x) const;
    int Read(const Field& name, float x) const;
    int UsualParent(const std::string& name, float x) const;

    std::vector<engine::ModelBone> bones{{"root"}};
    int body = 0;
    bool isCreature;
    bool isBodyDescribed = false;
};

}  // namespace bake

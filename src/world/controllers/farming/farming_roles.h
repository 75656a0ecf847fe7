#pragma once

#include "core/game.h"

namespace game {

class EffectHandler;
struct MinMaxValue;

// What a step of farming can ask of the two that take part in it, the farmer and the land.
class IAnimatable {
public:
    virtual void ApplyAnimation(const std::string& name, bool isNeedDelay, const MinMaxValue& delay) = 0;

protected:
    ~IAnimatable() = default;
};

class IEffectable {
public:
    virtual void ApplyEffect(const EffectHandler& effectTemplate) = 0;

protected:
    ~IEffectable() = default;
};

class ISnappable {
public:
    virtual void SnapTo(Vector3 position, float duration, bool isNeedMove) = 0;

protected:
    ~ISnappable() = default;
};

class IHasBag {
public:
    virtual void ApplyBagCompletion(int amount) = 0;

protected:
    ~IHasBag() = default;
};

}  // namespace game

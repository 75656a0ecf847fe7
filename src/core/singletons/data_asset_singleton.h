#pragma once

#include "core/game.h"

namespace game {

// The one data asset of its class: content/assets/<class name>.json.
template <class T>
class DataAssetSingleton : public Asset {
public:
    // None when the asset is missing.
    static T* Instance() {
        if (!instance) instance = Resources::Load<T>(TypeName<T>());
        return instance;
    }

protected:
    DataAssetSingleton() = default;

private:
    static inline Handle<T> instance;

    AUTHORED(DataAssetSingleton, Asset);
};

}  // namespace game

#pragma once

#include "core/game.h"

namespace game {

enum class QKStore { Google, Amazon };

class QKAppVersion {
public:
    static std::string_view GetVersion();
    static std::string GetEngineVersion();
};

// What the parts of the SDK share.
class QKUtils {
public:
    static QKStore GetQKStore() { return QKStore::Google; }
    // Unix time.
    static int64_t currentTimestamp();
    static int64_t currentTimestampMs();
    // From a sequence of the SDK's own, so that the network's timing cannot change the game's. `max` is excluded.
    static int RandomRange(int min, int max);

    // Logs the message and reports it to the analytics.
    static void HandleError(std::string_view message, std::string_view extra = {});

    // Looks at the active scene's root objects themselves, not at their children.
    template <class T>
    static T* FindComponentOnRootObjects() {
        for (const SceneObject* root : Scenes::Active().Roots()) {
            if (T* found = root->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // Puts the object's canvas above the game's.
    static void SetupCanvas(SceneObject& object);
    // Makes the object one of the SDK's screens: named, above the game, and lasting through every scene.
    static void KeepAsOverlay(SceneObject& object, std::string name);
};

}  // namespace game

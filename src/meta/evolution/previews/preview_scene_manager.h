#pragma once

#include "core/game.h"

namespace game {

// Loads preview scenes beside the current one, and remembers them so that they can be unloaded again.
class PreviewSceneManager {
public:
    // Returns the name. A scene that is there, or on its way, is not loaded again. Previews are small enough to arrive
    // at the start of the next frame, in the background or not.
    static std::string LoadPreviewScene(const std::string& sceneName, bool isAsync);
    // Also cancels a load that is on its way.
    static void UnloadPreviewScene(const std::string& name);
    static void UnloadAllPreviewScenes();
    // Loaded or loading, oldest first.
    static const std::vector<std::string>& LoadedNames();

private:
    static void ForgetScenesThatAreGone();

    static inline Global<std::vector<std::string>> loadedPreviewScenesName;
    static inline Global<std::map<std::string, SceneLoad>> currentAsyncLoadingScenes;
    static inline Global<std::map<std::string, SceneLoad>> leavingScenes;
};

}  // namespace game

#pragma once

#include "core/game.h"

namespace game {

// Loads preview scenes beside the current one, and remembers them so that they can be unloaded again.
class PreviewSceneManager {
public:
    // Returns the name. A scene that is there, or on its way, is not loaded again. Every load is applied at the start
    // of the next frame, so one that is asked for at once differs only in that it cannot be cancelled.
    static std::string LoadPreviewScene(const std::string& sceneName, bool isAsync);
    // Also cancels a background load.
    static void UnloadPreviewScene(const std::string& name);
    static void UnloadAllPreviewScenes();
    // Loaded or loading, oldest first.
    static const std::vector<std::string>& LoadedNames();

private:
    static void ForgetScenesThatAreGone();

    static inline Global<std::vector<std::string>> loadedPreviewScenesName;
    static inline Global<std::map<std::string, SceneLoad>> currentAsyncLoadingScenes;
};

}  // namespace game

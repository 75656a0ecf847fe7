/*
 * Keeps track of preview scenes that are loading, loaded or leaving. Loading adds a name to the
 * list and unloading takes it off, while LoadedNames first drops names whose scenes vanished in
 * another way. A finished request may stay in its map, which is why IsUnderWay also asks whether
 * it is done.
 */
#include "meta/evolution/previews/preview_scene_manager.h"

namespace game {

namespace {

bool IsUnderWay(const std::map<std::string, SceneLoad>& requests, const std::string& name) {
    const auto request = requests.find(name);
    return request != requests.end() && !request->second.IsDone();
}

}  // namespace

std::string PreviewSceneManager::LoadPreviewScene(const std::string& sceneName, bool /*isAsync*/) {
    // A scene that is still unloading does not count as staying, so it can be requested again at
    // once.
    const bool isStaying = Scenes::Find(sceneName) && !IsUnderWay(*leavingScenes, sceneName);
    if (sceneName.empty() || isStaying || std::ranges::count(LoadedNames(), sceneName) > 0) return sceneName;
    if (const SceneLoad load = Scenes::Load(sceneName, LoadMode::Additive)) {
        (*currentAsyncLoadingScenes)[sceneName] = load;
        loadedPreviewScenesName->push_back(sceneName);
    }
    return sceneName;
}

void PreviewSceneManager::UnloadPreviewScene(const std::string& name) {
    if (const auto load = currentAsyncLoadingScenes->extract(name)) load.mapped().Cancel();
    // A scene that is already leaving is not unloaded a second time.
    if (Scenes::Find(name) && !IsUnderWay(*leavingScenes, name)) (*leavingScenes)[name] = Scenes::Unload(name);
    std::erase(*loadedPreviewScenesName, name);
}

void PreviewSceneManager::UnloadAllPreviewScenes() {
    // The list is emptied first, because UnloadPreviewScene erases from it and would disturb the
    // loop.
    for (const std::string& name : std::exchange(*loadedPreviewScenesName, {})) UnloadPreviewScene(name);
}

const std::vector<std::string>& PreviewSceneManager::LoadedNames() {
    ForgetScenesThatAreGone();
    return *loadedPreviewScenesName;
}

// A change of the main scene takes the previews with it.
void PreviewSceneManager::ForgetScenesThatAreGone() {
    std::erase_if(*loadedPreviewScenesName, [](const std::string& name) {
        return !Scenes::Find(name) && !IsUnderWay(*currentAsyncLoadingScenes, name);
    });
}

}  // namespace game

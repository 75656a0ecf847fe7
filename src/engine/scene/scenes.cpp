/*
 * Keeps the loaded scenes in one global state and changes them through a queue. Load and Unload
 * only check a name and add a request; ApplyRequests later takes the requests in order and builds
 * a scene from its document or tears one down. CreateFirst has to run before the rest, because
 * Active falls back on the kept scene it makes. EndFrame has to follow each frame, or requests
 * that remove scenes stay held back.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_document.h"
#include "engine/scene/scene_copy.h"

namespace engine {

struct SceneLoad::State {
    std::string name;
    std::optional<LoadMode> mode;  // none unloads
    bool isFinished = false;
    bool isCancelled = false;
};

namespace {

// The scenes that have a build index.
class SceneList : public Asset {
public:
    std::vector<std::string> scenes;

    void Validate(Faults& faults) const override {
        for (const std::string& scene : scenes) faults.Require(Scenes::Exists(scene), "there is no scene " + scene);
    }

    AUTHORED(SceneList, Asset, scenes);
};
REGISTER(SceneList);

// Owns the scenes. The kept one stands outside the loaded list, so no load or unload tears it
// down. The active handle becomes empty when its scene is destroyed, and dying is set only while
// TearDown ends the trees.
struct SceneState {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> kept;
    Handle<Scene> active;
    Scene* dying = nullptr;
    std::deque<std::shared_ptr<SceneLoad::State>> requests;
    // Set when a scene is created and cleared by EndFrame, so that a new scene gets a frame before
    // a request may remove it.
    bool isFirstFrameOwed = false;
};

Global<SceneState> sceneState;

std::span<const std::string> BuildList() {
    const SceneList* list = Resources::Load<SceneList>("SceneList");
    return list ? std::span<const std::string>(list->scenes) : std::span<const std::string>();
}

int BuildIndexOf(std::string_view name) {
    const auto names = BuildList();
    const auto entry = std::ranges::find(names, name);
    return entry == names.end() ? -1 : static_cast<int>(entry - names.begin());
}

const ResourceFile* FindSceneFile(std::string_view name) {
    for (const ResourceFile* file : Resources::List("scenes")) {
        // Compares the part after the last slash, so "levels/cave" answers to "cave". Without a
        // slash, rfind gives npos, and adding 1 wraps to 0, which takes the whole path. The first
        // match wins if two folders hold the same name.
        if (std::string_view(file->Path()).substr(file->Path().rfind('/') + 1) == name) return file;
    }
    return nullptr;
}

SceneLoad Request(std::string_view name, std::optional<LoadMode> mode) {
    const auto& request = sceneState->requests.emplace_back(std::make_shared<SceneLoad::State>());
    request->name = name;
    request->mode = mode;
    return SceneLoad(request);
}

// Ends all the trees in one call while every scene still exists, and frees the scenes only
// afterwards. Objects that are made without a parent meanwhile land in the first of these scenes,
// through DefaultParent.
void TearDown(const std::vector<Scene*>& scenes) {
    if (scenes.empty()) return;
    std::vector<SceneObject*> tops;
    for (Scene* scene : scenes) tops.push_back(&scene->Top());
    sceneState->dying = scenes.front();
    Lifecycle::EndTrees(tops);
    sceneState->dying = nullptr;
    std::erase_if(sceneState->loaded, [&](const auto& scene) { return std::ranges::count(scenes, scene.get()) > 0; });
}

void CreateScene(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) TearDown(Scenes::Loaded());
    Scene& scene = *sceneState->loaded.emplace_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    sceneState->isFirstFrameOwed = true;
    // Comes before the objects are built, so that those their hooks create without a parent land
    // in this scene.
    if (mode == LoadMode::Single) Scenes::SetActive(scene);

    const Json document = ExpandDocument(*FindSceneFile(name));
    ObjectBuilder builder;
    builder.CreateChildren(document, scene.Top());
    builder.ReadFields();
    // Activation waits until the whole tree exists and its fields are read.
    ObjectBuilder::Activate(scene.Top());
    Scenes::OnLoaded.Raise(scene, mode);
}

void RemoveScene(std::string_view name) {
    Scene* scene = Scenes::Find(name);
    // Checked again because the scenes may have changed since Unload. With two loaded, unloading
    // both in one frame queues two requests; the second finds one scene left and does nothing.
    if (!scene || sceneState->loaded.size() < 2) return;
    TearDown({scene});
    // The handle is empty if the active scene was the one removed; the oldest remaining scene
    // takes over.
    if (!sceneState->active) Scenes::SetActive(*sceneState->loaded.front());
}

std::unique_ptr<Scene> EmptyScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name), -1);
    ObjectBuilder::Activate(scene->Top());
    return scene;
}

}  // namespace

// The top object reads the member name, which is declared before it and has already taken over the
// text of the parameter.
Scene::Scene(std::string sceneName, int index)
    : name(std::move(sceneName)), buildIndex(index), top(SceneObject::CreateDetached(name)) {
    top->scene = this;
}

bool SceneLoad::IsDone() const {
    return !state || state->isFinished || state->isCancelled;
}

void SceneLoad::Cancel() const {
    // Only marks the request, which stays queued until ApplyRequests drops it. A load that is
    // already being applied runs to its end.
    if (!IsDone()) state->isCancelled = true;
}

SceneLoad Scenes::Load(std::string_view name, LoadMode mode) {
    if (Exists(name)) return Request(name, mode);
    Log::Warning("there is no scene \"{}\"", name);
    return {};
}

SceneLoad Scenes::Load(int buildIndex, LoadMode mode) {
    const auto names = BuildList();
    if (buildIndex >= 0 && buildIndex < std::ssize(names)) return Load(names[buildIndex], mode);
    Log::Warning("there is no scene with the index {}", buildIndex);
    return {};
}

SceneLoad Scenes::Unload(std::string_view name) {
    // Judged by what is loaded now, so a scene whose load is still queued is refused.
    return Find(name) && sceneState->loaded.size() > 1 ? Request(name, std::nullopt) : SceneLoad();
}

// Builds the scene's objects under a holder in the current scene, without adding a loaded scene.
// The holder is switched off before it gets children and is returned that way. Null when there is
// no such scene.
SceneObject* CreateSceneCopy(std::string_view name) {
    const ResourceFile* file = FindSceneFile(name);
    if (!file) return nullptr;
    SceneObject& holder = SceneObject::Create(std::string(name));
    holder.SetActive(false);
    const Json document = ExpandDocument(*file);
    ObjectBuilder builder;
    builder.CreateChildren(document, holder);
    builder.ReadFields();
    return &holder;
}

bool Scenes::Exists(std::string_view name) {
    return FindSceneFile(name) != nullptr;
}

Scene& Scenes::Active() {
    return sceneState->active ? *sceneState->active : *sceneState->kept;
}

void Scenes::SetActive(Scene& scene) {
    if (sceneState->active == &scene) return;
    // Set before the event, so that listeners already get the new scene from Active.
    sceneState->active = scene;
    OnActiveChanged.Raise(scene);
}

Scene* Scenes::Find(std::string_view name) {
    // The same scene can be loaded more than once; this finds the oldest, which is then also the
    // one that an unload removes.
    const auto scene = std::ranges::find(sceneState->loaded, name, &Scene::Name);
    return scene == sceneState->loaded.end() ? nullptr : scene->get();
}

Scene* Scenes::Find(int buildIndex) {
    const auto scene = std::ranges::find(sceneState->loaded, buildIndex, &Scene::BuildIndex);
    return scene == sceneState->loaded.end() ? nullptr : scene->get();
}

// Returns a copy of the list, so TearDown can erase from the loaded scenes while it reads its
// argument.
std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : sceneState->loaded) scenes.push_back(scene.get());
    return scenes;
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    MoveToScene(object, *sceneState->kept);
}

void Scenes::MoveToScene(SceneObject& object, Scene& scene) {
    object.SetParent(&scene.Top());
}

std::vector<SceneObject*> Scenes::Roots() {
    std::vector<SceneObject*> roots;
    const auto append = [&roots](const Scene& scene) {
        roots.insert(roots.end(), scene.Roots().begin(), scene.Roots().end());
    };
    for (const auto& scene : sceneState->loaded) append(*scene);
    if (sceneState->kept) append(*sceneState->kept);
    return roots;
}

bool Scenes::IsTearingDown() {
    return sceneState->dying != nullptr;
}

SceneObject& Scenes::DefaultParent() {
    return (sceneState->dying ? *sceneState->dying : Active()).Top();
}

void Scenes::ApplyRequests() {
    auto& requests = sceneState->requests;
    // The count is taken first, so requests that hooks add while others are applied wait for the
    // next call.
    for (size_t count = requests.size(); count > 0; --count) {
        const std::shared_ptr<SceneLoad::State> request = requests.front();
        // An unload has no mode, and an empty optional differs from Additive, so it counts as
        // removing too.
        const bool removesScenes = request->mode != LoadMode::Additive;
        // Returns instead of skipping, to keep the order. For Single A, Additive B, Single C, the
        // first call applies A and B; C and all behind it wait until EndFrame has run.
        if (removesScenes && sceneState->isFirstFrameOwed) return;
        requests.pop_front();
        if (request->isCancelled) continue;

        if (request->mode) {
            CreateScene(request->name, *request->mode);
        } else {
            RemoveScene(request->name);
        }
        request->isFinished = true;
    }
}

void Scenes::EndFrame() {
    sceneState->isFirstFrameOwed = false;
}

void Scenes::CreateFirst() {
    sceneState->kept = EmptyScene("Kept");
    SetActive(*sceneState->loaded.emplace_back(EmptyScene("Empty")));
}

void Scenes::DestroyAll() {
    std::vector<Scene*> scenes = Loaded();
    if (sceneState->kept) scenes.push_back(sceneState->kept.get());
    // The kept scene's tree ends together with the others, but TearDown erases only from the
    // loaded list, so it is freed separately. Requests are cleared last, which also drops those
    // made by hooks during the teardown.
    TearDown(scenes);
    sceneState->kept.reset();
    sceneState->requests.clear();
}

}  // namespace engine

/*
 * A component that records its lifecycle calls in order, so that tests can compare the whole
 * sequence. Templates set its authored fields, and code can hang actions on its update and
 * destruction.
 */
#pragma once

#include "support/engine_test.h"

namespace engine {

// Writes each call that it gets into a shared diary, as "name.call".
class Probe : public Component {
public:
    static inline Global<std::vector<std::string>> diary;
    // Hands over the entries and leaves the diary empty, so the next call returns just what was
    // noted since.
    static std::vector<std::string> TakeDiary() { return std::exchange(*diary, {}); }

    Handle<Probe> friendProbe;
    std::vector<Handle<SceneObject>> marks;
    int number = 0;
    std::string leaveFor;  // a scene to ask for at creation
    int runtimeOnly = 0;
    Action onUpdate;
    Action onDestroy;

private:
    void Note(std::string_view call) { diary->push_back(fmt::format("{}.{}", Owner().Name(), call)); }
    void OnCreate() override {
        Note("create");
        if (!leaveFor.empty()) Scenes::Load(leaveFor);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    // runtimeOnly and the two actions are left out of this list, so they are plain members that
    // the engine is not told about.
    AUTHORED(Probe, Component, friendProbe, marks, number, leaveFor);
};

class EarlyProbe : public Probe {
public:
    static constexpr int CALL_ORDER = -1;

    AUTHORED(EarlyProbe, Probe);
};

}  // namespace engine

/*
 * Gives physics tests a contact recorder and a fixture that spawns named objects carrying one.
 * Contact callbacks become text entries in order of arrival, which a test takes and compares after
 * stepping.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "support/engine_test.h"

namespace engine {

// Notes each contact that reaches its object as "+other" or "-other".
class ContactLog : public Component {
public:
    // Empties the log as it returns it, so each call yields just the entries since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    Event<> OnContact;
    Collision lastHit;

private:
    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    // Copies the collision before noting it, so a test can read it after the callback. Solid
    // contacts are noted as "hit other" and "left other".
    void OnCollisionEnter(const Collision& hit) override { Note("hit ", *(lastHit = hit).collider); }
    void OnCollisionExit(const Collision& hit) override { Note("left ", *hit.collider); }

    void Note(const char* what, const Collider& other) {
        entries.push_back(what + other.Owner().Name());
        // Raised after the entry is stored and still inside the callback, so listeners can change
        // the scene between two reports.
        OnContact.Raise();
    }

    std::vector<std::string> entries;

    AUTHORED(ContactLog, Component);
};

class PhysicsTest : public EngineTest {
protected:
    // One physics step per frame.
    PhysicsTest() { Time::SetFixedDelta(FRAME); }

    SceneObject& Named(std::string name, std::string_view json, SceneObject* parent = nullptr) {
        SceneObject& object = Spawn(json, parent);
        object.SetName(std::move(name));
        object.AddComponent<ContactLog>();
        return object;
    }
    SceneObject& SpawnFloor() {
        return Named("floor", R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [100, 1, 100]}})");
    }
    // The object must carry the component; the result is dereferenced unchecked.
    static ContactLog& LogOf(const SceneObject& object) { return *object.GetComponent<ContactLog>(); }
    static Body& BodyOf(const SceneObject& object) { return *object.GetComponent<Body>(); }
};

}  // namespace engine

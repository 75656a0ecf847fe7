#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"
#include "core/update/update_enum.h"
#include "core/update/update_set.h"

namespace game {

// The game's own update loop. Every scene whose creatures must run holds one; of several, only the first ticks.
class UpdateManager : public Singleton<UpdateManager> {
public:
    static constexpr int CALL_ORDER = 100;  // creatures move after this frame's input has steered them

    // An object is in a pass at most once. None is ignored.
    static void AddObject(UpdatedObject* object, UpdateEnum passes);
    static void RemoveObject(UpdatedObject* object, UpdateEnum passes);

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    static inline Global<UpdateSet> updateObjects;
    static inline Global<UpdateSet> fixedUpdateObjects;

    AUTHORED(UpdateManager, Component);
};

}  // namespace game

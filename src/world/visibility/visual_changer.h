#pragma once

#include "core/game.h"

namespace game {

// Holds a second look for its object, and offers it to whoever listens when it starts.
class VisualChanger : public Component {
public:
    static inline Event<VisualChanger&> OnNeedUpdate;

    // Exchanges the two looks, so a second call brings the first back.
    virtual void Change() = 0;

protected:
    void OnStart() override { OnNeedUpdate.Raise(*this); }

    AUTHORED(VisualChanger, Component);
};

}  // namespace game

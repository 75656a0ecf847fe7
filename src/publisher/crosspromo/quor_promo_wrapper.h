#pragma once

#include "core/game.h"

namespace game {

class CrossPromo;

// Hosts the promotion box on a screen of the game: shows it once the screen has been up for a while, if the remote
// settings allow it.
class QuorPromoWrapper : public Component {
public:
    // The one created last, or none.
    static QuorPromoWrapper* Instance() { return instance; }

    // Whether the box is up and shows a creative or an in-play ad.
    bool IsShowingPromotion() const;

    void ShowQuorPromo();
    void HideQuorPromo();
    void StopShowChecks();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowAfterIdleTime();

    static inline Handle<QuorPromoWrapper> instance;
    Handle<CrossPromo> quorPromo;
    RoutineId _corTimerShowQuorPromo{};

    AUTHORED(QuorPromoWrapper, Component, quorPromo);
};

}  // namespace game

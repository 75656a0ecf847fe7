#pragma once

#include "core/game.h"

namespace engine {
class TimelinePlayer;
}

namespace game {

// Watches a cutscene's timeline: marks the cutscene as seen, and leads back to the merge board when it stops.
class TimelineManager : public Component {
public:
    void ForceEndCutscene();
    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void MarkAsSeen();
    void Director_OnStopped();

    Handle<TimelinePlayer> director;

    double directorTime = 0.0;  // the furthest it has played, in seconds
    bool detectTimeLineEnd = true;

    AUTHORED(TimelineManager, Component, director);
};

}  // namespace game

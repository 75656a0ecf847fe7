#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace engine {
class VideoPlayer;
}

namespace game {

// Plays the cartoon that a new player sees once. It waits while a popup of the publisher covers it.
class IntroVideoController : public Singleton<IntroVideoController> {
public:
    void CompleteIntro();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void VideoPlayer_OnLoopPointReached() { CompleteIntro(); }

    Handle<VideoPlayer> videoPlayer;

    AUTHORED(IntroVideoController, Component, videoPlayer);
};

}  // namespace game

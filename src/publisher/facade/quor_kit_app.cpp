/*
 * Starts QuorKit ahead of the first scene through a start-up hook, taking the key from the asset's
 * instance and then running what is queued for the main thread.
 */
#include "publisher/facade/quor_kit_app.h"

#include "engine/loop/application.h"
#include "publisher/sdk/quor_kit.h"
#include "publisher/sdk/quor_kit_config.h"
#include "publisher/sdk/threading/qk_main_thread_dispatcher.h"

namespace game {

namespace {
const StartUpHook START_SDK(StartUpHook::When::BeforeFirstScene, &QuorKitApp::init);
}

REGISTER(QuorKitApp);

void QuorKitApp::init() {
    QuorKit::init({.appKey = Handle(Instance())->appKey});
    QKMainThreadDispatcher::RunQueued();
}

}  // namespace game

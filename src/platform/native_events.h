#pragma once

#include "publisher/sdk/device/native_part.h"

namespace game {

// Runs `raise` on another thread, as a phone's services do, so that what it hands to a dispatcher is queued and never
// overtakes the call that caused it. Waiting for the thread keeps events in order and makes a run repeat exactly;
// `raise` must therefore not wait for the main thread.
void RaiseOnAnotherThread(const std::function<void()>& raise);

// The stand-in's line to the SDK. Events are lost while nobody listens.
class NativeEvents {
public:
    void SetCallback(NativeCallback& listener) { callback = &listener; }

    template <class Method, class... Arguments>
    void Raise(Method event, const Arguments&... arguments) const {
        if (callback) RaiseOnAnotherThread([&] { (callback->*event)(arguments...); });
    }

private:
    NativeCallback* callback = nullptr;
};

}  // namespace game

#pragma once

#include <stop_token>

#include "engine/net/http.h"

namespace engine {

// Carries out one request, and blocks until it is over or asked to stop. Safe on any thread.
HttpResponse TransferHttp(const HttpRequest& request, const std::stop_token& stop);

}  // namespace engine

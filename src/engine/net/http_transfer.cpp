/*
 * Performs one HTTP exchange with libcurl on the calling thread. TransferHttp sets up the
 * transfer, RunUntilStopped drives it while watching the stop token, and BodyReceiver collects the
 * answer up to its limit. Any complete answer counts as a result, even a 404; error is filled only
 * when the exchange itself fails.
 */
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

template <class T, auto Free>
using CurlOwned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

struct BodyReceiver {
    std::size_t maxBytes;
    std::string bytes;
    bool isTooLarge = false;

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
        auto& receiver = *static_cast<BodyReceiver*>(self);
        // The subtraction cannot wrap, as the bytes held never exceed maxBytes. With a limit of 10
        // and 8 held, 3 more are refused; returning 0 for them makes curl end the transfer.
        receiver.isTooLarge = count > receiver.maxBytes - receiver.bytes.size();
        if (receiver.isTooLarge) return 0;
        receiver.bytes.append(data, count);
        return count;
    }
};

void SetRequestOptions(CURL* transfer, const HttpRequest& request) {
    // At least one millisecond, because curl takes 0 as no time-out. The order of max's arguments
    // also turns a NaN into 0.001.
    const float seconds = std::min(std::max(0.001f, request.timeout), 3600.0f);
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000.0f));
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.maxRedirects > 0));
    // A negative count is raised to 0, since curl reads -1 as no limit.
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, static_cast<long>(std::max(request.maxRedirects, 0)));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    if (!request.postBody) return;
    // The explicit size lets the body contain zero bytes. Curl does not copy the data, so the
    // request must outlive the transfer.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.postBody->data());
}

CURLcode RunUntilStopped(CURL* transfer, const std::stop_token& stop) {
    const CurlOwned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    // Wakes the poll below at once from the stopping thread. Declared after driver, so it is
    // unregistered before the driver is cleaned up.
    const std::stop_callback wakeOnStop(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, 1000, nullptr);
    }
    int moreMessages = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &moreMessages);
    // No message means that the loop ended before the transfer did, as when a stop was requested.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

}  // namespace

HttpResponse TransferHttp(const HttpRequest& request, const std::stop_token& stop) {
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) return {.error = curl_easy_strerror(setUp)};

    BodyReceiver body{request.maxBytes};
    // Declared before transfer, which uses the list without copying it, and so freed after it.
    const CurlOwned<curl_slist, curl_slist_free_all> headers(
        request.postBody ? curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()) : nullptr);
    const CurlOwned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    SetRequestOptions(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, &BodyReceiver::Receive);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = RunUntilStopped(transfer.get(), stop);
    // Tested first, because curl would report the refused bytes only as a failed write.
    if (body.isTooLarge) return {.error = "The answer is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(body.bytes)};
}

}  // namespace engine

#pragma once

#include <httplib.h>

#include <mutex>
#include <thread>

namespace game {

// A real web server on this machine. Give it its answers before the first request.
class LoopbackServer {
public:
    LoopbackServer() : port(server.bind_to_any_port("127.0.0.1")) {}
    ~LoopbackServer() {
        isClosing = true;
        server.stop();
    }

    std::string Url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    void Handle(const std::string& path, const std::function<void(httplib::Response&)>& answer) {
        const auto handler = [this, answer](const httplib::Request& request, httplib::Response& response) {
            Note(request);
            answer(response);
        };
        server.Get(path, handler).Post(path, handler);
    }
    void Serve(const std::string& path, const std::string& body) {
        Handle(path, [body](httplib::Response& response) { response.set_content(body, "application/octet-stream"); });
    }
    // Answers only after Release().
    void ServeLate(const std::string& path, const std::string& body) {
        Handle(path, [this, body](httplib::Response& response) {
            while (!isReleased && !isClosing) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            response.set_content(body, "application/octet-stream");
        });
    }
    void Release() { isReleased = true; }

    void Start() {
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Those since the last take whose target starts so, each as the target, a space and the body.
    std::vector<std::string> TakeRequests(const std::string& prefix) {
        const std::lock_guard lock(mutex);
        std::vector<std::string> taken = std::exchange(requests, {});
        std::erase_if(taken, [&](const std::string& request) { return !request.starts_with(prefix); });
        return taken;
    }

private:
    void Note(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.target + " " + request.body);
    }

    httplib::Server server;
    int port;
    std::atomic<bool> isReleased = false;
    std::atomic<bool> isClosing = false;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::jthread thread;
};

}  // namespace game

#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <mutex>
#include <thread>

namespace game {

// A real web server on this machine. Give it its answers before the first request.
class LoopbackServer {
public:
    // Speaks HTTPS with a certificate that it signed itself, which no client trusts.
    struct SelfSigned {};

    LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}
    explicit LoopbackServer(SelfSigned) : LoopbackServer(SelfSignedServer(), "https") {}
    ~LoopbackServer() {
        // Set before the stop, so that a late answer still waiting for Release leaves its loop.
        // Otherwise the server's thread could not finish and joining it would hang.
        isClosing = true;
        server->stop();
    }

    std::string Url(const std::string& path = {}) const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }
    int Port() const { return port; }

    void Handle(const std::string& path, const std::function<void(httplib::Response&)>& answer) {
        // Holds its own copy of the answer, which must outlive this call. It runs on a server
        // thread, so whatever the answer touches must allow that.
        const auto handler = [this, answer](const httplib::Request& request, httplib::Response& response) {
            Note(request);
            answer(response);
        };
        server->Get(path, handler).Post(path, handler);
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

    // Returns only once the server is running, so a request made right after it finds a listener.
    void Start() {
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    // Those since the last take whose target starts so, each as the target, a space and the body.
    std::vector<std::string> TakeRequests(const std::string& prefix) {
        const std::lock_guard lock(mutex);
        // Empties the whole list before filtering: requests that do not match are dropped, not
        // kept for a later take.
        std::vector<std::string> taken = std::exchange(requests, {});
        std::erase_if(taken, [&](const std::string& request) { return !request.starts_with(prefix); });
        return taken;
    }

private:
    // Members are initialised in the order of their declaration, so server must stay declared
    // above port, which is bound through it.
    LoopbackServer(std::unique_ptr<httplib::Server> made, std::string madeScheme)
        : server(std::move(made)), scheme(std::move(madeScheme)), port(server->bind_to_any_port("127.0.0.1")) {}

    static std::unique_ptr<httplib::Server> SelfSignedServer() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        // Valid from now for 3600 seconds, one hour.
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the subject itself, and the key signs its own certificate.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
        auto made = std::make_unique<httplib::SSLServer>(certificate, key);
        // The server's SSL context holds its own references, so these two are released here.
        X509_free(certificate);
        EVP_PKEY_free(key);
        return made;
    }

    void Note(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.target + " " + request.body);
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port;
    std::atomic<bool> isReleased = false;
    std::atomic<bool> isClosing = false;
    std::mutex mutex;
    std::vector<std::string> requests;
    // Declared last so that it is destroyed first: it joins before the mutex, the list and the
    // server that its handlers use are gone.
    std::jthread thread;
};

}  // namespace game

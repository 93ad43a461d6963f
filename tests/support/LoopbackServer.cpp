/*
 * Serves HTTP or HTTPS from a thread of its own and turns what the test's handler returns into a
 * response that is whole, cut short, slowed down or held back. The constructor binds the port,
 * starts the thread and returns once the server is running. Responses and the destructor share the
 * state, whose promise wakes the responses that still wait so that the thread can be joined.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace verdantia {
namespace {

/// An HTTPS server with a fresh key and a certificate that is right for 127.0.0.1 in all but its signer.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_EXTENSION_free(address);
    // The signature covers the fields set above, so signing comes last. Issuer and subject are the
    // same name and the key is the certificate's own, which makes it self-signed.
    X509_sign(certificate, key, EVP_sha256());

    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return server;
}

} // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::thread thread;
    std::mutex handlerMutex;
    std::promise<void> closing;
    // Taken from `closing`, which must therefore be declared first. It is shared because several
    // responses may wait on it at once.
    std::shared_future<void> closed = closing.get_future();
    int port = 0;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, Security security)
    : state_(std::make_unique<State>()) {
    const bool secure = security == Security::SelfSigned;
    state_->server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    state_->scheme = secure ? "https" : "http";
    const auto answer = [&state = *state_, handler](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state.handlerMutex);
        const Reply reply =
            handler({request.method, request.path, request.get_header_value("Content-Type"), request.body});
        // A stalled reply that kept the mutex would block the handler for other requests until the
        // server closes.
        lock.unlock();
        if (reply.stall) state.closed.wait();
        response.status = reply.status;
        if (reply.cut) {
            response.set_content_provider(reply.body.size(), "text/plain",
                                          [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                              // The announced length is that of the full body, so
                                              // returning false after half of it, 2 bytes of 5,
                                              // ends the connection with the body incomplete.
                                              sink.write(body.data(), body.size() / 2);
                                              return false;
                                          });
        } else if (reply.secondsPerByte > 0) {
            const auto pause = std::chrono::duration<double>(reply.secondsPerByte);
            response.set_content_provider(
                reply.body.size(), "text/plain",
                [&state, pause, body = reply.body](size_t offset, size_t, httplib::DataSink& sink) {
                    // A timeout means that the server is still open, so one more byte goes out.
                    // Closing ends the wait early and aborts the response.
                    return state.closed.wait_for(pause) == std::future_status::timeout &&
                           sink.write(body.data() + offset, 1);
                });
        } else {
            response.set_content(reply.body, "text/plain");
        }
    };
    state_->server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state_->port = state_->server->bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([this] { state_->server->listen_after_bind(); });
    // A stop that comes before the server listens is lost.
    while (!state_->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Waiting responses have to wake before the join, since the listening thread ends only after
    // its workers do.
    state_->closing.set_value();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::url() const {
    return state_->scheme + "://127.0.0.1:" + std::to_string(state_->port);
}

} // namespace verdantia

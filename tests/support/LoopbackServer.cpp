#include "support/LoopbackServer.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace verdantia {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    std::mutex handlerMutex;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    int port = 0;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler) : state_(std::make_unique<State>()) {
    const auto answer = [&state = *state_, handler](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state.handlerMutex);
        const Reply reply =
            handler({request.method, request.path, request.get_header_value("Content-Type"), request.body});
        lock.unlock();
        if (reply.stall) state.closed.wait();
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    };
    state_->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    // A stop that comes before the server listens is lost.
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    state_->closing.set_value();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

} // namespace verdantia

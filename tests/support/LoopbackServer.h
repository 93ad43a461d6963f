#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdantia {

/// A real HTTP server on a free port of 127.0.0.1. The handler runs on the server's threads, one call at a time.
class LoopbackServer {
public:
    /// `SelfSigned` speaks HTTPS with a certificate for 127.0.0.1 that no authority has signed.
    enum class Security { Plain, SelfSigned };

    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// Sends nothing until the server is destroyed.
        bool stall = false;
        /// Promises the whole body, sends the first half and hangs up.
        bool cut = false;
        /// Sends the body a byte at a time, this long apart.
        double secondsPerByte = 0;
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> handler, Security security = Security::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT", or "https://..."
    std::string url() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace verdantia

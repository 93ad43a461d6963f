#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdantia {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Posted as a form.
    std::string body;
};

struct HttpResponse {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Asynchronous GET and POST over http and https. The callback comes exactly once, in a later frame.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    struct Limits {
        double connectSeconds = 10;
        double totalSeconds = 30;
        std::size_t bodyBytes = 1 << 20;
    };

    Http();
    ~Http();

    void send(HttpRequest request, Callback callback);
    /// Answers, inside this process, every address that begins with the prefix.
    void serve(std::string urlPrefix, Handler handler);

    /// Calls back for the requests that have ended. The engine does it each frame.
    void deliver();
    /// Blocks until every request to a real server has ended.
    void awaitTransfers();

    /// Forgets every request and host, without calling back.
    void abandonAll();

    Limits limits;

private:
    class Transfers;

    struct Pending {
        HttpRequest request;
        Callback callback;
        HttpResponse response;
        /// Index of the host in this process that answers, or -1 for the network.
        int host = -1;
        bool ended = false;
    };

    std::vector<std::pair<std::string, Handler>> hosts_;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::unique_ptr<Transfers> transfers_;
};

} // namespace verdantia

/*
 * Sends requests through the engine's HTTP client to a small server on this machine and checks
 * what comes back. Each test goes through fetch, which sends, waits for the transfer, then runs
 * frames until the callback has been heard. The server picks its reply by path: an error status, a
 * stall, an oversized body, or an echo of the request.
 */
#include "engine/net/Http.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <atomic>

namespace verdantia {
namespace {

class Requests : public EngineTest {
protected:
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        engine->http().send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        engine->http().awaitTransfers();
        // The transfer is over by now, yet the callback must wait for a frame, so game code is not
        // called from inside the wait.
        EXPECT_TRUE(responses.empty());
        wait(0.1);
        EXPECT_EQ(responses.size(), 1u);
        // at throws if no response came, where an index would read past the end.
        return responses.at(0);
    }

    LoopbackServer server{[](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.path == "/broken") return {.body = "sorry", .status = 500};
        if (request.path == "/stalled") return {.stall = true};
        // This is 1,048,577 bytes, one more than a mebibyte.
        if (request.path == "/huge") return {std::string((1 << 20) + 1, 'x')};
        return {request.method + " " + request.contentType + " " + request.body};
    }};
};

TEST_F(Requests, AreAnsweredOnceInALaterFrame) {
    const HttpResponse posted = fetch({HttpRequest::Method::Post, server.url(), "a=1&b=%20"});
    EXPECT_TRUE(posted.succeeded());
    EXPECT_EQ(posted.body, "POST application/x-www-form-urlencoded a=1&b=%20");
    // Two spaces remain because a GET has neither content type nor body.
    EXPECT_EQ(fetch({.url = server.url()}).body, "GET  ");

    engine->http().serve("http://host.invalid/", [](const HttpRequest& request) {
        return HttpResponse{200, request.url};
    });
    EXPECT_EQ(fetch({.url = "http://host.invalid/x"}).body, "http://host.invalid/x");
}

TEST_F(Requests, FailOnErrorsStallsFloodsAndOtherProtocols) {
    const HttpResponse broken = fetch({.url = server.url() + "/broken"});
    EXPECT_FALSE(broken.succeeded());
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(fetch({.url = server.url() + "/huge"}).error, "The reply is too large");

    // Shortened so that the stalled path gives up after 0.2 seconds.
    engine->http().limits.totalSeconds = 0.2;
    for (const std::string& url :
         {server.url() + "/stalled", "file://" + folder.path() + "defaults.db", std::string()}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded()) << url;
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST_F(Requests, GoToAnHttpsServerOnlyIfItsCertificateIsTrusted) {
    std::atomic<int> answered = 0;
    const LoopbackServer impostor(
        [&](const LoopbackServer::Request&) {
            ++answered;
            return LoopbackServer::Reply{"secret"};
        },
        LoopbackServer::Security::SelfSigned);
    const HttpResponse response = fetch({HttpRequest::Method::Post, impostor.url(), "code=1"});
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error, "");
    // The handler must not run at all, since by then the posted code would already have been
    // handed over.
    EXPECT_EQ(answered, 0);
}

} // namespace
} // namespace verdantia

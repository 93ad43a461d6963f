/*
 * Sends GET and POST requests without blocking and hands the replies to their callbacks. send()
 * queues a request and either marks it as ended at once, when a registered host answers it or
 * libcurl cannot be opened, or starts it on the network. deliver() moves the transfers on, takes
 * the ended requests out of the queue and calls back. Running transfers hold plain pointers to
 * queued requests, so a request must stay in the queue until its transfer has been dropped.
 */
#include "engine/net/Http.h"

#include "engine/base/SharedLibrary.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

namespace verdantia {
namespace {

/// libcurl, opened with the first request that goes on the network: most launches make none before the first frame.
struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    VERDANTIA_LIBRARY_CALL(curl_, global_init);
    VERDANTIA_LIBRARY_CALL(curl_, global_cleanup);
    VERDANTIA_LIBRARY_CALL(curl_, multi_init);
    VERDANTIA_LIBRARY_CALL(curl_, multi_cleanup);
    VERDANTIA_LIBRARY_CALL(curl_, multi_add_handle);
    VERDANTIA_LIBRARY_CALL(curl_, multi_remove_handle);
    VERDANTIA_LIBRARY_CALL(curl_, multi_perform);
    VERDANTIA_LIBRARY_CALL(curl_, multi_info_read);
    VERDANTIA_LIBRARY_CALL(curl_, multi_poll);
    VERDANTIA_LIBRARY_CALL(curl_, easy_init);
    VERDANTIA_LIBRARY_CALL(curl_, easy_cleanup);
    VERDANTIA_LIBRARY_CALL(curl_, easy_setopt);
    VERDANTIA_LIBRARY_CALL(curl_, easy_getinfo);
    VERDANTIA_LIBRARY_CALL(curl_, easy_strerror);
};

const Curl& curl() {
    static const Curl opened;
    return opened;
}

} // namespace

/// The requests that are on the network, on libcurl's multi interface.
class Http::Transfers {
public:
    Transfers() {
        curl().global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl().multi_init();
    }

    ~Transfers() {
        while (!running_.empty()) drop(running_.begin()->first);
        curl().multi_cleanup(multi_);
        curl().global_cleanup();
    }

    /// Why no request can go on the network, or empty.
    static const std::string& unavailable() { return curl().library.error(); }

    bool isIdle() const { return running_.empty(); }

    void start(Pending& pending, const Limits& limits) {
        constexpr const char* kProtocols = "http,https";
        CURL* easy = curl().easy_init();
        // A map node does not move, so libcurl can keep the address of this entry as the context
        // for receive() while other transfers come and go.
        Transfer& transfer = running_[easy] = {&pending, limits.bodyBytes};
        curl().easy_setopt(easy, CURLOPT_URL, pending.request.url.c_str());
        curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectSeconds * 1000));
        curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalSeconds * 1000));
        curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfers::receive);
        curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        if (pending.request.method == HttpRequest::Method::Post) {
            // libcurl reads the body in place and does not copy it, so the request has to outlive
            // the transfer. The explicit size lets the body contain zero bytes.
            curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(pending.request.body.size()));
            curl().easy_setopt(easy, CURLOPT_POSTFIELDS, pending.request.body.data());
        } else {
            // Only a GET follows redirects; for a POST the 3xx status itself is the reply.
            curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        }
        // A transfer that cannot be added ends here with an error, so that its callback still
        // comes with the next deliver().
        if (curl().multi_add_handle(multi_, easy) != CURLM_OK) finish(easy, CURLE_FAILED_INIT);
    }

    /// Moves the transfers on without blocking.
    void poll() {
        int count = 0;
        curl().multi_perform(multi_, &count);
        // Handle and result are passed by value, since finish() frees the handle and the message
        // does not outlive it.
        while (const CURLMsg* message = curl().multi_info_read(multi_, &count))
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }

    void waitForActivity() { curl().multi_poll(multi_, nullptr, 0, 100, nullptr); }

private:
    struct Transfer {
        Pending* pending = nullptr;
        std::size_t bodyLimit = 0;
    };

    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which finish()
    // words as a reply too large. With a limit of 1000 and 900 bytes held, a piece of 100 still
    // fits and one of 101 ends the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        const auto& transfer = *static_cast<Transfer*>(context);
        std::string& body = transfer.pending->response.body;
        if (body.size() + count > transfer.bodyLimit) return 0;
        body.append(bytes, count);
        return count;
    }

    // A 404 still counts as CURLE_OK and keeps its status and body. On a failure the whole
    // response is replaced, which throws away a partial body and leaves the status 0.
    void finish(CURL* easy, CURLcode result) {
        Pending& pending = *running_.at(easy).pending;
        long status = 0;
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK)
            pending.response.status = static_cast<int>(status);
        else
            pending.response = {.error = result == CURLE_WRITE_ERROR ? "The reply is too large"
                                                                     : curl().easy_strerror(result)};
        pending.ended = true;
        drop(easy);
    }

    // libcurl wants a handle taken out of the multi handle before it is freed.
    void drop(CURL* easy) {
        curl().multi_remove_handle(multi_, easy);
        curl().easy_cleanup(easy);
        running_.erase(easy);
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, Transfer> running_;
};

// Defined here because destroying transfers_ needs the complete Transfers class.
Http::Http() = default;
Http::~Http() = default;

void Http::serve(std::string urlPrefix, Handler handler) {
    hosts_.emplace_back(std::move(urlPrefix), std::move(handler));
}

void Http::send(HttpRequest request, Callback callback) {
    Pending& pending =
        *pending_.emplace_back(std::make_unique<Pending>(Pending{std::move(request), std::move(callback)}));
    // The prefix registered first wins, even if a later one matches more of the address.
    const auto host =
        std::ranges::find_if(hosts_, [&](const auto& entry) { return pending.request.url.starts_with(entry.first); });
    if (host != hosts_.end()) {
        // The handler itself runs in deliver(), so send() does not call back from within.
        pending.host = static_cast<int>(host - hosts_.begin());
        pending.ended = true;
        return;
    }
    if (!Transfers::unavailable().empty()) {
        pending.response.error = Transfers::unavailable();
        pending.ended = true;
        return;
    }
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->start(pending, limits);
}

void Http::deliver() {
    if (pending_.empty()) return;
    if (transfers_) transfers_->poll();

    // Taken out first: a callback may send again.
    std::vector<std::unique_ptr<Pending>> ended;
    // Moving leaves a null behind, which the erase below removes; requests still under way keep
    // their order.
    for (auto& pending : pending_)
        if (pending->ended) ended.push_back(std::move(pending));
    std::erase(pending_, nullptr);

    for (const auto& pending : ended) {
        if (pending->host >= 0) pending->response = hosts_[pending->host].second(pending->request);
        if (pending->callback) pending->callback(pending->response);
    }
}

void Http::awaitTransfers() {
    if (!transfers_) return;
    while (!transfers_->isIdle()) {
        transfers_->poll();
        // Asked again, so that the end of the last transfer does not cost a wait of up to 100 ms.
        // The callbacks are left to deliver().
        if (!transfers_->isIdle()) transfers_->waitForActivity();
    }
}

void Http::abandonAll() {
    // The transfers go first, as they point into pending_.
    transfers_.reset();
    pending_.clear();
    hosts_.clear();
}

} // namespace verdantia

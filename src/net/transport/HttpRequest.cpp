/*
 * Runs one transfer through libcurl's multi interface on its own thread and hands the outcome over
 * in a shared future. The constructor sets the handle up and starts the thread; Run drives the
 * transfer, fulfils the promise and ends. Destruction raises a flag, wakes the thread and joins it
 * before the curl handles are freed.
 */
#include "net/transport/HttpRequest.h"

#include <curl/curl.h>
#include <atomic>
#include <thread>

#include "engine/base/PendingWork.h"

namespace marlune {
namespace {

std::size_t AppendToBody(char* data, std::size_t, std::size_t count, void* target) {
    Bytes& body = *static_cast<Bytes*>(target);
    // Taking fewer bytes than offered makes curl stop with a write error, so a body over the limit
    // ends as a failed reply.
    if (body.size() + count > wire::kMaxMessageSize) {
        return 0;
    }
    body.append(data, count);
    return count;
}

}  // namespace

struct HttpRequest::Transfer {
    Transfer(const std::string& url, const std::optional<Bytes>& form) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // The address may come from a server, and must not be able to name a local file.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        // Otherwise curl may use signals for its timeouts, which does not go together with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply.body);
        if (form) {
            // This is sent as "application/x-www-form-urlencoded", with its length.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(form->size()));
            // The size must be set before this: curl copies the form here, and without a size
            // would stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->data());
        }
        curl_multi_add_handle(multi, easy);
        thread = std::thread(&Transfer::Run, this);
    }

    ~Transfer() {
        abandoned = true;
        // Without this the join could wait for the poll to run out, up to 1000 milliseconds.
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    void Run() {
        constexpr int kPollMilliseconds = 1000;
        int running = 0;
        while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !abandoned) {
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        const CURLMsg* finished = curl_multi_info_read(multi, &running);
        // An abandoned transfer leaves no finished message and so counts as aborted.
        if (const CURLcode code = finished ? finished->data.result : CURLE_ABORTED_BY_CALLBACK; code != CURLE_OK) {
            reply.error = curl_easy_strerror(code);
        }
        curl_header* encoding = nullptr;
        if (curl_easy_header(easy, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK) {
            reply.contentEncoding = encoding->value;
        }
        done.set_value(std::move(reply));
        awaited.reset();
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    HttpReply reply;
    std::promise<HttpReply> done;
    std::shared_future<HttpReply> result = done.get_future();
    std::optional<PendingWork> awaited{std::in_place};
    std::atomic<bool> abandoned = false;
    std::thread thread;
};

HttpRequest::HttpRequest(std::string url, std::optional<Bytes> form)
    : m_Transfer(std::make_unique<Transfer>(url, form)), m_Reply(m_Transfer->result) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone(std::chrono::milliseconds patience) const {
    return m_Reply.wait_for(patience) == std::future_status::ready;
}

std::optional<std::string> HttpPackage::error() const {
    // The first test also keeps a request that ran over time from being waited for in Reply().
    return IsOverTime ? "http request over time" : request->Reply().error;
}

Bytes HttpPackage::GetResponse() const {
    const HttpReply& reply = request->Reply();
    return reply.contentEncoding == "gzip" ? wire::Gunzip(reply.body) : reply.body;
}

}  // namespace marlune

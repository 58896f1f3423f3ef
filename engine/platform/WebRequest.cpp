/*
 * Fetches one https address with libcurl on a worker thread and hands the result over through an
 * atomic state. The constructor checks the scheme and starts the thread; Run fills either body_ or
 * error_, then publishes the final state with a release store that pairs with the acquire load in
 * Poll. Neither string may be read while Poll still returns Running. The destructor raises
 * cancel_, which the progress callback passes on to libcurl, and joins the thread.
 */
#include "engine/platform/WebRequest.h"

#include <cctype>
#include <mutex>
#include <string_view>

#include <curl/curl.h>

namespace engine {

namespace {
struct Transfer {
    std::string* body;
    std::size_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancel;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body stays within maxBytes: with a cap of 16384 and 16000
    // bytes held, 385 more stop the transfer.
    if (t->body->size() + bytes > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body->append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

bool StartsWithHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    // The bare scheme without a host is refused too, and the length test keeps url[i] in range.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}
}  // namespace

WebRequest::WebRequest(std::string url, Options options) : url_(std::move(url)), options_(std::move(options)) {
    static std::once_flag init;
    // libcurl's global setup has to run once, before the first worker uses the library.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!StartsWithHttps(url_)) {
        error_ = "only https addresses are fetched";
        state_ = State::Failed;
        return;
    }
    worker_ = std::thread([this] { Run(); });
}

WebRequest::~WebRequest() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void WebRequest::Run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "cannot start a transfer";
        state_.store(State::Failed, std::memory_order_release);
        return;
    }
    std::string body;
    Transfer transfer{&body, options_.maxBytes, false, &cancel_};
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // A 302 answer is therefore not followed and ends as a failed status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(options_.timeoutSeconds * 1000.0));
    // Keeps libcurl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    State result = State::Failed;
    // Tested before the curl code, because stopping in OnData also yields a write error whose text
    // would hide the real reason.
    if (transfer.tooLarge)
        error_ = "answer larger than " + std::to_string(options_.maxBytes) + " bytes";
    else if (code != CURLE_OK)
        error_ = curl_easy_strerror(code);
    else if (status != 200)
        error_ = "HTTP status " + std::to_string(status);
    else {
        body_ = std::move(body);
        result = State::Done;
    }
    state_.store(result, std::memory_order_release);
}

}  // namespace engine

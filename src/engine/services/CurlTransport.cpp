/*
 * Runs each HttpTransfer as a libcurl easy handle attached to one multi handle. A Connection joins
 * the handle to its transfer: the constructor sets it up, and the body is appended straight to the
 * transfer's response as it arrives. Nothing moves between calls of `poll`, which drives the
 * handles, notes lengths, and marks transfers finished. Control comes back from curl through the
 * private pointer, so a Connection must stay at one address while its handle lives.
 */
#include "engine/services/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>

#include "base/Text.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
/// Replies are held in memory, so an endless one must be cut off.
constexpr size_t kMaxBodyBytes = 512 << 20;

// Returning fewer bytes than curl offered makes it abort the transfer with a write error, so a
// body that would pass the limit ends as a failed request, not as a shortened one.
size_t receive(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

class CurlTransport::Connection {
public:
    Connection(CURLM* multi, Ref<HttpTransfer> transfer) : multi_(multi), transfer_(std::move(transfer)) {
        const HttpRequest& request = transfer_->request;
        // Curl copies this string, so the temporary may go at once.
        curl_easy_setopt(easy_, CURLOPT_URL, replaceAll(request.url, " ", "%20").c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // A proxy named in the environment could not reach servers on this machine.
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &transfer_->response.body);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        if (request.method == HttpMethod::Post) {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            // Curl keeps only the pointer to the body. The bytes stay valid because `transfer_`
            // holds the request for as long as the handle exists. The size is given apart, so a
            // zero byte does not end the body.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request.body.data());
        }
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }
    ~Connection() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    static Connection& of(CURL* easy) {
        void* connection = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &connection);
        return *static_cast<Connection*>(connection);
    }

    bool isOver() const { return transfer_->finished || transfer_->abandoned; }

    // Curl reports -1 while the length is unknown; that becomes 0, as HttpTransfer expects.
    void noteLength() {
        curl_off_t length = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        transfer_->expectedBytes = std::max<int64_t>(length, 0);
    }

    // On failure the whole response is replaced, so a partly received body is dropped and the
    // status is 0.
    void finish(CURLcode result) {
        transfer_->finished = true;
        if (result != CURLE_OK) {
            transfer_->response = {.error = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        transfer_->response.status = static_cast<int>(status);
    }

private:
    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    Ref<HttpTransfer> transfer_;
};

CurlTransport::CurlTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // Each Connection takes its handle out of the multi handle as it is destroyed, so they must go
    // before that is cleaned up.
    connections_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransport::start(Ref<HttpTransfer> transfer) {
    connections_.push_back(std::make_unique<Connection>(multi_, std::move(transfer)));
}

void CurlTransport::poll() {
    const auto isOver = [](const auto& connection) { return connection->isOver(); };
    // Drops what was abandoned since the last poll before curl can write to it again.
    std::erase_if(connections_, isOver);

    int count = 0;
    curl_multi_perform(multi_, &count);
    for (const auto& connection : connections_) connection->noteLength();
    // `finish` only sets flags here. Removing a handle would invalidate the message being read, so
    // finished connections are erased after the loop.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg == CURLMSG_DONE) Connection::of(message->easy_handle).finish(message->data.result);
    }
    std::erase_if(connections_, isOver);
}

/*
 * Posts one block of bytes as a form file through libcurl on a worker thread, without holding the
 * caller for the transfer. Begin binds the library, prepares the multi handle and starts Run,
 * which drives the transfer, stores the outcome and lowers m_inProgress before it calls the
 * finished hook. Abort raises a flag and wakes the worker; the destructor does the same and then
 * joins. The multi handle belongs to the object rather than to Run, so that Abort can reach it
 * from another thread.
 */
#include "exchange/LiveUpload.h"

#include "platform/LazyLibrary.h"

#include <curl/curl.h>

#include <mutex>

namespace {

// libcurl, opened at the first upload: the functions the upload calls.
struct CurlFunctions {
    // The types come from the curl header, so calls are checked at compile time although the
    // functions are bound by name at run time.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_mime_init) mime_init = nullptr;
    decltype(&curl_mime_addpart) mime_addpart = nullptr;
    decltype(&curl_mime_name) mime_name = nullptr;
    decltype(&curl_mime_data) mime_data = nullptr;
    decltype(&curl_mime_filename) mime_filename = nullptr;
    decltype(&curl_mime_free) mime_free = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    bool ok = false;
};

// Every function or none: an upload never starts half-bound. Filled once,
// on the user-interface thread, before the first worker starts.
const CurlFunctions& Curl()
{
    // The result is kept for the rest of the run, a failed one too: a library that was missing at
    // the first upload is not looked for again.
    static const CurlFunctions functions = [] {
        static CLazyLibrary library("libcurl.so.4");
        CurlFunctions f;
        // The chain stops at the first name that cannot be bound and leaves the later pointers
        // null, so none may be called unless ok is true.
        f.ok = library.Bind(f.global_init, "curl_global_init") && library.Bind(f.easy_init, "curl_easy_init") &&
               library.Bind(f.easy_setopt, "curl_easy_setopt") &&
               library.Bind(f.easy_getinfo, "curl_easy_getinfo") &&
               library.Bind(f.easy_cleanup, "curl_easy_cleanup") && library.Bind(f.mime_init, "curl_mime_init") &&
               library.Bind(f.mime_addpart, "curl_mime_addpart") && library.Bind(f.mime_name, "curl_mime_name") &&
               library.Bind(f.mime_data, "curl_mime_data") &&
               library.Bind(f.mime_filename, "curl_mime_filename") && library.Bind(f.mime_free, "curl_mime_free") &&
               library.Bind(f.slist_append, "curl_slist_append") &&
               library.Bind(f.slist_free_all, "curl_slist_free_all") &&
               library.Bind(f.multi_init, "curl_multi_init") &&
               library.Bind(f.multi_add_handle, "curl_multi_add_handle") &&
               library.Bind(f.multi_remove_handle, "curl_multi_remove_handle") &&
               library.Bind(f.multi_perform, "curl_multi_perform") &&
               library.Bind(f.multi_poll, "curl_multi_poll") &&
               library.Bind(f.multi_wakeup, "curl_multi_wakeup") &&
               library.Bind(f.multi_info_read, "curl_multi_info_read") &&
               library.Bind(f.multi_cleanup, "curl_multi_cleanup");
        return f;
    }();
    return functions;
}

} // namespace

// libcurl's global set-up has to come before its handles are used. The once flag lets each Begin
// call this, and running it there keeps the set-up out of the worker.
void InitLiveUploadLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (Curl().ok)
            Curl().global_init(CURL_GLOBAL_DEFAULT);
    });
}

CCurlUpload::CCurlUpload(long connectTimeoutMs, long totalTimeoutMs, std::function<void()> onFinished)
    : m_connectTimeoutMs(connectTimeoutMs), m_totalTimeoutMs(totalTimeoutMs), m_onFinished(std::move(onFinished))
{
}

// The order matters: the worker uses the multi handle until it ends, so the handle is cleaned up
// only after the join. The object must not be destroyed from its own finished hook, where the
// thread would join itself.
CCurlUpload::~CCurlUpload()
{
    Abort();
    if (m_thread.joinable())
        m_thread.join();
    if (m_multi)
        Curl().multi_cleanup(static_cast<CURLM*>(m_multi));
}

void CCurlUpload::Abort()
{
    // The flag goes up before the wake-up; the other way round the worker could wake, find it
    // still down and sleep for up to another second.
    m_abort = true;
    if (m_multi)
        Curl().multi_wakeup(static_cast<CURLM*>(m_multi));
}

bool CCurlUpload::Begin(const std::string& url, const std::string& field, const std::string& fileName,
                        std::string bytes)
{
    // The thread is joined only in the destructor, so an object whose worker has started refuses a
    // second Begin even after that upload is over.
    if (m_thread.joinable())
        return false;
    InitLiveUploadLibrary();
    if (!Curl().ok)
        return false;
    if (!m_multi)
        m_multi = Curl().multi_init();
    if (!m_multi)
        return false;
    // All set before the thread exists: a poll right after Begin must not take the upload for
    // finished, and a quick worker's results must not be overwritten.
    m_abort = false;
    m_success = false;
    m_responseCode = 0;
    m_inProgress = true;
    try {
        // The thread gets its own copies of the texts and takes over the bytes, so the caller's
        // strings may go away at once.
        m_thread = std::thread(&CCurlUpload::Run, this, url, field, fileName, std::move(bytes));
    } catch (const std::system_error&) {
        // Without this the upload would look as if it were running for good, and the feed would
        // wait for it.
        m_inProgress = false;
        return false;
    }
    return true;
}

namespace {
// Returning the full size tells libcurl that the data was taken; any other number would fail the
// transfer. Without a write function the server's answer would go to standard output.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }
} // namespace

void CCurlUpload::Run(std::string url, std::string field, std::string fileName, std::string bytes)
{
    bool ok = false;
    long code = 0;
    const CurlFunctions& api = Curl();
    if (CURL* curl = api.easy_init()) {
        curl_mime* mime = api.mime_init(curl);
        curl_mimepart* part = api.mime_addpart(mime);
        api.mime_name(part, field.c_str());
        api.mime_data(part, bytes.data(), bytes.size());
        api.mime_filename(part, fileName.c_str());
        // No "Expect: 100-continue" round trip: the file is small.
        curl_slist* headers = api.slist_append(nullptr, "Expect:");
        api.easy_setopt(curl, CURLOPT_URL, url.c_str());
        api.easy_setopt(curl, CURLOPT_MIMEPOST, mime);
        api.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_connectTimeoutMs);
        api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, m_totalTimeoutMs);
        api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
        CURLM* multi = static_cast<CURLM*>(m_multi);
        if (api.multi_add_handle(multi, curl) == CURLM_OK) {
            // Not curl_easy_perform: it cannot be woken, and a server that
            // accepts and never answers held the program's exit for the
            // whole timeout.
            int running = 1;
            // multi_perform does what it can without waiting; multi_poll then sleeps until there
            // is network activity, a wake-up from Abort or one second has passed.
            while (!m_abort.load()) {
                if (api.multi_perform(multi, &running) != CURLM_OK || running == 0)
                    break;
                if (api.multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
                    break;
            }
            int left = 0;
            // No running transfer means only that it ended; how it ended is in the message. After
            // a timeout the code stays 0, and an answer such as 204 or 302 is stored but does not
            // count as success.
            while (CURLMsg* msg = api.multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl && msg->data.result == CURLE_OK &&
                    !m_abort.load()) {
                    api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
                    ok = code == 200;
                }
            // The easy handle must leave the multi handle before it is cleaned up; the header list
            // and the form are freed only now because the transfer refers to them.
            api.multi_remove_handle(multi, curl);
        }
        api.slist_free_all(headers);
        api.mime_free(mime);
        api.easy_cleanup(curl);
    }
    // Read before the flag falls: the user-interface thread may collect
    // (and end) the upload as soon as it sees it finished.
    const bool aborted = m_abort.load();
    m_responseCode = code;
    m_success = ok;
    m_inProgress = false;
    // No hook after an abort: whoever aborted is not waiting for news. The members are still valid
    // here, since the destructor joins this thread before they go.
    if (m_onFinished && !aborted)
        m_onFinished();
}

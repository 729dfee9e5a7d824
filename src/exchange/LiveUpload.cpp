#include "exchange/LiveUpload.h"

#include <curl/curl.h>

#include <mutex>

void InitLiveUploadLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CCurlUpload::CCurlUpload(long connectTimeoutMs, long totalTimeoutMs, std::function<void()> onFinished)
    : m_connectTimeoutMs(connectTimeoutMs), m_totalTimeoutMs(totalTimeoutMs), m_onFinished(std::move(onFinished))
{
}

CCurlUpload::~CCurlUpload()
{
    Abort();
    if (m_thread.joinable())
        m_thread.join();
    if (m_multi)
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void CCurlUpload::Abort()
{
    m_abort = true;
    if (m_multi)
        curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

bool CCurlUpload::Begin(const std::string& url, const std::string& field, const std::string& fileName,
                        std::string bytes)
{
    if (m_thread.joinable())
        return false;
    InitLiveUploadLibrary();
    if (!m_multi)
        m_multi = curl_multi_init();
    if (!m_multi)
        return false;
    m_abort = false;
    m_success = false;
    m_responseCode = 0;
    m_inProgress = true;
    try {
        m_thread = std::thread(&CCurlUpload::Run, this, url, field, fileName, std::move(bytes));
    } catch (const std::system_error&) {
        m_inProgress = false;
        return false;
    }
    return true;
}

namespace {
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }
} // namespace

void CCurlUpload::Run(std::string url, std::string field, std::string fileName, std::string bytes)
{
    bool ok = false;
    long code = 0;
    if (CURL* curl = curl_easy_init()) {
        curl_mime* mime = curl_mime_init(curl);
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, field.c_str());
        curl_mime_data(part, bytes.data(), bytes.size());
        curl_mime_filename(part, fileName.c_str());
        // No "Expect: 100-continue" round trip: the file is small.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_connectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, m_totalTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
        CURLM* multi = static_cast<CURLM*>(m_multi);
        if (curl_multi_add_handle(multi, curl) == CURLM_OK) {
            // Not curl_easy_perform: it cannot be woken, and a server that
            // accepts and never answers held the program's exit for the
            // whole timeout.
            int running = 1;
            while (!m_abort.load()) {
                if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0)
                    break;
                if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
                    break;
            }
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl && msg->data.result == CURLE_OK &&
                    !m_abort.load()) {
                    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
                    ok = code == 200;
                }
            curl_multi_remove_handle(multi, curl);
        }
        curl_slist_free_all(headers);
        curl_mime_free(mime);
        curl_easy_cleanup(curl);
    }
    // Read before the flag falls: the user-interface thread may collect
    // (and end) the upload as soon as it sees it finished.
    const bool aborted = m_abort.load();
    m_responseCode = code;
    m_success = ok;
    m_inProgress = false;
    if (m_onFinished && !aborted)
        m_onFinished();
}

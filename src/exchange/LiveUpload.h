#pragma once
// The background upload of the live-scoring file: one multipart form POST
// on a worker thread, watched from the user-interface thread through two
// flags. The worker owns a copy of the file's bytes, so the file may be
// written again as soon as the upload has been collected.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

struct ILiveUpload {
    virtual ~ILiveUpload() = default;
    // Starts sending bytes as the form part field, named fileName, to url.
    // False when it could not start.
    virtual bool Begin(const std::string& url, const std::string& field, const std::string& fileName,
                       std::string bytes) = 0;
    virtual bool InProgress() const = 0;
    // The request was sent and answered with status 200.
    virtual bool Succeeded() const = 0;
};

// libcurl on a std::thread of its own. The timeouts keep a server that
// never answers from holding the feed; Abort, and the object going, end a
// running request at once (the worker waits in a multi handle that Abort
// wakes), so that closing the program never waits for a hung server.
class CCurlUpload final : public ILiveUpload {
public:
    // onFinished runs on the worker thread when the request has ended.
    CCurlUpload(long connectTimeoutMs, long totalTimeoutMs, std::function<void()> onFinished = {});
    ~CCurlUpload() override;
    CCurlUpload(const CCurlUpload&) = delete;
    CCurlUpload& operator=(const CCurlUpload&) = delete;

    bool Begin(const std::string& url, const std::string& field, const std::string& fileName,
               std::string bytes) override;
    bool InProgress() const override { return m_inProgress.load(); }
    bool Succeeded() const override { return m_success.load(); }
    long ResponseCode() const { return m_responseCode.load(); }
    // Ends a running request now, from any thread; it then ends unsucceeded
    // and without the finished call.
    void Abort();

private:
    void Run(std::string url, std::string field, std::string fileName, std::string bytes);

    long m_connectTimeoutMs;
    long m_totalTimeoutMs;
    std::function<void()> m_onFinished;
    std::thread m_thread;
    std::atomic<bool> m_inProgress{false};
    std::atomic<bool> m_success{false};
    std::atomic<long> m_responseCode{0};
    std::atomic<bool> m_abort{false};
    void* m_multi = nullptr;       // the worker's CURLM, made before it starts
};

// curl_global_init, once per process, before the first upload thread.
void InitLiveUploadLibrary();

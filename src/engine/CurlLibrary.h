#pragma once
#include <curl/curl.h>

namespace engine {

// libcurl, loaded the first time a request is made rather than with the program, so that a run
// that makes none never maps it and the TLS and directory libraries it draws in. Started once
// (curl_global_init) and kept to the end of the process, never cleaned up: a worker thread kept in
// a static may be in a transfer while the program's statics go at exit. HttpTransfer and
// HttpWorker call it through here.
class CurlLibrary {
public:
    // Throws std::runtime_error when libcurl cannot be loaded or does not start.
    static const CurlLibrary& Get();

    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_strerror) multiStrerror = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;

    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

private:
    CurlLibrary();

    void* library_ = nullptr;
};

}  // namespace engine

/*
 * Loads libcurl at run time and fills a table of its functions. The first Get runs the
 * constructor, which opens the library, looks up each function by name and then starts libcurl; a
 * failure at any step throws. Later calls return the same object.
 */
#include "engine/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class Function>
void Resolve(void* library, const char* name, Function& into) {
    // Function is deduced from the member passed in, so the cast takes the type that curl's own
    // header declares.
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into) throw std::runtime_error(std::string(kLibrary) + " has no " + name);
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // Should the constructor throw, the static stays uninitialised and the next Get tries again.
    static const CurlLibrary& library = *new CurlLibrary;
    return library;
}

// RTLD_NOW binds the library's functions here, so an unresolved one fails the load and not a later
// call.
CurlLibrary::CurlLibrary() : library_(dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL)) {
    if (!library_) throw std::runtime_error(std::string("cannot load ") + kLibrary + ": " + dlerror());
    Resolve(library_, "curl_easy_init", easyInit);
    Resolve(library_, "curl_easy_setopt", easySetopt);
    Resolve(library_, "curl_easy_perform", easyPerform);
    Resolve(library_, "curl_easy_getinfo", easyGetinfo);
    Resolve(library_, "curl_easy_strerror", easyStrerror);
    Resolve(library_, "curl_easy_cleanup", easyCleanup);
    Resolve(library_, "curl_slist_append", slistAppend);
    Resolve(library_, "curl_slist_free_all", slistFreeAll);
    Resolve(library_, "curl_multi_init", multiInit);
    Resolve(library_, "curl_multi_add_handle", multiAddHandle);
    Resolve(library_, "curl_multi_remove_handle", multiRemoveHandle);
    Resolve(library_, "curl_multi_perform", multiPerform);
    Resolve(library_, "curl_multi_poll", multiPoll);
    Resolve(library_, "curl_multi_wakeup", multiWakeup);
    Resolve(library_, "curl_multi_info_read", multiInfoRead);
    Resolve(library_, "curl_multi_strerror", multiStrerror);
    Resolve(library_, "curl_multi_cleanup", multiCleanup);
    // Needed only once, so it is no member. It runs after easyStrerror is resolved, which the
    // error message below uses.
    decltype(&::curl_global_init) globalInit = nullptr;
    Resolve(library_, "curl_global_init", globalInit);
    const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) throw std::runtime_error(std::string("libcurl did not start: ") + easyStrerror(code));
}

}  // namespace engine

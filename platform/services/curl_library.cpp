/*
 * Loads libcurl with dlopen and collects the functions it needs into one table of pointers looked
 * up by symbol name. Get is the way in: its first call runs Open, and the result is kept for the
 * rest of the process. Open hands out the table only once each symbol is found and curl's global
 * start-up has succeeded, so callers need to test just the one pointer.
 */
#include "platform/services/curl_library.h"

#include <dlfcn.h>

#include "platform/core/log.h"

namespace sk {
namespace {

// F is the pointer type of curl's own declaration, so later calls are still type-checked. A
// missing symbol gives false, which ends the chain in Open.
template <typename F> bool Bind(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

const CurlLibrary* Open() {
    // The library's own name: found the way the loader finds the libraries linked in.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        log::Error("web requests: libcurl cannot be loaded (", dlerror(),
                   "); install it (Debian: libcurl4, which scripts/bootstrap.sh installs) for ads and analytics to reach the network");
        return nullptr;
    }
    static CurlLibrary curl;
    // Called just here, so it stays out of the table.
    decltype(&curl_global_init) globalInit = nullptr;
    bool bound = Bind(library, "curl_global_init", globalInit) && Bind(library, "curl_easy_init", curl.easy_init) &&
                 Bind(library, "curl_easy_setopt", curl.easy_setopt) &&
                 Bind(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                 Bind(library, "curl_easy_strerror", curl.easy_strerror) &&
                 Bind(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                 Bind(library, "curl_multi_init", curl.multi_init) &&
                 Bind(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                 Bind(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                 Bind(library, "curl_multi_perform", curl.multi_perform) &&
                 Bind(library, "curl_multi_poll", curl.multi_poll) &&  // 7.66
                 Bind(library, "curl_multi_wakeup", curl.multi_wakeup) &&  // 7.68
                 Bind(library, "curl_multi_info_read", curl.multi_info_read) &&
                 Bind(library, "curl_multi_cleanup", curl.multi_cleanup);
    // The short circuit matters: globalInit may still be null when binding failed.
    if (!bound || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log::Error("web requests: libcurl on this system cannot be used (too old, or its start-up failed); the game runs without network requests");
        return nullptr;  // the library stays open: unloading what may have run is not worth it
    }
    return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // A null result is kept too, so a failed load is neither retried nor logged again.
    static const CurlLibrary* library = Open();  // once; the game asks from its main thread
    return library;
}

}  // namespace sk

// libcurl, opened on the first web request rather than at start. Linked in, the library and the
// two dozen it needs (TLS, Kerberos, LDAP, SSH ...) are loaded and relocated by every run, which
// costs a headless battle several milliseconds, though most runs never go on the web.
#pragma once
#include <curl/curl.h>

namespace sk {

struct CurlLibrary {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    // The multi interface, for a transfer that another thread can wake and stop at once.
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;

    // The library, opened and initialised on the first call (on the main thread, before any
    // request thread uses it); null, with one logged line, when it is not on this system.
    static const CurlLibrary* Get();
};

}  // namespace sk

// Opens a web page or a mail form in the player's own programs (xdg-open). Only http, https and
// mailto addresses are accepted, so a setting or a profile value can never start a program.
#pragma once
#include <string>
#include <vector>

namespace sk {

class UrlOpener {
public:
    // True when the address was handed to the desktop (or recorded); false, with a log line,
    // when it is refused or the launcher cannot be started.
    static bool Open(const std::string& url);
    // The address checks alone: a known scheme, a host for web pages, no spaces or control bytes.
    static bool Acceptable(const std::string& url);

    // Headless and test runs: accepted addresses are recorded instead of launched.
    static void SetRecordOnly(bool on);
    static const std::vector<std::string>& recorded();
    static void ClearRecorded();
};

}  // namespace sk

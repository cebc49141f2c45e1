/*
 * Checks an address and hands it to xdg-open as a separate process. Open refuses what Acceptable
 * rejects, then either records the address or reaps finished launchers, spawns a new one and keeps
 * its pid. The static methods share one state without a lock, so their calls must not overlap
 * between threads.
 */
#include "platform/services/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

extern char** environ;

namespace sk {
namespace {
struct State {
    bool recordOnly = false;
    std::vector<std::string> recorded;
    std::vector<pid_t> launched;  // launchers not yet reaped
};
State& S() {
    static State s;
    return s;
}

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// xdg-open returns at once after handing over, so its exit status arrives by the next call;
// reaping here keeps finished launchers from lingering as zombies.
void ReapLaunchers() {
    auto& pids = S().launched;
    // The index moves on only past a launcher still running; an erase shifts the next pid into the
    // same place.
    for (size_t i = 0; i < pids.size();) {
        int status = 0;
        pid_t r = waitpid(pids[i], &status, WNOHANG);
        if (r == 0) {
            ++i;
            continue;
        }
        // When waitpid itself fails, r is -1: the pid is dropped without a warning.
        if (r == pids[i] && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            log::Warn("xdg-open (pid ", pids[i], ") could not open its address, status ", status);
        pids.erase(pids.begin() + static_cast<long>(i));
    }
}
}  // namespace

bool UrlOpener::Acceptable(const std::string& url) {
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    for (const char* web : {"http://", "https://"}) {
        if (!StartsWithNoCase(url, web)) continue;
        size_t host = std::strlen(web);
        return host < url.size() && url[host] != '/' && url[host] != '?' && url[host] != '#';
    }
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool UrlOpener::Open(const std::string& url) {
    if (!Acceptable(url)) {
        log::Warn("refused to open '", url, "': only http, https and mailto addresses are opened");
        return false;
    }
    State& s = S();
    // Placed after the check, so record-only runs refuse the same addresses as real ones.
    if (s.recordOnly) {
        s.recorded.push_back(url);
        log::Info("would open ", url);
        return true;
    }
    ReapLaunchers();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The address is one argument of its own; no shell ever sees it.
    char program[] = "xdg-open";
    // argv needs writable characters, hence a copy of the const address.
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number. Zero only means the launcher was started; its own
    // failure is logged by a later ReapLaunchers.
    if (err != 0) {
        log::Warn("could not open ", url, ": xdg-open cannot be started (", std::strerror(err), ")");
        return false;
    }
    s.launched.push_back(pid);
    log::Info("opening ", url);
    return true;
}

void UrlOpener::SetRecordOnly(bool on) { S().recordOnly = on; }
const std::vector<std::string>& UrlOpener::recorded() { return S().recorded; }
void UrlOpener::ClearRecorded() { S().recorded.clear(); }

}  // namespace sk

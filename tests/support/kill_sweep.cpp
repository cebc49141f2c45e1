/*
 * Finds out whether an operation on a profile file is atomic under sudden process death. Two
 * unkilled runs in forked children record the reference states, one after the preparation alone
 * and one after the operation too. Then the run is repeated from a fresh copy of the start file
 * with the kill moved one write later each time, and the reopened profile is compared with both
 * references. The parent learns of a child's work only through its exit status and the file left
 * on disk.
 */
#include "tests/support/kill_sweep.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "profile/player_profile.h"
#include "tests/support/faulty_disk.h"

namespace sk::test {
namespace fs = std::filesystem;

namespace {
// The side files go too, because a journal or log left by a killed run must not be applied to the
// fresh copy. Removing a missing file is no error, but copy_file throws if `path` still exists.
void Restore(const std::string& start, const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix);
    fs::copy_file(start, path);
}

// Runs the operation in a child killed before write `killAt` (0: never). True when it finished.
bool RunChild(const std::string& path, long killAt, const ProfileOperation& prepare,
              const ProfileOperation& operation, bool& crashed) {
    // Text still buffered at the fork would be duplicated in the child and could be printed twice.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        auto opened = KeyValueStore::Open(path);
        PlayerProfile::Use(&opened.store);
        // The same seed in each run keeps random choices alike, so the states of separate runs can
        // be compared.
        Random::SeedGlobal(20261223);
        if (prepare) prepare(opened.store);
        disk::Reset();
        disk::KillBeforeWrite(killAt);
        if (operation) operation(opened.store);
        PlayerProfile::Use(nullptr);
        opened = KeyValueStore::OpenResult{};  // closes the file: its last writes count too
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // SIGKILL is the expected end; another signal or a nonzero exit counts as a crash. A planned
    // kill therefore returns false with `crashed` false.
    crashed = !(WIFEXITED(status) && WEXITSTATUS(status) == 0) &&
              !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The keys in which `now` differs from each of the two states, so a failure says what was half done.
std::string Differences(const ProfileState& now, const ProfileState& before, const ProfileState& after) {
    auto keys = [&now](const ProfileState& other) {
        std::string out;
        auto note = [&out](const std::string& key) { out += (out.empty() ? "" : " ") + key; };
        for (const auto& [key, value] : now)
            if (auto it = other.find(key); it == other.end() || it->second != value) note(key);
        // The first loop can't see keys that have vanished from `now`, so they are gathered here.
        for (const auto& [key, value] : other)
            if (!now.count(key)) note(key);
        return out;
    };
    return "unlike before: " + keys(before) + "; unlike after: " + keys(after);
}

ProfileState Reopen(const std::string& path, bool& readable) {
    auto opened = KeyValueStore::Open(path);
    readable = opened.report.outcome == StoreOpenReport::Outcome::Opened;
    return StateOf(opened.store);
}
}  // namespace

std::string Figures(const KillSweepResult& r, const std::string& what) {
    return what + ": " + std::to_string(r.killPoints) + " kill points, " + std::to_string(r.before) + " before, " +
           std::to_string(r.after) + " after, " + std::to_string(r.between) + " between, " + std::to_string(r.crashed) +
           " crashes";
}

KillSweepResult SweepKills(const std::string& start, const std::string& path, const ProfileOperation& operation,
                           const ProfileOperation& prepare) {
    disk::Install();
    KillSweepResult r;
    bool readable = false, crashed = false;
    Restore(start, path);
    if (!RunChild(path, 0, prepare, {}, crashed)) {
        r.problems.push_back("the preparation does not run to its end");
        ++r.crashed;
        return r;
    }
    r.stateBefore = Reopen(path, readable);
    Restore(start, path);
    if (!RunChild(path, 0, prepare, operation, crashed)) {
        r.problems.push_back("the operation does not run to its end");
        ++r.crashed;
        return r;
    }
    r.stateAfter = Reopen(path, readable);
    // With three writes, closing included, runs 1 to 3 are killed and run 4 finishes, leaving
    // killPoints at 3.
    for (long n = 1;; ++n) {
        Restore(start, path);
        if (RunChild(path, n, prepare, operation, crashed)) break;  // no nth write: every point was tried
        ++r.killPoints;
        if (crashed) {
            ++r.crashed;
            r.problems.push_back("kill point " + std::to_string(n) + ": the child crashed");
            continue;
        }
        ProfileState now = Reopen(path, readable);
        if (!readable) {
            ++r.unreadable;
            r.problems.push_back("kill point " + std::to_string(n) + ": the profile did not open cleanly");
        } else if (now == r.stateBefore) {
            // Tested first, so an operation that changes nothing counts here and not under
            // `after`.
            ++r.before;
        } else if (now == r.stateAfter) {
            ++r.after;
        } else {
            ++r.between;
            r.problems.push_back("kill point " + std::to_string(n) + ": a profile between before and after (" +
                                 Differences(now, r.stateBefore, r.stateAfter) + ")");
        }
    }
    return r;
}

}  // namespace sk::test

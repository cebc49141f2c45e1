// The kill-at-every-write test: an operation on a profile file is run again and again in a child
// process killed just before its 1st, 2nd, 3rd ... disk write, until it runs to its end; after
// each kill the profile is opened as the next start would, and must be the one before or the one
// after the operation, never something between.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/key_value_store.h"
#include "tests/support/profile_state.h"

namespace sk::test {

struct KillSweepResult {
    int killPoints = 0;   // runs killed at a write
    int before = 0, after = 0, between = 0, crashed = 0, unreadable = 0;
    ProfileState stateBefore, stateAfter;
    std::vector<std::string> problems;  // one line per run that was neither before nor after
};

// `start` is a closed profile file; each run copies it to `path` first. `operation` runs in the
// child on the store opened at `path` (already the current profile), with the global random
// generator seeded the same every time; `prepare` runs before it, its writes not counted (the
// profile after it is the "before").
using ProfileOperation = std::function<void(KeyValueStore&)>;
// The figures of a sweep as the tests print them: "<what>: N kill points, N before, …".
std::string Figures(const KillSweepResult& r, const std::string& what);
KillSweepResult SweepKills(const std::string& start, const std::string& path, const ProfileOperation& operation,
                           const ProfileOperation& prepare = {});

}  // namespace sk::test

// A disk that fails on cue, for the reliability tests: SQLite's file layer wrapped so that every
// write and truncate of a profile's files is counted and, when asked, the process is killed just
// before the nth one, or that one and all later ones fail.
#pragma once

namespace sk::test::disk {

void Install();  // makes it SQLite's default; stores opened afterwards go through it
void Reset();    // counting from zero again, no fault armed
long Writes();   // writes and truncates since Reset

void KillBeforeWrite(long n);  // SIGKILL just before the nth write (1-based)
enum class Failure { IoError, Damaged };
void FailFromWrite(long n, Failure how);  // the nth write and every later one fail

}  // namespace sk::test::disk

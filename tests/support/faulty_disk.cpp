/*
 * Puts a counting layer between SQLite and the platform's own file layer. Install copies the
 * default VFS's limits into a table of its own and makes that the default, so each file opened
 * from then on carries g_methods, whose calls go on to the real file behind it. Write and Truncate
 * first pass through Count, which decides from g_fault whether to kill the process, return an
 * error or let the call through. One g_fault serves the whole process, so a database and its
 * journal or WAL share a single count. Install must run before the stores under test are opened.
 */
#include "tests/support/faulty_disk.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace sk::test::disk {
namespace {

// The count so far and the armed faults. Assigning a fresh Fault both restarts the count and
// disarms everything, so arming has to come after Reset.
struct Fault {
    long writes = 0;
    long killAt = 0;  // 0: never
    long failFrom = 0;
    Failure how = Failure::IoError;
} g_fault;

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

struct File {
    // Must stay the first member: SQLite handles the file as a sqlite3_file*, and Real casts that
    // same pointer back to File*.
    sqlite3_file base;
    sqlite3_file* real;  // the real file's state, allocated right after this struct
};
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// 0 to go on, else the error the write returns.
int Count() {
    // Counting comes before the comparisons, which makes n 1-based: with killAt 3, writes 1 and 2
    // reach the file and the third call dies with nothing of it written.
    ++g_fault.writes;
    // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy the files. The kill
    // is tested first and wins if both faults are armed for the same write.
    if (g_fault.killAt > 0 && g_fault.writes >= g_fault.killAt) ::raise(SIGKILL);
    // With >= the fault lasts: failFrom 2 lets one write through and fails every later one until
    // Reset or a new arming.
    if (g_fault.failFrom > 0 && g_fault.writes >= g_fault.failFrom)
        return g_fault.how == Failure::Damaged ? SQLITE_IOERR_CORRUPTFS : SQLITE_IOERR_WRITE;
    return 0;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (int rc = Count()) return rc;
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int rc = Count()) return rc;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReserved(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
int FileControl(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The WAL index is changed through the memory returned here, not through Write, so those changes
// are not counted.
int ShmMap(sqlite3_file* f, int i, int sz, int w, void volatile** p) {
    return Real(f)->pMethods->xShmMap(Real(f), i, sz, w, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); }
// No memory-mapped access: every page must come through Read and Write.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** p) {
    *p = nullptr;
    // A null page with SQLITE_OK tells SQLite that no mapping is available, and it falls back to
    // xRead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // The real file's state starts right behind this struct, in the same block that SQLite
    // allocated from szOsFile.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Following the real
    // file's pointer closes it exactly when the real layer expects that.
    file->base.pMethods = file->real->pMethods ? &g_methods : nullptr;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync) { return g_real->xDelete(g_real, name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* t) { return g_real->xCurrentTime(g_real, t); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return g_real->xCurrentTimeInt64(g_real, t); }
}  // namespace

void Install() {
    // A second run would find this VFS as the default and store it in g_real, and every call would
    // then forward to itself without end.
    if (g_real) return;
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes per open file: room for File plus the real layer's own
    // state after it.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "skirmora-faulty-disk";
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_vfs.xGetLastError = GetLastError;
    g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Version 3 is the one that includes Fetch and Unfetch. The initialiser is positional, so the
    // order must match sqlite3_io_methods.
    g_methods = sqlite3_io_methods{3,      Close,       Read,          Write,       Truncate,   Sync,
                                   FileSize, Lock,      Unlock,        CheckReserved, FileControl, SectorSize,
                                   DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};
    sqlite3_vfs_register(&g_vfs, /*makeDflt=*/1);
}

void Reset() { g_fault = Fault{}; }
long Writes() { return g_fault.writes; }
void KillBeforeWrite(long n) { g_fault.killAt = n; }
void FailFromWrite(long n, Failure how) {
    g_fault.failFrom = n;
    g_fault.how = how;
}

}  // namespace sk::test::disk

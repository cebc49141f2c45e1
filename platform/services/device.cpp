/*
 * Answers questions about the hardware. SystemMemoryMB tries the override first, then sysconf,
 * then /proc/meminfo, and the first usable answer wins.
 */
#include "platform/services/device.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace sk {
namespace {
int& Override() {
    // -1 means no override, so 0 can be set as a value.
    static int mb = -1;
    return mb;
}

int FromMeminfo() {
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return 0;
    char line[256];
    long long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "MemTotal: %lld kB", &kb) == 1) break;
    std::fclose(f);
    // The file counts in kB: 8000000 becomes 7812. If no line matched, kb is still 0.
    return static_cast<int>(kb / 1024);
}
}  // namespace

int Device::SystemMemoryMB() {
    if (Override() >= 0) return Override();
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // 2097152 pages of 4096 bytes give 8192 MB; widening before the multiplication avoids overflow
    // where long has 32 bits.
    if (pages > 0 && pageSize > 0)
        return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return FromMeminfo();
}

void Device::SetSystemMemoryOverride(int megabytes) { Override() = megabytes < 0 ? -1 : megabytes; }

bool Device::HasTouchScreen() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0; }

}  // namespace sk

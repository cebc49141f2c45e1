/*
 * Keeps rasterised pictures as run-length coded files and hands them back when the same definition
 * and size are asked for again. Store builds the file in memory, makes room under the budget, then
 * writes it; Load compares the header, definition and checksum before it gives out any pixels.
 * Both find the file through PathFor, so they agree on its name. The first store that gets as far
 * as the budget lists the folder, and later ones work from a running count. Load leaves that count
 * alone but renews file times, which decide what is removed first.
 */
#include "platform/render/art_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/file_read.h"
#include "platform/core/file_write.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace sk {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'S', 'K', 'A', 'C'};
constexpr const char* kExtension = ".art";
// Must match the four words Store writes after the magic and the offsets Load reads; with the
// magic the header is 20 bytes.
constexpr size_t kHeaderWords = 4;  // version, width, height, definition length

// FNV-1a, 64 bits. Passing an earlier result as `h` carries the hash on over a second piece of
// data, as PathFor does.
uint64_t Fnv1a(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
    for (const auto* p = static_cast<const uint8_t*>(data); p < static_cast<const uint8_t*>(data) + size; ++p)
        h = (h ^ *p) * 1099511628211ull;
    return h;
}

// Lowest byte first whatever the machine's order, so GetU32 reads back the same value.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Shape art is mostly long runs of one colour (a row of a gradient, the inside and the outside
// of a shape), so the pixels are kept as runs: a count and a pixel, four bytes each, then a
// checksum of the runs. Both ways cost a few instructions a pixel, a small part of rasterising.
void EncodeRuns(const PixelBuffer& pixels, std::vector<uint8_t>& out) {
    const size_t count = pixels.rgba.size() / 4;
    // `out` already holds the header and definition; the checksum must cover only what is added
    // from here.
    const size_t start = out.size();
    const uint8_t* px = pixels.rgba.data();
    auto word = [px](size_t i) {
        uint32_t w;
        std::memcpy(&w, px + 4 * i, 4);
        return w;
    };
    for (size_t i = 0; i < count;) {
        const uint32_t w = word(i);
        size_t j = i + 1;
        // Two pixels at a time through the long runs, then one.
        const uint64_t pair = uint64_t{w} << 32 | w;
        // Both loops stop before the run length outgrows its 32-bit count; a longer run simply
        // goes on as another one. Five equal pixels: j goes 1, 3, 5, giving one run of 5.
        for (uint64_t two; j + 2 <= count && j - i < UINT32_MAX - 2; j += 2) {
            std::memcpy(&two, px + 4 * j, 8);
            if (two != pair) break;
        }
        while (j < count && j - i < UINT32_MAX && word(j) == w) ++j;
        uint8_t run[8];
        const uint32_t n = static_cast<uint32_t>(j - i);
        for (int k = 0; k < 4; ++k) run[k] = static_cast<uint8_t>(n >> (8 * k));
        std::memcpy(run + 4, &w, 4);  // the pixel's bytes as they lie
        out.insert(out.end(), run, run + 8);
        i = j;
    }
    uint64_t sum = Fnv1a(out.data() + start, out.size() - start);
    PutU32(out, static_cast<uint32_t>(sum));
    PutU32(out, static_cast<uint32_t>(sum >> 32));
}

// `out` may be left partly filled when this returns false, so Load passes a buffer of its own.
bool DecodeRuns(const uint8_t* data, size_t size, int width, int height, PixelBuffer& out) {
    // What is left after the 8-byte checksum must be whole 8-byte runs, or the loop below would
    // read past the end.
    if (size < 8 || (size - 8) % 8 != 0) return false;
    const size_t runBytes = size - 8;
    uint64_t sum = Fnv1a(data, runBytes);
    if (GetU32(data + runBytes) != static_cast<uint32_t>(sum) || GetU32(data + runBytes + 4) != static_cast<uint32_t>(sum >> 32))
        return false;
    const size_t count = static_cast<size_t>(width) * height;
    out = PixelBuffer();
    out.width = width;
    out.height = height;
    out.rgba.resize(count * 4);
    size_t at = 0;
    for (const uint8_t* run = data; run < data + runBytes; run += 8) {
        size_t n = GetU32(run);
        // Keeps every write inside the picture: once it is full, count - at is 0 and any further
        // run is refused.
        if (n == 0 || n > count - at) return false;
        // One pixel, then the filled part copied onto what follows it, doubling each time.
        uint8_t* put = out.rgba.data() + 4 * at;
        std::memcpy(put, run + 4, 4);
        // For n = 5 the copies are 1, 2 and 1 pixels. `more` never exceeds `done`, so source and
        // target don't overlap, as memcpy requires.
        for (size_t done = 1; done < n;) {
            size_t more = std::min(done, n - done);
            std::memcpy(put + 4 * done, put, 4 * more);
            done += more;
        }
        at += n;
    }
    // Runs that stop short of the full picture are refused too, even with a matching checksum.
    return at == count;
}

}  // namespace

ArtCache::ArtCache(std::string folder, size_t budgetBytes) : folder_(std::move(folder)), budget_(budgetBytes) {}

std::string ArtCache::PathFor(const std::string& definition, int width, int height) const {
    char name[64];
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + ":";
    // The size is hashed first and seeds the definition's hash, so one definition gets a separate
    // file for each size.
    uint64_t h = Fnv1a(definition.data(), definition.size(), Fnv1a(size.data(), size.size()));
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s", static_cast<unsigned long long>(h), width, height, kExtension);
    return folder_ + "/" + name;
}

bool ArtCache::Load(const std::string& definition, int width, int height, PixelBuffer& out) const {
    if (folder_.empty() || width <= 0 || height <= 0) return false;
    std::string path = PathFor(definition, width, height);
    std::string text, why;
    if (!ReadRegularFile(path, kMaxFileBytes, text, why)) return false;
    const uint8_t* file = reinterpret_cast<const uint8_t*>(text.data());
    const size_t header = sizeof kMagic + 4 * kHeaderWords;
    if (text.size() < header || std::memcmp(file, kMagic, sizeof kMagic) != 0) return false;
    const uint8_t* words = file + sizeof kMagic;
    if (GetU32(words) != kFormatVersion || GetU32(words + 4) != static_cast<uint32_t>(width) ||
        GetU32(words + 8) != static_cast<uint32_t>(height) || GetU32(words + 12) != definition.size())
        return false;
    // The length test must come first: it keeps memcmp inside the file and the subtraction below
    // from wrapping.
    if (text.size() < header + definition.size() || std::memcmp(file + header, definition.data(), definition.size()) != 0)
        return false;  // another art whose name hashed alike, or a damaged header
    PixelBuffer pixels;
    if (!DecodeRuns(file + header + definition.size(), text.size() - header - definition.size(), width, height, pixels))
        return false;
    // The caller's buffer changes only here, after every check has passed.
    out = std::move(pixels);
    // Mark it as used, for the budget (the oldest files go first).
    std::error_code ec;
    // An error here is ignored: the pixels are good, and the file merely keeps its older place in
    // the removal order.
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    return true;
}

bool ArtCache::Store(const std::string& definition, const PixelBuffer& pixels) {
    // Exactly four bytes a pixel, since DecodeRuns accepts only runs that add up to width x
    // height.
    if (folder_.empty() || pixels.empty() || pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4)
        return false;
    auto fail = [&](const std::string& why) {
        if (!warned_) log::Warn("ArtCache: cannot keep art in ", folder_, ": ", why);
        warned_ = true;
        return false;
    };
    if (!paths::EnsureFolder(folder_)) return fail("the folder cannot be made");
    std::vector<uint8_t> file(kMagic, kMagic + sizeof kMagic);
    PutU32(file, kFormatVersion);
    PutU32(file, static_cast<uint32_t>(pixels.width));
    PutU32(file, static_cast<uint32_t>(pixels.height));
    PutU32(file, static_cast<uint32_t>(definition.size()));
    file.insert(file.end(), definition.begin(), definition.end());
    EncodeRuns(pixels, file);
    // Load would refuse a file this large, so it is dropped before anything is removed to make
    // room for it.
    if (file.size() > kMaxFileBytes) return false;
    KeepWithinBudget(file.size());

    const std::string path = PathFor(definition, pixels.width, pixels.height);
    std::string why;
    std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    // Goes without a sync because a file damaged by a crash fails Load's checks and is just
    // rasterised again.
    if (!WriteFileAtomically(path, bytes, why, /*sync=*/false)) return fail(why);
    bytes_ += file.size();
    return true;
}

// Makes room for `incoming` bytes before they are written. The folder is listed on the first call
// and whenever the running count would pass the budget; the count then starts afresh from the
// sizes on disk.
void ArtCache::KeepWithinBudget(size_t incoming) {
    if (listed_ && bytes_ + incoming <= budget_) return;
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        uintmax_t size;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    bytes_ = 0;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        const fs::path& p = it->path();
        std::string name = p.filename().string();
        bool ours = name.find(kExtension) != std::string::npos;  // art files and ones left half written
        if (!ours || !it->is_regular_file(e)) continue;
        Entry entry{p, it->last_write_time(e), it->file_size(e)};
        if (e) continue;
        bytes_ += entry.size;
        entries.push_back(std::move(entry));
    }
    listed_ = true;
    if (bytes_ + incoming <= budget_) return;
    // Down to three quarters of the budget, so that the next stores do not list the folder again.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    // With the default 48 MB budget, removal goes on until the kept files and the incoming one fit
    // in 36 MB.
    const size_t target = budget_ / 4 * 3;
    for (const Entry& e : entries) {
        if (bytes_ + incoming <= target) break;
        std::error_code r;
        // A file that can't be removed stays in the count, and the loop moves on to the next
        // oldest. The min keeps the unsigned count from wrapping below zero.
        if (fs::remove(e.path, r)) bytes_ -= std::min<size_t>(bytes_, e.size);
    }
}

}  // namespace sk

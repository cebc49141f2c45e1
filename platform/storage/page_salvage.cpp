/*
 * Turns raw database bytes into rows without SQLite opening them. ReadLeafRows takes the page
 * geometry from a File, gathers the free pages, then visits the others in file order. On a leaf
 * page each cell pointer starts a Reader, Payload joins the cell's local bytes with its overflow
 * pages, and Record cuts the result into columns. Damage comes back as nullopt or a cleared flag,
 * so a bad cell costs only itself and the scan goes on.
 */
#include "platform/storage/page_salvage.h"

#include <cstring>
#include <optional>
#include <set>

namespace sk {
namespace {

constexpr uint8_t kTableLeaf = 0x0D;

class File {
public:
    explicit File(const std::string& bytes) : b_(bytes) {
        uint32_t size = Be(16, 2);
        // 65536 does not fit the two-byte field, so the header stores it as 1.
        if (size == 1) size = 65536;
        // A header too damaged to say: SQLite's default.
        if (size < 512 || size > 65536 || (size & (size - 1)) != 0) size = 4096;
        pageSize_ = size;
        const uint32_t reserved = b_.size() >= 100 ? static_cast<uint8_t>(b_[20]) : 0;
        // A reserve counts only when it leaves more than 480 usable bytes, which keeps
        // subtractions such as u - 35 in Payload from wrapping.
        usable_ = reserved < pageSize_ - 480 ? pageSize_ - reserved : pageSize_;
        // The division drops a partial last page, so a page that PageAt accepts lies wholly inside
        // the bytes; Payload relies on this when it copies overflow pages.
        pages_ = static_cast<uint32_t>(b_.size() / pageSize_);
    }

    uint32_t pages() const { return pages_; }
    uint32_t usable() const { return usable_; }

    // Big-endian unsigned of `n` bytes at `at`; 0 beyond the end.
    uint64_t Be(size_t at, size_t n) const {
        if (at > b_.size() || n > b_.size() - at) return 0;
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(b_[at + i]);
        return v;
    }
    // Byte offset of a page (1-based) within the file, or nullopt when the file ends before it.
    std::optional<size_t> PageAt(uint64_t page) const {
        if (page == 0 || page > pages_) return std::nullopt;
        return static_cast<size_t>(page - 1) * pageSize_;
    }
    const char* data() const { return b_.data(); }

    // The free-list's pages: their content is stale, rows deleted or moved long ago.
    std::set<uint32_t> FreePages() const {
        std::set<uint32_t> free;
        uint64_t trunk = Be(32, 4);
        while (auto at = PageAt(trunk)) {
            if (!free.insert(static_cast<uint32_t>(trunk)).second) break;  // a loop in a damaged list
            const uint64_t leaves = Be(*at + 4, 4);
            // The count may be damaged, so it is capped at what a trunk page can hold: (4096 - 8)
            // / 4 = 1022 numbers.
            for (uint64_t i = 0; i < leaves && i < (usable_ - 8) / 4; ++i) {
                uint64_t leaf = Be(*at + 8 + 4 * i, 4);
                if (PageAt(leaf)) free.insert(static_cast<uint32_t>(leaf));
            }
            trunk = Be(*at, 4);
        }
        return free;
    }

private:
    const std::string& b_;
    uint32_t pageSize_ = 4096, usable_ = 4096, pages_ = 0;
};

// A cursor over bytes [at, end): SQLite varints and fixed-size values, failing past the end.
struct Reader {
    const char* p;
    size_t at, end;
    bool ok = true;

    uint8_t Byte() {
        // Past the end this yields 0, whose clear top bit also ends a Varint, so a caller can read
        // several values and test ok once.
        if (at >= end) return ok = false, 0;
        return static_cast<uint8_t>(p[at++]);
    }
    uint64_t Varint() {
        // Seven bits per byte while the top bit is set (81 00 gives 128); a ninth byte gives all
        // eight, 8 * 7 + 8 = 64.
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            uint8_t c = Byte();
            v = v << 7 | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        return v << 8 | Byte();
    }
};

// The payload of one cell: its local part and the overflow pages it continues on.
std::optional<std::string> Payload(const File& f, Reader& cell, uint64_t size, size_t pageEnd) {
    const uint64_t u = f.usable();
    const uint64_t x = u - 35;
    uint64_t local = size;
    if (size > x) {
        // SQLite's rule for how much stays in the leaf. With u = 4096, x is 4061 and m is 489:
        // size 5000 gives k = 908, kept locally, and the other 4092 bytes fill one overflow page;
        // size 4500 gives k = 4500, above x, so only 489 stay.
        const uint64_t m = ((u - 12) * 32 / 255) - 23;
        const uint64_t k = m + (size - m) % (u - 4);
        local = k <= x ? k : m;
    }
    if (cell.at > pageEnd || local > pageEnd - cell.at) return std::nullopt;
    std::string out(f.data() + cell.at, static_cast<size_t>(local));
    size_t next = cell.at + static_cast<size_t>(local);
    if (local == size) return out;
    if (next + 4 > pageEnd) return std::nullopt;
    uint64_t overflow = f.Be(next, 4);
    // A chain with more hops than the file has pages must be looping.
    for (uint32_t hops = 0; out.size() < size; ++hops) {
        auto at = f.PageAt(overflow);
        if (!at || hops >= f.pages()) return std::nullopt;
        const size_t take = static_cast<size_t>(std::min<uint64_t>(u - 4, size - out.size()));
        out.append(f.data() + *at + 4, take);
        overflow = f.Be(*at, 4);
    }
    return out;
}

// The columns of a record; nullopt when its header or body does not fit the payload.
std::optional<std::vector<PageRow::Column>> Record(const std::string& payload) {
    Reader head{payload.data(), 0, payload.size()};
    const uint64_t headerSize = head.Varint();
    if (!head.ok || headerSize > payload.size() || headerSize < head.at) return std::nullopt;
    // Stops a type varint from running on into the body.
    head.end = static_cast<size_t>(headerSize);
    size_t body = static_cast<size_t>(headerSize);
    std::vector<PageRow::Column> columns;
    while (head.at < head.end) {
        const uint64_t type = head.Varint();
        if (!head.ok || type == 10 || type == 11) return std::nullopt;
        static const size_t intBytes[] = {0, 1, 2, 3, 4, 6, 8, 8};
        // From 12 up, even types are blobs and odd ones text: type 23 is a text of 5 bytes.
        size_t n = type <= 7 ? intBytes[type] : type >= 12 ? static_cast<size_t>((type - 12) / 2) : 0;
        if (n > payload.size() - body) return std::nullopt;
        if (type == 0) {
            columns.emplace_back(std::monostate{});
        } else if (type <= 6) {
            uint64_t v = 0;
            for (size_t i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(payload[body + i]);
            // A single byte FF is shifted up by 56 and back down, giving -1 instead of 255.
            const unsigned shift = static_cast<unsigned>(64 - 8 * n);  // sign extension
            columns.emplace_back(static_cast<int64_t>(v << shift) >> shift);
        } else if (type == 7) {
            uint64_t v = 0;
            for (size_t i = 0; i < 8; ++i) v = v << 8 | static_cast<uint8_t>(payload[body + i]);
            double d;
            std::memcpy(&d, &v, sizeof d);
            columns.emplace_back(d);
        } else if (type == 8 || type == 9) {
            columns.emplace_back(static_cast<int64_t>(type - 8));
        } else {
            columns.emplace_back(payload.substr(body, n));
        }
        body += n;
    }
    return columns;
}

}  // namespace

std::vector<PageRow> ReadLeafRows(const std::string& bytes) {
    const File f(bytes);
    const std::set<uint32_t> free = f.FreePages();
    std::vector<PageRow> rows;
    for (uint32_t page = 1; page <= f.pages(); ++page) {
        if (free.count(page)) continue;
        const size_t start = *f.PageAt(page);
        // Page 1 starts with the 100-byte file header, yet its cell offsets still count from the
        // page's start.
        const size_t header = start + (page == 1 ? 100 : 0);
        const size_t end = start + f.usable();
        if (f.Be(header, 1) != kTableLeaf) continue;
        const uint64_t cells = f.Be(header + 3, 2);
        for (uint64_t c = 0; c < cells; ++c) {
            const uint64_t offset = f.Be(header + 8 + 2 * c, 2);
            // The cell count may be damaged too, so each pointer must itself lie inside the page
            // before it is followed.
            if (header + 8 + 2 * c + 2 > end || offset < 8 || start + offset >= end) continue;
            Reader cell{bytes.data(), start + static_cast<size_t>(offset), end};
            const uint64_t size = cell.Varint();
            const int64_t rowid = static_cast<int64_t>(cell.Varint());
            if (!cell.ok || size > bytes.size()) continue;
            std::optional<std::string> payload = Payload(f, cell, size, end);
            if (!payload) continue;
            std::optional<std::vector<PageRow::Column>> columns = Record(*payload);
            // The rowid is kept because SQLite stores an INTEGER PRIMARY KEY column as NULL in the
            // record, its value being the rowid.
            if (columns) rows.push_back({rowid, std::move(*columns)});
        }
    }
    return rows;
}

}  // namespace sk

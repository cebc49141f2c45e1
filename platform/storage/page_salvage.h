// Rows read straight from the bytes of a damaged SQLite file, page by page, for when SQLite
// itself gives up on a table: every table b-tree leaf page that still parses gives its rows, even
// when the pages above it are lost. Pages on the free list (old copies of rows) are left out.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sk {

struct PageRow {
    using Column = std::variant<std::monostate, int64_t, double, std::string>;  // NULL, integer, real, text or blob
    int64_t rowid = 0;
    std::vector<Column> columns;
};

// Every row of every table leaf page of `bytes` (a whole database file) that parses completely;
// a cell or an overflow chain that does not is skipped. Never reads outside `bytes`.
std::vector<PageRow> ReadLeafRows(const std::string& bytes);

}  // namespace sk

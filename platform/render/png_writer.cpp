#include "platform/render/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/fast_deflate.h"

namespace sk {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// length, type, data, then the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutU32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(size + 4));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(const PixelBuffer& image, bool opaque) {
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return {};
    // Each row starts with its filter type; 0 (none): the packing below looks for runs that
    // repeat the pixel to the left or the one above, which filtering would only hide. An opaque
    // picture leaves its alpha out.
    const size_t channels = opaque ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(image.width) * channels;
    std::vector<uint8_t> raw((rowBytes + 1) * image.height);
    uint8_t* put = raw.data();
    for (int y = 0; y < image.height; ++y) {
        *put++ = 0;
        const uint8_t* row = image.at(0, y);
        if (!opaque) {
            put = std::copy_n(row, rowBytes, put);
            continue;
        }
        for (const uint8_t* px = row; px < row + static_cast<size_t>(image.width) * 4; px += 4, put += 3) {
            put[0] = px[0];
            put[1] = px[1];
            put[2] = px[2];
        }
    }
    // A screenshot is a look at a frame: quick packing matters more than the last bytes.
    std::vector<uint8_t> packed = FastDeflate(raw.data(), raw.size(), channels, rowBytes + 1);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    PutU32(ihdr, static_cast<uint32_t>(image.width));
    PutU32(ihdr, static_cast<uint32_t>(image.height));
    // 8 bits, RGB or RGBA, deflate, adaptive filters, no interlace
    ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(opaque ? 2 : 6), 0, 0, 0});
    PutChunk(out, "IHDR", ihdr.data(), ihdr.size());
    PutChunk(out, "IDAT", packed.data(), packed.size());
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

bool WritePng(const std::string& path, const PixelBuffer& image, bool opaque) {
    std::vector<uint8_t> bytes = EncodePng(image, opaque);
    if (bytes.empty()) {
        log::Error("PNG: cannot encode a ", image.width, "x", image.height, " picture for ", path);
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        log::Error("PNG: cannot open ", path, " for writing: ", std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) log::Error("PNG: writing ", path, " failed");
    return ok;
}

}  // namespace sk

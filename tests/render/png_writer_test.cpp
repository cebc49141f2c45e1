/*
 * Encodes small pictures as PNG and takes the result apart again without a PNG reader. Chunks
 * splits the file and checks each CRC, Rows unpacks the IDAT data with zlib, and the test compares
 * the pixels with the source. The last test covers input and paths that must be refused.
 */
#include "platform/render/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>

using namespace sk;

namespace {

// PNG stores its numbers with the highest byte first.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
    bool crcOk = false;
};

std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> out;
    // Skips the 8-byte signature. Each chunk adds 12 bytes to its data for length, type and CRC,
    // so the 13 bytes of IHDR put the next chunk at 33.
    size_t pos = 8;
    while (pos + 12 <= png.size()) {
        uint32_t len = U32(&png[pos]);
        // A length running past the end stops the walk, and the caller sees too few chunks.
        if (pos + 12 + len > png.size()) break;
        Chunk c;
        c.type.assign(png.begin() + pos + 4, png.begin() + pos + 8);
        c.data.assign(png.begin() + pos + 8, png.begin() + pos + 8 + len);
        // The CRC covers the type and the data but not the length, hence the start at pos + 4 and
        // len + 4 bytes.
        uLong crc = crc32(crc32(0, Z_NULL, 0), &png[pos + 4], len + 4);
        c.crcOk = crc == U32(&png[pos + 8 + len]);
        out.push_back(c);
        pos += 12 + len;
    }
    return out;
}

}  // namespace

// The pixel rows of a PNG written by EncodePng (rows unfiltered), `channels` bytes a pixel.
std::vector<std::vector<uint8_t>> Rows(const std::vector<uint8_t>& idat, int width, int height, int channels) {
    const size_t stride = static_cast<size_t>(width) * channels;
    // Each row is preceded by one filter byte: 5x3 with alpha unpacks to (20 + 1) * 3 = 63 bytes.
    std::vector<uint8_t> raw((stride + 1) * height + 16);
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != (stride + 1) * height) return {};
    std::vector<std::vector<uint8_t>> rows;
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = &raw[y * (stride + 1)];
        // Filter 0 means the bytes are the pixels themselves; another filter would need undoing,
        // so it gives no rows and fails the caller's count.
        if (in[0] != 0) return {};
        rows.emplace_back(in + 1, in + 1 + stride);
    }
    return rows;
}

TEST(PngWriter, WritesADecodablePictureWithOrWithoutAlpha) {
    PixelBuffer img(5, 3, Color::Bytes(10, 20, 30, 255));
    img.Set(4, 2, Color::Bytes(200, 100, 50, 128));  // bottom-right pixel
    // Fully transparent, yet its colour has to survive, with alpha as well as without.
    img.Set(1, 0, Color::Bytes(5, 250, 30, 0));
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "with alpha");
        const int channels = opaque ? 3 : 4;
        std::vector<uint8_t> png = EncodePng(img, opaque);
        ASSERT_GT(png.size(), 8u);
        const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));

        std::vector<Chunk> chunks = Chunks(png);
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        for (const Chunk& c : chunks) EXPECT_TRUE(c.crcOk) << c.type;
        const std::vector<uint8_t>& h = chunks[0].data;
        ASSERT_EQ(h.size(), 13u);
        EXPECT_EQ(U32(&h[0]), 5u);
        EXPECT_EQ(U32(&h[4]), 3u);
        // Eight bits a channel, colour type 2 for RGB or 6 for RGBA, then the standard compression
        // and filter methods and no interlacing.
        EXPECT_EQ(std::vector<uint8_t>(h.begin() + 8, h.end()),
                  (std::vector<uint8_t>{8, static_cast<uint8_t>(opaque ? 2 : 6), 0, 0, 0}));

        std::vector<std::vector<uint8_t>> rows = Rows(chunks[1].data, 5, 3, channels);
        ASSERT_EQ(rows.size(), 3u);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                std::vector<uint8_t> want(img.at(x, y), img.at(x, y) + 4);
                // Cuts the alpha byte off the expected pixel when the picture is written opaque.
                want.resize(static_cast<size_t>(channels));
                std::vector<uint8_t> got(rows[y].begin() + x * channels, rows[y].begin() + (x + 1) * channels);
                EXPECT_EQ(got, want) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST(PngWriter, RefusesEmptyPicturesAndUnwritablePaths) {
    EXPECT_TRUE(EncodePng(PixelBuffer()).empty());
    EXPECT_FALSE(WritePng("/tmp/render_test_empty.png", PixelBuffer()));
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", PixelBuffer(2, 2)));
    std::string path = ::testing::TempDir() + "render_test_ok.png";
    EXPECT_TRUE(WritePng(path, PixelBuffer(2, 2, Color::Red())));
    std::remove(path.c_str());
}

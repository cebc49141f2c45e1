#include "platform/render/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>

using namespace sk;

namespace {

uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
    bool crcOk = false;
};

std::vector<Chunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> out;
    size_t pos = 8;
    while (pos + 12 <= png.size()) {
        uint32_t len = U32(&png[pos]);
        if (pos + 12 + len > png.size()) break;
        Chunk c;
        c.type.assign(png.begin() + pos + 4, png.begin() + pos + 8);
        c.data.assign(png.begin() + pos + 8, png.begin() + pos + 8 + len);
        uLong crc = crc32(crc32(0, Z_NULL, 0), &png[pos + 4], len + 4);
        c.crcOk = crc == U32(&png[pos + 8 + len]);
        out.push_back(c);
        pos += 12 + len;
    }
    return out;
}

}  // namespace

TEST(PngWriter, WritesADecodablePicture) {
    PixelBuffer img(5, 3, Color::Bytes(10, 20, 30, 255));
    img.Set(4, 2, Color::Bytes(200, 100, 50, 128));  // bottom-right pixel
    std::vector<uint8_t> png = EncodePng(img);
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
    EXPECT_EQ(std::vector<uint8_t>(h.begin() + 8, h.end()), (std::vector<uint8_t>{8, 6, 0, 0, 0}));

    std::vector<uint8_t> raw(3 * (5 * 4 + 1));
    uLongf rawSize = raw.size() + 16;
    raw.resize(rawSize);
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(rawSize, 3u * (5 * 4 + 1));
    for (int y = 0; y < 3; ++y) EXPECT_EQ(raw[y * 21], 0) << "filter byte of row " << y;
    const uint8_t* last = &raw[2 * 21 + 1 + 4 * 4];
    EXPECT_EQ(std::vector<uint8_t>(last, last + 4), (std::vector<uint8_t>{200, 100, 50, 128}));
    const uint8_t* first = &raw[1];
    EXPECT_EQ(std::vector<uint8_t>(first, first + 4), (std::vector<uint8_t>{10, 20, 30, 255}));
}

TEST(PngWriter, RefusesEmptyPicturesAndUnwritablePaths) {
    EXPECT_TRUE(EncodePng(PixelBuffer()).empty());
    EXPECT_FALSE(WritePng("/tmp/render_test_empty.png", PixelBuffer()));
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", PixelBuffer(2, 2)));
    std::string path = ::testing::TempDir() + "render_test_ok.png";
    EXPECT_TRUE(WritePng(path, PixelBuffer(2, 2, Color::Red())));
    std::remove(path.c_str());
}

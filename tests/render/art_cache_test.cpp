#include "platform/render/art_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "tests/support/nonregular_files.h"

using namespace sk;
namespace fs = std::filesystem;

namespace {

// A folder of its own under the test's temporary directory, removed afterwards.
class ArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders apart, and the removal below clears what a run that
        // stopped early may have left.
        folder = ::testing::TempDir() + "art_cache_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static PixelBuffer Picture(int w, int h, uint8_t seed) {
        PixelBuffer p(w, h);
        // Byte i is i * 7 + seed modulo 256: seed 1 starts 1, 8, 15, 22, and seed 2 differs from
        // it in every byte.
        for (size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = static_cast<uint8_t>(i * 7 + seed);
        return p;
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> out;
        std::error_code ec;
        // With an error code, a missing folder gives an empty list instead of an exception; the
        // drawing test relies on that when nothing was cached.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) out.push_back(it->path());
        return out;
    }

    std::string folder;
};

TEST_F(ArtCacheTest, KeepsPixelsPerDefinitionAndSize) {
    ArtCache cache(folder);
    PixelBuffer out;
    EXPECT_FALSE(cache.Load("circle", 8, 6, out));
    ASSERT_TRUE(cache.Store("circle", Picture(8, 6, 1)));
    ASSERT_TRUE(cache.Store("box", Picture(8, 6, 2)));
    ASSERT_TRUE(ArtCache(folder).Load("circle", 8, 6, out));  // a later run
    EXPECT_EQ(out.width, 8);
    EXPECT_EQ(out.height, 6);
    EXPECT_EQ(out.rgba, Picture(8, 6, 1).rgba);
    ASSERT_TRUE(cache.Load("box", 8, 6, out));
    EXPECT_EQ(out.rgba, Picture(8, 6, 2).rgba);
    // 6x8 has as many pixels as 8x6, so a key built from the pixel count alone would hit here.
    EXPECT_FALSE(cache.Load("circle", 6, 8, out));
    EXPECT_FALSE(cache.Load("ring", 8, 6, out));
    EXPECT_EQ(Files().size(), 2u);  // no temporary files left behind
}

// Whatever happened to a file, loading it fails cleanly and the next store makes it whole.
TEST_F(ArtCacheTest, DamagedOrForeignFilesAreIgnoredAndRewritten) {
    struct Damage {
        const char* what;
        void (*apply)(std::string& bytes);
    };
    // The offsets follow the layout of the file, so a change of layout has to be carried over to
    // them. The lambdas capture nothing, which lets them convert to the plain function pointer in
    // Damage.
    const Damage cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"a pixel byte flipped", [](std::string& b) { b[b.size() - 12] ^= 0x40; }},
        {"its checksum flipped", [](std::string& b) { b[b.size() - 1] ^= 1; }},
        {"another format version", [](std::string& b) { b[4] = static_cast<char>(ArtCache::kFormatVersion + 1); }},
        {"another definition under the same name", [](std::string& b) { b[20] ^= 1; }},
        {"a size that does not match", [](std::string& b) { b[8] = 3; }},
        {"not a cache file", [](std::string& b) { b = std::string(300, 'x'); }},
    };
    const PixelBuffer picture = Picture(5, 4, 9);
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        ArtCache cache(folder);
        // Each case starts from a whole file, because this replaces what the case before left.
        ASSERT_TRUE(cache.Store("soft circle", picture));
        const std::string path = cache.PathFor("soft circle", 5, 4);
        std::string bytes;
        {
            // The inner block closes the reader before the file is written again.
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        d.apply(bytes);
        // The unnamed stream is destroyed at the end of this statement, so the bytes are in the
        // file before Load opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        PixelBuffer out;
        EXPECT_FALSE(cache.Load("soft circle", 5, 4, out));
        EXPECT_TRUE(out.empty());
        ASSERT_TRUE(cache.Store("soft circle", picture));
        ASSERT_TRUE(cache.Load("soft circle", 5, 4, out));
        EXPECT_EQ(out.rgba, picture.rgba);
    }
}

// Whatever stands in the place of a file is passed over at once (a FIFO with no writer would
// otherwise hold the start for good) and the next store puts the art beside or over it.
TEST_F(ArtCacheTest, SpecialFilesAreIgnoredWithoutWaiting) {
    const PixelBuffer picture = Picture(6, 6, 3);
    std::string stored;
    {
        ArtCache cache(folder);
        ASSERT_TRUE(cache.Store("disc", picture));
        std::ifstream in(cache.PathFor("disc", 6, 6), std::ios::binary);
        stored.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const test::SpecialCase& c : test::kSpecialFiles) {
        SCOPED_TRACE(c.name);
        test::HangGuard guard;
        fs::remove_all(folder);
        fs::create_directories(folder);
        ArtCache cache(folder);
        const std::string path = cache.PathFor("disc", 6, 6);
        test::MakeSpecial(c.kind, path, ArtCache::kMaxFileBytes, stored);
        PixelBuffer out;
        EXPECT_EQ(cache.Load("disc", 6, 6, out), c.kind == test::Special::LinkToRegular);
        if (c.kind == test::Special::LinkToRegular) {
            EXPECT_EQ(out.rgba, picture.rgba);
        }
        if (c.kind == test::Special::Folder) continue;  // a folder cannot be replaced by a file
        ASSERT_TRUE(cache.Store("disc", picture));
        ASSERT_TRUE(cache.Load("disc", 6, 6, out));
        EXPECT_EQ(out.rgba, picture.rgba);
    }
}

TEST_F(ArtCacheTest, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    // Noise has no runs: each file is about 32 KB.
    auto noise = [](uint32_t seed) {
        PixelBuffer p(64, 64);
        // The top byte is used because the low bits of such a generator repeat after short
        // periods.
        for (uint8_t& b : p.rgba) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
        return p;
    };
    const size_t budget = 100 * 1024;
    ArtCache cache(folder, budget);
    ASSERT_TRUE(cache.Store("first", noise(1)));
    // Set back by two hours, and "second" by one, so that the order of age does not depend on how
    // finely the file system keeps time.
    fs::last_write_time(cache.PathFor("first", 64, 64), fs::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_TRUE(cache.Store("second", noise(2)));
    fs::last_write_time(cache.PathFor("second", 64, 64), fs::file_time_type::clock::now() - std::chrono::hours(1));
    PixelBuffer out;
    ASSERT_TRUE(cache.Load("first", 64, 64, out));  // used again: now the most recent
    // Seventeen stores, each through a new ArtCache, so the budget has to be kept from what lies
    // in the folder, not from a count in memory. All nineteen pictures hold 19 * 16384 = 311296
    // bytes of pixels against a budget of 102400.
    for (uint32_t i = 3; i < 20; ++i) ASSERT_TRUE(ArtCache(folder, budget).Store("art" + std::to_string(i), noise(i)));

    uintmax_t total = 0;
    for (const fs::path& p : Files()) total += fs::file_size(p);
    EXPECT_LE(total, budget);
    EXPECT_TRUE(cache.Load("art19", 64, 64, out));
    EXPECT_FALSE(cache.Load("second", 64, 64, out));
}

TEST_F(ArtCacheTest, AnUnusableFolderOnlyMeansNothingIsKept) {
    std::ofstream(folder) << "a file where the folder should be";
    ArtCache cache(folder);
    // A plain file occupies the path, so no directory can be made there.
    EXPECT_FALSE(cache.Store("circle", Picture(4, 4, 0)));
    PixelBuffer out;
    EXPECT_FALSE(cache.Load("circle", 4, 4, out));
    fs::remove(folder);
    EXPECT_FALSE(ArtCache("").Store("circle", Picture(4, 4, 0)));
}

// A renderer given a cache folder draws the same picture from kept art as from fresh art, and
// one given none keeps nothing, and damaged files are made again; also when each draw's art is
// made for it alone (the parts on the screen are kept, under names of their own).
TEST_F(ArtCacheTest, SpritesDrawTheSameFromKeptArt) {
    for (bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "art made for each draw" : "art made by size");
        // Both passes expect exactly three files, so the second must not find those of the first.
        fs::remove_all(folder);
        // Each call builds its own engine and renderer, so the folder is what carries art from one
        // draw to the next.
        auto draw = [&](const std::string& cacheFolder) {
            Engine engine;
            Renderer& r = engine.GetSystem<Renderer>();
            RenderConfig rc;
            rc.headless = true;
            rc.width = 160;
            rc.height = 120;
            rc.artCacheFolder = cacheFolder;
            rc.exactArt = exact;
            EXPECT_TRUE(r.Open(rc));
            EXPECT_EQ(r.artCache() != nullptr, !cacheFolder.empty());
            r.AddOverlay(0, [](Renderer& rr) {
                rr.DrawSprite(*Sprite::Ring(0.3f), {50, 60}, {70, 70}, 0, Color::Bytes(250, 120, 40));
                rr.DrawSprite(*Sprite::Polygon({{0, 0}, {1, 0.2f}, {0.4f, 1}}), {110, 60}, {60, 45}, 20, Color::White());
                rr.DrawSprite(*Sprite::Gradient(Color::Red(), Color::Blue()), {80, 20}, {190, 30});  // cut by the edges
            });
            r.Render();
            PixelBuffer px;
            EXPECT_TRUE(r.ReadPixels(px));
            return px;
        };
        PixelBuffer fresh = draw("");
        EXPECT_TRUE(Files().empty());
        PixelBuffer first = draw(folder);
        EXPECT_EQ(Files().size(), 3u);
        PixelBuffer kept = draw(folder);
        // Still three: the second run found its art under the same names instead of adding more.
        EXPECT_EQ(Files().size(), 3u);
        EXPECT_EQ(first.rgba, fresh.rgba);
        EXPECT_EQ(kept.rgba, fresh.rgba);
        // Damaged files are made again from the shapes.
        for (const fs::path& p : Files()) fs::resize_file(p, fs::file_size(p) / 2);
        EXPECT_EQ(draw(folder).rgba, fresh.rgba);
        // Starts from the files as the draw before left them, so a bad rewrite would show here.
        EXPECT_EQ(draw(folder).rgba, fresh.rgba);
    }
}

}  // namespace

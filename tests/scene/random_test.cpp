/*
 * Checks the ranges of Random and that equal seeds repeat a sequence, by drawing often enough to
 * meet the edges.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"

namespace sk {
namespace {

TEST(Random, IntegerRangesExcludeTheUpperBound) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) seen.insert(r.Range(18, 25));
    // 5000 draws over seven values make a missing one practically impossible, so the set shows
    // both bounds.
    EXPECT_EQ(seen, (std::set<int>{18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    std::set<int> neg;
    for (int i = 0; i < 1000; ++i) neg.insert(r.Range(-2, 1));
    EXPECT_EQ(neg, (std::set<int>{-2, -1, 0}));
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random r(7);
    // Started at the opposite ends so that the draws pull them apart.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    EXPECT_FLOAT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
    Random a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000000);
        EXPECT_EQ(x, b.Range(0, 1000000));
        // One differing draw is enough, as single values may coincide.
        differs |= x != c.Range(0, 1000000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace sk

// Random tests: the shared stream is MT19937 under a [0, 2147483647] distribution, seeding reproduces it,
// the rand()-style stream is separate, and a scripted source replaces both.
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

using tf::Random;
using tf::ScriptedRandom;

namespace {

std::vector<int> drawInts(Random& r, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(r.nextInt());
    return out;
}

TEST(RandomTest, SharedStreamIsASeededMersenneTwister) {
    for (std::uint32_t seed : {0u, 1u, 5489u, 0xFFFFFFFFu}) {
        Random r;
        r.seed(seed);
        std::mt19937 reference(seed);
        std::uniform_int_distribution<int> dist(0, 2147483647);
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(r.nextInt(), dist(reference)) << "seed " << seed << " draw " << i;
    }
}

TEST(RandomTest, RandStreamIsSeparateAndReproducible) {
    Random a, b;
    a.seed(42);
    b.seed(42);
    // Interleaving rand() draws must not shift the shared stream: the bonus round cannot change columns.
    std::vector<int> plain = drawInts(a, 20);
    std::vector<int> interleaved, rands;
    for (int i = 0; i < 20; ++i) {
        rands.push_back(b.rand());
        interleaved.push_back(b.nextInt());
    }
    EXPECT_EQ(plain, interleaved);

    Random c;
    c.seed(42);
    for (int v : rands) EXPECT_EQ(c.rand(), v);
    for (int v : rands) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, Random::kMax);
    }
    Random d;
    d.seed(43);
    EXPECT_NE(drawInts(d, 20), plain);
}

TEST(RandomTest, RangesStayInside) {
    Random r;
    r.seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.nextIntInRange(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        sawLow |= v == 1;
        sawHigh |= v == 10;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.nextIntInRange(5, 5), 5);
    EXPECT_EQ(r.nextIntInRange(9, 3), 9);
}

TEST(RandomTest, ScriptedSourceServesQueuedValuesThenFallsBack) {
    Random* own = Random::getInstance();
    ScriptedRandom scripted(3);
    scripted.queueInts({1, 2147483647, 500});
    scripted.queueRands({0, 1073741824});
    EXPECT_EQ(Random::setInstance(&scripted), own);

    Random* r = Random::getInstance();
    EXPECT_EQ(r->nextInt(), 1);
    EXPECT_EQ(r->nextInt(), 2147483647);
    EXPECT_EQ(r->nextIntInRange(100, 400), 400);  // a queued 500 is clamped into the range
    EXPECT_EQ(r->rand(), 0);
    EXPECT_EQ(r->rand(), 1073741824);

    // With the queues empty it is an ordinary seeded source.
    Random reference;
    reference.seed(3);
    EXPECT_EQ(r->nextInt(), reference.nextInt());
    EXPECT_EQ(r->rand(), reference.rand());

    EXPECT_EQ(Random::setInstance(nullptr), &scripted);
    EXPECT_EQ(Random::getInstance(), own);
}

}  // namespace

// Reference counting and the autorelease pool.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace {

struct Probe : tf::Ref {
    explicit Probe(int* deaths) : m_deaths(deaths) {}
    ~Probe() override { ++*m_deaths; }
    int* m_deaths;
};

struct Failing : tf::Ref {
    bool init() { return false; }
    TF_CREATE_FUNC(Failing)
};

TEST(Ref, PoolDrainReleasesOnceAndKeepsRetainedObjects) {
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    auto* dropped = new Probe(&deaths);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    tf::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, FailedInitGivesNull) { EXPECT_EQ(Failing::create(), nullptr); }

TEST(Ref, RefPtrSelfAssignKeepsObjectAlive) {
    int deaths = 0;
    tf::RefPtr<Probe> p(new Probe(&deaths));
    p->release();  // RefPtr now holds the only reference
    p = p.get();
    EXPECT_EQ(deaths, 0);
    p.reset();
    EXPECT_EQ(deaths, 1);
}

}  // namespace

namespace {

TEST(Ref, AdoptingTakesOverTheOwnedReferenceAndCopiesAreNewObjects) {
    int deaths = 0;
    const long before = tf::Ref::getLiveCount();
    {
        tf::RefPtr<Probe> owner = tf::adoptRef(new Probe(&deaths));
        EXPECT_EQ(owner->getReferenceCount(), 1u);
        EXPECT_EQ(tf::Ref::getLiveCount(), before + 1);
        owner->retain();
        Probe copy(*owner);  // a copy starts with its own single reference
        EXPECT_EQ(copy.getReferenceCount(), 1u);
        EXPECT_EQ(tf::Ref::getLiveCount(), before + 2);
        owner->release();
    }
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(tf::Ref::getLiveCount(), before);
    EXPECT_FALSE(tf::adoptRef<Probe>(nullptr));
}

}  // namespace

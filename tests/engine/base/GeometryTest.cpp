// Affine transforms compose and invert the way node-space conversion needs.
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

namespace {

TEST(Geometry, ConcatThenInvertRoundTrips) {
    tf::AffineTransform scale{2, 0, 0, 3, 0, 0};
    tf::AffineTransform move{1, 0, 0, 1, 10, -5};
    tf::AffineTransform both = scale.concat(move);  // scale first, then move
    tf::Vec2 p(4, 7);
    EXPECT_TRUE(both.apply(p).equals({18, 16}));
    EXPECT_TRUE(both.invert().apply(both.apply(p)).equals(p));
}

TEST(Geometry, RectEdgesAreInside) {
    tf::Rect r(0, 0, 10, 20);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
}

}  // namespace

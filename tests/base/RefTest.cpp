/*
 * Checks that a weak reference stays usable until the last owning reference goes, then empties.
 */
#include "base/Ref.h"

#include <gtest/gtest.h>

namespace {

TEST(Ref, WeakEmptiesWhenTheLastRefGoes) {
    Ref<Object> first = make<Object>();
    Ref<Object> second = first;
    const Weak<Object> weak = first;
    first.reset();
    EXPECT_EQ(weak.lock(), second);
    second.reset();
    EXPECT_FALSE(weak);
}

}  // namespace

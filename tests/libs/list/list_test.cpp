/*
 * Checks that removing a value takes out only its first occurrence and that additions still land
 * at the end afterwards.
 */
#include "libs/list/list.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

TEST(List, GrowsAtItsTailAfterTheTailWasRemoved)
{
    List<int> list;
    for (const int value : {1, 2, 1, 3})
        list.add(value);
    EXPECT_TRUE(list.remove(1) && list.remove(3));
    EXPECT_FALSE(list.remove(3));
    list.add(4);
    EXPECT_THAT(std::vector(list.begin(), list.end()), testing::ElementsAre(2, 1, 4));
}

} // namespace
} // namespace ovn

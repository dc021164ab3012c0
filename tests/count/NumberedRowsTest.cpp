/*
 * Checks NumberedRows, which numbers each distinct triple of hint, tag and fixed-width row in
 * order of first add. Under a hint, it finds a stored row that makes up the difference between a
 * part and a whole.
 */
#include "engine/count/NumberedRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

// The count leans on the set to keep rows apart that share a hint; real hints almost never
// collide, so here every row gets the same one.
TEST(NumberedRowsTest, RowsThatShareAHintStayApart) {
    NumberedRows set(3, false);
    const std::array<std::uint8_t, 3> a = {1, 0, 2};
    const std::array<std::uint8_t, 3> b = {0, 1, 2};
    // a and b share hint 7 and tag 0 but differ in bytes, so each gets its own index; adding a
    // again returns 0.
    EXPECT_EQ(set.add(7, 0, a.data()), 0u);
    EXPECT_EQ(set.add(7, 0, b.data()), 1u);
    EXPECT_EQ(set.add(7, 0, a.data()), 0u);
    EXPECT_EQ(set.add(7, 5, a.data()), 2u) << "another tag is another pair";
    EXPECT_EQ(set.size(), 3u);

    const std::array<std::uint8_t, 3> whole = {1, 1, 3};
    const std::array<std::uint8_t, 3> needsB = {1, 0, 1};
    const std::array<std::uint8_t, 3> needsNeither = {0, 0, 0};
    EXPECT_TRUE(set.hasUntaggedHint(7));
    EXPECT_FALSE(set.hasUntaggedHint(8));
    // {1,1,3} minus {1,0,1} is {0,1,2}, row b at index 1. Minus zeros it is {1,1,3}, which was
    // never added.
    EXPECT_EQ(set.findUntaggedComplement(7, needsB.data(), whole.data()), 1u);
    EXPECT_EQ(set.findUntaggedComplement(7, needsNeither.data(), whole.data()), NumberedRows::none);
}

TEST(NumberedRowsTest, ExactHintsNeedNoRowsButAComplementAboveZero) {
    NumberedRows set(2, true);
    const std::array<std::uint8_t, 2> row = {1, 1};
    EXPECT_EQ(set.add(3, 0, row.data()), 0u);
    const std::array<std::uint8_t, 2> whole = {2, 1};
    const std::array<std::uint8_t, 2> part = {1, 0};
    const std::array<std::uint8_t, 2> over = {0, 2};
    // {2,1} minus {1,0} is {1,1}, the row at index 0.
    EXPECT_EQ(set.findUntaggedComplement(3, part.data(), whole.data()), 0u);
    EXPECT_EQ(set.findUntaggedComplement(3, over.data(), whole.data()), NumberedRows::none)
        << "a part above the whole has no complement, whatever its hint";
}

TEST(NumberedRowsTest, GrowsPastItsFirstSizeAndKeepsEveryPair) {
    NumberedRows set(1, false);
    for (std::uint32_t round = 0; round < 2; ++round) {
        for (std::uint32_t k = 0; k < 1000; ++k) {
            const auto row = static_cast<std::uint8_t>(k % 256);
            // Hint and row together recover k, so each k is a distinct triple. The first round
            // numbers them 0 to 999, and the second finds the same numbers.
            EXPECT_EQ(set.add(k / 256, k % 3, &row), k) << "round " << round;
        }
    }
    set.clear(10);
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.hasUntaggedHint(0));
}

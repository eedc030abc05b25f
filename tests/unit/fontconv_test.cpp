/*
 * Checks the font conversion helpers: a multiply-then-divide with rounding, and the copying of
 * face names between strings and byte arrays of fixed size. The name tests write with StringToByte
 * and mostly read back with fByteToString, so the two are held to the same layout of one byte per
 * character.
 */
#include "core/fontconv.h"

#include "support/fake_platform.h"

#include <array>
#include <gtest/gtest.h>

using namespace copperkin;
using copperkin::testing::FakePlatform;

TEST(MulDiv, RoundsHalvesToEvenAndAnswersMinusOneForNoResult)
{
    const struct {
        std::int32_t number, numerator, denominator, result;
    } cases[] = {
        {8, 96, 72, 11}, // 10.67
        {9, 96, 72, 12},
        {5, 3, 2, 8}, // 7.5 goes to the even neighbour
        {7, 1, 2, 4}, // 3.5 too
        {-5, 3, 2, -8},
        {1, 1, 0, -1},
        {12, 120, 72, 20},
        {65536, 65536, 1, -1},        // beyond 32 bits
        {65536, 65536, 65536, 65536}, // a product beyond 32 bits, a quotient within
    };
    // The inputs are streamed into the message because a failing row shares its source line with
    // all the others.
    for (const auto& c : cases)
        EXPECT_EQ(fMulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(FaceNameBytes, FillAllButTheLastByte)
{
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn"; // 40 characters
    std::array<std::uint8_t, 33> bytes;
    // A filler that is neither zero nor a letter of the name shows whether the last byte was
    // written at all, even with a terminator.
    bytes.fill(0xEE);
    StringToByte(name, bytes);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(bytes[i], name[i]) << i;
    EXPECT_EQ(bytes[32], 0xEE);

    // Clears the long name so that a zero follows the five letters and ends the reading there.
    bytes.fill(0);
    StringToByte("Arial", bytes);
    EXPECT_EQ(fByteToString(bytes), "Arial");
}

TEST(FaceNameBytes, CharactersUpTo255RoundTrip)
{
    std::array<std::uint8_t, 8> bytes{};
    StringToByte("Caf\u00e9 \u00ff", bytes);
    // Indexes count characters: the accented letter is the fourth and takes one byte, so the last
    // one lands at 5.
    EXPECT_EQ(bytes[3], 0xE9);
    EXPECT_EQ(bytes[5], 0xFF);
    EXPECT_EQ(fByteToString(bytes), "Caf\u00e9 \u00ff");
}

TEST(FaceNameBytes, ReadsAllBytesWhenNoneIsZero)
{
    const std::array<std::uint8_t, 3> bytes{'a', 'b', 'c'};
    EXPECT_EQ(fByteToString(bytes), "abc");
    EXPECT_EQ(fByteToString({}), "");
}

TEST(FaceNameBytes, CharacterBeyond255IsAnOverflowThatKeepsWhatWasStored)
{
    FakePlatform platform;
    std::array<std::uint8_t, 8> bytes{};
    StringToByte("ab\u20acd", bytes); // the euro sign has no byte of its own
    EXPECT_EQ(fByteToString(bytes), "ab");
    // Stops the test here if no box was shown, since the next line indexes the list.
    ASSERT_EQ(platform.messageBoxes->shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes->shown[0].prompt, "Error 6 (Overflow) in procedure StringToByte of Module module1");
}

/*
 * Pins down, mostly with tables of inputs and results, how numbers are read from text, rounded to
 * integers and written as text, along with some text helpers and the wording of error messages.
 * The tests share no state, so their order does not matter. Reading and writing meet at the
 * largest double, whose text from CStr is rounded up out of range and reads back as 0.
 */
#include "core/vbconv.h"
#include "core/vberror.h"

#include <gtest/gtest.h>
#include <limits>

using namespace copperkin;

TEST(Val, ReadsTheLeadingNumber)
{
    // Blanks are skipped even between digits, so 1 2 3 reads as 123. An exponent without digits is
    // dropped, which makes 2E read as 2, and a number beyond the range of a double gives 0 rather
    // than infinity.
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"  40abc", 40},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"25", 25},
        {" 812", 812},
        {"-5", -5},
        {"12.5", 12.5},
        {".5", 0.5},
        {"1 2 3", 123},
        {"+7", 7},
        {"- 3", -3},
        {"1e3", 1000},
        {"2E", 2},
        {"3e+x", 3},
        {"1.2.3", 1.2},
        {"&H444444", 0x444444},
        {"&O17", 15},
        {"&Hzz", 0},
        {"-", 0},
        {".", 0},
        {"\t 9\t", 9},
        {"1e999", 0},
        // Found by the fuzzer: more hexadecimal digits than a double holds read as infinity.
        {"&H" + std::string(300, 'F'), 0},
        // Found by the fuzzer: CStr of the largest doubles, rounded up beyond the range.
        {"1.79769313486232E+308", 0},
        {"1.79769313486231E+308", 1.79769313486231e308},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(IsNumeric, TheWholeTextIsOneNumber)
{
    // Stricter than Val: blanks may surround the number but not split it, and an exponent needs
    // digits.
    const std::pair<const char*, bool> cases[] = {
        {"0", true},  {" 12 ", true}, {"-3.5", true}, {"+.5", true}, {"1e3", true}, {"2.5E-2", true}, {"", false},
        {" ", false}, {"abc", false}, {"12a", false}, {"1e", false}, {".", false},  {"1 2", false},   {"--1", false},
    };
    for (const auto& [text, numeric] : cases) EXPECT_EQ(IsNumeric(text), numeric) << '"' << text << '"';
}

TEST(Conversions, RoundHalvesToEven)
{
    // A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(2.4999), 2);
    EXPECT_EQ(CLng(1234567.5), 1234568);
    EXPECT_EQ(CLng(-0.5), 0);
}

TEST(Conversions, OutOfRangeIsOverflow)
{
    try {
        // One past the largest 16-bit value. Caught by hand because EXPECT_THROW alone would not
        // check the error's number and text.
        CInt(32768);
        FAIL() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_STREQ(e.what(), "Overflow");
    }
    EXPECT_EQ(CInt(32767), 32767);
    EXPECT_THROW(CLng(3e9), VbError);
}

TEST(Str, SinglePrecisionTextWithLeadingBlank)
{
    // Seven significant digits: 1234567 fits, while 12345678 turns to exponent form, rounded to
    // 1.234568. The leading blank holds the place of a minus sign.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {812, " 812"},
        {-5, "-5"},
        {12.5f, " 12.5"},
        {0, " 0"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {250, " 250"},
        {1234567, " 1234567"},
        {12345678, " 1.234568E+07"},
        {1.5e-7f, " 1.5E-07"},
        {100.1f, " 100.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(CStr, DoubleTextWithoutLeadingBlank)
{
    // Fifteen significant digits, so 0.1 + 0.2 loses its stray last digit and reads 0.3.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {27, "27"},
        {120, "120"},
        {0.5, "0.5"},
        {-3.25, "-3.25"},
        {0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {26.000000000000004, "26"},
        {1e20, "1E+20"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(CStr(c.value), c.text) << c.value;
    EXPECT_EQ(CStr(std::int64_t{5}), "5");
}

TEST(Text, CaseAndBlanks)
{
    EXPECT_TRUE(equalsIgnoreCase("PrefsFontColour", "prefsfontcolour"));
    EXPECT_FALSE(equalsIgnoreCase("gaugeSize", "gaugeSiz"));
    EXPECT_EQ(trimBlanks(" \t a b \t"), "a b");
    EXPECT_EQ(trimLeadingBlanks("  a "), "a ");
    EXPECT_EQ(replaceAll("%x%-%x%", "%x%", "yy"), "yy-yy");
    // Text put in is not searched again, so three letters become six and the call ends.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(ErrorConvention, MessageText)
{
    EXPECT_EQ(errorMessage(13, "Type mismatch", {"mainScreen", "Module Module1"}),
              "Error 13 (Type mismatch) in procedure mainScreen of Module Module1");
}

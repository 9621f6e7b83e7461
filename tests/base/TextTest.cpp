/*
 * Checks UTF-8 decoding, the conversion of numbers to and from text, and the splitting and
 * replacing of text.
 */
#include "base/Text.h"

TEST(Text, Utf8RoundTripsAndCountsCharacters) {
    const std::string text = "aé云😀";
    EXPECT_EQ(utf8::decode(text), U"aé云😀");
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    EXPECT_EQ(utf8::length(text), 4);
    EXPECT_EQ(utf8::prefix(text, 3), "aé云");
    EXPECT_TRUE(utf8::isValid("\uFFFD"));
}

TEST(Text, MalformedUtf8IsReplacedAndSwallowsNothing) {
    // A stray continuation byte, a cut-off character, an overlong form, a surrogate and a value
    // past U+10FFFF: each byte becomes one replacement character, and the z after them survives.
    for (const std::string bytes : {"\x80", "\xE4\xBA", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(utf8::isValid(bytes));
        EXPECT_EQ(utf8::decode(bytes + "z"), std::u32string(bytes.size(), U'\uFFFD') + U"z");
    }
}

TEST(Text, Numbers) {
    EXPECT_EQ(numberToText(-0.0), "0");
    EXPECT_EQ(numberToText(1e15), "1000000000000000");
    EXPECT_EQ(numberToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(parseInt(" +12\n"), 12);
    EXPECT_EQ(parseReal("-1.5e2"), -150);
    for (const char* text : {"", "+", "+-1", "12a", "1 2", "inf", "0x10"}) {
        EXPECT_FALSE(parseInt(text) || parseReal(text)) << text;
    }
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(stringSplit("::a::::b", "::"), (std::vector<std::string>{"", "a", "", "b"}));
    // The replacement is not searched again, or this would not end.
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
}

/*
 * Pins down how Json parses, writes, reads, compares and shares values. Much rests on the absent
 * value: a failed parse, a missing key and a bad index give it, readers accept it without
 * throwing, and setting a key to it removes the key.
 */
#include "base/Json.h"

#include <limits>

TEST(Json, RoundTripsKeyOrderIntegersAndEscapes) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must be kept as
    // integers.
    for (const char* text :
         {R"({"z":1,"a":[true,null,"云"],"m":{},"e":[]})", "[9007199254740993,-9223372036854775808]",
          "[0.1,1e+300]", R"("a\"b\\c\n\u0001")"}) {
        EXPECT_EQ(Json::parse(text).dump(), text);
    }
    EXPECT_EQ(Json::parse(R"({"a":2.0,"gone":null,"b":1,"b":3})").dump(), R"({"a":2,"b":3})");
    EXPECT_EQ(Json("a\xFFz").dump(), "\"a\uFFFDz\"");
    EXPECT_EQ(Json().dump(), "");
}

TEST(Json, WhatDoesNotDecodeIsAbsent) {
    // Well formed but 100000 levels deep, and still expected to be refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "[1] x", "\"\xFF\"", "1e999", deep}) {
        std::string error;
        EXPECT_TRUE(Json::parse(text, &error).absent()) << text.substr(0, 10);
        EXPECT_NE(error, "");
    }
    std::string error;
    Json::parse("{\n\n  oops", &error);
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(Json, ReadersTakeNumbersInTextsAndNeverThrow) {
    const Json json =
        Json::parse(R"({"text":" 12 ","real":-1.5,"huge":1e30,"word":"nan","7":"seven","list":[4]})");
    EXPECT_EQ(json["text"].asInt(), 12);
    // -1.5 gives -2, where a cast to int would give -1.
    EXPECT_EQ(json["real"].asInt(), -2);
    EXPECT_EQ(json["huge"].asInt(), std::numeric_limits<int>::max());
    EXPECT_FALSE(json["word"].toReal());
    EXPECT_EQ(json[7].asText(), "seven");
    EXPECT_EQ(json["list"][0].asText(), "4");
    for (const Json& missing : {json["list"][1], json["list"][-1], json["list"][""], json["text"]["a"][3]}) {
        EXPECT_TRUE(missing.absent());
    }
}

TEST(Json, Equality) {
    // A number and a text compare by value, so 1 equals "1.0", while two texts compare by their
    // characters. An empty record equals an empty list.
    const struct {
        const char *a, *b;
        bool equal;
    } cases[] = {{"1", R"("1.0")", true},   {R"("1")", R"("1.0")", false},
                 {"0", "null", false},      {"0", "false", false},
                 {"0", R"("")", false},     {"{}", "[]", true},
                 {"[1,2]", "[2,1]", false}, {R"({"a":1,"b":[2]})", R"({"b":[2],"a":1})", true},
                 {"true", "false", false},  {"9007199254740993", "9007199254740992", false}};
    for (const auto& c : cases) EXPECT_EQ(Json::parse(c.a) == Json::parse(c.b), c.equal) << c.a << " " << c.b;
}

TEST(Json, CopiesShareAndClonesDoNot) {
    const Json root = Json::parse(R"({"inner":{"a":1},"empty":[]})");
    const Json before = root.clone();
    root["inner"].set("a", Json());
    // Shares the empty list with root, so it turns into a record along with it below.
    const Json held = root["empty"];
    root["empty"].set("k", 2);
    root["empty"].push(3);  // no longer empty, so it stays a record

    EXPECT_EQ(root.dump(), R"({"inner":{},"empty":{"k":2}})");
    EXPECT_TRUE(held.isObject());
    EXPECT_EQ(before.dump(), R"({"inner":{"a":1},"empty":[]})");
}

TEST(Json, ALongRecordFindsItsKeysAfterDeletions) {
    Json record;
    for (int i = 0; i < 200; ++i) record.set(std::to_string(i), i);
    // The even keys go; those still gone read as 0 below.
    for (int i = 0; i < 200; i += 2) record.set(std::to_string(i), Json());
    record.set("0", -1);
    EXPECT_EQ(record[0].asInt(), -1);
    for (int i = 1; i < 200; ++i) EXPECT_EQ(record[i].asInt(), i % 2 ? i : 0);
}

TEST(Json, AListMayShrinkDuringAWalk) {
    Json list = Json::array({1, 2, 3, 4});
    int sum = 0;
    // Adds 1 and drops the 4, adds 2 and drops the 3, then ends because two elements are left: 3
    // in all.
    for (const Json& element : list) {
        sum += element.asInt();
        list.removeAt(list.size() - 1);
    }
    EXPECT_EQ(sum, 3);
}

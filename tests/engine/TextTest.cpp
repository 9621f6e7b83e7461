/*
 * Checks how labels and rich text wrap, measure, colour and react to taps, then how single glyphs
 * are measured, painted and packed, and finally how the painting threads start and how a process
 * ends while they work. The wrapping, markup and tap tests share a fixture that keeps an engine
 * runtime alive. The glyph tests go below it to Font and Atlas, mostly by painting the same
 * request along two routes and comparing pixels and places. The last group runs its bodies in
 * child processes, because what it checks happens once in a process or as it exits.
 */
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/render/PaintingThreads.h"
#include "engine/scene/Director.h"
#include "engine/services/Disk.h"
#include "engine/services/FileUtils.h"
#include "engine/text/FaceMetrics.h"
#include "engine/text/Font.h"

#include "engine/text/RichText.h"
#include "engine/theme/Theme.h"

namespace {

// The letter size the fixture's tests use, so that expected boxes can be written as multiples of
// it: an ideograph advances by one em, which makes 背包 40 wide.
constexpr float kEm = 20;

// GoogleTest makes a new fixture for each test, so each body starts with its own runtime and
// nothing laid out by the test before.
class Text : public testing::Test {
protected:
    /// The text with a "|" wherever a new line starts.
    static std::string lines(const Label& label) {
        // Letter boxes are indexed by code point, not by byte, so the text is decoded before it is
        // walked. In 春眠 the second letter is index 1, though it starts at byte 3.
        const std::u32string letters = utf8::decode(label.getString());
        std::u32string marked;
        for (int i = 0; i < std::ssize(letters); ++i) {
            // The y axis points up, so a letter whose top lies below that of the letter before it
            // has begun a new line. A line feed counts as a letter of the line it ends, which is
            // why the mark comes after it in "春\n|眠".
            if (i > 0 && label.getLetterBox(i).top() < label.getLetterBox(i - 1).top()) marked += U'|';
            marked += letters[i];
        }
        return utf8::encode(marked);
    }

    // Held for the whole test, so it is there before the first label is made and goes after the
    // body's own labels have gone.
    Runtime runtime_;
};

// Breaks where a reader expects them, and never leaves a wrapped paragraph's last letter alone on its line.
TEST_F(Text, WrapsAsAReaderExpects) {
    // The area is four letters wide. In 春眠不觉，处处 four letters fit, but the comma may not open a
    // line, so 觉 goes down with it. 春眠不觉晓 would fill one line and strand 晓, so it splits three and
    // two. A run of digits stays whole while it fits on a line, and eleven digits, which don't,
    // are cut after the seventh.
    const std::pair<const char*, const char*> cases[] = {
        {"春眠不觉晓处处", "春眠不觉|晓处处"},
        {"春眠不觉，处处", "春眠不|觉，处处"},
        {"春眠不（觉晓）", "春眠不|（觉晓）"},
        {"等级达12345级", "等级达|12345级"},
        {"good morning", "good |morning"},
        {"12345678901", "1234567|8901"},
        {"春\n眠", "春\n|眠"},
        {"春眠不觉晓", "春眠不|觉晓"},
        {"春眠不觉晓。", "春眠不|觉晓。"},
        {"春眠不觉春眠不觉晓", "春眠不觉|春眠不|觉晓"},
        {"春\n春眠不觉晓", "春\n|春眠不|觉晓"},
        {"春眠不觉5%。", "春眠不觉|5%。"},
    };
    for (const auto& [text, wrapped] : cases) {
        const auto label = make<Label>(text, kEm);
        // The zero height leaves the height to the text, while the width is fixed at 80.
        label->setTextAreaSize({4 * kEm, 0});
        EXPECT_EQ(lines(*label), wrapped);
        // Each "|" in the expected string is one more row, so none of the sample texts may hold
        // that character themselves. Two rows of 1.25 em make 50 high; the width stays at the
        // area's 80 even where the lines are shorter.
        const auto rows = static_cast<float>(std::ranges::count(std::string_view(wrapped), '|') + 1);
        EXPECT_EQ(label->getContentSize(), Size(4 * kEm, rows * 1.25f * kEm)) << text;
    }
}

TEST_F(Text, SizeFollowsTheTextAtOnceAndKeepsLeadingBlanks) {
    const auto label = make<Label>("背包", kEm);
    // The copy is taken before the text changes, so that its width further down shows whether the
    // two labels share anything.
    const auto copy = label->cloneAs<Label>();
    // Two blanks lead here, an ideographic one and an ordinary one, so 背 is letter 2 and 包 letter
    // 3. The wide blank alone takes one em, which puts 背 past 20.
    label->setString("　 背包");
    EXPECT_GT(label->getLetterBox(2).left(), kEm);
    EXPECT_EQ(label->getContentSize().width, label->getLetterBox(3).right());
    EXPECT_EQ(copy->getContentSize().width, 2 * kEm);

    // Neither byte makes a letter: 0xff occurs nowhere in UTF-8, and 0xe8 opens a sequence of
    // three bytes that ends too soon. The label must still show something of some width instead of
    // failing.
    label->setString("\xff\xe8");
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(Text, AlignsInItsAreaAndShrinksToItsLimit) {
    const auto label = make<Label>("背包", kEm);
    label->setTextAreaSize({100, 45});
    label->setAlignment(Align::Right, VerticalAlign::Center);
    // The text is 40 wide and 25 high. Set to the right of 100 it starts at 60, and centred in 45
    // it leaves 10 below and above.
    EXPECT_EQ(label->getTextBox(), (Rect{{60, 10}, {40, 25}}));

    // An empty area gives the label its natural size again, 40 wide, so the limit of 30 below is
    // what makes it shrink.
    label->setTextAreaSize({});
    label->setMaxWidth(30);
    EXPECT_EQ(label->getContentSize().width, 30);
    // The last letter has to end at the limit too: it is the letters that are narrowed, not only
    // the size the label reports.
    EXPECT_EQ(label->getLetterBox(1).right(), 30);
}

TEST_F(Text, LetterSpacingMovesEveryLetterAndComesFromALayout) {
    const auto label = make<Label>("背包栏", kEm);
    // The spacing is added after each letter, the last included, so three letters lose 3 in all
    // while the third starts only 2 further left, at 38.
    label->setLetterSpacing(-1);
    EXPECT_EQ(label->getContentSize().width, 3 * kEm - 3);
    EXPECT_EQ(label->getLetterBox(2).left(), 2 * kEm - 2);
    // Two letters of 19 fill this width of 38 exactly and the third has to wrap. Measured by their
    // unspaced advances of 20, not even two would fit on a line.
    label->setTextAreaSize({2 * kEm - 2, 0});
    EXPECT_EQ(label->getLineCount(), 2) << "the narrower letters wrap by their own advances";

    // The same attribute is read for a plain text and for a rich one. Two letters at -2 each come
    // to 40 - 4 = 36 in both.
    const Ref<Node> page =
        parseLayout(R"(<node><text name="t" text="背包" font-size="20" letter-spacing="-2"/>
        <rich name="r" text="背包" font-size="20" letter-spacing="-2"/></node>)");
    EXPECT_EQ(page->find("t").cloneAs<Label>()->getContentSize().width, 2 * kEm - 4);
    EXPECT_EQ(page->find("r").getContentSize().width, 2 * kEm - 4);
}

TEST_F(Text, MarkupThatIsMalformedStaysPlain) {
    // Tags that are understood vanish even when they are unbalanced, and either spelling of the
    // break becomes a line feed. A ">" inside a quoted value does not end its tag. An unknown tag,
    // an unclosed quote and a tag cut short stay as letters. Of the two emoji, #001 adds nothing
    // to the string while #999 comes out as its name.
    const std::pair<const char*, const char*> cases[] = {
        {"<font color = \"0xff0000\" size='20'>红</font></br>a<br/>b", "红\na\nb"},
        {"<link data='a>b' text='前往'/>吧", "前往吧"},
        {"<font>未闭合", "未闭合"},
        {"多余</font>", "多余"},
        {"1 < 2 <b>x</b> & y", "1 < 2 <b>x</b> & y"},
        {"<font color='red>x", "<font color='red>x"},
        {"<font", "<font"},
        {"笑<emoji name=\"#001\" />第<emoji name=\"#999\" />名", "笑第#999名"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(make<RichText>(markup)->getString(), plain);

    // Holds both kinds of quote, a ">", a whole link and an entity. Unescaped, it would end the
    // attribute it is put into, open a second link, or turn its "&lt;" into "<".
    const std::string hostile = "'\"><link data='x'>&lt;</link>";
    const auto text = make<RichText>(fmt::format("<link data='{0}'>{0}</link>", RichText::escape(hostile)));
    // Exactly one link shows that the one inside the escaped text stayed text. It is an ASSERT
    // because the next line reads the first element.
    ASSERT_EQ(text->getLinks().size(), 1u);
    EXPECT_EQ(text->getLinks()[0].data, hostile);
    EXPECT_EQ(text->getString(), hostile);
}

TEST_F(Text, MarkupColoursNestAndFallBack) {
    // Stands in for the lookup of a colour by record number. Only 7 has a colour; for the 8 in the
    // markup the empty answer must leave the letter in the colour around it.
    RichText::Hooks::getInstance().colorRecord = [](int record) {
        return record == 7 ? std::optional(Color::Blue) : std::nullopt;
    };
    // One letter for each case: "a" has the default, "b" a colour with its alpha in front, "c"
    // that of record 7, and "d" falls back to the faint red enclosing it. "e" comes after both
    // inner tags and the outer one have closed, in a font tag that is never closed itself.
    const char* markup =
        "a<font color='0x80FF0000'>b<font color='7'>c</font><font color='8'>d</font></font><font "
        "color='0x00ff00'>e";
    const Color faintRed = Color::Red.withAlpha(0x80);
    const std::array expected{Color::Yellow, faintRed, Color::Blue, faintRed, Color::Green};

    const auto rich = make<RichText>(markup, Size{}, kEm, Color::Yellow);
    const auto plain = make<Label>();
    plain->setTextColor(Color::Yellow);
    // The same markup given to an ordinary label must colour its letters as the rich text does,
    // with the label's own text colour as the default.
    RichText::setColorLabel(*plain, markup);
    for (int i = 0; i < std::ssize(expected); ++i) {
        EXPECT_EQ(rich->getLetterColor(i), expected[i]) << i;
        EXPECT_EQ(plain->getLetterColor(i), expected[i]) << i;
    }
    // A new plain string drops the spans that the markup left: letter 1 was faint red and is
    // yellow again, though the letters are the same.
    plain->setString("abcde");
    EXPECT_EQ(plain->getLetterColor(1), Color::Yellow);
}

// What the checks of what a player sees read of a text: each letter drawn, in its span's colour, where it
// stands; blanks and line feeds left out.
TEST_F(Text, ShownLettersAreTheDrawnOnesInTheirColoursAndPlaces) {
    // The string behind this has five letters: 甲 at 0, a blank at 1, 乙 at 2, the line feed at 3
    // and 丙 at 4. Three of them are shown.
    const auto rich =
        make<RichText>("甲 <font color='0xff0000'>乙</font></br>丙", Size{}, kEm, Color::Yellow);
    const std::vector<Label::ShownLetter> shown = rich->getShownLetters();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::u32string({shown[0].code, shown[1].code, shown[2].code}), U"甲乙丙");
    EXPECT_EQ(shown[0].color, Color::Yellow);
    EXPECT_EQ(shown[1].color, Color::Red);
    // The first two shown letters are letters 0 and 2 of the string, hence the doubling; it does
    // not carry on to the third, which is letter 4 and is checked on its own.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(shown[i].square, rich->getLetterBox(i * 2)) << i;
    EXPECT_EQ(shown[2].square, rich->getLetterBox(4));
    // With y pointing up, 丙 on the second line has its top at or below the bottom of 甲, give or
    // take one unit.
    EXPECT_LT(shown[2].square.top(), shown[0].square.bottom() + 1);
}

TEST_F(Text, OnlyALinkTakesATap) {
    Director& director = Director::getInstance();
    const auto scene = make<Node>();
    auto& text = scene->add<RichText>("去<link data='npc:3'>药店</link>买药", Size{}, kEm);
    text.setPosition({200, 200});
    director.replaceScene(scene);
    // A frame is run after the scene is replaced, and before letters are turned into world
    // positions and touched.
    runtime_.step();
    // Presses and releases at the middle of one letter. The letters are 去 0, 药 1, 店 2, 买 3 and 药
    // 4, so only 1 and 2 lie on the link.
    const auto tap = [&](int letter) {
        const Vec2 at = text.convertToWorldSpace(text.getLetterBox(letter).center());
        director.touch(TouchPhase::Began, 0, at);
        director.touch(TouchPhase::Ended, 0, at);
    };
    // Shared with the callbacks, because the hook is stored in a singleton and is not bound to the
    // life of this function's variables.
    const auto heard = std::make_shared<std::string>();
    RichText::Hooks::getInstance().linkTapped = unowned([heard](const Markup::Link& link, RichText& label) {
        *heard += link.data + link.text;
        // While the hook runs, the weak reference has to lead to the very label that was tapped.
        if (RichText::Hooks::getInstance().tapped.lock().get() == &label) *heard += "(named)";
    });
    // The scene lies behind the text, so it hears a tap only if the text lets it through.
    scene->onClick(unowned([heard] { *heard += "behind,"; }));

    tap(0);
    tap(2);
    // From here on the text has a handler of its own, which takes the place of the common hook:
    // the last tap adds ",own" and no second link text.
    text.onLink(unowned([heard] { *heard += ",own"; }));
    tap(1);
    // Read in order: the tap on 去 went to the scene, the one on 店 to the hook with the link's data
    // and whole text, and the one on 药 to the text's own handler.
    EXPECT_EQ(*heard, "behind,npc:3药店(named),own");
    EXPECT_FALSE(RichText::Hooks::getInstance().tapped.lock()) << "only while it is handled";
}

}  // namespace

/// Takes the text's glyphs into the atlas, and expects them where painting each in turn puts them.
static void expectLandAsPaintedInTurn(Atlas& atlas, const std::vector<Font::Request>& requests) {
    // The yardstick is a second atlas, filled one glyph at a time. Places in the two can agree
    // only if both began empty, so the caller has to pass an atlas that holds no glyphs yet.
    Atlas inTurn(true);
    const std::vector<Atlas::Glyph> glyphs = Font::glyphs(atlas, requests);
    // Ends only this helper when it fails, not the test that called it; it keeps the loop from
    // reading past the shorter list.
    ASSERT_EQ(glyphs.size(), requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        const Atlas::Glyph& wanted = Font::glyph(inTurn, requests[i]);
        const Atlas::Glyph& glyph = glyphs[i];
        // The region's corner is part of the comparison, so the glyphs must be packed in the order
        // of the requests, whichever thread finished first.
        EXPECT_EQ(
            std::tie(glyph.left, glyph.top, glyph.width, glyph.height, glyph.region.u0, glyph.region.v0),
            std::tie(wanted.left, wanted.top, wanted.width, wanted.height, wanted.region.u0,
                     wanted.region.v0))
            << i;
    }
    // Compared as one truth value, so that a failure does not print the pixels.
    EXPECT_TRUE(atlas.pages().front().bitmap.pixels == inTurn.pages().front().bitmap.pixels);
}

TEST(FaceMetrics, EveryLetterAdvancesAsTheFontLibraryMeasuresIt) {
    for (const FontFace face : {FontFace::Plain, FontFace::Title}) {
        const Font::FaceFile file = Font::fileOf(face);
        const FaceMetrics metrics(file.path, file.index);
        FT_Library library = nullptr;
        FT_Face opened = nullptr;
        ASSERT_EQ(FT_Init_FreeType(&library), 0);
        ASSERT_EQ(FT_New_Face(library, file.path, file.index, &opened), 0) << file.path;
        // Answers whether the two agree and reports a failure itself when they don't. An advance
        // that is missing counts as a difference, as an empty optional equals no number.
        const auto expectAlike = [&](char32_t code) {
            FT_Fixed units = 0;
            // Unscaled advances come in the font's own units, so dividing by the units of an em
            // gives the same measure as FaceMetrics. An advance of 500 in a face of 1000 units is
            // 0.5. A letter the face lacks has glyph index 0, so the advance of the missing-glyph
            // sign is what is expected.
            FT_Get_Advance(opened, FT_Get_Char_Index(opened, code), FT_LOAD_NO_SCALE, &units);
            const std::optional<float> measured = metrics.advance(code);
            const float wanted = static_cast<float>(units) / opened->units_per_EM;
            return measured == wanted || (ADD_FAILURE() << file.path << " U+" << std::hex << uint32_t(code)
                                                        << ": " << measured.value_or(-1) << " for " << wanted,
                                          false);
        };
        // The basic plane, the first supplementary ideographs, letters the faces lack and codes past all.
        int unlike = 0;
        // Stops after five differences, since one wrong table would otherwise report more than a
        // hundred thousand.
        for (char32_t code = 0; code < 0x20200 && unlike < 5; ++code) unlike += !expectAlike(code);
        // The last code of Unicode, the first one past it, and the largest 32 bits can hold, where
        // adding to a code would wrap round.
        for (const char32_t code : {char32_t{0x10FFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}})
            expectAlike(code);
        // Closes the face opened from this library along with it, so there is no separate call for
        // the face.
        FT_Done_FreeType(library);
    }
}

TEST(FaceMetrics, AFileWithoutTheTablesHasNoAnswerAndIsNotReadPastItsEnd) {
    const Font::FaceFile plain = Font::fileOf(FontFace::Plain);
    const auto written = [](const std::string& name, const std::string& bytes) {
        const std::string path = testing::TempDir() + name;
        // The stream is a temporary and closes at the end of this statement, so the bytes are on
        // disk before the path is handed out. Writing the string by its own length keeps the zero
        // bytes of the cut font.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    // Takes just the first 4096 bytes of a real face file, so the start is genuine while tables it
    // points to can lie past the end.
    std::string head(4096, '\0');
    std::ifstream(plain.path, std::ios::binary).read(head.data(), std::streamsize(head.size()));
    const std::string cut = written("cut-collection.ttc", head);
    const std::string notAFont = written("not-a-font.ttc", "ttcf, then nothing at all");
    const std::string empty = written("empty.ttc", "");
    // Besides the damaged files, a good file is asked for faces it does not have, one past its
    // count and one below zero.
    const std::pair<std::string, int> cases[] = {
        {"/nonexistent/font.ttc", 0}, {notAFont, 0},    {empty, 0},
        {cut, plain.index},           {plain.path, 99}, {plain.path, -1},
    };
    for (const auto& [path, index] : cases) {
        EXPECT_EQ(FaceMetrics(path.c_str(), index).advance(U'A'), std::nullopt) << path << " " << index;
    }
    // The same good file with its proper index does answer, so the empty answers above come from
    // the files and indexes and not from the letter.
    EXPECT_NE(FaceMetrics(plain.path, plain.index).advance(U'A'), std::nullopt);
}

TEST(Glyphs, AnOutlineAndTheLetterAfterItArePaintedAsEachWouldBeAlone) {
    // Each painted alone first, then again in the order of a text: outlines, then letters.
    const auto paint = [](char32_t code, float outline) {
        return Font::paint({FontFace::Plain, code, 29.5f, outline});
    };
    // Taken before any of the mixed painting below, these two are what each later result must
    // equal.
    const Font::PaintedGlyph alone = paint(U'库', 0);
    const Font::PaintedGlyph grownAlone = paint(U'库', 1.5f);
    // Outlines of two letters are painted and thrown away, so that whatever the painter keeps
    // between calls was last used for an outline when the comparison starts.
    for (const char32_t code : {U'仓', U'库'}) paint(code, 1.5f);
    // Switches from outline to plain letter and back, so a setting carried over in either
    // direction would show in the pixels or in the offset.
    for (const auto& [outline, wanted] : {std::pair{1.5f, &grownAlone}, {0.f, &alone}, {1.5f, &grownAlone}}) {
        const Font::PaintedGlyph painted = paint(U'库', outline);
        EXPECT_EQ(painted.bitmap.pixels, wanted->bitmap.pixels) << outline;
        EXPECT_EQ(std::pair(painted.left, painted.top), std::pair(wanted->left, wanted->top)) << outline;
    }
    // Makes sure the outline was really drawn, or the comparisons above could hold with two equal
    // pictures.
    EXPECT_GT(grownAlone.bitmap.width, alone.bitmap.width);
}

TEST(Glyphs, AnOutlineIsItsLetterGrownByItsWidthAllRound) {
    // An ideograph, a Latin letter with a counter and a stroke of the title face; thin and wide outlines.
    const Font::Request cases[] = {
        {FontFace::Plain, U'锋', 14, 1},       {FontFace::Plain, U'g', 14, 1},
        {FontFace::Plain, U'库', 29.5f, 1.5f}, {FontFace::Title, U'宝', 33.25f, 2},
        {FontFace::Title, U'一', 24, 2.5f},
    };
    for (const Font::Request& request : cases) {
        const Font::PaintedGlyph letter = Font::paint({request.face, request.code, request.pixels});
        const Font::PaintedGlyph outline = Font::paint(request);
        ASSERT_FALSE(letter.bitmap.empty());
        // The outline's pixel over the letter's (x, y), clear beyond its bitmap.
        const auto outlineAt = [&](int x, int y) {
            const int ox = x + letter.left - outline.left;
            const int oy = y + letter.top - outline.top;
            const bool within = ox >= 0 && oy >= 0 && ox < outline.bitmap.width && oy < outline.bitmap.height;
            return within ? outline.bitmap.at(ox, oy).a : uint8_t{0};
        };
        int64_t letterInk = 0;
        int64_t outlineInk = 0;
        int uncovered = 0;
        int notGrown = 0;
        for (int y = 0; y < letter.bitmap.height; ++y) {
            for (int x = 0; x < letter.bitmap.width; ++x) {
                const uint8_t cover = letter.bitmap.at(x, y).a;
                letterInk += cover;
                // Wholly under the outline wherever the letter shows, and a whole pixel out from its solid
                // parts.
                uncovered += cover > 0 && outlineAt(x, y) < 255;
                // Only solid pixels are asked about their neighbours. The thinnest outline here is
                // 1 wide, so it reaches a full pixel beyond them, whereas a half-covered edge
                // pixel promises less.
                if (cover == 255) {
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        notGrown += outlineAt(x + dx, y + dy) < 255;
                }
            }
        }
        // Nothing farther than its width and a pixel from the letter's ink.
        int strays = 0;
        // The extra pixel allows for soft edges on both sides. For an outline of 1.5 the reach is
        // 2.5 and the search goes 3 pixels each way: ink at (2, 1) is near, as 5 is under 6.25,
        // and ink at (2, 2) is not.
        const float reach = request.outline + 1;
        const int steps = static_cast<int>(std::ceil(reach));
        for (int y = 0; y < outline.bitmap.height; ++y) {
            for (int x = 0; x < outline.bitmap.width; ++x) {
                const uint8_t cover = outline.bitmap.at(x, y).a;
                outlineInk += cover;
                if (cover == 0) continue;
                const int lx = x + outline.left - letter.left;
                const int ly = y + outline.top - letter.top;
                bool near = false;
                // Looks for ink of the letter round this pixel and stops at the first found; both
                // loop conditions test the flag so that the outer one ends as well.
                for (int dy = -steps; dy <= steps && !near; ++dy) {
                    for (int dx = -steps; dx <= steps && !near; ++dx) {
                        const int ax = lx + dx;
                        const int ay = ly + dy;
                        near = ax >= 0 && ay >= 0 && ax < letter.bitmap.width && ay < letter.bitmap.height &&
                               letter.bitmap.at(ax, ay).a > 0 && float(dx * dx + dy * dy) < reach * reach;
                    }
                }
                strays += !near;
            }
        }
        const std::string name = utf8::encode(std::u32string(1, request.code));
        EXPECT_EQ(uncovered, 0) << name;
        EXPECT_EQ(notGrown, 0) << name;
        EXPECT_EQ(strays, 0) << name;
        // An outline that merely repeated its letter would pass the three checks on ink and strays
        // less strictly than this one, which asks for a quarter more ink. Multiplying before
        // dividing keeps the rounding under one unit.
        EXPECT_GT(outlineInk, letterInk * 5 / 4) << name;
    }
}

TEST(Glyphs, AllOfATextPaintedSideBySideLandAsEachPaintedInTurn) {
    // Outlines, then letters, a letter twice and a blank, in two sizes: as a text asks for them.
    std::vector<Font::Request> requests;
    for (const float outline : {1.5f, 0.f}) {
        // Walking a string literal also visits its closing zero, which must not become a request.
        for (const char32_t code : U"仓库 7仓A库") {
            if (code != 0) requests.push_back({FontFace::Plain, code, 21, outline});
        }
    }
    // A title's letters, which the threads paint with the one title face they share with this thread.
    for (const float outline : {2.f, 0.f}) {
        for (const char32_t code : U"宝仓库") {
            if (code != 0) requests.push_back({FontFace::Title, code, 33.25f, outline});
        }
    }
    Atlas together(true);
    expectLandAsPaintedInTurn(together, requests);
    // Four different visible letters with and without outline make 8 in the plain face, so more
    // than that means the title face's glyphs landed too.
    EXPECT_GT(together.glyphs().size(), 8u);
}

TEST(Glyphs, PaintedAheadTheyLandAsPaintedInTurnAndTheAtlasIsUntouchedTillThen) {
    std::vector<Font::Request> requests;
    for (const float outline : {1.5f, 0.f}) {
        for (const char32_t code : U"青锋剑 回春丹") {
            if (code != 0) requests.push_back({FontFace::Plain, code, 19, outline});
        }
    }
    // A view into the vector, so nothing may be added to the requests while it is in use.
    const std::span<const Font::Request> all(requests);
    // Seven characters with and without outline make 14 requests, so the first half is the
    // outlined ones.
    const size_t half = requests.size() / 2;
    // Enough others painted ahead in between that the first half is let go before it is drawn.
    std::vector<Font::Request> others;
    for (char32_t code = 0x5000; code < 0x5000 + 600; ++code) others.push_back({FontFace::Plain, code, 11});
    Atlas ahead(true);
    const Atlas::Page before = ahead.pages().front();
    // Asks for the first half, then for 600 others, then twice for everything. Some glyphs are
    // thus asked for again after being let go and some while they are still at hand, and neither
    // may change what lands.
    Font::paintAhead(ahead, all.first(half));
    Font::paintAhead(ahead, others);
    Font::paintAhead(ahead, all);
    Font::paintAhead(ahead, all);
    // Painting ahead must leave the atlas without glyphs and at its first height; they get their
    // places only when they are taken, in the helper's call below.
    EXPECT_TRUE(ahead.glyphs().empty());
    EXPECT_EQ(ahead.pages().front().bitmap.height, before.bitmap.height);
    expectLandAsPaintedInTurn(ahead, requests);
}

TEST(Glyphs, PaintedAndMeasuredOnSeveralThreadsAtOnceComeOutAsEachAlone) {
    // Pictures paint their captions on other threads while the main one paints a text's letters, all with
    // the same faces: outlines first, as a text asks.
    std::vector<Font::Request> requests;
    for (const float outline : {1.5f, 0.f}) {
        for (const char32_t code : U"仓库云中ÉéÖ—，…Aq7") {
            // The size runs from 17 to 21 by the number of requests so far, so the threads keep
            // asking the shared faces for different sizes.
            if (code != 0)
                requests.push_back({FontFace::Plain, code, 17 + float(requests.size() % 5), outline});
        }
    }
    requests.push_back({FontFace::Title, U'宝', 33.25f, 2});
    std::vector<Font::PaintedGlyph> alone;
    std::vector<float> advances;
    // All expected results are made on this thread before another one starts, and are only read
    // afterwards.
    for (const Font::Request& request : requests) {
        alone.push_back(Font::paint(request));
        advances.push_back(Font::advance(request.face, request.code));
    }
    std::atomic<int> unlike = 0;
    const auto paintAll = [&](size_t start) {
        for (int round = 0; round < 6; ++round) {
            for (size_t step = 0; step < requests.size(); ++step) {
                // Each thread goes round the list from its own start in steps of 7, so they meet
                // on different letters. There are 27 requests, 13 characters twice and one title
                // letter; 7 shares no factor with 27, so a round visits each one once. A count
                // divisible by 7 would leave most unvisited.
                const size_t i = (start + step * 7) % requests.size();
                const Font::PaintedGlyph painted = Font::paint(requests[i]);
                // Differences are counted rather than asserted on the spot, and the total is
                // checked once by the main thread.
                unlike += painted.bitmap.pixels != alone[i].bitmap.pixels || painted.left != alone[i].left ||
                          painted.top != alone[i].top ||
                          Font::advance(requests[i].face, requests[i].code) != advances[i];
            }
        }
    };
    std::vector<std::thread> threads;
    for (size_t start = 1; start <= 4; ++start) threads.emplace_back(paintAll, start * 3);
    paintAll(0);
    // The threads read this function's vectors, so they must have ended before it returns; a
    // thread destroyed without being joined would end the process as well.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(unlike, 0);
}

TEST(Glyphs, ATextReadiedBeforeItsDrawIsDrawnAsOneDrawnAtOnce) {
    TextStyle style;
    style.outlineWidth = 1.5f;
    const auto blockOf = [&](std::string_view text) {
        TextBlock block;
        block.append(text, FontFace::Plain, 21, Color::White);
        block.arrange(style, 0);
        return block;
    };
    // Flattens a canvas into plain tuples, page included, so that two drawings can be compared
    // vertex by vertex with one ==.
    const auto verticesOf = [](const Canvas& canvas) {
        std::vector<std::tuple<int, float, float, float, float, uint8_t, uint8_t, uint8_t, uint8_t>> all;
        for (const Mesh::Batch& batch : canvas.mesh().batches()) {
            for (const Vertex& at : canvas.mesh().vertices(batch))
                all.emplace_back(batch.page, at.x, at.y, at.u, at.v, at.color.r, at.color.g, at.color.b,
                                 at.color.a);
        }
        return all;
    };
    // The flags describe what happens between readying a text and drawing it, each of which could
    // make the readied work out of date.
    struct Case {
        const char* text;
        bool placedAtOnce;  // all its glyphs held
        bool recolored = false;
        bool drawnZoomed = false;
        bool atlasCleared = false;
    };
    // Each canvas's first frame holds 仓库 at 2 pixels to a point; the text is readied at that density.
    const Case cases[] = {
        {"库仓 库", true},
        {"仓库宝", false},
        {"库仓", true, true},
        {"库仓", true, false, true},
        {"库仓", true, false, false, true},
    };
    for (const Case& c : cases) {
        // Two canvases with atlases of their own go through the same frames. Only the first has
        // its text readied, so any difference comes from that.
        Canvas readied(Canvas::Output::Pixels), fresh(Canvas::Output::Pixels);
        for (Canvas* canvas : {&readied, &fresh}) {
            canvas->begin({200, 100}, 2);
            blockOf("仓库").draw(*canvas, style, {}, 1);
        }
        TextBlock early = blockOf(c.text), late = blockOf(c.text);
        const size_t held = readied.atlas().glyphs().size();
        // 库仓 库 needs only letters the first frame left in the atlas, so all have their places at
        // once. 仓库宝 brings a new letter, so the answer is false and the draw has to finish the
        // work.
        EXPECT_EQ(early.prepare(readied.atlas(), style, 2, 1), c.placedAtOnce) << c.text;
        EXPECT_EQ(readied.atlas().glyphs().size(), held) << "nothing lands before the draw";
        for (TextBlock* block : {&early, &late}) {
            // Done after the readying, so the draw must use the new colour and not one stored with
            // the readied letters.
            if (c.recolored) block->recolor(1, 1, Color::Red);
        }
        for (Canvas* canvas : {&readied, &fresh}) {
            // Beginning at density 1 after readying at 2 makes the readied glyphs the wrong size,
            // so the draw has to start over.
            canvas->begin({200, 100}, c.atlasCleared ? 1 : 2);
            if (c.drawnZoomed) canvas->setState({Affine{1.5f, 0, 0, 1.5f}, Color::White});
        }
        early.draw(readied, style, {30, 40}, 1);
        late.draw(fresh, style, {30, 40}, 1);
        // Two empty meshes would be equal too, so the draw must have produced something.
        EXPECT_GT(readied.mesh().quadCount(), 0) << c.text;
        EXPECT_EQ(verticesOf(readied), verticesOf(fresh)) << c.text;
    }
}

namespace {

/// The threads of this process.
std::ptrdiff_t threads() {
    // Linux lists one directory here for each thread of the process, so counting the entries
    // counts the threads.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

}  // namespace

TEST(Faces, TheFirstThemeStartsThePaintingThreadsAndAProcessEndingThenEndsCleanly) {
    // Each run is a new process that ends a little later than the last, from at once to past the faces'
    // opening: as the theme is made, while the faces open on the painting threads, and once they are open.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Run n spins for n times 40 microseconds before it exits, from nothing up to 2360 at run 59,
    // so the exit falls at many points of the opening. It spins instead of sleeping because a
    // sleep can last longer than such short steps.
    for (int run = 0; run < 60; ++run) {
        // The body runs in the child alone, where a failed expectation would not reach this
        // process, so its finding travels in the exit code. Leaving through std::exit runs the
        // destructors of static objects, which is where a thread still at work would matter, but
        // not those of the body's locals.
        EXPECT_EXIT(
            {
                const Runtime runtime;
                const auto before = threads();
                Font::openAhead();
                // Started by the thread that asked, they are all up as it goes on.
                const bool up = threads() >= before + PaintingThreads::count();
                Theme::getInstance();
                const auto end = std::chrono::steady_clock::now() + run * std::chrono::microseconds(40);
                while (std::chrono::steady_clock::now() < end) {
                }
                std::exit(up ? EXIT_SUCCESS : EXIT_FAILURE);
            },
            testing::ExitedWithCode(EXIT_SUCCESS), "")
            << run;
    }
}

TEST(Faces, AProcessEndingWhileLettersArePaintedEndsCleanlyWhereTheThreadsStartedFirst) {
    // A picture painted before any text starts the painting threads before the faces are made, so the
    // faces would close first at the end, while the threads still paint with them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty job starts the threads and the single glyph then makes the faces. Static objects
    // are destroyed in the reverse of the order they were made in, hence the order of these two
    // calls. The 300 outlined letters give the threads work to be busy with when the exit comes.
    EXPECT_EXIT(
        {
            PaintingThreads::run([] {});
            Font::paint({FontFace::Plain, U'云', 13, 1.5f});
            const Atlas atlas(true);
            std::vector<Font::Request> letters;
            for (char32_t code = 0x5000; code < 0x5000 + 300; ++code)
                letters.push_back({FontFace::Plain, code, 13, 1.5f});
            Font::paintAhead(atlas, letters);
            std::exit(EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(Faces, TheFirstLayoutSetsThemOpeningBeforeItsFileIsRead) {
    // Opening them takes longer than reading and building the layout: they open while it is read, so even
    // a file that is no layout has them opening.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threads are counted after the file is written and its folder added, so only loading the
    // layout can account for new ones. The child succeeds only if the file was written, the load
    // failed and the count rose by the whole set.
    EXPECT_EXIT(
        {
            const Runtime runtime;
            FileUtils& files = FileUtils::getInstance();
            const bool written = Disk::writeAtomically(files.dataPath("layouts/broken.xml"), "<panel");
            files.addSearchPathInFront(files.dataFolder());
            const auto before = threads();
            bool failed = false;
            try {
                // The file ends inside its opening tag, so this has to throw; a load that went
                // through would leave the flag unset and fail the run.
                loadLayout("broken");
            } catch (const Error&) {
                failed = true;
            }
            const auto after = threads();
            std::exit(written && failed && after >= before + PaintingThreads::count() ? EXIT_SUCCESS
                                                                                      : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

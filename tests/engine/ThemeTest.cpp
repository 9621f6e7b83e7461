/*
 * Checks how a theme is read from its files and how its pictures are painted. The first tests
 * compare the names gathered without a full parse, or taken from notes made by the build, with
 * those of the parsed record. The fixture after them writes small themes into a temporary folder,
 * looks pictures up by name and compares the painted pixels. Between these stand tests of drawing
 * SVG documents, and the last ones follow how faults are reported and how many files a lookup
 * parses.
 */
#include "engine/theme/Theme.h"

#include <gtest/gtest.h>

#include <ranges>

#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rasterizer.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/ThemeTable.h"

namespace {

/// The names read ahead of the parse, two levels deep, as "name{inner,names}" for records and "name" else.
std::string namesOf(const ThemeFile& file) {
    // Gives the same text as the overload for parsed records below, so the two can be compared as
    // strings: {"text": {"a": {}, "b": 1}} becomes "text{a{},b,};" in both. A change to one format
    // has to be made in the other.
    std::string names;
    for (const ThemeFile::Key& key : file.keys()) {
        names += key.name;
        if (!key.isRecord) continue;
        names += "{";
        for (const ThemeFile::Key& inner : file.keys(key.name)) {
            names += inner.name;
            names += inner.isRecord ? "{}," : ",";
        }
        names += "}";
    }
    return names + ";";
}

std::string namesOf(const Json& record) {
    std::string names;
    // Walks the members in the record's own order, so names found in another order make the
    // strings differ just as missing ones do.
    for (const auto& [key, value] : record.members()) {
        names += key;
        if (!value.isObject()) continue;
        names += "{";
        for (const auto& [inner, innerValue] : value.members())
            names += inner + (innerValue.isObject() ? "{}," : ",");
        names += "}";
    }
    return names + ";";
}

/// Each member read alone is that of the whole record.
void expectMembersOf(const ThemeFile& file, const Json& record, std::string_view name) {
    // Members are asked for by position but looked up in the record by name, which also checks
    // that position i belongs to the name at i. Comparing the dumps covers nested values as well.
    for (size_t i = 0; i < file.keys().size(); ++i) {
        EXPECT_EQ(file.member(i).dump(), record[file.keys()[i].name].dump())
            << name << " " << file.keys()[i].name;
    }
}

TEST(ThemeFileNames, AreThoseOfTheParsedRecordAndAMalformedFileStillFailsAtOnce) {
    const std::string shipped = FileUtils::shippedFolder() + "/theme";
    for (const std::string& name : Disk::list(shipped)) {
        if (!name.ends_with(".json")) continue;
        const ThemeFile file(shipped, name, true);
        EXPECT_FALSE(file.isParsed()) << name << " is parsed before it is needed";
        // Gathered before the record is asked for, since that is what parses the file. Within one
        // call the order of the two would be open, as arguments are evaluated in no fixed order.
        const std::string ahead = namesOf(file);
        EXPECT_EQ(ahead, namesOf(file.record())) << name;
        // Uses a new object, because the one above has been parsed by now and these members should
        // be read on their own.
        expectMembersOf(ThemeFile(shipped, name, true), file.record(), name);
    }

    Disk::TemporaryFolder folder;
    // Nested deeper than the reader goes, not than the parse goes.
    const std::string deep = "{\"deep\": " + std::string(80, '[') + std::string(80, ']') + "}";
    // Besides plain nesting these hold names given twice, at the top and inside, names written
    // with escapes or as raw UTF-8, and a number too large for 64 bits with a sign. Each must give
    // the same names and values along both ways.
    for (const std::string& text :
         {std::string(
              R"({"a": null, "b": {"c": null, "d": [1, {"e": 2}], "f": {"g": 3}}, "h": [], "i": {}})"),
          deep, std::string(R"({"a": 1, "b": {"c": 1, "c": {}}, "a": null})"),
          std::string(R"({"a\u0062": {}, "\u00e9": 2})"),
          std::string("{\"\xC3\xA9\\n\": -0.5, \"x\": {\"y\": 1e5, \"z\": 12345678901234567890}}")}) {
        Disk::writeAtomically(folder.path() + "/a.json", text);
        const ThemeFile file(folder.path(), "a.json", true);
        EXPECT_EQ(namesOf(file), namesOf(file.record())) << text;
        expectMembersOf(ThemeFile(folder.path(), "a.json", true), file.record(), text);
    }
    // None of these is valid JSON with an object at the top: among them are a leading zero, a raw
    // control character, an overlong and a surrogate sequence in UTF-8, commas with nothing after
    // them, a lone surrogate escape, an array and an empty file.
    for (const char* text :
         {R"({"a": 01})", "{\"a\": \"\x01\"}", "{\"a\": \"\xC0\x80\"}", "{\"a\": \"\xED\xA0\x80\"}",
          R"({"a": 1,})", R"({"a": tru})", R"([1])", R"({"a": 1} x)", R"({"a": "\ud800"})", R"({"a": [1,]})",
          R"({"a": "\x"})", R"({"a" 1})", R"({"a": -})", R"({"a": 1.})", "", R"({"a": "open)"}) {
        Disk::writeAtomically(folder.path() + "/a.json", text);
        // The constructor itself has to throw, so a broken file is noticed when it is opened and
        // not at the first lookup.
        EXPECT_THROW(ThemeFile(folder.path(), "a.json", true), Error) << text;
    }
}

TEST(ThemeFileNames, NotedByTheBuildStandInForTheFilesThatHaveNotChangedSince) {
    const std::string shipped = FileUtils::shippedFolder() + "/theme";
    ThemeFile::Notes notes = ThemeFile::readNotes(FileUtils::programFolder() + "/theme-names.txt", shipped);
    std::vector<std::string> files = Disk::list(shipped);
    // The notes cover only the JSON files, so other files are dropped before the lists are
    // compared, order included.
    std::erase_if(files, [](const std::string& name) { return !name.ends_with(".json"); });
    EXPECT_EQ(notes.files, files);
    for (const std::string& name : files) {
        ASSERT_TRUE(notes.outlines.contains(name)) << name;
        // The outline is moved out of the notes, which works because each name comes up once in
        // this loop.
        const ThemeFile noted(shipped, name, std::move(notes.outlines[name]), notes.text);
        const ThemeFile read(shipped, name, name.starts_with("styles"));
        EXPECT_EQ(namesOf(noted), namesOf(read)) << name;
        // Asked after the names were listed, to show that listing them did not parse the file.
        EXPECT_FALSE(noted.isParsed()) << name;
        expectMembersOf(noted, read.record(), name);
    }

    // A note that names what its file does not shows which of the two a theme took.
    Runtime runtime;
    Disk::TemporaryFolder folder;
    const std::string noted = folder.path() + "/names.txt";
    const auto write = [&folder](const std::string& name, const std::string& text) {
        Disk::writeAtomically(folder.path() + "/" + name, text);
    };
    // Writes a file's or folder's size and time of change the way the notes hold them. It must be
    // called once the thing exists, as value() throws for an empty stamp.
    const auto stamp = [&folder](const std::string& name) {
        const Disk::Stamp stamp = Disk::stampOf(folder.path() + "/" + name).value();
        return fmt::format("{}\t{}\t{}", name, stamp.size, stamp.changed);
    };
    // Both files come before the note, since adding a file to a folder changes the folder's own
    // stamp. The note itself goes one level up and leaves that stamp alone.
    write("styles/a.json", R"({"text": {"inFile": {"font-size": 14}}})");
    write("styles/b.json", R"({"button": {"plain": {"font-size": 16}}})");
    // The note says that a.json has a text style called "noted", while the file really has
    // "inFile". Whichever of the two is found tells where the theme took its names from. The file
    // b.json is listed without any names.
    const std::string note = "theme names 4\nD\t" + stamp("styles") + "\nF\t" + stamp("styles/a.json") +
                             "\t1\nK\t1\ttext\t0\t0\nS\t1\tnoted\nX\tstyles/b.json\n";
    write("names.txt", note);
    // Makes a new theme for each question, so that each one compares the stamps with the files as
    // they are at that moment.
    const auto styleOf = [&folder, &noted](std::string_view element, std::string_view name) {
        return make<Theme>(folder.path(), noted)->style(element, name);
    };
    EXPECT_FALSE(styleOf("text", "noted").absent()) << "the note stands in for the file";
    EXPECT_TRUE(styleOf("text", "inFile").absent());
    EXPECT_EQ(styleOf("button", "plain")["font-size"].asText(), "16") << "a file named without its names";
    EXPECT_EQ(make<Theme>(folder.path(), noted)->parsedFiles(), 0);

    // The new file changes the folder's stamp, so the folder is listed again and c.json is found.
    // The stamp of a.json still fits, and its note goes on standing in for it.
    write("styles/c.json", R"({"label": {"big": {"font-size": 30}}})");
    EXPECT_EQ(styleOf("label", "big")["font-size"].asText(), "30") << "a file that came since";
    EXPECT_FALSE(styleOf("text", "noted").absent());

    // The added "label" makes the text longer, so the size in the stamp differs even if the clock
    // has not moved on since the first writing.
    write("styles/a.json", R"({"text": {"inFile": {"font-size": 15}}, "label": {}})");
    EXPECT_TRUE(styleOf("text", "noted").absent()) << "a file that changed since";
    EXPECT_EQ(styleOf("text", "inFile")["font-size"].asText(), "15");
}

// Each test has a theme folder of its own, removed with the fixture, so the recipes of one test
// are not there for the next.
class ThemeFiles : public testing::Test {
protected:
    // Puts the given recipes into the folder's one picture file and opens a theme on it. A second
    // call in the same test replaces that file, while files the test wrote elsewhere in the folder
    // stay.
    Ref<Theme> themeWith(std::string_view pictures) {
        Disk::writeAtomically(folder_.path() + "/pictures/test.json", pictures);
        return make<Theme>(folder_.path());
    }

    static Color middleOf(const Picture* picture) {
        // A name that was not found gives a clear colour, so a table of cases can expect "no
        // picture" in the same column as the colours.
        if (!picture) return Color::Clear;
        Canvas canvas(Canvas::Output::Pixels);
        canvas.begin({8, 8});
        canvas.picture(*picture, {{}, {8, 8}});
        return rasterize(canvas).at(4, 4);
    }

    /// What a picture paints at that size, as the atlas holds it.
    static std::vector<Color> paintedAt(const Picture* picture, Size size) {
        // Reads the atlas rather than the finished frame, so what is compared is the picture as it
        // was painted. Each call has a new canvas, and with it an empty atlas.
        if (!picture) return {};
        Canvas canvas(Canvas::Output::Pixels);
        canvas.begin(size);
        canvas.picture(*picture, {{}, size});
        return canvas.atlas().pages().front().bitmap.pixels;
    }

    Runtime runtime_;
    Disk::TemporaryFolder folder_;
};

TEST_F(ThemeFiles, TheShippedOnesAreSound) {
    // The faults are joined into the compared string, so a failure prints them all.
    EXPECT_EQ(join(Theme::getInstance().findFaults(), "\n"), "");
}

TEST_F(ThemeFiles, PatternsPickAndInherit) {
    const auto theme = themeWith(R"({
        "base": {"size": "8 8", "fill": ["#ff0000", "#00ff00"]},
        "gem*.png": {"like": "base"},
        "gem_*.png": {"like": "base", "range": "1 3"},
        "gem7.png": {"like": "base", "fill": "#ffffff"},
        "star_*.png": {"like": "base", "range": "1 3"},
        "ui_*.png": {"like": "star_$1.png"},
        "hex*_*": {"like": "base", "pick": 2, "fill": {"a": "#$1", "*": "#ffff00"}}})");
    // An exact name goes before a pattern, so gem7.png is white. With a range the fills are
    // counted from its start: gem_1 takes the first, and star_3, which ui_3 leads to, comes round
    // to the first again. A 9 lies outside the range and gives nothing. For hex0000ff_a the first
    // star supplies the colour and the second picks the entry "a", while "b" falls to the "*"
    // entry.
    const std::pair<const char*, Color> cases[] = {
        {"gem0002.png", Color::Red}, {"gem0003.png", Color::Green}, {"gem_1.png", Color::Red},
        {"gem7.png", Color::White},  {"hex0000ff_a", Color::Blue},  {"hex0000ff_b", Color::Yellow},
        {"gem.png", Color::Clear},   {"gem1.jpg", Color::Clear},    {"ui_3.png", Color::Red},
        {"ui_9.png", Color::Clear}};
    for (const auto& [name, color] : cases) EXPECT_EQ(middleOf(theme->findPicture(name)), color) << name;
}

TEST_F(ThemeFiles, AnSvgCoversItsBoxInItsOwnColours) {
    // The drawing is three times as wide as high and blue only in its middle third. To cover a
    // square of 20 it is doubled to 60 by 20 and shown from 20 to 40, which is just that third, so
    // the whole frame is blue.
    Disk::writeAtomically(
        folder_.path() + "/sky.svg",
        R"(<svg width="30" height="10"><rect x="10" width="10" height="10" fill="#00f"/></svg>)");
    const auto theme = themeWith(R"({"sky": {"size": "16 16", "svg": "sky.svg"}})");
    Canvas canvas(Canvas::Output::Pixels);
    canvas.begin({20, 20});
    canvas.picture(*theme->findPicture("sky"), {{}, {20, 20}});
    EXPECT_EQ(rasterize(canvas).pixels, Bitmap(20, 20, Color::Blue).pixels);
}

TEST_F(ThemeFiles, ACoveringSvgShowsWhatLiesInItsBoxTheRightWayRound) {
    // Wider than the box, then taller: only the middle shows, its left half red and its right half blue.
    Disk::writeAtomically(folder_.path() + "/wide.svg",
                          R"(<svg width="30" height="10"><rect x="10" width="5" height="10" fill="#f00"/>)"
                          R"(<rect x="15" width="5" height="10" fill="#00f"/></svg>)");
    Disk::writeAtomically(folder_.path() + "/tall.svg",
                          R"(<svg viewBox="0 0 10 30"><rect y="10" width="5" height="10" fill="#f00"/>)"
                          R"(<rect x="5" y="10" width="5" height="10" fill="#00f"/></svg>)");
    // In the wide drawing the visible part runs from x 10 to 20, in the tall one from y 10 to 20,
    // and each is halved at its middle. The third recipe mirrors the wide one, so blue comes to
    // the left.
    const auto theme = themeWith(R"({"wide": {"size": "16 16", "svg": "wide.svg"},
        "tall": {"size": "16 16", "svg": "tall.svg"},
        "turned": {"size": "16 16", "svg": "wide.svg", "mirror": true}})");
    for (const auto& [name, left] :
         {std::pair{"wide", Color::Red}, {"tall", Color::Red}, {"turned", Color::Blue}}) {
        Canvas canvas(Canvas::Output::Pixels);
        canvas.begin({20, 20});
        canvas.picture(*theme->findPicture(name), {{}, {20, 20}});
        const Bitmap frame = rasterize(canvas);
        // The two pixels lie near opposite corners, so they test both halves and also that the
        // drawing reaches the edges of the box.
        EXPECT_EQ(frame.at(1, 1), left) << name;
        EXPECT_EQ(frame.at(18, 18), left == Color::Red ? Color::Blue : Color::Red) << name;
    }
}

TEST_F(ThemeFiles, AFramesEvenMiddleComesOutAsPaintedPixelByPixel) {
    // A fill of one colour running across is painted pixel by pixel; running down, the middle of each row
    // is painted once, so the two must agree wherever a corner, border, glow, gloss, shadow or soft edge
    // lies.
    const std::string frames[] = {
        R"("size": "96 96", "slice": 14, "radius": 9, FILL, "border": "#ffe080 #a06010", "border-width": 2,
           "glow": "#0000004c", "shadow": 14)",
        R"("size": "84 34", "shape": "pill", FILL, "border": "#f0c878", "gloss": 0.1, "shadow": 3)",
        R"("size": "48 32", "radius": 4, FILL, "feather": 3, "opacity": 0.8)",
        R"("size": "48 48", "radius": 6, FILL, "border": "#5a4735 #3c2f24", "glow": "#00000059", "glow-width": 6,
           "layers": [{"inset": 5, "radius": 3, FILL, "border": "#ffd8c0", "shadow": 2}])",
        R"("size": "120 10", FILL, "border": "#201008", "gloss": 0.3)",
        R"("size": "6 6", "radius": 2, FILL, "glow": "#ffffff80")"};
    std::string pictures;
    for (size_t i = 0; i < std::size(frames); ++i) {
        // The recipes go in as arguments, so their own braces are not taken for format fields;
        // only the tripled ones here are, and they leave one pair of braces round each recipe.
        pictures +=
            fmt::format(R"("down{}": {{{}}}, "across{}": {{{}}}, )", i,
                        replaceAll(frames[i], "FILL", R"("fill": "#6a4020")"), i,
                        replaceAll(frames[i], "FILL", R"("fill": "#6a4020", "gradient": "horizontal")"));
    }
    // Cuts off the comma and blank after the last recipe, which JSON would refuse.
    const auto theme = themeWith("{" + pictures.substr(0, pictures.size() - 2) + "}");
    for (size_t i = 0; i < std::size(frames); ++i) {
        const Picture* down = theme->findPicture(fmt::format("down{}", i));
        const Size natural = down->size;
        // The natural size, both sides half as large again, then 37 more in width alone and 11
        // more in height alone, so the middle is stretched in each direction by itself. The frame
        // of 120 by 10, for instance, is also painted at 180 by 15, 157 by 10 and 120 by 21.
        for (const Size size :
             {natural, Size(natural.width * 1.5f, natural.height * 1.5f),
              Size(natural.width + 37, natural.height), Size(natural.width, natural.height + 11)}) {
            EXPECT_TRUE(paintedAt(down, size) ==
                        paintedAt(theme->findPicture(fmt::format("across{}", i)), size))
                << frames[i] << " at " << size.width << "x" << size.height;
        }
    }
}

TEST_F(ThemeFiles, PicturesThatShareAFigureOrTheirFramesPaintAsEachAlone) {
    // Each twin paints as its picture does, but is painted at one size only, and neither its frame (a border
    // of no width) nor its figure's document (spaces more) is that of any picture before it.
    const Size sizes[] = {{32, 32}, {40, 40}, {36, 40}};
    const std::string paths[] = {"M9 13h4v4H9Z", "M19 13h4v4h-4Z", "M9 20h14v3H9Z"};
    struct Face {
        const char* name;
        size_t path;
        int inset;
        float opacity;
    };
    // The first three differ only in their path. "inset" has a smaller circle under the first
    // path, and "faint" is the first again at half opacity, so figure and frame are each shared
    // between some of the faces.
    const Face faces[] = {
        {"1", 0, 1, 1}, {"2", 1, 1, 1}, {"3", 2, 1, 1}, {"inset", 0, 3, 1}, {"faint", 0, 1, 0.5f}};
    // Writes one face as a recipe of its own; the frame argument is text added to the circle's
    // layer, empty for the faces themselves.
    const auto recipe = [](const Face& face, std::string_view path, std::string_view frame) {
        return fmt::format(R"({{"size": "32 32", "opacity": {}, "layers": [
            {{"inset": {}, "shape": "circle", "fill": "#ffe678 #f2a52a"{}}}, {{"tint": "#4a2608", "path": "{}"}}]}})",
                           face.opacity, face.inset, frame, path);
    };
    // The first three are a pattern's, as the theme's faces are.
    std::string pictures = fmt::format(R"("face_*": {{"range": "1 3", "size": "32 32", "layers": [
        {{"inset": 1, "shape": "circle", "fill": "#ffe678 #f2a52a"}},
        {{"tint": "#4a2608", "path": ["{}", "{}", "{}"]}}]}})",
                                       paths[0], paths[1], paths[2]);
    // Skips the first three, which the pattern above already provides under the same names, face_1
    // to face_3.
    for (const Face& face : faces | std::views::drop(3))
        pictures += fmt::format(R"(, "face_{}": {})", face.name, recipe(face, paths[face.path], ""));
    int twins = 0;
    for (size_t k = 0; k < std::size(sizes); ++k) {
        for (const Face& face : faces) {
            // Numbers the twins from 1 to 15, five faces at three sizes. The number becomes that
            // many spaces after the path and the last part of the border's colour, so each twin's
            // text is unique, while spaces and a border of no width paint nothing.
            ++twins;
            pictures +=
                fmt::format(R"(, "twin{}_{}": {})", k, face.name,
                            recipe(face, paths[face.path] + std::string(static_cast<size_t>(twins), ' '),
                                   fmt::format(R"(, "border": "#0102{:02x}", "border-width": 0)", twins)));
        }
    }
    const auto theme = themeWith("{" + pictures + "}");
    // Each face is painted at all three sizes from the same theme, so parts kept from one size or
    // one face are at hand for the next. Its twin has nothing to share and shows what the result
    // should be.
    for (size_t k = 0; k < std::size(sizes); ++k) {
        for (const Face& face : faces) {
            const std::string shared = fmt::format("face_{}", face.name);
            EXPECT_TRUE(paintedAt(theme->findPicture(shared), sizes[k]) ==
                        paintedAt(theme->findPicture(fmt::format("twin{}_{}", k, face.name)), sizes[k]))
                << shared << " at " << sizes[k].width << "x" << sizes[k].height;
        }
    }
}

TEST(SvgDrawing, APartIsThatPartOfTheWholeDrawing) {
    const std::string document =
        R"(<svg width="300" height="200" viewBox="0 0 150 100"><rect x="10" y="10" width="100" height="70" )"
        R"(fill="#f00"/><circle cx="90" cy="50" r="40" fill="#00f" opacity="0.5"/></svg>)";
    // The width and height attributes decide here, not the view box, which is half as large.
    ASSERT_EQ(Bitmap::svgSize(document), Size(300, 200));
    // At 600 wide the drawing is twice its own size, the same scale as the part below. The part
    // begins at (100, 50) and ends at (500, 350), inside the whole of 600 by 400, so the
    // comparison does not leave either bitmap.
    const Bitmap whole = Bitmap::fromSvg(document, 600, 0);
    // Large enough to be drawn in bands.
    const Bitmap part = Bitmap::fromSvgPart(document, 2, 100, 50, 400, 300);
    ASSERT_EQ(part.width, 400);
    ASSERT_EQ(part.height, 300);
    int worst = 0;
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const Color a = part.at(x, y), b = whole.at(x + 100, y + 50);
            // Keeps the largest difference in any channel of any pixel. The channels widen to int
            // before the subtraction, so a negative difference is not wrapped.
            worst = std::max(
                {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    }
    // Allows 8 steps of 255, as the soft edges of the two drawings need not round alike.
    EXPECT_LE(worst, 8);
}

TEST(SvgDrawing, OnlyPlainNumbersGiveASize) {
    EXPECT_EQ(Bitmap::svgSize(R"(<svg viewBox="0,0 24 12"/>)"), Size(24, 12));
    EXPECT_EQ(Bitmap::svgSize(R"(<svg width="48px" height="24" viewBox="0 0 24 12"/>)"), Size(48, 24));
    // No size comes from a shape inside, from a unit such as mm, or from a document cut short. A
    // width and height of 4 to 1 against a square view box are refused too, while the 48 by 24
    // above agrees with its box of 24 by 12.
    for (const char* document :
         {R"(<svg><rect width="5" height="5"/></svg>)", R"(<svg width="5mm" height="5"/>)",
          R"(<svg width="40" height="10" viewBox="0 0 10 10"/>)", "<svg", ""}) {
        EXPECT_EQ(Bitmap::svgSize(document), std::nullopt) << document;
        // Without a size there is nothing to scale by, and the part comes back empty instead of
        // failing.
        EXPECT_TRUE(Bitmap::fromSvgPart(document, 1, 0, 0, 4, 4).empty()) << document;
    }
}

TEST_F(ThemeFiles, APictureFileWinsButKeepsTheSliceMargins) {
    const auto theme = themeWith(R"({"art.png": {"size": "8 8", "slice": 2, "fill": "#ff0000"}})");
    // The file is saved after the theme is made but before the picture is first looked up, and it
    // can be found only once the folder is among the search paths.
    ASSERT_TRUE(Bitmap(20, 10, Color::Blue).savePng(folder_.path() + "/art.png"));
    FileUtils::getInstance().addSearchPathInFront(folder_.path());

    const Picture* picture = theme->findPicture("art.png");
    // Size and colour come from the file, 20 by 10 and blue, and the margin of 2 from the recipe
    // of the same name.
    EXPECT_EQ(picture->size, Size(20, 10));
    EXPECT_EQ(picture->slice.left, 2);
    EXPECT_EQ(middleOf(picture), Color::Blue);
}

TEST_F(ThemeFiles, FaultsNameFileAndLine) {
    // Among these are a misspelt key, an unknown colour, a missing size, a recipe like itself and
    // one like a name that does not exist, a text that is not JSON, a bare number, and colours
    // with a blank too many.
    for (const char* recipe :
         {R"({"size": "8 8", "fil": "#ff0000"})", R"({"size": "8 8", "fill": "mauve"})",
          R"({"fill": "#ff0000"})", R"({"like": "bad"})", R"({"like": "nothing"})",
          R"({"size": "8 8", "icon": "nothing"})", R"({"size": })", "3",
          R"({"size": "8 8", "fill": "#ff0000  #0000ff"})", R"({"size": "8 8", "border": " #ff0000"})",
          R"({"size": "40 26", "caption": "RMB", "caption-size": 13, "caption-color": "#5a2a08"})"}) {
        std::string fault;
        try {
            fault = join(themeWith(fmt::format("{{\n\n\"bad\": {}}}", recipe))->findFaults(), "");
        } catch (const Error& error) {
            fault = error.what();
        }
        // A text that cannot be parsed is reported with the parser's wording, the others with file
        // and line in front, so either beginning is accepted.
        EXPECT_TRUE(fault.starts_with("theme/pictures/test.json:3:") ||
                    fault.starts_with("theme/pictures/test.json: parse error at line 3"))
            << recipe << " gave " << fault;
    }
}

TEST_F(ThemeFiles, PaletteColoursAreReadWithoutAParseUnlessEscapedAndAFaultNamesFileAndLine) {
    const auto paletteOf = [this](std::string_view colours) {
        Disk::writeAtomically(folder_.path() + "/palette.json", colours);
        return themeWith("{}");
    };
    // In a palette the alpha comes last, so #0000ff80 is blue at 0x80. Both colours are read while
    // the count of parsed files stays at 0.
    const auto plain = paletteOf(R"({"ruby": "#ff0000", "sea": "#0000ff80"})");
    EXPECT_EQ(plain->color("ruby"), Color::Red);
    EXPECT_EQ(plain->color("sea"), Color::Blue.withAlpha(0x80));
    EXPECT_EQ(plain->parsedFiles(), 0);
    EXPECT_EQ(paletteOf(R"({"sea": "\u00230000ff"})")->color("sea"), Color::Blue);

    for (const char* colour : {"5", R"("mauve")", R"("#ff00")", R"(["#ff0000"])", R"("#ff0000\n")"}) {
        std::string fault;
        try {
            paletteOf(fmt::format("{{\"ruby\": \"#ff0000\",\n\n\"bad\": {}}}", colour));
        } catch (const Error& error) {
            fault = error.what();
        }
        EXPECT_TRUE(fault.starts_with("theme/palette.json:3: not a colour")) << colour << " gave " << fault;
    }
}

TEST_F(ThemeFiles, ALookupParsesOnlyTheFilesItNeedsAndFindsAcrossThemAsBefore) {
    const auto write = [this](const std::string& name, std::string_view text) {
        Disk::writeAtomically(folder_.path() + "/" + name, text);
    };
    // The name "tile" is in a.json and c.json with different sizes, "copy" in b.json leans on
    // "base" in a.json, and "gem2" is null in c.json while a pattern in b.json covers it. The
    // checks below tell the files apart by these.
    write("pictures/a.json",
          R"({"base": {"size": "8 8", "fill": "#ff0000"}, "tile": {"size": "2 2", "fill": "#ff0000"}})");
    write("pictures/b.json",
          R"({"copy": {"like": "base", "fill": "#0000ff"}, "gem*": {"like": "base", "range": "1 3"}})");
    write("pictures/c.json", "{\n\"tile\": {\"size\": \"4 4\", \"fill\": \"#00ff00\"}, \"gem2\": null}");
    write("animations/d.json", R"({"spin": {"frames": 4}})");
    Theme theme(folder_.path());
    // Making the theme gathers names only; from here on the count shows which lookup needed which
    // file.
    EXPECT_EQ(theme.parsedFiles(), 0);

    const Picture* tile = theme.findPicture("tile");  // the first file that has a name holds it
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->size.width, 2);
    EXPECT_EQ(theme.parsedFiles(), 1);

    const Picture* copy = theme.findPicture("copy");  // like a record of another file
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->size.width, 8);
    EXPECT_EQ(middleOf(copy), Color::Blue);
    // The recipe is in b.json and the one it is like in a.json, which was parsed for "tile"
    // already, so the count rises by one only.
    EXPECT_EQ(theme.parsedFiles(), 2);

    ASSERT_TRUE(theme.findPicture("gem2"));  // a pattern of a later file; a null leaves no name behind
    EXPECT_FALSE(theme.findPicture("gem4"));
    EXPECT_FALSE(theme.findPicture("nothing"));
    // A number outside the pattern's range and a name found nowhere are both turned down without
    // opening another file.
    EXPECT_EQ(theme.parsedFiles(), 2);

    EXPECT_EQ(join(theme.findFaults(), "\n"),
              "theme/pictures/c.json:2: tile is also at theme/pictures/a.json:1");
    // Adds d.json to a.json and b.json, which makes three.
    EXPECT_EQ(theme.animation("spin")["frames"].asInt(), 4);
    EXPECT_EQ(theme.parsedFiles(), 3);  // c.json holds nothing that is found
}

}  // namespace

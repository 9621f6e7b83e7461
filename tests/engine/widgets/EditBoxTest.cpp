#include "engine/widgets/EditBox.h"

#include "tests/engine/SceneFixture.h"

namespace {

struct Editing : SceneFixture {
    static void enter(std::string_view text) { Director::getInstance().textEntered.emit(text); }
};

TEST_F(Editing, TypedAndPastedTextIsFilteredAndLimited) {
    const struct {
        const char *attributes, *entered, *kept;
    } cases[] = {{R"(numeric="true")", "-1a2.5", "-12.5"},
                 {R"(max-length="3")", "云中客栈", "云中客"},
                 {"", " a\r\n\tb", " ab"},
                 {R"(multiline="true" height="100")", "a\r\nb", "a\nb"}};
    for (const auto& example : cases) {
        showAlone(fmt::format(R"(<edit name="box" {}/>)", example.attributes));
        tap("box");
        enter(example.entered);
        EXPECT_EQ(find<EditBox>("box").getText(), example.kept);
    }
}

TEST_F(Editing, KeysWorkOnWholeCharactersAtTheCaretButNotDuringAComposition) {
    show(R"(<edit name="box" text="青衫客"/>)");
    tap("box");
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    Director::getInstance().textComposed.emit("yun");
    pressKey(Key::Backspace);
    pressKey(Key::Enter);
    EXPECT_EQ(find<EditBox>("box").getText(), "青客");
    enter("云");
    pressKey(Key::Home);
    pressKey(Key::Backspace);
    pressKey(Key::Delete);
    EXPECT_EQ(find<EditBox>("box").getText(), "云客");
}

TEST_F(Editing, OneBoxHasTheFocusAtATimeAndLosesItWithTheScene) {
    show(R"(<node column="8"><edit name="account"/><edit name="password" password="true"/></node>)");
    EditBox& account = find<EditBox>("account");
    account.onBegan(note("began"));
    account.onChanged(note("changed"));
    account.onEnded(note("ended"));
    account.onReturn(note("return"));
    tap("account");
    enter("a");
    pressKey(Key::Enter);
    tap("account");
    tap("password");
    enter("secret");
    EXPECT_EQ(heard(), "began changed ended return began ended");
    EXPECT_EQ(account.getText(), "a");
    for (const Ref<Node>& node : shownBelow(find("password"))) {
        if (const Ref<Label> label = node.as<Label>()) EXPECT_EQ(label->getString(), "******");
    }

    find("password").removeFromParent();
    EXPECT_FALSE(Director::getInstance().textFocus);
}

}  // namespace

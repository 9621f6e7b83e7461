/*
 * Checks who hears a tapped link: the view that holds the label, and every general listener. Two
 * pages and one model write into a single shared JSON array, so its order shows both who was
 * reached and in which turn.
 */
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View.h"
#include "core/HTMLLabel.h"
#include "protocol/messages/Local.h"
#include "tests/client/Fixtures.h"

namespace {

using Links = InGame;

/// A page with one link, which writes what it hears into `heard`, a record that the test shares.
class LinkPage : public View {
public:
    LinkPage(std::string name, Json heard) : name_(std::move(name)), heard_(std::move(heard)) {}

    Ref<HTMLLabel> label =
        HTMLLabel::create("查看<link data='|action:,item406' text='强化石'/>", {200, 0}, 18);

private:
    void onEnter() override {
        Node& holder = add<Node>();
        holder.addChild(label);
        // Subscribing on entry ties the handler to this view, and guarded ends it with the view,
        // so a closed page is not called.
        onOwnLink(
            guarded([this](const LM_ClickLinkNode& link) { heard_.push(name_ + " " + link.getLinkText()); }));
    }

    std::string name_;
    Json heard_;
};

TEST_F(Links, AViewHearsOnlyTheLinksTappedInItWhileEveryoneHearsAll) {
    const Json heard = Json::array();
    const auto forge = make<LinkPage>("forge", heard), chat = make<LinkPage>("chat", heard);
    UIRootView::addGeneralView(forge);
    UIRootView::addGeneralView(chat);
    const Ref<Model> everyone = make<Model>();
    // The captured array is const inside the lambda. Copying the handle gives one that can be
    // changed and still refers to the same array.
    everyone->onLocal(LocalMsgID::LM_CLICK_LINK_NODE, unowned([heard] { Json(heard).push("all"); }));

    forge->label->clickLinkNode();
    chat->label->clickLinkNode();
    // This click comes from no label, so neither page hears it and it adds just the fifth entry,
    // "all".
    postLinkClick("强化石", "|action:,item406");
    EXPECT_EQ(heard.dump(), R"(["forge 强化石","all","chat 强化石","all","all"])");

    chat->close();
    // The closing takes effect with the next step. After it the click adds one "all" to the five
    // entries, which makes six.
    step();
    chat->label->clickLinkNode();
    EXPECT_EQ(heard.size(), 6) << "a closed view hears nothing";
}

}  // namespace

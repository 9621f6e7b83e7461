#include "app/views/common/frames/TabButton.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/theme/Theme.h"
#include "engine/widgets/Sprite.h"

namespace {

/// One character to a line; a title of more than three, two to a line, so that it keeps the tabs' one size.
/// Spaces, wide ones too, only spread a title that reads across.
std::string upright(std::string_view title) {
    std::u32string letters;
    for (const char32_t letter : utf8::decode(title)) {
        if (letter != U' ' && letter != U'\u3000') letters.push_back(letter);
    }
    constexpr size_t kMostSingle = 3;
    const size_t perLine = letters.size() > kMostSingle ? 2 : 1;
    std::vector<std::string> lines;
    for (size_t at = 0; at < letters.size(); at += perLine)
        lines.push_back(utf8::encode(std::u32string_view(letters).substr(at, perLine)));
    return join(lines, "\n");
}

void showTitle(Node& state, const TabButtonInfo& info, std::string_view ending) {
    const std::string picture = info.titleImageName + std::string(ending);
    if (!info.titleImageName.empty() && Theme::getInstance().hasPicture(picture)) {
        state.add<Sprite>(picture).centerInParent();
        return;
    }
    const Size size = state.getContentSize();
    Label& title = state.find<Label>("title");
    if (size.height <= size.width) return title.setString(info.title);
    title.setString(upright(info.title));
}

/// The width a row tab needs to show its title at its own size: where its layout's max width would shrink the
/// title, the tab widens by what the title lacks, so long captions read as large as their neighbours'.
float widthForTitle(Node& tab) {
    float wanted = tab.getContentSize().width;
    for (const char* face : {"img_sel", "img_unsel"}) {
        auto* title = tab.find(face).tryFind<Label>("title");
        if (!title || title->getDrawnFontSize() >= title->getFontSize()) continue;
        const float shown = title->getTextBox().size.width;
        const float whole = shown * title->getFontSize() / title->getDrawnFontSize();
        title->setMaxWidth(std::ceil(whole) + 1);
        wanted = std::max(wanted, tab.getContentSize().width + std::ceil(whole - shown));
    }
    return wanted;
}

}  // namespace

TabButton::TabButton(const TabButtonInfo& info) {
    const Ref<Node> layout =
        loadLayout(info.style == 0 ? "csb/common/Widget_ViewTab.csb"
                                   : fmt::format("csb/common/Widget_ViewTab_{}.csb", info.style));
    setContentSize(layout->getContentSize());
    for (const Ref<Node>& part : layout->getChildren()) part->moveTo(*this);
    selectedImage_ = find("img_sel");
    unselectedImage_ = find("img_unsel");
    showTitle(*selectedImage_, info, "_2.png");
    showTitle(*unselectedImage_, info, "_1.png");
    doLayout();
    if (info.style == kMenuRowStyle) {
        setContentSize({widthForTitle(*this), getContentSize().height});
        doLayout();
    }
    setSelected(false);
    setTouchEnabled(true);
}

void TabButton::addClickEventListener(Callback<void(TabButton&)> callback, std::string_view sound) {
    onClick(sound, guarded([this, callback] { callback(*this); }));
}

void TabButton::setSelected(bool selected) {
    selectedImage_->setVisible(selected);
    unselectedImage_->setVisible(!selected);
}

void TabButton::setRedPointVisible(bool visible) {
    find("img_hasNew_1").setVisible(visible);
}

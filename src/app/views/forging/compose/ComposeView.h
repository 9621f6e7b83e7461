#pragma once

#include <array>
#include <optional>

#include "app/views/stage/Window.h"

class ComposePage;

/// The page numbers of the compose window, which are also its tabs' numbers.
enum class ComposePageType { ComposePage_Zodiac = 1, ComposePage_Suit = 2, ComposePage_SpecialItem = 3 };

/// The compose window: zodiac pieces, suit pieces and special items, each on a page that is made when it is
/// first shown. Only its close button closes it.
class ComposeView : public Window {
public:
    static bool isShowRedPoint();

    /// An absent page is the zodiac; a page whose switches are closed gives way to one that is open.
    explicit ComposeView(std::optional<int> pageType = {});

    int pageType() const { return pageType_; }
    /// Null until the page has been shown.
    Node* page(int number) const;

protected:
    void onOpen() override;
    void onClose() override;

private:
    void refreshContentView();
    void hitSubTab(int number);
    void relayoutTab();
    void onBagChange(int itemID);

    int pageType_;
    std::array<Ref<Node>, 4> pages_;
};

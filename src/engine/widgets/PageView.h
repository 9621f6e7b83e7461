#pragma once

#include "engine/widgets/ListView.h"

/// A list whose items are pages of its own size, and that comes to rest on one of them: `<pages>`.
class PageView : public ListView {
public:
    explicit PageView(Size size = {}, ScrollDirection direction = ScrollDirection::Horizontal);

    /// Adds an empty page.
    Node& addPage();
    /// The page that is shown or being turned to, from 0.
    int getCurrentPageIndex() const;
    /// Jumps there, without a report.
    void setCurrentPageIndex(int index);
    /// Turns there, and reports on arrival.
    void scrollToPage(int index);
    /// The view came to rest on another page than before.
    void onPageTurned(Callback<void(int index)> callback) { turned_ = std::move(callback); }

protected:
    Ref<Node> cloneSelf() const override;
    void onSizeChanged() override;
    bool wheelTurned(Vec2 notches) override;
    void onDragEnded(Vec2 velocity) override;
    void onStopped() override;
    void prepareItem(Node& item) override;
    void onItemsPlaced() override;

private:
    int nearestValid(int index) const;

    int page_ = 0;
    int reportedPage_ = 0;
    Uncopied<Callback<void(int)>> turned_;
};

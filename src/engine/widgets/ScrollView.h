#pragma once

#include "engine/widgets/Arrangement.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollMotion.h"
#include "engine/widgets/Uncopied.h"

class ScrollIndicator;

enum class ScrollDirection { Vertical, Horizontal, Both };
/// `Scrolled` comes with every movement, an edge when the view arrives at it, `Stopped` when it comes to
/// rest.
enum class ScrollEvent { Scrolled, ReachedTop, ReachedBottom, ReachedLeft, ReachedRight, Stopped };

/// A window onto a larger inner node: `<scroll>`. Children that are added to it, looked up in it or removed
/// from it are those of the inner node. Content that fits neither scrolls nor bounces.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return direction_; }
    void setBounceEnabled(bool bounces);
    void setScrollBarEnabled(bool shown);
    bool isScrollBarEnabled() const;
    /// Whether the player can scroll; code always can.
    void setScrollEnabled(bool scrolls) { scrollEnabled_ = scrolls; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void onScroll(Callback<void(ScrollEvent)> callback) { scrolled_ = std::move(callback); }

    Node& getInnerContainer() const { return *inner_; }
    /// The inner node is never smaller than the view. The scroll offset stays, as far as it can.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    /// Of the inner node's lower left corner, in the view: zero when scrolled to the bottom, negative above.
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    void setInnerContainerPosition(Vec2 position);

    /// Places the visible children one below the other, centred, and sizes the inner node to them.
    void arrangeInColumn(float gap = 0, float padding = 0);
    /// Places the visible children from left to right, centred in height, and sizes the inner node to them.
    void arrangeInRow(float gap = 0, float padding = 0);
    /// Places the visible children from the upper left, in cells as large as the largest of them.
    void arrangeInGrid(int columns, Vec2 gap = {}, float padding = 0);

    /// How far the view has moved right and down from the upper left corner of the content.
    Vec2 getScrollOffset() const { return {x_.offset(), y_.offset()}; }
    Vec2 getMaxScrollOffset() const { return {x_.limit(), y_.limit()}; }
    /// Each of these keeps within the content, and jumps when it is given no time.
    void scrollTo(Vec2 offset, double seconds = 0);
    void scrollToTop(double seconds = 0) { scrollTo({x_.offset(), 0}, seconds); }
    void scrollToBottom(double seconds = 0) { scrollTo({x_.offset(), y_.limit()}, seconds); }
    void scrollToLeft(double seconds = 0) { scrollTo({0, y_.offset()}, seconds); }
    void scrollToRight(double seconds = 0) { scrollTo({x_.limit(), y_.offset()}, seconds); }
    /// 0 is the top or left, 100 the bottom or right.
    void scrollToPercent(float percent, double seconds = 0);
    /// Moves by the least amount that shows the descendant whole.
    void scrollIntoView(const Node& descendant, double seconds = 0);
    bool isDragging() const { return dragging_; }

    bool configure(const Attribute& attribute) override;
    Node& contentNode() override;

protected:
    Ref<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;
    void onContentMeasured(Size content) override;
    void onEnter() override;
    void onSizeChanged() override;
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;
    bool wheelTurned(Vec2 notches) override;

    bool isHorizontal() const { return direction_ == ScrollDirection::Horizontal; }
    /// Places the children and sizes the inner node to them.
    void lineUp(const Lineup& lineup);
    /// Moves by the least amount that shows `box`, which is in the inner node's space.
    void reveal(const Rect& box, double seconds);

    virtual void onOffsetChanged() {}
    /// The finger has let go; the content is moving at `velocity`.
    virtual void onDragEnded(Vec2 /*velocity*/) {}
    virtual void onStopped() {}
    /// A tap that no child took, in the inner node's space.
    virtual void onContentTapped(Vec2 /*point*/) {}

private:
    bool scrollsX() const { return direction_ != ScrollDirection::Vertical && x_.limit() > 0; }
    bool scrollsY() const { return !isHorizontal() && y_.limit() > 0; }
    void endDrag();
    void startTicking();
    void tick(double seconds);
    void fitInner();
    /// Moves the inner node to the offset, and tells whoever listens.
    void applyOffset();

    Ref<Node> inner_;
    Ref<ScrollIndicator> indicator_;
    Size wantedInnerSize_;
    ScrollDirection direction_;
    ScrollMotion x_, y_;
    Vec2 appliedOffset_;
    Uncopied<Handle> ticker_;
    Uncopied<Handle> brake_;
    Uncopied<Callback<void(ScrollEvent)>> scrolled_;
    int dragTouch_ = 0;
    bool dragging_ = false;
    bool scrollEnabled_ = true;
};

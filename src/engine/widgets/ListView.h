#pragma once

#include "engine/widgets/ScrollView.h"

/// A scroll view that keeps its children, the items, in a column or a row: `<list>`. It follows by itself
/// when an item is added, resized, hidden or removed: at once through the calls below, otherwise in the next
/// step. Hidden items take no room. Indexes count from 0, and one that is out of range does nothing.
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    template <class T>
    T& pushBackItem(const Ref<T>& item) {
        insertItem(item, getItemCount());
        return *item;
    }
    void insertItem(const Ref<Node>& item, int index);
    void removeItem(int index);
    void removeAllItems();

    int getItemCount() const { return getChildrenCount(); }
    std::vector<Ref<Node>> getItems() const { return getChildren(); }
    Node* getItem(int index) const;
    /// -1 for a node that is no item.
    int getIndex(const Node& item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return lineup_.gap; }
    /// The margin as the items were last placed: wider than the one set where the view holds whole items.
    float getPlacedMargin() const { return placedGap_; }
    /// For items of one length that overflow the view: widens the margins so that the view holds a whole
    /// number of them, none cut at an edge, from the start and at every step of one item and its margin.
    void setWholeItemsInView(bool whole);
    /// For a vertical list of rows this high, `whole-rows`: of the height that its layout gives it, the list
    /// takes its padding and as many whole rows with their margins as fit, so that at rest it shows no part
    /// of a row. It keeps its top where the layout puts it; the rest stays blank below, or goes to what
    /// follows it in a column. 0 gives it the whole height again. A list that code sizes keeps that size.
    void setWholeRows(float rowHeight);
    float getWholeRows() const { return wholeRows_; }
    /// Room before the first item and after the last, and beside items that are not centred.
    void setPadding(float padding);
    void setGravity(Gravity gravity);
    /// The length of the items with their margins and the padding, which may be less than the view's.
    float getItemsLength() const;
    /// Places the items now.
    void refreshView();
    /// Places the items now if any came, went or changed since they were last placed.
    void refreshIfStale();

    /// Brings the item to the top or left, as far as the list scrolls.
    void scrollToItem(int index, double seconds = 0);

    /// Hears taps on an item that neither the item nor anything in it swallowed.
    void onItemSelected(Callback<void(int index)> callback) { selected_ = std::move(callback); }
    /// The item tapped last, or -1.
    int getCurSelectedIndex() const;

    bool configure(const Attribute& attribute) override;

protected:
    Ref<Node> cloneSelf() const override;
    void onLayoutLoaded() override { refreshView(); }
    void onEnter() override;
    void onSizeChanged() override;
    void onContentTapped(Vec2 point) override;
    /// Runs for each item before the items are placed.
    virtual void prepareItem(Node& /*item*/) {}
    virtual void onItemsPlaced() {}

private:
    /// An item as it was when it was placed.
    struct Placed {
        Weak<Node> item;
        Size size;
        bool visible;
    };
    bool isStale() const;
    /// The margin that gives the view whole items, or the one set.
    float marginForWholeItems() const;
    /// Tells the layout the steps of whole rows, after the rows, margin or padding changed.
    void keepToWholeRows();

    Uncopied<std::vector<Placed>> placed_;
    Uncopied<Weak<Node>> selectedItem_;
    Uncopied<Callback<void(int)>> selected_;
    Lineup lineup_;
    float placedGap_ = 0;
    bool wholeItems_ = false;
    float wholeRows_ = 0;
};

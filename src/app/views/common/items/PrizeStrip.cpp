/*
 * Runs a sideways list of cells whose two arrows follow the scroll position. Prizes are wrapped in
 * boxes and then take the same path as ready-made cells, through `setCells`, which lays the list
 * out, returns it to the start and refreshes the arrows. The arrow buttons go through `step`, and
 * every scroll event refreshes the arrows again, so a drag keeps them right as well.
 */
#include "app/views/common/items/PrizeStrip.h"

#include <algorithm>

#include "app/views/common/Placing.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr double kStepSeconds = 0.25;

}  // namespace

PrizeStrip::PrizeStrip(PrizeStripOptions options) : options_(options) {
    addLayout("common/PrizeStrip");
    list().setItemsMargin(options.gap);
    list().setWholeItemsInView(options.spacing == StripSpacing::WholeCells);
    list().setBounceEnabled(options.bounces);
    find("btn_left").onClick(Sound::Close, guarded([this] { step(-1); }));
    find("btn_right").onClick(Sound::Close, guarded([this] { step(1); }));
    list().onScroll(guarded([this](ScrollEvent) { refreshArrows(); }));
    refreshArrows();
}

ListView& PrizeStrip::list() const {
    return find<ListView>("list_strip");
}

void PrizeStrip::setCells(const std::vector<Ref<Node>>& cells) {
    ListView& strip = list();
    strip.removeAllItems();
    for (const Ref<Node>& cell : cells) strip.pushBackItem(cell);
    if (options_.centresWhatFits) {
        // The padding left by the previous cells is cleared and laid out before the new ones are
        // measured. Cells 300 long in a strip of 400 then get a padding of 50; cells that overflow
        // get 0, not a negative padding.
        strip.setPadding(0);
        strip.refreshView();
        strip.setPadding(std::max(strip.getContentSize().width - strip.getItemsLength(), 0.f) / 2);
    }
    strip.refreshView();
    strip.scrollToLeft();
    refreshArrows();
}

void PrizeStrip::setPrizes(std::span<const Prize> prizes, PrizeLook look, Size cell) {
    std::vector<Ref<Node>> cells;
    for (const Prize& prize : prizes) {
        // A named cell is taller than its frame by the name, which must not shrink the frame.
        const auto box = make<Node>();
        auto& shown = box->add<PrizeCell>(prize, look);
        const Size own = shown.getContentSize();
        // Each side takes the larger of the two, so the default `cell` of no size leaves the
        // prize's own size.
        box->setContentSize({std::max(own.width, cell.width), std::max(own.height, cell.height)});
        shown.centerInParent();
        cells.push_back(box);
    }
    setCells(cells);
}

void PrizeStrip::showCell(int index) {
    ListView& strip = list();
    const Node* cell = strip.getItem(index);
    if (!cell) return;
    // A cell of the first screen shows the start; any other ends at the right edge.
    const float right = cell->getBoundingBox().right();
    const float view = strip.getContentSize().width;
    // In a view 400 wide, a cell ending at 250 gives 0 and one ending at 480 gives 80. The upper
    // limit keeps the target within the scroll range.
    const float target = right <= view ? 0 : std::min(right - view, strip.getMaxScrollOffset().x);
    strip.scrollTo({target, strip.getScrollOffset().y}, options_.animated ? kStepSeconds : 0);
    refreshArrows();
}

void PrizeStrip::step(int direction) {
    ListView& strip = list();
    const Node* first = strip.getItem(0);
    if (!first) return;
    // The margin is asked of the list, not read from `options_.gap`, because whole-cell spacing
    // may widen it. The first cell's width stands for that of every cell, so a step is exact only
    // for cells of one width.
    const float cell = first->getContentSize().width + strip.getPlacedMargin();
    const Vec2 offset = strip.getScrollOffset();
    // With cells of 72 and a margin of 8, a step from offset 100 aims at 180 or 20; near an end it
    // stops at that end.
    const float target =
        std::clamp(offset.x + static_cast<float>(direction) * cell, 0.f, strip.getMaxScrollOffset().x);
    strip.scrollTo({target, offset.y}, options_.animated ? kStepSeconds : 0);
    refreshArrows();
}

void PrizeStrip::refreshArrows() {
    const ListView& strip = list();
    const float limit = strip.getMaxScrollOffset().x;
    const float offset = strip.getScrollOffset().x;
    // With a limit of 300 and a margin of 10, this arrow shows above 10 and the other below 290. A
    // limit of 0 means that nothing scrolls, and hides both.
    find("btn_left").setVisible(limit > 0 && offset > options_.margin);
    find("btn_right").setVisible(limit > 0 && offset < limit - options_.margin);
}

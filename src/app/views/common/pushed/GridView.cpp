/*
 * Lays out a popup table from JSON that gridData() reads afresh from the player model under the
 * grid's id. On opening, `configInfo` sets the frame and headings, and showHeader() records each
 * column's centre and width in columns_. createRow() places the cells of `changeInfo` by those
 * records, so the configuration has to come before the rows. A later updateChangeUi() reuses the
 * recorded columns.
 */
#include "app/views/common/pushed/GridView.h"

#include "app/Const.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/models/UiCache.h"
#include "app/views/common/Labels.h"
#include "app/views/common/Placing.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"

namespace {

/// A side of the frame: the layout's own when the server names none.
float sideOr(const Json& given, float fallback) {
    return given.asInt() > 0 ? static_cast<float>(given.asInt()) : fallback;
}

}  // namespace

void GridView::onOpen() {
    addLayout("csb/common/GridView.csb");
    find("Button_Close").onClick(Sound::Close, guarded(&View::close));
    updateConfigUi();
    updateChangeUi();
}

Json GridView::gridData() const {
    return MainPlayerModelEx::getInstance().ui().getGridDataById(gridId_);
}

void GridView::updateConfigUi() {
    const Json config = gridData()["configInfo"];
    // Without a configuration the layout keeps its own look and columns_ stays empty.
    if (config.absent()) return;
    placeFrame(config);
    find<Label>("lab_title").setString(config["title"].asText());
    find("Button_Close").setVisible(config["showclose"].asBool());
    showHeader(config["columns"]);
}

void GridView::placeFrame(const Json& config) {
    Node& frame = find("img_frame");
    const Size size{sideOr(config["width"], frame.getContentSize().width),
                    sideOr(config["heigth"], frame.getContentSize().height)};
    const Size screen = getContentSize();
    const double left = config["left"].asReal();
    const double top = config["top"].asReal();
    frame.setContentSize(size);
    // A positive offset counts from the left or the top, any other from the right or the bottom:
    // on a screen 1000 wide, a frame 400 wide stands at x = 30 for left 30 and at 580 for left
    // -20.
    frame.setPosition({left > 0 ? left : screen.width + left - size.width,
                       top > 0 ? screen.height - top - size.height : -top});
}

void GridView::showHeader(const Json& columns) {
    Node& header = find("panel_titleInfo");
    const float height = header.getContentSize().height;
    float cursor = 0;
    for (const Json& column : columns) {
        const float width = sideOr(column["width"], 0);
        Node& cell = header.addLayout("common/GridViewHeading");
        cell.setContentSize({width, height});
        cell.setPosition({cursor, 0});
        cell.find<Label>("text_title").setString(column["colname"].asText());
        // Widths of 100 and 60 give centres of 50 and 130 and a total of 160. Entries are only
        // appended, so this counts on one call per view.
        columns_.push_back({cursor + width / 2, width});
        cursor += width;
    }
    header.setContentSize({cursor, height});
    find("panel_rows").setContentSize({cursor, find("panel_rows").getContentSize().height});
}

void GridView::updateChangeUi() {
    auto& list = find<ListView>("ListView_List");
    list.removeAllItems();
    for (const Json& cells : gridData()["changeInfo"]["data"]) list.pushBackItem(createRow(cells));
}

Ref<Node> GridView::createRow(const Json& cells) const {
    const auto row = make<Image>("ui_common_button_14_1.png");
    const float height = row->getContentSize().height;
    row->setContentSize({find("ListView_List").getContentSize().width, height});
    for (int i = 0; i < cells.size(); ++i) {
        // A cell past the last recorded column gets centre 0 and width 0 instead of reading
        // outside the vector.
        const Column column = i < std::ssize(columns_) ? columns_[i] : Column{};
        Label& label = row->add<Label>("", WordFonts::defaultBigSize);
        label.setMaxWidth(column.width);
        label.setPosition({column.centre, height / 2});
        Label_setColorHtmlString(label, cells[i].asText());
    }
    return row;
}

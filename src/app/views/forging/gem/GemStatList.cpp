#include "app/views/forging/gem/GemStatList.h"

#include <algorithm>
#include <functional>

#include "app/ConstColors.h"
#include "app/models/GameServerInfo.h"
#include "app/views/common/Placing.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

namespace {

struct Stat {
    const char* label;
    std::string GemAttr::*value;
};

constexpr Stat kStats[] = {{"lab_gongji", &GemAttr::gongji}, {"lab_mofa", &GemAttr::mofa},
                           {"lab_daoshu", &GemAttr::daoshu}, {"lab_wufang", &GemAttr::wufang},
                           {"lab_mofang", &GemAttr::mofang}, {"lab_shengming", &GemAttr::shengming}};

}  // namespace

void GemStatList::show(int gemtype) {
    addAsDialog(nullptr, make<GemStatList>(gemtype));
}

std::vector<GemAttr> GemStatList::rowsFor(int gemtype, int openDays) {
    // Before the server has told its age, every level is listed.
    int first = 1, last = 36;
    for (const GemShowInfo& range : conf_gem::showInfo()) {
        if (range.key >= 1 && range.key <= openDays) {
            first = range.firstRow;
            last = range.lastRow;
        }
    }
    std::vector<GemAttr> rows;
    const std::vector<GemAttr> all = conf_gem::attrs();
    for (int row = first; row <= last && row <= std::ssize(all); ++row) {
        if (all[row - 1].gemtype == gemtype) rows.push_back(all[row - 1]);
    }
    return rows;
}

void GemStatList::onOpen() {
    addLayout("csb/gem/gem_dlg_gemAttrs.csb");
    find("panel_shade").onClick(Sound::Close, guarded(&View::close));
    find("btn_close").onClick(Sound::Close, guarded(&View::close));

    const std::vector<GemAttr> gems = rowsFor(gemtype_, GameServerInfo::getInstance().openDays);
    const std::vector<bool> given = givenStats(gems);
    auto& list = find<ListView>("list_attrs");
    bool shaded = true;
    for (const GemAttr& gem : gems) {
        Node& row = list.pushBackItem(loadLayout("csb/gem/gem_dlg_listItem_gemAttrs.csb"));
        auto& name = row.find<Label>("lab_name");
        name.setString(gem.name);
        name.setTextColor(EquipColor(gem.qualityLv));
        for (size_t i = 0; i < std::size(kStats); ++i)
            row.find<Label>(kStats[i].label).setString(gem.*kStats[i].value);
        row.find("img_bg").setVisible(shaded);
        shaded = !shaded;
    }
    keepColumns(given);
}

std::vector<bool> GemStatList::givenStats(const std::vector<GemAttr>& gems) {
    std::vector<bool> given(std::size(kStats), false);
    for (const GemAttr& gem : gems) {
        for (size_t i = 0; i < std::size(kStats); ++i) {
            const std::string& value = gem.*kStats[i].value;
            if (!value.empty() && value != "0") given[i] = true;
        }
    }
    // An empty list still names every stat over its (empty) rows.
    if (std::ranges::none_of(given, std::identity{})) given.assign(given.size(), true);
    return given;
}

void GemStatList::keepColumns(const std::vector<bool>& given) {
    // A gem gives one kind of stat or three; the columns that no gem of the list fills go, and the frame
    // closes up over them.
    Node& header = find("header");
    const float rowWidth = header.getContentSize().width;
    const float firstLeft = header.find("lab_gongji").getBoundingBox().left();
    const float step = header.find("lab_mofa").getBoundingBox().left() - firstLeft;
    const auto shown = static_cast<float>(std::ranges::count(given, true));
    const float width = std::min(rowWidth, firstLeft + shown * step);

    std::vector<Ref<Node>> rows = find<ListView>("list_attrs").getItems();
    rows.push_back(Ref<Node>(&header));
    for (const Ref<Node>& row : rows) {
        float left = firstLeft;
        for (size_t i = 0; i < std::size(kStats); ++i) {
            Node& label = row->find(kStats[i].label);
            label.setVisible(given[i]);
            if (!given[i]) continue;
            label.setPositionX(label.getPosition().x - label.getBoundingBox().left() + left);
            left += step;
        }
        row->setContentSize({width, row->getContentSize().height});
    }
    Node& frame = find("panel_frame");
    const Size size = frame.getContentSize();
    frame.setContentSize({size.width - (rowWidth - width), size.height});
    frame.centerInParent();
}

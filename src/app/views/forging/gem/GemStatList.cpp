/*
 * Lists the stats of one kind of gem in a dialog. rowsFor picks the rows from the conf_gem tables
 * by kind and by the server's age, and onOpen turns each into a list row. rowsFor is static and
 * takes the age as a parameter, so it works without a window.
 */
#include "app/views/forging/gem/GemStatList.h"

#include "app/ConstColors.h"
#include "app/models/GameServerInfo.h"
#include "app/views/common/Placing.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

void GemStatList::show(int gemtype) {
    addAsDialog(nullptr, make<GemStatList>(gemtype));
}

std::vector<GemAttr> GemStatList::rowsFor(int gemtype, int openDays) {
    // Before the server has told its age, every level is listed.
    int first = 1, last = 36;
    // Each range whose key has been reached overwrites the one before, so the last match in table
    // order counts. With keys 1 and 8, day 5 takes the first range, day 10 the second, and day 0
    // neither, which leaves rows 1 to 36.
    for (const GemShowInfo& range : conf_gem::showInfo()) {
        if (range.key >= 1 && range.key <= openDays) {
            first = range.firstRow;
            last = range.lastRow;
        }
    }
    std::vector<GemAttr> rows;
    const std::vector<GemAttr> all = conf_gem::attrs();
    // Row numbers count from 1, hence `row - 1`; a range that reaches past the table stops at its
    // end.
    for (int row = first; row <= last && row <= std::ssize(all); ++row) {
        if (all[row - 1].gemtype == gemtype) rows.push_back(all[row - 1]);
    }
    return rows;
}

void GemStatList::onOpen() {
    addLayout("csb/gem/gem_dlg_gemAttrs.csb");
    find("panel_shade").onClick(Sound::Close, guarded(&View::close));
    find("btn_close").onClick(Sound::Close, guarded(&View::close));

    auto& list = find<ListView>("list_attrs");
    bool shaded = true;
    for (const GemAttr& gem : rowsFor(gemtype_, GameServerInfo::getInstance().openDays)) {
        Node& row = list.pushBackItem(loadLayout("csb/gem/gem_dlg_listItem_gemAttrs.csb"));
        auto& name = row.find<Label>("lab_name");
        name.setString(gem.name);
        name.setTextColor(EquipColor(gem.qualityLv));
        // Pointers spare copying the strings, and they stay valid because the loop keeps the
        // vector from rowsFor alive.
        const std::pair<const char*, const std::string*> stats[] = {
            {"lab_gongji", &gem.gongji}, {"lab_mofa", &gem.mofa},     {"lab_daoshu", &gem.daoshu},
            {"lab_wufang", &gem.wufang}, {"lab_mofang", &gem.mofang}, {"lab_shengming", &gem.shengming}};
        for (const auto& [label, value] : stats) row.find<Label>(label).setString(*value);
        row.find("img_bg").setVisible(shaded);
        shaded = !shaded;
    }
}

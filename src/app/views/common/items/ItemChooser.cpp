#include "app/views/common/items/ItemChooser.h"

#include <fmt/core.h>

#include "app/views/common/Placing.h"
#include "engine/text/Label.h"
#include "engine/widgets/ListView.h"

ItemChooser& ItemChooser::open(Node* host, std::string title, std::vector<ItemChoice> rows) {
    const auto chooser = make<ItemChooser>(std::move(title), std::move(rows));
    addAsDialog(host, chooser);
    return *chooser;
}

ItemChooser::ItemChooser(std::string title, std::vector<ItemChoice> rows)
    : title_(std::move(title)), rows_(std::move(rows)) {}

void ItemChooser::onOpen() {
    addLayout(kLayout);
    find<Label>("lab_title").setString(title_);
    find("btn_close").onClick(Sound::Close, guarded(&ItemChooser::close));
    auto& list = find<ListView>("list");
    for (ItemChoice& choice : rows_) {
        // The chooser closes after the row's own action, which may open what follows.
        choice.acted = guarded([this, acted = std::move(choice.acted)] {
            acted();
            close();
        });
        const std::string name = fmt::format("row_{}", list.getItemCount() + 1);
        list.pushBackItem(make<ItemChooserRow>(std::move(choice))).setName(name);
    }
    rows_.clear();
    // A few rows take no more room than they need; a long list scrolls in the full height.
    list.refreshView();
    if (const float spare = list.getContentSize().height - list.getItemsLength(); spare > 0) {
        Node& dialog = find("dlg");
        const Size size = dialog.getContentSize();
        dialog.setContentSize({size.width, size.height - spare});
    }
}

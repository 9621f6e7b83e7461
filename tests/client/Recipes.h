#pragma once

#include <set>
#include <string>
#include <string_view>

#include "app/views/common/items/ItemPictures.h"
#include "core/LocalDataManager.h"
#include "engine/services/Disk.h"
#include "engine/services/FileUtils.h"
#include "engine/theme/ThemeTable.h"

/// The shipped pictures' recipes as they resolve, to tell what a picture is drawn from.
class Recipes {
public:
    Recipes() : table_(true) {
        const std::string folder = FileUtils::shippedFolder() + "/theme";
        for (const std::string& name : Disk::list(folder))
            if (name.starts_with("pictures/") && name.ends_with(".json"))
                table_.add(make<ThemeFile>(folder, name));
    }

    /// The text of the whole recipe, its layers and what it is like included; empty for an unknown name.
    std::string of(std::string_view name) const {
        const auto found = table_.find(name);
        return found ? found->record.dump() : "";
    }

    /// The resolved recipe; absent for an unknown name.
    Json record(std::string_view name) const {
        const auto found = table_.find(name);
        return found ? found->record : Json();
    }

    /// The icons that the picture paints, in its layers too.
    std::set<std::string> icons(std::string_view name) const {
        std::set<std::string> found;
        if (const auto recipe = table_.find(name)) gather(recipe->record, found);
        return found;
    }

    /// Every icon that an item's picture paints.
    std::set<std::string> itemIcons() const {
        std::set<std::string> pictures;
        const ItemTable& items = LocalDataManager::getInstance().items();
        for (const int id : items.ids()) pictures.insert(itemPicture(items.find(id)->getPicID()));
        std::set<std::string> found;
        for (const std::string& picture : pictures) found.merge(icons(picture));
        return found;
    }

private:
    static void gather(const Json& record, std::set<std::string>& found) {
        if (record["icon"].isText()) found.insert(record["icon"].asText());
        for (const Json layer : record["layers"]) gather(layer, found);
    }

    ThemeTable table_;
};

/*
 * Fills a titled window with a scrolling text and fits its frame to it; onOpen() loads the layout
 * first, because setInfo() looks up its widgets there.
 */
#include "app/views/common/boxes/NavigationDialog.h"

#include "app/views/common/Placing.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr float kLeastFrameHeight = 200;

}  // namespace

void NavigationDialog::onOpen() {
    addLayout("csb/common/NavigationDialog.csb");
    find("Button_Close").onClick(Sound::Close, guarded(&View::close));
    setInfo(navigationInfo_.title, navigationInfo_.info);
}

void NavigationDialog::setInfo(std::string_view title, std::string_view body) {
    find<Label>("lab_title").setString(title);
    find<RichText>("cellItem").setString(body);
    ListView& list = find<ListView>("scrollView_content");
    // Runs between the change of text and the fit, which reads the list.
    list.refreshView();
    fitFrameToList(find("img_frame"), list, kLeastFrameHeight, *this);
}

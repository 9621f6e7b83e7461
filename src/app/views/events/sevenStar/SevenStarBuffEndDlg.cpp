/*
 * Shows the text taken from the notice at construction, and offers a button that swaps this dialog
 * for the star view.
 */
#include "app/views/events/sevenStar/SevenStarBuffEndDlg.h"

#include "app/views/common/Placeholders.h"
#include "app/views/common/Placing.h"
#include "app/views/events/sevenStar/SevenStarView.h"
#include "app/views/stage/UIRootView.h"
#include "engine/text/Label.h"

SevenStarBuffEndDlg::SevenStarBuffEndDlg(const Json& notice) : tipInfo_(notice["tipinfo"].asText()) {
    setName("SevenStarBuffEndDlg");
}

void SevenStarBuffEndDlg::onOpen() {
    addLayout("csb/reward/SevenStarBuffEndDlg.csb");
    find("btn_close").onClick(Sound::Close, guarded([this] { close(); }));
    bindClick("btn_view", &SevenStarBuffEndDlg::showSevenstarView);
    replaceWithRichText(find<Label>("txt_desc"), tipInfo_);
}

void SevenStarBuffEndDlg::showSevenstarView() {
    // create() gives null while a star view is already open; the button then does no more than
    // close this dialog.
    if (const Ref<SevenStarView> stars = SevenStarView::create()) UIRootView::addGeneralView(stars);
    close();
}

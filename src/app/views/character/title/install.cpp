/*
 * Registers the titles tab and its red point test; the optional "titleID" argument chooses the
 * title selected at the start.
 */
#include "app/views/character/title/install.h"

#include "app/Features.h"
#include "app/views/character/title/TitleInfoView.h"

void installTitles(Features& features) {
    features.addView("TitleInfoView", [](const Json& with) -> Ref<Node> {
        return make<TitleInfoView>(with["titleID"].toInt());
    });
    features.addTest("TitleInfoView.showRedPoint", [] { return TitleInfoView::showRedPoint(); });
}

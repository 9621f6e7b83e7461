/*
 * Adds the boss park content on the first entry; children left from then make a later entry return
 * early.
 */
#include "app/views/bosses/allBoss/BossParkView.h"

#include "app/views/bosses/allBoss/AllBossView.h"
#include "app/views/bosses/bossPark/BossParkContent.h"

void BossParkView::onEnter() {
    View::onEnter();
    if (getChildrenCount() > 0) return;
    add<BossParkContent>(BossParkContent::Form::Page, [] {
        if (AllBossView* frame = AllBossView::getInstance()) frame->close();
    });
}

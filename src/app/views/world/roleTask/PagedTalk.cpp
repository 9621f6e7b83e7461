/*
 * Provides the frame and the page display for paged dialogues; the derived class decides in next
 * and skip what follows a tap. addFrame must run before showPage, which fills nodes of the layout
 * loaded there.
 */
#include "app/views/world/roleTask/PagedTalk.h"

#include "app/views/world/roleTask/Portrait.h"
#include "engine/text/RichText.h"
#include "protocol/messages/Task.h"

void PagedTalk::addFrame(float fontSize, Color color) {
    RichText& text = addLayout("csb/TaskTalk.csb").find<RichText>("Panel_1");
    text.setFontSize(fontSize);
    text.setTextColor(color);
    onClick(guarded(&PagedTalk::next));
    find("Button_2").onClick(guarded(&PagedTalk::next));
    bindClick("Button_1", &PagedTalk::skip);
}

void PagedTalk::showPage(const TaskDialog& page, const std::string& playerName) {
    find<Label>("Text_1").setString(page.getTalkerName() == "0" ? playerName : page.getTalkerName());
    find<RichText>("Panel_1").setString(page.getDialogContent());
    showPortrait(*this, page.getTalkerIcon());
}

/*
 * Splits the server's text into pages and shows them one by one, then confirms the transaction and
 * closes. The opening and the taps both go through next, which ends in skip when the pages run
 * out.
 */
#include "app/views/world/roleTask/DramaTalkView.h"

#include "app/Const.h"
#include "app/Format.h"
#include "app/views/world/tips/TransactionView.h"
#include "core/MainPlayerModel.h"

namespace {

constexpr int kNoPortrait = -1;

}  // namespace

DramaTalkView::DramaTalkView(int transactionID, std::string_view dramaInfoStr)
    : PagedTalk({.underGuide = UnderGuide::Stay, .closesOnGotoMainScene = false}),
      transactionID_(transactionID) {
    enum Field { kName, kPortrait, kText, kFieldCount };
    for (const std::vector<std::string>& fields : stringSplitTo2D(dramaInfoStr, "|", ":")) {
        if (fields.size() != kFieldCount) continue;
        TaskDialog& page = dramaInfoVec_.emplace_back();
        page.setTalkerName(fields[kName]);
        // A portrait that is no number becomes -1, for which showPortrait shows nobody.
        page.setTalkerIcon(Json(fields[kPortrait]).asInt(kNoPortrait));
        page.setDialogContent(fields[kText]);
    }
}

void DramaTalkView::onOpen() {
    addFrame(WordFonts::bigSize, Color::White);
    // Without pages the frame opens empty, and the first tap answers the transaction.
    if (!dramaInfoVec_.empty()) next();
}

void DramaTalkView::next() {
    if (curTalkIndex_ >= dramaInfoVec_.size()) return skip();
    showPage(dramaInfoVec_[curTalkIndex_++], MainPlayerModel::getInstance().getName());
}

void DramaTalkView::skip() {
    sendTransactionCommitMsg(transactionID_, TranResult::Confirm);
    close();
}

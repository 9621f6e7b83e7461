/*
 * Runs the chat window: it sorts incoming messages into lists, sends what the player types or
 * records, and switches tabs, voice auto-play and channel filters. A routed message is copied
 * once, gets an ID, and goes to the complex list and, if its route says so, to its channel's list
 * too. Each list holds record IDs beside its rows, and trim() uses the ID to drop both together.
 * New rows merely mark their list as moved; the frame callback places it. The shown list and the
 * send channel are separate state, so switching one does not always switch the other. onEnter()
 * must bind the lists before selectTab() and create the input before applySendChannel().
 */
#include "app/views/social/roleChat/ChatView.h"

#include <fmt/core.h>

#include <cctype>

#include "app/Const.h"
#include "app/ConstColors.h"
#include "app/ShellState.h"
#include "app/views/common/Placing.h"
#include "app/views/social/voice/Mgr_Voice.h"
#include "app/views/stage/MainView.h"
#include "app/views/stage/UIRootView.h"
#include "app/views/stage/View_Guide.h"
#include "base/Text.h"
#include "core/AudioManager.h"
#include "core/NetManager.h"
#include "core/Requests.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "protocol/SocialEnums.h"
#include "protocol/UiEnums.h"
#include "protocol/functions/Social.h"
#include "protocol/messages/Local.h"
#include "protocol/messages/Social.h"

namespace {

/// A text of blanks alone, the wide blank of a Chinese keyboard among them, says nothing.
bool isBlank(std::string_view text) {
    // This blank takes several bytes in UTF-8, so it is matched whole before the test of single
    // bytes.
    constexpr std::string_view kWideBlank = "\u3000";
    for (size_t at = 0; at < text.size();) {
        // The cast matters because bytes of Chinese text can be negative as char, which
        // std::isspace does not accept.
        if (text.substr(at).starts_with(kWideBlank)) {
            at += kWideBlank.size();
        } else if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else {
            return false;
        }
    }
    // An empty text ends up here as well and counts as blank.
    return true;
}

constexpr std::string_view kGuideViewName = "guide_ChatView";
constexpr int kSystemList = 6;
constexpr int kFilterRows = 4;
constexpr int kEmoji = 25;

// Channel values double as one-based list numbers, so list 6 is lists_[5].
int listOf(ChatChannel channel) {
    return static_cast<int>(channel);
}

Ref<ChatRow> asRow(Node* node) {
    return dynamic_cast<ChatRow*>(node);
}

}  // namespace

ChatView* ChatView::getInstance() {
    // The result is null when there is no chat window, so callers have to check it.
    return dynamic_cast<ChatView*>(UIRootView::getChatView());
}

// The guide follows visibility, not the view's lifetime, since closing the window merely hides it.
void ChatView::setVisible(bool visible) {
    View::setVisible(visible);
    if (visible) {
        View_Guide::onEnter_GuideView(kGuideViewName);
    } else {
        View_Guide::onExit_GuideView(kGuideViewName);
    }
}

void ChatView::onEnter() {
    onNet<SM_TextMessage>(NetMsgID::SM_TEXTMESSAGE, &ChatView::showChatMessage);
    onLocal<LM_OpenPrivateChat>(LocalMsgID::LM_OPEN_PRIVATE_CHAT, &ChatView::onOpenPrivateChat);
    onKiv(LocalMsgID::LM_KIV_ACTION_SUCCESS_UPLOAD_VOICE, &ChatView::onUploaded);
    onKiv(LocalMsgID::LM_KIV_ACTION_PLAY_VOICE, &ChatView::onPlayVoice);
    onReply(ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_USE_REDBAG, &ChatView::onUseRedBag);
    onReply(ModuleID::MODULE_ID_REDBAG, REDBAG_FUNCID::FUN_UPDATE_REDBAG, &ChatView::onUpdateRedBag);
    onNotify(NotifyTag::GOTO_MAINSCENE, guarded([this] { setVisible(false); }));

    Node& root = addLayout("csb/ChatView_CS.csb");
    root.onClick(Sound::Close, guarded(&ChatView::closeWindow));
    emptyWidth_ = ChatRow::measureBlank(WordFonts::bigSize);
    buildFilterPanel();
    bindClick("btn_shaixuan", guarded([this] {
                  Node& filter = find("panel_chance");
                  filter.setVisible(!filter.isVisible());
              }));
    // This handler is not tied to the window's lifetime, so it looks the window up instead of
    // capturing it.
    find("panel_chance").onClick(unowned([] {
        if (ChatView* window = getInstance()) window->find("panel_chance").setVisible(false);
    }));

    if (ShellState::getInstance().isHiddenForRevision(UI_VISIBLE_ID::UI_VOICE)) {
        // The controls are hidden rather than removed, because btn_yy is still looked up and bound
        // below.
        for (const char* name : {"Node_isAutoPlayYY", "Text_7", "btn_yy"}) find(name).setVisible(false);
    }
    for (int k = 1; k <= kChatChannels; ++k) {
        List& list = lists_[k - 1];
        list.view = find<ListView>("ListView_" + std::to_string(k));
        auto& tab = find<CheckBox>("CheckBox_" + std::to_string(k));
        tab.onClick(guarded([this, k] { tapTab(k); }));
        auto& box = find<CheckBox>("checkBox_isAuto_" + std::to_string(k));
        // Ticking a box moves auto-play to its list; clearing it switches auto-play off
        // altogether.
        box.onChanged(
            guarded([this, k](bool on) { setAutoPlay(on ? std::optional<int>(k) : std::nullopt); }));
    }
    find("Text_7").onClick(guarded([this] {
        // A tap on the label acts on the shown list: it starts auto-play there, or stops it if
        // that list already has it.
        setAutoPlay(seledIndex_ == showChatMsg_ ? std::nullopt : std::optional<int>(showChatMsg_));
    }));

    recordButton_ = find("btn_yy");
    Mgr_Voice::bindRecordButton(*recordButton_);
    // selectTab() alone is right here: applySendChannel() writes to input_, which does not exist
    // yet.
    selectTab(kComplexList);
    everyFrame(guarded([this](double) { placeMovedLists(); }));

    // The layout's field merely lends its size, position and anchor to the real edit box, so it is
    // removed after they have been read.
    Node& field = find("textField_input");
    input_ = make<EditBox>(field.getContentSize());
    field.getParent()->addChild(input_).setPosition(field.getPosition());
    input_->setAnchorPoint(field.getAnchorPoint());
    input_->setPlaceHolder("请输入聊天信息");
    input_->setFontSize(WordFonts::bigSize);
    input_->setName("edit_input");
    input_->onReturn(guarded([this](const std::string&) { send(); }));
    field.removeFromParent();
    bindClick("btn_send", &ChatView::send);
    bindClick("btn_selType", &ChatView::toggleSendMenu);
    bindClick("btn_bq", &ChatView::openEmoji);

    if (View_Guide::isGuide()) setVisible(false);
}

void ChatView::onExit() {
    if (recordButton_) Mgr_Voice::unbindRecordButton(*recordButton_);
}

// What a tap does beyond showing the list: the sound, the send channel, the auto-play box, the
// whisper notice and the stop of a playing voice. Code that switches lists through selectTab()
// gets none of these.
void ChatView::tapTab(int index) {
    AudioManager::getInstance().playSoundEffect(Sound::Tab);
    selectTab(index);
    // Tabs from 2 to kPrivateList also become the send channel. The system tab sets it to 1, and
    // tab 1 leaves it as it was.
    if (index >= 2 && index <= kPrivateList) applySendChannel(index);
    if (index == kSystemList) applySendChannel(1);
    for (int k = 1; k <= kChatChannels; ++k)
        find("checkBox_isAuto_" + std::to_string(k)).setVisible(k == index);
    if (index == kPrivateList) MsgCenter::getInstance().postLocalMsg(LocalMsgID::LM_HIDE_BTN_PRIVATE_CHAT);
    if (Mgr_Voice* voice = Mgr_Voice::getInstance()) voice->stop();
}

void ChatView::selectTab(int index) {
    for (int k = 1; k <= kChatChannels; ++k) {
        auto& tab = find<CheckBox>("CheckBox_" + std::to_string(k));
        const bool chosen = k == index;
        tab.setSelected(chosen);
        // The chosen tab takes no touches, so a second tap cannot clear it.
        tab.setTouchEnabled(!chosen);
        tab.find<Label>("txt_1").setTextColor(chosen ? GameColorDefine::Yellow : GameColorDefine::Color_3);
        lists_[k - 1].view->setVisible(chosen);
        if (chosen) {
            // A list that got rows while hidden has not been placed by placeMovedLists(), so it is
            // refreshed here before its rows are aligned.
            lists_[k - 1].view->refreshView();
            keepToWholeRows(*lists_[k - 1].view, ListEnd::Foot);
        }
    }
    showChatMsg_ = index;
    if (index == kComplexList) find("checkBox_isAuto_1").setVisible(true);
}

void ChatView::applySendChannel(int index) {
    // The clamp keeps the number valid for sendChannel(), which the title, the prefix and the
    // message type are read from.
    sendChannel_ = std::clamp(index, 1, kSendChannels);
    find<Button>("btn_selType").setTitleText(sendChannel(sendChannel_).title);
    // Switching the channel replaces whatever was typed: the whisper channel starts with the last
    // target, such as "/Ann ", and the others start empty.
    input_->setText(sendChannel_ == kPrivateSend ? content_text_.value_or("") : "");
    updateVoicePrefix();
}

// A voice message goes where a text would: on the send channel, to the last whisper target.
void ChatView::updateVoicePrefix() const {
    Mgr_Voice::setAllBindRecordButtonInfo(sendChannel_ == kPrivateSend
                                              ? content_text_.value_or("")
                                              : std::string(sendChannel(sendChannel_).prefix));
}

void ChatView::toggleSendMenu() {
    // The pointer can outlast the menu's time on the scene, so isRunning() decides whether this
    // tap closes it or loads a new one.
    if (sendMenu_ && sendMenu_->isRunning()) return closeSendMenu();
    sendMenu_ = loadLayout("csb/ChatType.csb");
    addOverScreen(*this, sendMenu_);
    sendMenu_->find("panel").onClick(unowned([] {
        if (ChatView* window = getInstance()) window->closeSendMenu();
    }));
    for (int i = 1; i <= kSendChannels; ++i) {
        sendMenu_->find("Button_" + std::to_string(i)).onClick(Sound::Click, guarded([this, i] {
                                                                   applySendChannel(i);
                                                                   closeSendMenu();
                                                               }));
    }
}

void ChatView::closeSendMenu() {
    // Calling this with no menu open does nothing, which closeWindow() relies on.
    if (sendMenu_) sendMenu_->removeFromParent();
    sendMenu_ = nullptr;
}

void ChatView::openEmoji() {
    const Ref<Node> picker = loadLayout("csb/ChatEmoji.csb");
    addOverScreen(*this, picker);
    // The weak reference keeps the picker's own handler from holding the picker alive.
    picker->find("panel_mask").onClick(unowned([weak = Weak<Node>(*picker)] {
        if (const Ref<Node> shown = weak.lock()) shown->removeFromParent();
    }));
    Node& box = picker->find("panel_emoji");
    const Rect button = find("btn_bq").getWorldBox();
    box.setAnchorPoint({0.5f, 0});
    // The box stands centered 4 units above the button. The button's box is in world space, so the
    // point is converted to the picker's space first.
    box.setPosition(picker->convertToNodeSpace({button.center().x, button.top() + 4}));
    for (int n = 1; n <= kEmoji; ++n) {
        picker->find("emoji_" + std::to_string(n)).onClick(guarded([this, n] {
            // Emoji 7 appends "#007" to the end of the input. The picker stays open, so several
            // can be added in a row.
            input_->setText(input_->getText() + fmt::format("#{:03d}", n));
        }));
    }
}

void ChatView::send() {
    const std::string text = input_->getText();
    if (isBlank(text)) return;
    // Each piece goes out as a message of its own, without the channel's prefix: "@a@b" sends "@a"
    // and "@b". Blank pieces are skipped.
    if (text.starts_with('@')) {
        for (const std::string& piece : stringSplit(text.substr(1), "@")) {
            if (!isBlank(piece)) sendText("@" + piece);
        }
        input_->setText("");
        return;
    }
    // Exactly this text opens the debug window and is not sent.
    if (text == "-test") {
        if (MainView* root = MainView::getInstance()) root->setDebugWindowVisible(true);
        input_->setText("");
        return;
    }
    sendText(std::string(sendChannel(sendChannel_).prefix) + text);
    // The whisper target is put back after sending, so the next line goes to the same player.
    input_->setText(sendChannel_ == kPrivateSend ? content_text_.value_or("") : "");
}

// The message type comes from the current send channel, but the content goes out as given, so
// callers add any prefix themselves.
void ChatView::sendText(const std::string& text) const {
    const auto say = CM_Say::create();
    say->setMsgType(sendChannel(sendChannel_).kind);
    say->setMsgContent(text);
    NetManager::getInstance().sendMsgToGameServer(ClientMsgID::CM_SAY, say);
}

void ChatView::showChatMessage(const SM_TextMessage& message) {
    const std::optional<ChatRoute> route = routeOf(message.getType());
    // A message without a route, or one whose route keeps it out of the window, is dropped before
    // it takes an ID.
    if (!route || route->window == ChatRoute::InWindow::None) return;
    const ChatRecord record = ChatRecord::copy(message, route->channel);
    const int64_t id = ++nextRecord_;
    const int list = listOf(route->channel);
    // IDs are stored before the rows are added, because addRow() trims first and must count the
    // new record. With a limit of 3 and IDs 1 to 4 stored, row 1 leaves before row 4 is built.
    if (route->window == ChatRoute::InWindow::Channel) lists_[list - 1].records.push_back(id);
    lists_[kComplexList - 1].records.push_back(id);
    addRow(kComplexList, record, id);
    if (route->window == ChatRoute::InWindow::Channel) addRow(list, record, id);
}

// Lists share the complex list's width. A message in two lists auto-plays at most in one, as
// seledIndex_ names a single list and an empty one matches none.
ChatRowStyle ChatView::rowStyle(int list) const {
    return {.width = lists_[kComplexList - 1].view->getContentSize().width,
            .fontSize = WordFonts::defaultBigSize,
            .blank = emptyWidth_,
            .autoPlay = seledIndex_ == list};
}

void ChatView::addRow(int index, const ChatRecord& record, int64_t recordID) {
    List& list = lists_[index - 1];
    trim(list);
    const Ref<ChatRow> row = ChatRow::create(record, rowStyle(index));
    // The record stays in the list even when no row is made; trim() copes with that.
    if (!row) return;
    row->setRecordID(recordID);
    appendRow(list, row);
}

void ChatView::appendRow(List& list, const Ref<ChatRow>& row) {
    list.view->addChild(row);
    // Red-packet rows hold no record, and leave once the list has more rows than it keeps records.
    const std::vector<Ref<Node>> rows = list.view->getItems();
    // The loop walks a copy of the items, so removing rows from the view does not disturb it. It
    // goes from the oldest row on, and rows that are not red packets are passed over.
    size_t kept = rows.size();
    for (size_t i = 0; kept > kMostRecords && i < rows.size(); ++i) {
        const Ref<ChatRow> oldest = asRow(rows[i].get());
        if (!oldest || !oldest->bagid()) continue;
        oldest->removeFromParent();
        --kept;
    }
    list.moved = true;
}

// Each dropped record takes its own row, which a blocked sender's record never had.
void ChatView::trim(List& list) {
    // Leaving early spares a copy of the item list for each line that fits.
    if (list.records.size() <= kMostRecords) return;
    std::vector<Ref<Node>> rows = list.view->getItems();
    while (list.records.size() > kMostRecords) {
        const int64_t dropped = list.records.front();
        list.records.pop_front();
        const auto found = std::ranges::find_if(rows, [dropped](const Ref<Node>& item) {
            const Ref<ChatRow> row = asRow(item.get());
            // Red-packet rows never had a record ID set, so they are left out of the match.
            return row && !row->bagid() && row->recordID() == dropped;
        });
        if (found == rows.end()) continue;
        (*found)->removeFromParent();
        // The row leaves the copy too, so the next search does not run over it again.
        rows.erase(found);
    }
    list.moved = true;
}

// A flood of lines places each list once a frame, not once a line; the shown one keeps to its newest row,
// with no sliver of an older row over it, and to the window as it changes size.
void ChatView::placeMovedLists() {
    for (List& list : lists_) {
        // The flag is cleared even for a hidden list; selectTab() refreshes that one when it is
        // shown.
        if (!std::exchange(list.moved, false) || !list.view->isVisible()) continue;
        list.view->refreshIfStale();
        keepToWholeRows(*list.view, ListEnd::Foot);
    }
}

void ChatView::onUseRedBag(const Json& packet) {
    const auto bagtype = packet["bagtype"].as<REDBAG_TYPE>();
    const ChatChannel channel = bagtype == REDBAG_TYPE::WORLD_RED_BAG   ? ChatChannel::World
                                : bagtype == REDBAG_TYPE::GUILD_RED_BAG ? ChatChannel::Guild
                                                                        : ChatChannel::Nearby;
    // Nearby stands here for a packet type that gets no row in the window.
    if (channel == ChatChannel::Nearby) return;
    // Lists are numbered from 1, so 0 matches no auto-play list.
    ChatRowStyle style = rowStyle(0);
    style.packetUpdateSize = WordFonts::bigSize;
    // Each list needs a row of its own, since a node has one parent.
    for (const int index : {kComplexList, listOf(channel)}) {
        const Ref<ChatRow> row = ChatRow::createRedBag(
            channel, packet["rolename"].asText(), packet["bagid"].asInt64(), packet["txt"].asText(), style);
        if (!row) continue;
        trim(lists_[index - 1]);
        appendRow(lists_[index - 1], row);
    }
}

void ChatView::onUpdateRedBag(const Json& packet) {
    const auto bagtype = packet["bagtype"].as<REDBAG_TYPE>();
    const int64_t bagid = packet["bagid"].asInt64();
    // The 0 marks a type without its own list; the complex list is searched regardless.
    for (const int index : {kComplexList, bagtype == REDBAG_TYPE::WORLD_RED_BAG   ? listOf(ChatChannel::World)
                                          : bagtype == REDBAG_TYPE::GUILD_RED_BAG ? listOf(ChatChannel::Guild)
                                                                                  : 0}) {
        if (index == 0) continue;
        for (const Ref<Node>& item : lists_[index - 1].view->getItems()) {
            const Ref<ChatRow> row = asRow(item.get());
            // An empty bagid never equals a number, so ordinary rows are passed over. If the
            // packet's row has already left, nothing changes.
            if (row && row->bagid() == bagid) row->replaceRedBagText(packet["txt"].asText());
        }
        lists_[index - 1].view->refreshView();
    }
}

void ChatView::onOpenPrivateChat(const LM_OpenPrivateChat& request) {
    if (!isVisible()) setVisible(true);
    // The target must be set before applySendChannel(), which copies it into the input and the
    // voice prefix. The player "Ann" gives "/Ann ".
    content_text_ = "/" + request.getPlayerName() + " ";
    selectTab(kPrivateList);
    applySendChannel(kPrivateSend);
}

void ChatView::showWhichChatType(int list) {
    // Numbers beyond the send channels are ignored here; otherwise applySendChannel() would clamp
    // them to a channel other than the shown list.
    if (list < 1 || list > kSendChannels) return;
    selectTab(list);
    applySendChannel(list);
}

void ChatView::onUploaded(const Json& upload) {
    // A reply without a return code reads as -1 and counts as failed, so nothing is sent.
    if (upload["retCode"].asInt(-1) != 0) return;
    const std::string content = Mgr_Voice::formatVoiceInfo(
        upload["ext"].asText(), Json::object({{"time", upload["time"]}, {"url", upload["url"]}}));
    sendText(content);
    if (MainView* root = MainView::getInstance()) root->setDebugInfo("发语音：" + content);
}

void ChatView::onPlayVoice(const Json& play) {
    if (play["isEndAutoPlay"].asBool()) setAutoPlay(std::nullopt);
}

void ChatView::setAutoPlay(std::optional<int> list) {
    // Setting the same list again changes nothing and shows no second tip.
    if (list == seledIndex_) return;
    seledIndex_ = list;
    for (int k = 1; k <= kChatChannels; ++k) {
        // All boxes and tab icons are set anew, which also clears those of the list that had
        // auto-play before. An empty value matches no list and clears them all.
        find<CheckBox>("checkBox_isAuto_" + std::to_string(k)).setSelected(k == list);
        find("CheckBox_" + std::to_string(k)).find("sp_talk").setVisible(k == list);
    }
    showTip(list ? "开启本频道的语音自动播放功能！" : "语音自动播放功能已关闭！");
}

void ChatView::buildFilterPanel() {
    ChatFilter filter = ChatFilter::load();
    filter.save();
    Node& panel = find("panel_chance");
    panel.setVisible(false);
    for (int n = 1; n <= kFilterRows; ++n) {
        panel.find<CheckBox>("check_type_" + std::to_string(n)).setSelected(filter.shows(n));
        // The tap is taken by the whole row, so toggleFilter() has to flip the box itself.
        panel.find("panel_" + std::to_string(n)).onClick(guarded([this, n] { toggleFilter(n); }));
    }
}

void ChatView::toggleFilter(int row) {
    auto& box = find<CheckBox>("check_type_" + std::to_string(row));
    box.setSelected(!box.isSelected());
    ChatFilter filter = ChatFilter::load();
    filter.set(row, box.isSelected());
}

// The filter panel and the send menu are closed first, so they are not still open when the window
// returns. The window is just hidden, and its lists go on taking messages.
void ChatView::closeWindow() {
    find("panel_chance").setVisible(false);
    closeSendMenu();
    setVisible(false);
}

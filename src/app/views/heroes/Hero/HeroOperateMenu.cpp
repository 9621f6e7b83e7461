/*
 * Opens a small menu above a hero's card, with entries that depend on the card's state, and sends
 * the request of the entry chosen. onEnter builds the entries once; each click runs its action and
 * closes the menu. Replacing is the exception to sending: it hands the hero's slot to the callback
 * given at construction.
 */
#include "app/views/heroes/Hero/HeroOperateMenu.h"

#include "app/models/HeroCache.h"
#include "app/models/MainPlayerModelEx.h"
#include "app/views/common/Placing.h"
#include "core/AudioManager.h"
#include "core/MainPlayerModel.h"
#include "core/NetManager.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"

HeroOperateMenu::HeroOperateMenu(int heroID, Node& anchor, Callback<void(int)> replace)
    : heroID_(heroID), anchor_(anchor), replace_(std::move(replace)) {}

void HeroOperateMenu::onEnter() {
    setTouchEnabled(true);
    onClick(guarded([this] { close(); }));
    const Ref<Node> anchor = anchor_.lock();
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> card = heroes ? heroes->getHeroCardInfoWithHeroID(heroID_) : nullptr;
    // Without the anchor or the card no entries are made, but the menu still closes at a click.
    if (!anchor || !card) return;
    struct Entry {
        const char* caption;
        void (HeroOperateMenu::*act)() const;
    };
    // A null action marks the replace entry, which goes to the callback instead of a member
    // function.
    std::vector<Entry> entries{{"下 阵", &HeroOperateMenu::takeOff}, {"替 换", nullptr}};
    if (card->getCanReborn()) entries.push_back({"重 置", &HeroOperateMenu::reset});
    if (card->getWaitReliveSec() > 0) entries.push_back({"复 活", &HeroOperateMenu::revive});
    const Size size = anchor->getContentSize();
    // The middle of the anchor's top edge, brought into the menu's own coordinates because the two
    // may have different parents.
    const Vec2 base = convertToNodeSpace(anchor->convertToWorldSpace({size.width / 2, size.height}));
    for (size_t index = 0; index < entries.size(); ++index) {
        Button& entry = addChild(loadLayout("csb/Hero/HeroOperateEntry.csb").as<Button>());
        entry.setTitleText(entries[index].caption);
        // Entries are spaced by the anchor's height: at 40 they sit 20, 60 and 100 above its top
        // edge, the first one nearest.
        entry.setPosition({base.x, base.y + size.height * (static_cast<float>(index) + 0.5f)});
        const auto act = entries[index].act;
        entry.onClick(Sound::Click, guarded([this, act] {
                          if (act) {
                              (this->*act)();
                          } else if (replace_) {
                              replace_(slotOfHero());
                          }
                          close();
                      }));
    }
}

// The map's keys are slot numbers as text, so "3" becomes 3. A hero found in no slot, or a missing
// manager, gives slot 1.
int HeroOperateMenu::slotOfHero() const {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    if (!heroes) return 1;
    for (const auto& [slot, card] : heroes->getOnboardHeroCardMap()) {
        if (card->getHeroID() == heroID_) return std::stoi(slot);
    }
    return 1;
}

// Taking a hero off means setting its card back to recruited; the request repeats the card's
// current pieces and level beside the new status.
void HeroOperateMenu::takeOff() const {
    const Ref<HeroManager> heroes = MainPlayerModel::getInstance().getHeroManager();
    const Ref<HeroCardInfo> card = heroes ? heroes->getHeroCardInfoWithHeroID(heroID_) : nullptr;
    if (!card) return;
    const auto request = CM_HeroCardChangeStatus::create();
    request->setHeroID(heroID_);
    request->setStatus(HeroCardStatus::recruited);
    request->setCurPics(card->getCurPics());
    request->setLevel(card->getLevel());
    // The server reads the wait of a dead hero from the ready index.
    request->setReadyIdx(card->getWaitReliveSec());
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HEROCARD_CHGSTATUS, request);
}

void HeroOperateMenu::revive() const {
    const auto request = CM_HeroRelive::create();
    request->setHeroID(heroID_);
    NetManager::getInstance().sendMsgToGameServer(NetMsgID::CM_HERO_RELIVE, request);
}

void HeroOperateMenu::reset() const {
    MainPlayerModelEx::getInstance().heroes().postMsg_recycleHero(heroID_, true);
}

#include "app/views/shops/auction/AuctionPage.h"

#include <fmt/core.h>

#include "app/ConstColors.h"
#include "app/Format.h"
#include "app/views/common/boxes/MessageBoxView.h"
#include "app/views/common/boxes/MessageHelper.h"
#include "engine/text/RichText.h"

void AuctionPage::setViewFocus(bool focused) {
    if (focused) reset();
}

void AuctionPage::onEnter() {
    build();
}

void AuctionPage::createDialog(std::string richText, Callback<> confirm) {
    Node* screen = getParent() ? getParent() : this;
    MessageBoxView::showMessageBoxView({.text = std::move(richText),
                                        .isRichText = true,
                                        .buttonsInfo = cancelAndConfirm(std::move(confirm))},
                                       screen);
}

std::string AuctionPage::itemText(const AuctionRow& row) {
    const std::string name = row.equip ? RichText::escape(row.equip->getName()) : "";
    const Color color = EquipColor(row.equip ? row.equip->getQuality() : 0);
    return fmt::format("<font color='{}'>{}</font>{} X {}", c4bToHexStr(color), name,
                       MessageHelper::defaultRichTextColorPrefixTag, row.count);
}

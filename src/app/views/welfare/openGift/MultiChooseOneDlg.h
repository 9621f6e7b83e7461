#pragma once

#include "app/views/welfare/openGift/OpenGiftDlg.h"

/// A box whose prize the player chooses: a grid with one prize highlighted, confirmed in a message box.
class MultiChooseOneDlg : public OpenGiftDlg {
public:
    explicit MultiChooseOneDlg(Json info)
        : OpenGiftDlg(std::move(info),
                      {.layout = "csb/openGift/MultiChooseOneDlg.csb", .help = "multibox", .boxType = 1}) {}

    /// The `idx` of the highlighted prize; 0 for none.
    int selectedIdx() const { return selectedIdx_; }

protected:
    void build() override;
    void onChoice(const Json& reply) override;

private:
    void refreshItemList();
    void fitToRows(int rows);
    void runSeledAction(Node& cell, int idx, int itemID);
    void onBtnOkClicked();
    void onBtnContinue();
    void showChoosing(bool choosing);

    Node* lastItem_ = nullptr;
    float choosingHeight_ = 0;
    /// The grid's height as the layout gives it, before it is fitted to the rows.
    float fullRoom_ = 0;
    int selectedIdx_ = 0;
    int selectedItemID_ = 0;
};

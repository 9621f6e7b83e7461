#pragma once

#include "app/views/common/pushed/ResultDialog.h"
#include "base/Json.h"

/// The end of a dungeon fight: the banner, the stars earned and the gains revealed one by one; its button or
/// the countdown leaves the dungeon.
class Dialog_SingleCopy : public ResultDialog {
public:
    explicit Dialog_SingleCopy(Json result);

    static void show(const Json& result);
    /// The end of an abyss run: its gains in a grid; nothing when there are none.
    static void show_hardMode(const Json& result);

private:
    void onShow() override;
    void onFinish() override;
    void revealStars();
    void revealGains();

    Json result_;
};

/// The abyss form: the gains in up to two rows of five, closing by itself.
class Dialog_SingleCopyHard : public ResultDialog {
public:
    explicit Dialog_SingleCopyHard(Json result);

    /// Fills a panel with the abyss gains; items that the static data lacks are left out.
    void refresh_propListView(Node& panel, const Json& gifts);

private:
    void onShow() override;

    Json result_;
};

#pragma once

#include "app/views/bosses/BossPage.h"
#include "base/Json.h"
#include "protocol/ActivityEnums.h"
#include "protocol/Message.h"

class TableView;

/// The timed world bosses of one kind, common or human-form: a row each with its level, place and refresh
/// status, and the chosen boss's picture or figure, drops and go button. The player model keeps the lists and
/// the change records; the page counts the records down in place.
class WorldBossView : public BossPage {
public:
    explicit WorldBossView(BossType type = BossType::BossType_Monster) : type_(type) {}

    void setViewFocus(const PageFocus& focus) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    Json list() const;
    Json changeOf(const Json& row) const;
    /// The look table's entry of the human-form boss that is up for the row, or absent.
    Json lookOf(const Json& row) const;
    std::string nameOf(const Json& row) const;
    Json selected() const { return list()[selected_]; }
    TableView& table() const;
    void onRecv(FuncID function, const Json& reply);
    void buildRows();
    void drawRow(Node& cell, int index) const;
    static void drawStatus(Node& cell, const Json& record);
    void touchRow(int index);
    void drawContent();
    void drawFigure(const Json& row);
    void restartTick();
    void tick(double elapsed);

    BossType type_;
    /// Index of the chosen row in the model's list, -1 while none is chosen.
    int selected_ = -1;
    int cellCount_ = 0;
    Json looks_;
    Handle tick_;
};

#pragma once

#include "app/views/stage/View.h"

class TableViewGridLayout;

/// The foster page (寄养): the player's own pets five to a row, each with its state: at home with a foster
/// button, waiting for an adopter, adopted with the adopter and the time left, or back with a take-back
/// button. The server changes every state; the page only counts the time down.
class PetFosterView : public View {
protected:
    void onEnter() override;

private:
    void buildGrid(const Json& records);
    void refreshRow(Node& row, Node& stripe);
    /// Makes a card `height` tall, its face as large as the room allows.
    static void fitCard(Node& cell, float height);
    void drawCell(Node& cell, const Json& record);
    void onSingleRecord(const Json& record);
    /// What a cell's countdown shows is also what its record holds.
    void countDown(int petID, int64_t seconds);
    int rows() const;

    /// The records by list order: `PetID`, `PetStatus`, `FeederName`, `AdoptLeftTime`.
    Json petFosterAvatarTable_ = Json::array();
    Weak<TableViewGridLayout> grid_;
};

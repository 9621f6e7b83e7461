#pragma once

#include "app/views/stage/Window.h"

/// The suit box: the suits that a box offers, each with its pieces, of which the player takes one.
class equipGiveView : public Window {
public:
    explicit equipGiveView(Json box) : box_(std::move(box)) {}

    /// The key of the suit shown, and the choice id of the piece chosen.
    int shownSuit() const { return suitID_; }
    int chosenPiece() const { return pieceID_; }

protected:
    void onOpen() override;

private:
    void initLeftView();
    void initRightView(int index);
    void choosePiece(int slot, bool inform);
    void confirm();

    Json box_;
    int suitIndex_ = -1;
    int suitID_ = 0;
    int pieceID_ = 1;
    std::string pieceName_;
};

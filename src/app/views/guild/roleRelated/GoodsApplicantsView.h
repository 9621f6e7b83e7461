#pragma once

#include <string>

#include "app/views/stage/View.h"

/// Who applied for one of the guild's goods. A leader who asked to hand the piece out gives it to one of
/// them; anyone else only reads the list.
class GoodsApplicantsView : public View {
public:
    struct Goods {
        int idx = 0;
        int itemID = 0;
        /// Whether the button that asked for this list was the hand-out one.
        bool handingOut = false;
    };

    GoodsApplicantsView(Goods goods, Json applicants) : goods_(goods), applicants_(std::move(applicants)) {}

    /// The hand-out box's markup, with the names escaped.
    static std::string handOutText(const std::string& itemName, int quality, const std::string& applicant);
    int getIdx() const { return goods_.idx; }

protected:
    void onEnter() override;

private:
    void drawRow(Node& row, int index);
    void handOut(const Json& applicant);

    Goods goods_;
    Json applicants_;
};

#pragma once

#include <vector>

#include "app/views/stage/View.h"

class ListView;

/// The pet screen's list and the chosen pet's detail: name, figure, levels, experience and energy, skills,
/// renaming and calling out or back. An unseen child of the main page, whose nodes it draws.
class PetDetail : public View {
public:
    /// `chosen` hears a pet chosen by a tap, after the list shows it.
    explicit PetDetail(Callback<> chosen) : chosen_(std::move(chosen)) {}

    int selectedPet() const { return selected_; }
    /// The best quality met while listing; it only rises.
    int bestQuality() const { return bestQuality_; }

    /// Lists the pets, the called one first and then by quality; with none, hides the list, the detail and
    /// the bag, which otherwise shows while `bagShown`.
    void updatePetList(bool bagShown);
    /// Draws the chosen pet from its row and the one pet record.
    void updatePetDetailInfo();
    void onRenamed(const Json& reply);

protected:
    void onEnter() override;

private:
    Node& page() const { return *getParent(); }
    void initPetList();
    void initPetDetailInfo();
    void onPetListViewCellClicked(int index);
    void markSelected();
    void showSkills(const Json& pet, int level);
    void rename();
    void callOut(bool out) const;

    Callback<> chosen_;
    std::vector<int> order_;
    int selected_ = 0;
    int bestQuality_ = 1;
};

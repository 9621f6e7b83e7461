#pragma once

#include <vector>

#include "app/views/stage/Window.h"

class HeroSkillTable;

/// The heroes that the server gives, one card after another in the order of their arrival; heroes given
/// meanwhile join the end of the queue. Accepting a hero may first offer it to the server for the line-up,
/// and the queue then waits for the server's go-ahead. It closes when the queue is done.
class ShowSingleHeroView : public Window {
public:
    explicit ShowSingleHeroView(std::vector<int> heroes);

    /// Appends to the queue; the hero on show stays.
    void updateHeroTab(const std::vector<int>& heroes);
    bool isWaiting() const { return waiting_; }

protected:
    void onOpen() override;

private:
    void showNext();
    void accepted(int heroID);

    std::vector<int> heroTab_;
    size_t heroIdx_ = 0;
    bool waiting_ = false;
    Ref<HeroSkillTable> skills_;
};

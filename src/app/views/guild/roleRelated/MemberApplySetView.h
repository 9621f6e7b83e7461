#pragma once

#include <map>

#include "app/views/stage/Window.h"

class CountStepper;
class SM_GuildOpResult;

/// The recruit conditions: the least level of each job, the least combat score and whether applicants are
/// taken at once. It shows what the server holds and sends back what it shows.
class MemberApplySetView : public Window {
public:
    int getAutoAgree() const { return autoAgree_; }

protected:
    void onOpen() override;

private:
    void onResult(const SM_GuildOpResult& result);
    void send();
    void toggleAuto();
    void showAuto();

    /// By job, and 0 for the combat score.
    std::map<int, Ref<CountStepper>> values_;
    int autoAgree_ = 1;
};

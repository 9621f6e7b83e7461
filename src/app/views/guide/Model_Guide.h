#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/views/guide/GuideRecord.h"
#include "core/Listening.h"

class SM_MobileClientTip;

enum class GuideStatus { Finished = -1, NotRun = 0, Running = 1 };

/// Which guides the character has been through, and which wait to run. Only the server starts a guide. Until
/// it has listed the finished ones, no guide is known.
class Model_Guide : public Model {
public:
    static Model_Guide& getInstance();
    Model_Guide();

    /// Queues a forced guide. A quick one is reported at once, and queued only if nothing waits.
    void onPretreatGuide(int id);
    /// Takes the head of the queue and marks it as running.
    std::optional<GuideRecord> onDealNextGuide();
    /// Marks the guide as finished and tells the server.
    void postMsg_submit(int id);

    GuideStatus getGuideStatusByID(int id) const;
    GuideStatus getGuideStatusByTag(std::string_view tag) const;

private:
    struct Entry {
        std::string_view tag;
        bool isForce;
        GuideStatus guideStep;
    };
    void onClientTip(const SM_MobileClientTip& tip);
    void loadGuideList(const SM_MobileClientTip& finished);
    bool knows(int id) const { return id >= 1 && id <= std::ssize(allGuideList_); }

    std::vector<Entry> allGuideList_;
    std::deque<int> pretreatGuideList_;
};

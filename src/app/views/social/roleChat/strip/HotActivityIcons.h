#pragma once

#include "app/views/social/roleChat/strip/StripWidget.h"

/// A row of icons for activities that the server or the client's own tests switch on; a tap tells the server.
class HotActivityIcons : public StripWidget {
public:
    static constexpr float kCellWidth = 70;
    static constexpr float kCellHeight = 60;
    static constexpr float kWidest = 300;

    void updateHotActivityInfo(const Json& info);
    void addActivity(const Json& info);
    void removeActivity(int btnid);

protected:
    void onEnter() override;

private:
    void fitWidth();

    Ref<Node> activity_list_;
};

#pragma once

#include <string_view>
#include <vector>

#include "app/views/stage/View.h"

class SM_TextMessage;

/// Scrolls the server's announcements across a strip, one behind the other.
class MarqueeTipsView : public View {
public:
    /// An unknown colour record drops the announcement.
    void showMarqueeTipsView(std::string_view text, bool isRichText, int colorID);

protected:
    void onEnter() override;

private:
    void onTextMessage(const SM_TextMessage& message);
    void removeOldest();

    Ref<Node> strip_;
    /// Oldest first, which is the order in which they leave.
    std::vector<Ref<Node>> msgTable_;
};

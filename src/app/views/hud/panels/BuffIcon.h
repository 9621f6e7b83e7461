#pragma once

#include "engine/scene/Node.h"

class SM_UpdateBuf;

/// One buff of the buff row: its picture, arrow, unwinding shade and tooltip.
class BuffIcon : public Node {
public:
    /// `ranOut` follows each countdown. The icon itself stays.
    BuffIcon(const SM_UpdateBuf& buff, Callback<> ranOut);

    /// Takes the new value and, if the report has one, starts the new duration.
    void refresh(const SM_UpdateBuf& buff);
    Node& bubble() const { return find("panel_bubble"); }

private:
    void showText(std::string_view text);
    void unwindShade(int seconds);

    Callback<> ranOut_;
};

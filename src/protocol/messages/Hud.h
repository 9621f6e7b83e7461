#pragma once

#include "protocol/Message.h"
#include "protocol/UiEnums.h"

// How the server steers the interface.

class SM_MobileClientTip : public Message {
    MESSAGE_FIELDS(SM_MobileClientTip, (TipsType, TipType), (std::vector<int64_t>, Params),
                   (std::string, StrParam));

    /// Counted from 0. A server leaves out the parameters at the end that it does not need.
    int64_t param(size_t index, int64_t fallback = 0) const {
        return index < getParams().size() ? getParams()[index] : fallback;
    }
};

MESSAGE(SM_ShowExtButton, (ButtonID, ButtonID), (ButtonStatus, OperType));

/// The parameters are the map cell, x and y, from which the effect starts.
MESSAGE(SM_UIEffect, (UI_Effect_FunctionID, FunctionID), (int, Param1), (int, Param2));

/// The configuration is a JSON text.
MESSAGE(SM_ClientConfig, (ClientConfigType, Type), (std::string, ConfigStr));

/// A dialogue that the server waits on. The flag chooses its presentation; "|" separates the captions.
MESSAGE(SM_AddTran, (int, TranID), (TranType, TranType), (int, Flag), (std::string, Hint),
        (std::string, ButtonContent));
MESSAGE(SM_DelTran, (int, TranID));

/// Only an input dialogue answers with a text.
MESSAGE(CM_TranCommit, (int, TranID), (int, Result), (std::string, Msg));

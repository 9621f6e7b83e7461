#pragma once

#include "protocol/NameTable.h"

/// How players log in: at the game's own account service, or through a sales channel.
NAMED_ENUM(AuthType,
    authInvalid = 0,
    authAccountCenter = 1,
    authPortalD = 5,
    authPortalB = 6,
    authPortalA = 7,
    authPortalC = 8,
    authPortalE = 11,
    authPortalF = 20,
    authPortalG = 26);

NAMED_ENUM(LoginType,
    tempAccountLogin = 1,
    formalAccountLogin = 2,
    registerLogin = 3,
    tempAccountBindLogin = 4);

/// A guest, a registered account, or the account drop-down's extra entry.
NAMED_ENUM(UserAccountType,
    temp = 1,
    formal = 2,
    del = 3);

NAMED_ENUM(DeviceType,
    windows = 1,
    android = 2,
    ios = 3);

/// Bits of a listed server's second parameter.
NAMED_NUMBERS(AreaServerTag,
    newArea = 1,
    recommend = 2,
    lastrecord = 4);

NAMED_ENUM(PayType,
    Unknown = 0,
    AliPay = 1,
    WeChat = 2,
    AppStore = 3,
    AliPayH5 = 4,
    WeChatH5 = 5,
    AutoPayH5 = 6,
    AibeiPay = 7,
    ThirdPay = 11,
    Huifubao = 23,
    VarnoqH5 = 34,
    XianzaiH5 = 35,
    DrellwinH5 = 39,
    WeifutongH5 = 43);

/// The platform that a purchase order names.
NAMED_ENUM(ClientKind,
    Android = 2,
    IOS = 3);

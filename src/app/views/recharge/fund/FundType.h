#pragma once

/// The two funds: a tab's identity, the fund's place in the server's lists and its `ConfigID`.
enum class FundType { INVEST_FOUNDATION_TYPE_LIVENESS = 1, INVEST_FOUNDATION_TYPE_PLAYERLEVEL = 2 };

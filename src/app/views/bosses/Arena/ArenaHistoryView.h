#pragma once

#include <optional>
#include <string>

#include "app/views/stage/View.h"

/// One fight of the arena's history, as the server writes it:
/// "seconds+challenger+defender+outcome+before+after".
struct ArenaFight {
    /// Null for a record of fewer than six fields.
    static std::optional<ArenaFight> read(std::string_view record);

    int64_t seconds = 0;
    std::string challenger;
    std::string defender;
    bool challengerWon = false;
    /// The viewer's places; 0 is off the list.
    int before = 0;
    int after = 0;
};

/// How a fight moved the viewer's place.
struct ArenaRankChange {
    static ArenaRankChange of(int before, int after, bool challenged);

    std::string arrow;
    std::string text;
    /// 0 when the text names no place.
    int place = 0;
};

/// The arena's challenge history: a sentence for each recent fight, the newest first.
class ArenaHistoryView : public View {
public:
    /// "59秒前，", "1分钟前，", "1小时前，", "1天前，".
    static std::string ageText(int64_t seconds);

    void addHistoryInfo(const std::string& ownName, const ArenaFight& fight);

protected:
    void onEnter() override;

private:
    void showHistory(const Json& reply);

    int rows_ = 0;
};

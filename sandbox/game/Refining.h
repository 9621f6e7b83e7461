#pragma once

#include "protocol/EquipPos.h"
#include "sandbox/game/Handler.h"

namespace sandbox {

/// Refining worn pieces: each piece keeps a refine level, its slots of refined abilities and the candidate of
/// its last refine until that is saved or given up. The refined abilities are the piece's own.
class Refining : public Handler {
public:
    explicit Refining(Session& session);

private:
    void onCreate(const Json&);
    void sendRecord(const Json& request);
    void sendHotInfo(const Json&);
    void refine(const Json& request);
    void save(const Json& request);
    void drop(const Json& request);
    void breakThrough(const Json& request);

    /// The piece's record, made on first use; absent when nothing is worn there.
    Json recordAt(EquipPos position);
    Json pieceAt(EquipPos position);
    Json describeRecord(EquipPos position);
    /// Writes the slots into the piece, so that they count and show.
    void store(EquipPos position);
    void answer(FuncID function, int code, Json reply = Json::object());

    Json state_;
};

}  // namespace sandbox

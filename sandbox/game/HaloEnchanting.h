#pragma once

#include "sandbox/game/Handler.h"

namespace sandbox {

/// Enchanting the worn halo with gems: each halo keeps its filled slots, how many slots are unlocked and the
/// ability of its last creation until that is saved or given up. The slots are the halo's random abilities.
class HaloEnchanting : public Handler {
public:
    explicit HaloEnchanting(Session& session);

private:
    void onCreate(const Json&);
    void query(const Json& request);
    void create(const Json& request);
    void save(const Json&);
    void drop(const Json&);
    void unlock(const Json&);

    /// The worn halo's record, made on first use; absent when none is worn.
    Json record();
    /// The grade of the bag's gem of that unique identifier, from 1; 0 when the bag holds none.
    int gradeOf(int64_t recogID);
    /// Writes the slots into the halo, which sends its update.
    void store();
    void answer(FuncID function, Json reply);

    Json state_;
};

}  // namespace sandbox

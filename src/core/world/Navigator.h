#pragma once

#include <deque>

#include "core/Listening.h"
#include "core/world/SwitchState.h"

/// Moves the player: by the joystick, on a short walk, or on a journey, which the HUD shows and which may
/// cross maps.
class Navigator : public Model {
public:
    struct Destination {
        FindPathType type = FindPathType::None;
        int mapUID = 0;
        Cell cell;
        std::string name;
    };

    static Navigator& getInstance();
    Navigator();

    /// 0 to 7 clockwise from up; anything else is no direction.
    void steer(int direction);
    /// A walk that the player asked for. False when there is no way.
    bool walkTo(Cell cell);
    void travelTo(Destination destination);
    /// One step towards a foe. False when there is no way.
    bool approach(Cell cell, int reach);
    void stop();
    /// Asks the server for a jump to the destination.
    void fly();

    const Destination& getDestination() const { return destination_; }
    const std::deque<Cell>& getPath() const { return path_; }

    /// The player chose to go somewhere, which ends any fight.
    Signal<> departed;
    Signal<const Destination&> arrived;

private:
    static constexpr int kNoDirection = -1;

    void advance();
    void stepInDirection();
    void plan();
    void resume();
    void arrive();
    void announcePath() const;

    int direction_ = kNoDirection;
    std::deque<Cell> path_;
    Destination destination_;
    SwitchState travelling_{LocalMsgID::LM_AUTO_PATHFIND_STATE_UPDATE};
};

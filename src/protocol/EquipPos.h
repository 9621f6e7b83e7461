#pragma once

#include <array>

#include "protocol/NameTable.h"

/// Where a piece is worn. Within a group, a piece's sub-race is its distance from the group's first position.
NAMED_ENUM(EquipPos,
    EQUIPPOS_NONE = -1,

    // The player's own equipment
    EQUIPPOS_HELMET = 0,
    EQUIPPOS_WEAPON = 1,
    EQUIPPOS_DRESS = 2,
    EQUIPPOS_NECKLACE = 3,
    EQUIPPOS_GUANGHUAN = 4,  // the halo
    EQUIPPOS_L_ARMRING = 5,
    EQUIPPOS_R_ARMRING = 6,
    EQUIPPOS_L_RING = 7,
    EQUIPPOS_R_RING = 8,
    EQUIPPOS_BELT = 9,
    EQUIPPOS_BOOT = 10,
    EQUIPPOS_WING = 11,
    EQUIPPOS_STONE = 12,  // has no slot on any screen

    // The zodiac, from rat to pig
    EQUIPPOS_ZODIAC_1 = 13,
    EQUIPPOS_ZODIAC_2 = 14,
    EQUIPPOS_ZODIAC_3 = 15,
    EQUIPPOS_ZODIAC_4 = 16,
    EQUIPPOS_ZODIAC_5 = 17,
    EQUIPPOS_ZODIAC_6 = 18,
    EQUIPPOS_ZODIAC_7 = 19,
    EQUIPPOS_ZODIAC_8 = 20,
    EQUIPPOS_ZODIAC_9 = 21,
    EQUIPPOS_ZODIAC_10 = 22,
    EQUIPPOS_ZODIAC_11 = 23,
    EQUIPPOS_ZODIAC_12 = 24,

    // Special items
    EQUIPPOS_HAT = 25,
    EQUIPPOS_FACE = 26,
    EQUIPPOS_SHIELD = 27,

    // The suit repeats the order of the player's own equipment, and leaves the halo's place empty.
    EQUIPPOS_SUIT_HELMET = 28,
    EQUIPPOS_SUIT_WEAPON = 29,
    EQUIPPOS_SUIT_DRESS = 30,
    EQUIPPOS_SUIT_NECKLACE = 31,
    EQUIPPOS_SUIT_UNUSED = 32,
    EQUIPPOS_SUIT_L_ARMRING = 33,
    EQUIPPOS_SUIT_R_ARMRING = 34,
    EQUIPPOS_SUIT_L_RING = 35,
    EQUIPPOS_SUIT_R_RING = 36,
    EQUIPPOS_SUIT_BELT = 37,
    EQUIPPOS_SUIT_BOOT = 38,

    // Shown beside the special items
    EQUIPPOS_BLOOD_CHIT = 39,
    EQUIPPOS_WILD_WEAPON = 40,

    // A hero's positions have the numbers of the player's.
    EQUIPPOS_HERO_HELMET = EQUIPPOS_HELMET,
    EQUIPPOS_HERO_L_ARMRING = EQUIPPOS_L_ARMRING,
    EQUIPPOS_HERO_R_ARMRING = EQUIPPOS_R_ARMRING,
    EQUIPPOS_HERO_L_RING = EQUIPPOS_L_RING,
    EQUIPPOS_HERO_R_RING = EQUIPPOS_R_RING,

    // Bounds, both ends included
    EQUIPPOS_MIN = EQUIPPOS_HELMET,
    EQUIPPOS_NORMAL_MAX = EQUIPPOS_BOOT,
    EQUIPPOS_HERO_MIN = EQUIPPOS_HELMET,
    EQUIPPOS_HERO_MAX = EQUIPPOS_BOOT,
    EQUIPPOS_ZODIAC_MIN = EQUIPPOS_ZODIAC_1,
    EQUIPPOS_ZODIAC_MAX = EQUIPPOS_ZODIAC_12,
    EQUIPPOS_SPECIALITEM_MIN = EQUIPPOS_HAT,
    EQUIPPOS_SPECIALITEM_MAX = EQUIPPOS_SHIELD,
    EQUIPPOS_SUIT_MIN = EQUIPPOS_SUIT_HELMET,
    EQUIPPOS_SUIT_MAX = EQUIPPOS_SUIT_BOOT,
    EQUIPPOS_MAX = EQUIPPOS_WILD_WEAPON);

constexpr EquipPos operator+(EquipPos position, int steps) {
    return static_cast<EquipPos>(static_cast<int>(position) + steps);
}

/// The positions from `first` to `last`, both included; none when `first` is the greater.
struct EquipPosRange {
    struct Iterator {
        EquipPos position;
        constexpr EquipPos operator*() const { return position; }
        constexpr void operator++() { position = position + 1; }
        bool operator==(const Iterator&) const = default;
    };

    EquipPos first, last;

    constexpr int size() const {
        return first > last ? 0 : static_cast<int>(last) - static_cast<int>(first) + 1;
    }
    constexpr bool contains(EquipPos position) const { return position >= first && position <= last; }
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {first + size()}; }
};

inline constexpr EquipPosRange EquipPos_All{EquipPos::EQUIPPOS_MIN, EquipPos::EQUIPPOS_MAX};
inline constexpr EquipPosRange EquipPos_Normal{EquipPos::EQUIPPOS_MIN, EquipPos::EQUIPPOS_NORMAL_MAX};
inline constexpr EquipPosRange EquipPos_Hero{EquipPos::EQUIPPOS_HERO_MIN, EquipPos::EQUIPPOS_HERO_MAX};
inline constexpr EquipPosRange SuitPos_Zodiac{EquipPos::EQUIPPOS_ZODIAC_MIN, EquipPos::EQUIPPOS_ZODIAC_MAX};
inline constexpr EquipPosRange SuitPos_SpecialItem{EquipPos::EQUIPPOS_SPECIALITEM_MIN,
                                                   EquipPos::EQUIPPOS_SPECIALITEM_MAX};
inline constexpr EquipPosRange SuitPos{EquipPos::EQUIPPOS_SUIT_MIN, EquipPos::EQUIPPOS_SUIT_MAX};

/// The positions that suit screens walk through, in the order of a set's item list.
inline constexpr std::array SuitEquipPosList{
    EquipPos::EQUIPPOS_SUIT_NECKLACE, EquipPos::EQUIPPOS_SUIT_L_ARMRING, EquipPos::EQUIPPOS_SUIT_R_ARMRING,
    EquipPos::EQUIPPOS_SUIT_L_RING,   EquipPos::EQUIPPOS_SUIT_R_RING,    EquipPos::EQUIPPOS_SUIT_BELT,
    EquipPos::EQUIPPOS_SUIT_BOOT,     EquipPos::EQUIPPOS_SUIT_HELMET};

/// The ten positions whose pieces are forged: the normal ones without the halo, in the order of
/// `EquipSortId`.
inline constexpr std::array ForgedEquipPositions{EquipPos::EQUIPPOS_HELMET,    EquipPos::EQUIPPOS_WEAPON,
                                                 EquipPos::EQUIPPOS_DRESS,     EquipPos::EQUIPPOS_NECKLACE,
                                                 EquipPos::EQUIPPOS_L_ARMRING, EquipPos::EQUIPPOS_R_ARMRING,
                                                 EquipPos::EQUIPPOS_L_RING,    EquipPos::EQUIPPOS_R_RING,
                                                 EquipPos::EQUIPPOS_BELT,      EquipPos::EQUIPPOS_BOOT};

/// The rank, from 1 to 10, at which equipment lists show a normal position; 0 for any other.
constexpr int EquipSortId(EquipPos position) {
    if (!EquipPos_Normal.contains(position) || position == EquipPos::EQUIPPOS_GUANGHUAN) return 0;
    return static_cast<int>(position) + (position < EquipPos::EQUIPPOS_GUANGHUAN ? 1 : 0);
}

/// The same for a suit position.
constexpr int SuitEquipSortId(EquipPos position) {
    return SuitPos.contains(position) ? EquipSortId(position + -static_cast<int>(SuitPos.first)) : 0;
}

/// A pet's slots. A piece's sub-race is its slot.
NAMED_NUMBERS(PetEquipPos,
    EquipPos_1 = 1,
    EquipPos_2 = 2,
    EquipPos_3 = 3,
    EquipPos_4 = 4);

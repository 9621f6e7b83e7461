#pragma once

#include "protocol/Cell.h"
#include "protocol/Message.h"

/// What covers a cell, as the letter that stands for it in a map's rows.
enum class Terrain : char {
    Grass = '.',
    Flowers = ',',
    Road = '=',
    Paving = '+',
    Bridge = '#',
    Water = '~',
    Pine = 'P',
    Tree = 'T',
    Blossom = 'B',
    Rock = 'o',
    Lantern = 'l',
    /// A building stands on its letter, and `Wall` marks the other cells that it covers.
    House = 'H',
    Tent = 'A',
    Wall = 'x',
};

/// Stepping on it leads to a cell of another map.
RECORD(JumpPoint, (int, PosX), (int, PosY), (std::string, Desc), (bool, IsShowInSmallMap), (int, DestMapID),
       (Cell, DestPos));

RECORD(MapArea, (Cell, From), (Cell, To));

/// A static map, the same for client and server. `Rows` run from the top down. `Start` is where a character
/// without a place appears.
class MapInfo : public Message {
    MESSAGE_FIELDS(MapInfo, (int, MapUID), (int, MapFileID), (std::string, MapDesc), (Cell, Start),
                   (std::vector<MapArea>, SafeAreas), (std::vector<JumpPoint>, JumpPoints),
                   (std::vector<std::string>, Rows));

    static constexpr const char* kFile = "data/maps.json";

    int width() const { return Rows_.empty() ? 0 : static_cast<int>(Rows_.front().size()); }
    int height() const { return static_cast<int>(Rows_.size()); }
    /// `Wall` outside the map.
    Terrain terrainAt(Cell cell) const;
    bool canPass(Cell cell) const;
    /// Whether `to` is a neighbour that can be walked on, and reached without cutting a corner.
    bool canStep(Cell from, Cell to) const;
    bool isSafe(Cell cell) const;
    /// Null when there is none.
    const JumpPoint* jumpPointAt(Cell cell) const;
};

inline Cell cellOf(const JumpPoint& point) {
    return {point.getPosX(), point.getPosY()};
}

#pragma once

#include <string>

/// A level of the endless tower counts from 1 over the whole tower; ten layers make a heaven.
struct TowerPlace {
    static constexpr int kLayersPerHeaven = 10;

    /// Level 1 is heaven 1 layer 1, level 11 heaven 2 layer 1; level 0 is heaven 0 layer 0.
    static TowerPlace of(int level);
    /// "2重天3层".
    static std::string text(int level);

    int heaven = 0;
    int layer = 0;
};

#pragma once

#include "engine/Geometry.h"

/// How the design size fills a screen: it keeps its whole height, or its whole width on a squarish screen.
struct ScreenFit {
    static constexpr Size kDesignSize{960, 640};
    static constexpr double kWidestFixedWidthRatio = 1.34;

    static constexpr ScreenFit of(int pixelsWide, int pixelsHigh) {
        const double ratio = static_cast<double>(pixelsWide) / pixelsHigh;
        if (ratio <= kWidestFixedWidthRatio) {
            return {{kDesignSize.width, kDesignSize.width / ratio}, pixelsWide / kDesignSize.width};
        }
        return {{kDesignSize.height * ratio, kDesignSize.height}, pixelsHigh / kDesignSize.height};
    }

    /// In points.
    Size visibleSize;
    float pixelsPerPoint;
};

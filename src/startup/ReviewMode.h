#pragma once

/// Puts the review build's resources before all others: the package that its resource-info file names, or
/// else the folder "revision/res".
void mountReviewResources();

/// Tells the core whether the review build runs.
void applyReviewSettings(bool review);

#pragma once

/// Counts this start. The first one on a device is reported to the install-tracking service, except on
/// Windows.
void countRun();

#pragma once

#include <string>
#include <string_view>

/// Unpacks the zip `archive` into `folder`, as plain files that cannot be run. Throws an `Error` when the
/// archive is malformed or implausibly large, or has an absolute name, a ".." part, a link or a bad checksum;
/// `folder` may then hold some of it.
void unpackZip(std::string_view archive, const std::string& folder);

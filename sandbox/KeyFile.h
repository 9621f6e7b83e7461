#pragma once

#include <string>

#include "sandbox/Deployment.h"

namespace sandbox {

/// The keys that clients sign with must outlast a restart, or every client that was told them would be turned
/// away. They lie in `keys.json` of `saveDir`, which only its owner may read, and are made on first use;
/// without a folder they last as long as the servers.
Keys loadKeys(const std::string& saveDir, std::string passwordSuffix);

}  // namespace sandbox

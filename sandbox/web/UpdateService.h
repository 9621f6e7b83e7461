#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/web/Request.h"

namespace sandbox {

/// The bytes of a zip archive with these contents, by path.
std::string zipped(const std::map<std::string, std::string>& files);

struct Patch {
    std::string version;
    /// The package's files: content by path.
    std::map<std::string, std::string> files;
    /// The version that the package leads to, where that is not `version`.
    std::string targetVersion;
};

/// Serves the patch list and the packages. It has none until some are published.
class UpdateService {
public:
    void publish(const Patch& patch);
    /// `path` is relative to the service's folder.
    WebResponse serve(const std::string& path) const;

private:
    Json list_ = Json::array();
    std::map<std::string, std::string> files_;
};

}  // namespace sandbox

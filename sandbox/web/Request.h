#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace sandbox {

/// The pairs of a query. Percent escapes are decoded, but a plus sign stays: clients send Base64 unescaped.
class Query {
public:
    explicit Query(std::string_view text);
    /// Empty when the key is missing.
    std::string operator[](const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

struct WebResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";

    static WebResponse json(const Json& body) { return {200, body.dump(), "application/json"}; }
    static WebResponse failure(int status) { return {status}; }
};

std::string percentEncode(std::string_view text);

}  // namespace sandbox

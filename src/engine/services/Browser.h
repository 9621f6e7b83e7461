#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"

/// Hands addresses to the system. Until `useSystem` is called it only records them, which is what tests want.
class Browser : public Object {
public:
    static Browser& getInstance();

    void useSystem();
    /// False when the address is refused: only http, https and `furtherSchemes` are opened.
    bool open(const std::string& url, const std::vector<std::string>& furtherSchemes);

    const std::vector<std::string>& opened() const { return opened_; }

private:
    Callback<bool(const std::string&)> launch_;
    std::vector<std::string> opened_;
};

/// Opens an http or https address, or one of `furtherSchemes`, outside the client. False when it was not
/// opened.
bool openURL(const std::string& url, const std::vector<std::string>& furtherSchemes = {});

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// A programming or data error. It remembers where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    std::string trace() const;

private:
    std::vector<void*> frames_;
};

/// The calls that led here, one to a line.
std::string currentTrace();

/// The top-level handler: logs the message with its trace and tells `Runtime::errorReported`.
/// For faults that the client can run on from, such as an unknown picture. In tests it fails the test.
void reportError(const std::string& message);

/// Hands the exception being caught to the top-level handler.
void reportCurrentException();

/// Runs `body` under the top-level handler. False when it threw.
template <class F>
bool protect(F&& body) {
    try {
        body();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

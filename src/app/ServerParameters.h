#pragma once

#include <string>

#include "base/Json.h"
#include "base/Owner.h"

struct HttpResponse;

/// The parameter service, which tells the client where its servers are and which keys they sign with.
namespace ServerParameters {

/// The request's address, made once per pass through the update screen.
const std::string& requestURL();
/// The decrypted parameter object; absent when the request failed in any way.
Json decrypt(const HttpResponse& response);

/// Servers that were lost may have come back with other keys: the login asks again before it goes on.
void markStale();
bool isStale();
/// Asks again, and takes what comes. `onDone` hears whether it came; without it the values stay as they are.
Handle refresh(Owner& owner, Callback<void(bool)> onDone);

}  // namespace ServerParameters

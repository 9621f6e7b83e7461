#pragma once

#include <string>

#include "engine/services/HttpClient.h"

/// A GET with a deadline: exactly one of the two callbacks follows, unless the owner or the handle ends it.
Handle getWithin(Owner& owner, std::string url, double seconds, HttpClient::OnDone onDone,
                 Callback<> onTimeOut);

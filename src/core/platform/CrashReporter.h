#pragma once

#include <string>

#include "base/Ref.h"

/// The phones' service for errors that the game ran on from.
class CrashReporter : public Object {
public:
    virtual void reportScriptException(const std::string& text, const std::string& trace) = 0;
};

/// A reporter that keeps the last report as "last-error.txt" in the data folder.
Ref<CrashReporter> makeFileCrashReporter();

#include "core/platform/CrashReporter.h"

#include "engine/services/FileUtils.h"

namespace {

class FileCrashReporter final : public CrashReporter {
public:
    void reportScriptException(const std::string& text, const std::string& trace) override {
        Disk::writeAtomically(FileUtils::getInstance().dataPath("last-error.txt"), text + '\n' + trace);
    }
};

}  // namespace

Ref<CrashReporter> makeFileCrashReporter() {
    return make<FileCrashReporter>();
}

// cloudmarch-fuzz --target=NAME [libFuzzer's options, folders and files]

#include <cstdlib>

#include "base/Log.h"
#include "base/Runtime.h"
#include "engine/services/Disk.h"
#include "tests/fuzz/Targets.h"

namespace {

// Set once by LLVMFuzzerInitialize(), before writeSeeds() and the first input, which both
// dereference it.
const FuzzTarget* target = nullptr;

const FuzzTarget& targetNamedIn(std::span<char*> arguments) {
    for (const FuzzTarget& each : fuzzTargets()) {
        // The whole argument has to match, so a name that merely begins like a target's is not
        // taken for it.
        if (std::ranges::count(arguments, fmt::format("--target={}", each.name)) > 0) return each;
    }
    for (const FuzzTarget& each : fuzzTargets()) fmt::print("{}\n", each.name);
    std::exit(EXIT_FAILURE);
}

/// Gives the option that makes libFuzzer start from the target's seeds.
std::string writeSeeds(const std::string& folder) {
    std::string paths;
    int count = 0;
    for (const std::string& seed : target->seeds()) {
        const std::string path = fmt::format("{}/{}", folder, ++count);
        Disk::writeAtomically(path, seed);
        // Builds a list with commas between the paths only, such as `/tmp/x/1,/tmp/x/2`.
        paths += (paths.empty() ? "" : ",") + path;
    }
    return "-seed_inputs=" + paths;
}

}  // namespace

/// Without a target it lists them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Static because libFuzzer goes on reading the array through *argv after this function has
    // returned.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    target = &targetNamedIn(arguments);
    Log::setConsoleLevel(Log::Level::Off);

    // Has to exist before the seeds are made and inputs are read. Being static, it and the seed
    // folder last until the process exits.
    static Runtime runtime;
    static const Disk::TemporaryFolder seedFolder;
    static std::string seedOption = writeSeeds(seedFolder.path());
    // Stores a pointer into the string, which must therefore stay alive and unchanged.
    arguments.push_back(seedOption.data());
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    target->read({data, size});
    return 0;
}

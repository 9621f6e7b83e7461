#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct Options {
    /// The folder of the scenario files, and the resources, whose item table the client also reads.
    std::string scenarioDir;
    std::string resourceDir;
    /// Where accounts and characters are kept. Without it they last as long as the sandbox.
    std::string saveDir;
    /// The key of the parameter reply, which the client must be configured with.
    std::string parameterKey = "Pk3nGt8e";
    /// Server parameters, by key, that replace those of the scenario files.
    std::vector<std::pair<std::string, std::string>> parameters;
    /// Where the sockets listen, so that servers may restart where clients knew them; 0 takes a free port.
    struct Ports {
        int http = 0, gate = 0, login = 0, game = 0;
    } ports;
};

/// The options of a program that was built into `programDir`, which links to the data.
inline Options optionsBeside(const std::string& programDir) {
    return {.scenarioDir = programDir + "/source/sandbox/scenarios", .resourceDir = programDir + "/res"};
}

}  // namespace sandbox

/*
 * Runs the servers with the options found beside the program, as changed by the command line,
 * while the main thread waits for SIGINT or SIGTERM. An exception becomes a line on stderr and
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "sandbox/Files.h"
#include "sandbox/Sandbox.h"

int main(int argc, char** argv) try {
    sandbox::Options options = sandbox::optionsBeside(sandbox::programDir());
    CLI::App app("Stand-in servers for the client, on free loopback ports. They run until interrupted.");
    app.add_option("--data-dir", options.saveDir, "Keep accounts and characters in this folder");
    app.add_option("--scenarios", options.scenarioDir, "The folder of the scenario files");
    app.add_option("--parameter", options.parameters, "Replace a server parameter: authtype 5, hotup false")
        ->option_text("KEY VALUE");
    CLI11_PARSE(app, argc, argv);

    // Blocked before the threads start, so that none of them takes the signal and skips the last save.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const sandbox::Sandbox servers(options);
    fmt::print("{}\n", servers.parameterURL());
    // Output to a pipe is buffered, and without this its reader would wait as long as the servers
    // run.
    std::fflush(stdout);
    int received = 0;
    // A successful sigwait gives 0, which becomes the exit code.
    return sigwait(&endings, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

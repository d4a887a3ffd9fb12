#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "server/LocalServers.h"

int main(int argc, char** argv) {
    using namespace marlune;
    constexpr int kDefaultPort = 7350;
    constexpr int kHighestPort = 65534;

    server::ServerOptions options{.dataFolder = Device::DefaultPersistentFolder("marlune-server"),
                                  .port = kDefaultPort};
    bool verbose = false;

    CLI::App commandLine("Marlune's master and branch servers. Play on them with: marlune --connect URL");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")->capture_default_str();
    commandLine.add_option("--port", options.port, "The master's port; the branch takes the next. 0 picks free ones")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    commandLine.add_option("--bind", options.bindAddress, "The IPv4 address to listen on")->capture_default_str();
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only errors");
    CLI11_PARSE(commandLine, argc, argv);
    Console::SetEcho(verbose ? Console::Echo::Verbose : Console::Echo::Errors);

    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        const server::LocalServers servers(options);
        std::cout << "listening on " << servers.Url() << std::endl;
        int signal = 0;
        sigwait(&endings, &signal);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "The servers cannot start: " << error.what() << '\n';
        return 1;
    }
}

/*
 * Runs the servers without a game until the process is told to stop. The command line writes
 * straight into one options object, the ending signals are blocked, the servers start, and the
 * main thread then sleeps until one of those signals arrives. Leaving the try block destroys the
 * servers, on a normal end as well as on an error. The helpers bind each limit to an option that
 * accepts positive numbers and shows its present value as the default.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "server/LocalServers.h"

namespace {

using namespace marlune;

// The user gives seconds, fractions included, and the limit is stored in whole milliseconds,
// rounded to the nearest: 2.5 becomes 2500 ms.
void AddSecondsOption(CLI::App& commandLine, const std::string& name, std::chrono::milliseconds& time,
                      const std::string& help) {
    // Runs during parsing, after this function has returned, so the captured time must belong to a
    // caller that keeps it until then.
    const auto set = [&time](double seconds) {
        time = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    };
    // An option made from a function has no variable to read a default from, so the help text gets
    // it by hand, turned back into seconds: 1500 ms shows as 1.5.
    commandLine.add_option_function<double>(name, set, help + ", in seconds")
        ->check(CLI::PositiveNumber)
        ->default_str(fmt::format("{}", std::chrono::duration<double>(time).count()));
}

// A template, so that each limit keeps its own number type. Zero is refused, so it cannot be used
// to mean no limit.
template <class Count>
void AddCountOption(CLI::App& commandLine, const std::string& name, Count& count, const std::string& help) {
    commandLine.add_option(name, count, help)->check(CLI::PositiveNumber)->capture_default_str();
}

// What a stranger's connections may take.
void AddLimitOptions(CLI::App& commandLine, server::ConnectionLimits& limits) {
    AddCountOption(commandLine, "--connections", limits.connections, "The branch's connections at most");
    AddCountOption(commandLine, "--connections-per-address", limits.connectionsPerAddress, "The same from one address");
    AddCountOption(commandLine, "--master-connections", limits.masterConnections, "The master's connections at most");
    AddCountOption(commandLine, "--master-connections-per-address", limits.masterConnectionsPerAddress,
                   "The same from one address");
    AddCountOption(commandLine, "--master-workers", limits.masterWorkers, "The master's requests served at once");
    AddCountOption(commandLine, "--master-waiting", limits.masterWaitingRequests,
                   "The master's requests that may wait for a worker");
    AddCountOption(commandLine, "--master-held", limits.masterHeldBytes,
                   "The bytes that the master's requests still coming in and replies still going out may hold in all");
    AddSecondsOption(commandLine, "--login-time", limits.loginTime, "How long a connection may wait to log in");
    AddSecondsOption(commandLine, "--silence", limits.silence,
                     "How long a player may send nothing; the game's heartbeat comes every 10 s");
    AddSecondsOption(commandLine, "--first-bytes-time", limits.firstBytesTime,
                     "How long a new HTTP connection may wait to send its first bytes");
    AddSecondsOption(commandLine, "--request-time", limits.requestTime, "How long an HTTP request may take to come");
    AddSecondsOption(commandLine, "--send-time", limits.sendTime, "How long a client may take to read what it is sent");
    AddCountOption(commandLine, "--unread-bytes", limits.unreadBytes,
                   "The bytes that one branch client may leave unread, in all; a whole sync must fit");
    AddCountOption(commandLine, "--branch-held", limits.branchHeldBytes,
                   "The bytes that the branch's frames still coming in may hold in all");
    AddCountOption(commandLine, "--request-burst", limits.requestBurst,
                   "The requests that one branch client may send at once");
    AddCountOption(commandLine, "--requests-per-second", limits.requestsPerSecond,
                   "The requests that it may send each second after those; more wait for their turn");
    AddCountOption(commandLine, "--address-request-burst", limits.addressRequestBurst,
                   "The requests that the branch clients of one address may send at once, together");
    AddCountOption(commandLine, "--address-requests-per-second", limits.addressRequestsPerSecond,
                   "The requests that they may send each second after those; more wait for their turn");
    AddCountOption(commandLine, "--unstored-bytes", limits.unstoredBytes,
                   "The bytes that the changes on their way to the disk may hold before writers wait");
    AddCountOption(commandLine, "--registrations", limits.registrationBurst,
                   "The accounts that one address may make at once");
    AddCountOption(commandLine, "--registrations-per-minute", limits.registrationsPerMinute,
                   "How many more accounts one address may make each minute");
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kDefaultPort = 7350;
    // The branch listens one port above the master, so the master may go no higher than 65534,
    // which leaves 65535, the last port there is, for the branch.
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
    AddLimitOptions(commandLine, options.limits);
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only errors");
    // Returns from main on a help request or a bad argument, before the signals are blocked or a
    // server starts.
    CLI11_PARSE(commandLine, argc, argv);
    Console::SetEcho(verbose ? Console::Echo::Verbose : Console::Echo::Errors);

    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t endings;
    // The set has no defined content until it is emptied, so this must come before the additions.
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // A new thread inherits the mask of the thread that creates it. One started before this line
    // would leave the signals unblocked, and a signal delivered there would by default end the
    // process without running destructors.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    try {
        const server::LocalServers servers(options);
        // The flush matters when the output goes to a pipe or a file: a waiting script sees the
        // address at once and not when the process ends.
        std::cout << "listening on " << servers.Url() << std::endl;
        int signal = 0;
        // A signal that came while the servers were starting is still pending and ends this wait
        // immediately, so an early stop request is not lost.
        sigwait(&endings, &signal);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "The servers cannot start: " << error.what() << '\n';
        return 1;
    }
}

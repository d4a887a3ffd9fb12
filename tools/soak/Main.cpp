/*
 * Runs the rounds of one trial from the command line, several at a time, each in a child process
 * with its own seed. main fills a Plan from the options and the trial's defaults. Run then starts
 * a RunningRound whenever a place is free and polls those in its list until they end. A failed
 * round prints the command that replays it. The exit status is 0 when all started rounds passed, 1
 * when one failed and 2 when the trial is unknown.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <iostream>
#include <list>
#include <thread>

#include "engine/base/Log.h"
#include "soak/Child.h"
#include "soak/Trials.h"

namespace marlune::soak {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far beyond what a sound round needs, even under the sanitizers.
constexpr auto kLongestRound = 15min;
constexpr long kMostMegabytes = 2048;

struct Trial {
    std::string name;
    std::string (*run)(const Round&);
    const char* unit;
    int size;
    int rounds;
    // Damaged input is meant to be logged.
    bool expectsErrors;
    const char* help;
};

const std::vector<Trial> kTrials = {
    {"games", PlayBotGames, "games", 5, 200, false, "a bot plays the levels, and the board's rules are checked"},
    {"monkey", RunMonkey, "game seconds", 600, 60, false, "random touches everywhere, and always a way back"},
    {"replies", MutateReplies, "replies", 1000, 100, true, "mutated replies and pushes reach a game in play"},
    {"files", MutateFiles, "files", 1000, 100, true, "mutated cache and level files are loaded and played"},
    {"kills", KillAndRestart, "kills", 5, 20, false, "SIGKILL at random moments loses nothing that was confirmed"},
};

struct Plan {
    Round first;
    // Zero stands for the trial's own number of rounds.
    int rounds = 0;
    std::size_t jobs = 1;
    // Zero sets no limit.
    double minutes = 0;
};

// A round in a process of its own, with a temporary folder that is removed however the process ends.
class RunningRound {
public:
    RunningRound(const Trial& trial, const Round& round)
        : m_Trial(trial), m_Round(round), m_Child([this] { Play(); }) {}

    // The limits are enforced only here, so it must be called again and again while the round
    // runs. Stop kills and reaps the child, so the same call then answers true.
    bool HasEnded() {
        if (Clock::now() - m_Start > kLongestRound) {
            Stop("it hangs");
        } else if (m_Child.ResidentMegabytes() > kMostMegabytes) {
            Stop("its memory runs away");
        }
        return m_Child.HasEnded();
    }

    // Answers whether it passed.
    bool Report() const {
        // Call it only once HasEnded is true, as Failure needs the child's status. A reason given
        // to Stop comes first, since the status would tell only of the SIGKILL.
        const std::string failure = m_StoppedFor.empty() ? m_Child.Failure() : m_StoppedFor;
        if (!failure.empty()) {
            std::cout << fmt::format("FAILED, {}. Replay: marlune-soak {} --seed {} --size {} --rounds 1", failure,
                                     m_Trial.name, m_Round.play.seed, m_Round.size)
                      << std::endl;
        }
        return failure.empty();
    }

private:
    void Play() const {
        ::setenv("TMPDIR", m_Folder.Path().c_str(), 1);
        // TMPDIR now names this round's folder, so each TemporaryFolder made by the trial lies
        // inside it and is removed with it, even if the child is killed before its destructors
        // run.
        const std::string seen = m_Trial.run(m_Round);
        std::cout << fmt::format("seed {}: {}", m_Round.play.seed, seen) << std::endl;
    }

    void Stop(const char* reason) {
        m_StoppedFor = reason;
        m_Child.Kill();
    }

    const Trial& m_Trial;
    Round m_Round;
    // Removed by the parent alone: the child leaves through std::exit, which does not destroy the
    // list that holds this object.
    TemporaryFolder m_Folder;
    Clock::time_point m_Start = Clock::now();
    std::string m_StoppedFor;
    // Must stay the last member. Its constructor forks at once, and the child's Play uses the
    // members above. Being destroyed first, it also makes sure that the child is gone before the
    // folder is removed.
    Child m_Child;
};

bool Run(const Trial& trial, const Plan& plan) {
    // The ratio makes the unit a minute and the double allows fractions: 0.5 means 30 seconds.
    const auto end = Clock::now() + std::chrono::duration<double, std::ratio<60>>(plan.minutes);
    // A list, because a RunningRound can be neither copied nor moved, and the work given to its
    // child holds its address.
    std::list<RunningRound> running;
    Round next = plan.first;
    int started = 0;
    int passed = 0;
    // The time limit only stops new rounds; those already running are waited for and counted.
    const auto mayStart = [&] { return started < plan.rounds && (plan.minutes == 0 || Clock::now() < end); };
    while (mayStart() || !running.empty()) {
        // One round at most starts in each pass, so eight jobs need eight passes of about 20 ms
        // before all are running.
        if (mayStart() && running.size() < plan.jobs) {
            running.emplace_back(trial, next);
            ++next.play.seed;
            ++started;
        }
        std::this_thread::sleep_for(20ms);
        running.remove_if([&](RunningRound& round) {
            const bool hasEnded = round.HasEnded();
            // Reported in the same pass that removes the round, so each one is counted once.
            passed += hasEnded && round.Report() ? 1 : 0;
            return hasEnded;
        });
    }
    std::cout << fmt::format("{}: {} of {} rounds passed, with {} {}\n", trial.name, passed, started,
                             passed * next.size, trial.unit);
    return passed == started;
}

std::string TrialList() {
    std::string list = "Trials. Without --size and --rounds each does the full amount.\n";
    for (const Trial& trial : kTrials) {
        list += fmt::format("  {:<9}{} ({} rounds of {} {})\n", trial.name, trial.help, trial.rounds, trial.size,
                            trial.unit);
    }
    return list;
}

}  // namespace
}  // namespace marlune::soak

int main(int argc, char** argv) {
    using namespace marlune;
    using namespace marlune::soak;

    std::string name;
    Plan plan;
    bool verbose = false;

    CLI::App commandLine("Wears the game out, with no display. Each round has a process and a seed of its own.");
    commandLine.add_option("trial", name, "One of those below")->required();
    commandLine.add_option("--seed", plan.first.play.seed, "The first round's; the others count on from it");
    commandLine.add_option("--rounds", plan.rounds, "How many rounds")->check(CLI::PositiveNumber);
    commandLine.add_option("--size", plan.first.size, "How much a round does")->check(CLI::PositiveNumber);
    commandLine.add_option("--jobs", plan.jobs, "How many rounds run at once")->check(CLI::PositiveNumber);
    commandLine.add_option("--minutes", plan.minutes, "Start no round after this time");
    commandLine.add_option("--out", plan.first.play.outFolder, "Where a failure's screenshot goes");
    commandLine.add_option("--allow", plan.first.knownErrors, "Go on past errors that contain this text");
    commandLine.add_flag("--verbose", verbose, "Print the whole log");
    commandLine.footer(TrialList());
    CLI11_PARSE(commandLine, argc, argv);

    const auto trial = std::ranges::find(kTrials, name, &Trial::name);
    if (trial == kTrials.end()) {
        std::cerr << TrialList();
        return 2;
    }
    // The option accepts only positive numbers, so 0 here means that it was not given.
    plan.rounds = plan.rounds > 0 ? plan.rounds : trial->rounds;
    plan.first.size = plan.first.size > 0 ? plan.first.size : trial->size;
    // Trials on damaged input log errors even when all goes well, so these are not echoed unless
    // --verbose asks for the whole log. The echo is set before the first fork, so the children
    // inherit it.
    const Console::Echo echo = trial->expectsErrors ? Console::Echo::Silent : Console::Echo::Errors;
    Console::SetEcho(verbose ? Console::Echo::Verbose : echo);
    return Run(*trial, plan) ? 0 : 1;
}

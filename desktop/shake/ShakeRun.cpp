// Forking the hall for a shake run, watching its progress and telling how each start ended.
#include "shake/ShakeRun.h"

#include "shake/ShakeSteps.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop::shake {

namespace {

// Forks the hall as a child, polls it until it ends and sorts the ending into a pass, a quit or a
// fault. A pass or a fault ends the run, while a quit leads to a new child that starts one step
// further on. The keeper judges a child by its exit status and by the Progress both share, which
// is made before the first fork and kept across all starts. The coverage tally is read only when
// no child is running.
constexpr auto kPollInterval = std::chrono::milliseconds(200);
// Starts in a row that end before a step was played: the hall then quits by itself, and restarting cannot help.
constexpr int kMostEmptyStarts = 5;

void say(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

std::string stepText(const RunOptions& options, std::uint64_t step) {
    // The step is drawn anew from the seed and its number, so the text needs nothing from the
    // child. A number at or past the end of the run gets no text.
    return step < options.steps ? " (" + describe(makeStep(options.seed, step)) + ")" : "";
}

// Where a hung child stands, thread by thread, printed by the debugger when one is installed.
void printStacks(pid_t child) {
    const pid_t debugger = fork();
    if (debugger == 0) {
        const std::string pid = std::to_string(child);
        execlp("gdb", "gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply all bt 30", nullptr);
        // Reached only if the debugger could not be started; _exit leaves without flushing or
        // cleaning up what this fork copied from the keeper.
        _exit(127);
    }
    // The stacks must be printed before the caller kills the hung child, so this waits for the
    // debugger to end.
    if (debugger > 0) waitpid(debugger, nullptr, 0);
}

// The tally of where the steps went, screens first, then what the touches aimed at.
void sayCoverage(const Progress& progress) {
    say("shake: steps with each screen, dialog or panel showing:");
    for (const std::string& line : progress.coverage.lines(Coverage::Kind::Screen)) say(line);
    say("shake: steps whose touch aimed at each picture or text:");
    for (const std::string& line : progress.coverage.lines(Coverage::Kind::Touched)) say(line);
}

// How one start of the hall ended.
enum class Ending { Passed, Quit, Fault };

Ending waitForChild(pid_t child, const RunOptions& options, Progress& progress) {
    using Clock = std::chrono::steady_clock;
    std::uint64_t lastFrames = progress.frames.load();
    // The clock starts here, before any frame, so a start that never draws a first frame also
    // counts as a hang.
    Clock::time_point lastChange = Clock::now();
    bool hung = false;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        std::this_thread::sleep_for(kPollInterval);
        const std::uint64_t frames = progress.frames.load();
        if (frames != lastFrames) {
            lastFrames = frames;
            lastChange = Clock::now();
            continue;
        }
        const std::chrono::duration<double> still = Clock::now() - lastChange;
        // With hangSeconds at 120, a frame count unchanged for 120 s is told once. The loop then
        // goes on until waitpid has collected the killed child, and the flag keeps later rounds
        // from telling it again.
        if (!hung && still.count() >= options.hangSeconds) {
            hung = true;
            const std::uint64_t step = progress.step.load();
            say(messageHead(options.seed, step) + "no frame for " + std::to_string(int(options.hangSeconds)) +
                " s: the hall hangs" + stepText(options, step));
            printStacks(child);
            kill(child, SIGKILL);
        }
    }
    const std::uint64_t step = progress.step.load();
    // Comes before the signal check, since a hung child ends by the keeper's own SIGKILL and would
    // be told a second time.
    if (hung) return Ending::Fault;
    if (WIFSIGNALED(status)) {
        say(messageHead(options.seed, step) + "the hall was ended by signal " + std::to_string(WTERMSIG(status)) +
            " (" + strsignal(WTERMSIG(status)) + ")" + stepText(options, step));
        return Ending::Fault;
    }
    const int code = WEXITSTATUS(status);
    if (code == kExitShakeFault) return Ending::Fault; // the child told it
    if (code != 0) {
        say(messageHead(options.seed, step) + "the hall exited with code " + std::to_string(code) +
            " (a sanitizer's report is above)" + stepText(options, step));
        return Ending::Fault;
    }
    // A clean exit alone does not mean a pass: without the finished flag the hall quit partway.
    return progress.finished.load() ? Ending::Passed : Ending::Quit;
}

} // namespace

std::string messageHead(std::uint64_t seed, std::uint64_t step) {
    return "shake: seed " + std::to_string(seed) + " step " + std::to_string(step) + ": ";
}

std::optional<int> keepShakeRun(const RunOptions& options, Progress*& progress, std::uint64_t& firstStep) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        say("shake: no shared memory for the run: " + std::string(std::strerror(errno)));
        return 1;
    }
    // Built in the shared mapping before any fork, so that each child inherits the same counters
    // and tally instead of a private copy.
    progress = new (shared) Progress;
    const auto began = std::chrono::steady_clock::now();
    say("shake: seed " + std::to_string(options.seed) + ", " + std::to_string(options.steps) + " steps");
    int emptyStarts = 0;
    std::uint64_t from = 0;
    for (;;) {
        // Set before the fork, so that a child that dies early is told with the step it was to
        // begin at, and so that the check for empty starts below can compare against it.
        progress->step = from;
        ++progress->starts;
        std::fflush(nullptr); // nothing buffered is written twice
        const pid_t child = fork();
        if (child < 0) {
            say("shake: cannot start the hall: " + std::string(std::strerror(errno)));
            return 1;
        }
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL); // a keeper that is stopped takes its hall along
            firstStep = from;
            return std::nullopt;
        }
        const Ending ending = waitForChild(child, options, *progress);
        // After a quit the run may go on, so the tally waits for its end.
        if (ending != Ending::Quit) sayCoverage(*progress);
        if (ending == Ending::Fault) return 1;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        if (ending == Ending::Passed) {
            say("shake: seed " + std::to_string(options.seed) + ": " + std::to_string(options.steps) +
                " steps passed in " + std::to_string(int(spent.count())) + " s, the hall started " +
                std::to_string(progress->starts.load()) + " times");
            return 0;
        }
        // The player made the hall quit: open it again after the step that did it.
        const std::uint64_t quitAt = progress->step.load();
        // A start whose step never moved past its first counts as empty; one that got further sets
        // the count back to 0. As each restart begins one step later, starts from 10, 11, 12, 13
        // and 14 that all quit at once end the run at the fifth.
        emptyStarts = quitAt == from ? emptyStarts + 1 : 0;
        if (emptyStarts >= kMostEmptyStarts) {
            say(messageHead(options.seed, quitAt) + "the hall quits by itself each time it starts");
            return 1;
        }
        from = quitAt + 1;
        // In a run of 100 steps, a quit at step 99 makes this 100: nothing is left to play, so the
        // run passes without the finished flag.
        if (from >= options.steps) {
            sayCoverage(*progress);
            say("shake: seed " + std::to_string(options.seed) + ": " + std::to_string(options.steps) +
                " steps passed, the last one quit the hall");
            return 0;
        }
    }
}

} // namespace desktop::shake

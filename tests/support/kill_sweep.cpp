/*
 * Kills a forked child at random moments around a payment and checks what each kill leaves behind.
 * A first run is left to finish the payment, and its duration sets the range of the random delays.
 * Every later round resets the state, starts a child, waits for its 'T', sleeps, kills it, and
 * then looks for an 'S' in the pipe before calling the check.
 */
#include "support/kill_sweep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "engine/engine.h"

namespace {
using Clock = std::chrono::steady_clock;

// Sends 'T' just before the payment and 'S' once pay has returned, then keeps running frames, so
// only a kill ends the child.
[[noreturn]] void RunChild(const KillSweep& sweep, int report) {
    const char tapped = 'T', shown = 'S';
    (void)!::write(report, &tapped, 1);
    sweep.pay();
    (void)!::write(report, &shown, 1);
    for (;;) engine::Engine::Frame(1.0f / 60);
}

// Reads one byte from the child, waiting at most `ms` (-1: as long as it takes); 0 when none came.
char ReadReport(int fd, int ms) {
    pollfd wait{fd, POLLIN, 0};
    char c = 0;
    if (::poll(&wait, 1, ms) > 0 && ::read(fd, &c, 1) == 1) return c;
    return 0;
}

struct Child {
    pid_t pid = -1;
    int report = -1;
};

Child Start(const KillSweep& sweep) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(sweep, fds[1]);
    }
    ::close(fds[1]);
    // With the parent's write end closed, a child that dies early gives end of file, and
    // ReadReport returns 0 without waiting out its time.
    return {pid, fds[0]};
}

void End(Child& child) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.report);
}
}  // namespace

std::string KillSweepCounts::Summary() const {
    return std::to_string(kills) + " kills: " + std::to_string(shown) + " after the payment showed, " +
           std::to_string(paid) + " left it paid, " + std::to_string(unpaid) + " left it unpaid";
}

KillSweepCounts RunKillSweep(const KillSweep& sweep) {
    KillSweepCounts counts;
    // How long the tap's frame takes here and now (a loaded machine is slower): kills spread over twice that.
    sweep.reset();
    Child timed = Start(sweep);
    EXPECT_EQ(ReadReport(timed.report, 30'000), 'T');
    const auto tapped = Clock::now();
    EXPECT_EQ(ReadReport(timed.report, 30'000), 'S') << "the payment never showed";
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - tapped).count();
    End(timed);
    EXPECT_TRUE(sweep.check(true)) << "a payment left to finish is not in the files";

    std::mt19937 random(20261226);
    // Delays are in microseconds. If the timed run took 1000, soon spans 0 to 2200 and later, used
    // for every tenth kill, 0 to 40000.
    std::uniform_int_distribution<long> soon(0, 2 * took + 200);
    std::uniform_int_distribution<long> later(0, 20 * took + 20'000);
    for (int i = 0; i < sweep.kills; ++i) {
        sweep.reset();
        Child child = Start(sweep);
        if (child.pid < 0) {
            ADD_FAILURE() << "cannot start a child";
            break;
        }
        EXPECT_EQ(ReadReport(child.report, 30'000), 'T');
        ::usleep(static_cast<useconds_t>(i % 10 == 9 ? later(random) : soon(random)));
        ::kill(child.pid, SIGKILL);
        // The pipe keeps an 'S' written before the child died, so it can still be read now; a
        // timeout of 0 asks without waiting.
        const bool shown = ReadReport(child.report, 0) == 'S';
        End(child);
        ++counts.kills;
        counts.shown += shown;
        const bool paid = sweep.check(shown);
        counts.paid += paid;
        counts.unpaid += !paid;
        // Stops at the first failure, so the files of the failing round are not reset by another
        // one.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "kill " << i << (shown ? " after the payment showed" : " before it showed");
            break;
        }
    }
    return counts;
}

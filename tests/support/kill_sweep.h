// Kill sweeps of payments: the payment is made in a forked copy of the test process (the scene as it
// stands, the same files), which is killed with SIGKILL at a random moment from the tap on; the files it
// leaves are then read the way the next start of the game reads them. The child tells the parent when it
// taps and when the frame that shows the payment is over, so a check knows whether the player had seen it.
#pragma once

#include <functional>
#include <string>

struct KillSweepCounts {
    int kills = 0;          // children killed
    int shown = 0;          // ...after the payment was on screen
    int paid = 0;           // files held the whole payment and its mark
    int unpaid = 0;         // files held none of it
    std::string Summary() const;
};

struct KillSweep {
    int kills = 300;
    // Puts the files and the held state back as they were before the tap (run before every child).
    std::function<void()> reset;
    // In the child: the tap and the frame that shows the payment. The child then runs frames until killed.
    std::function<void()> pay;
    // In the parent after a kill: reads the files as the next start would and says whether they hold the
    // whole payment (true) or none of it (false); anything in between, or nothing after a payment was
    // shown, is a failure the check reports itself.
    std::function<bool(bool shown)> check;
};

// Kills land anywhere from the tap to a little past the end of the payment's writes (measured first
// with a child that is not killed), and now and then much later.
KillSweepCounts RunKillSweep(const KillSweep& sweep);

#include "app/stop_signals.h"

#include <signal.h>

namespace app {

namespace {
volatile sig_atomic_t stopAsked = 0;
void AskStop(int) { stopAsked = 1; }
}  // namespace

void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = AskStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read waiting for the driver's next line returns with EINTR
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopAsked() { return stopAsked != 0; }

}  // namespace app

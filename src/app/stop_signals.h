// SIGTERM and SIGINT (a phone's system ending the app, Ctrl+C) end every mode of the game the way a quit
// does: the loop stops after the frame or command it is in, the scene ends (what it holds is saved) and
// the process exits 0. The handler only notes the request; blocking reads return so the loop can see it.
#pragma once

namespace app {

// Installed after the media stack is up (SDL puts in handlers of its own when it starts).
void InstallStopHandlers();
bool StopAsked();

}  // namespace app

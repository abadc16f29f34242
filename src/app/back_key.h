// The device's back key (Escape on a keyboard, a phone's back button, the driver's "back"). A full-screen
// ad covers the game as its own screen, so back is the ad's while one shows: it closes the ad once its
// close button is up and is swallowed before that. Only with no ad on screen do the game's screens get it
// (close the panel on top, go back one screen); the store's purchase sheet, when up, takes it first as a
// cancel. Without this, back under a rewarded video left the screen
// that waits for the reward, and the player watched the video for nothing.
#pragma once

namespace app {

void PressBack();

}  // namespace app

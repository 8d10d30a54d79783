#pragma once

#include <string>

/// Music and sound effects. Without an open device everything works as usual, in silence.
namespace engine::audio {

/// Opens the sound device, if there is one.
void open();
/// Stops everything and closes the device.
void close();

/// Starts a packaged tune, looped, in place of the one that plays.
void playMusic(const std::string& name);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// The tune that is playing or paused; empty for none.
const std::string& currentMusic();

void playEffect(const std::string& name);

}  // namespace engine::audio

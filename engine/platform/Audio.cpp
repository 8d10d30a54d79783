#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace engine::audio {
namespace {

bool deviceOpen = false;
std::string musicName;
std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music(nullptr, Mix_FreeMusic);
std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;

}  // namespace

void open() {
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    if (!deviceOpen) log::debug("no sound: %s", SDL_GetError());
}

void close() {
    stopMusic();
    effects.clear();
    if (deviceOpen) Mix_CloseAudio();
    deviceOpen = false;
}

void playMusic(const std::string& name) {
    stopMusic();
    const std::optional<std::string> path = assets::locate(name);
    if (!path) return;
    musicName = name;
    if (!deviceOpen) return;
    music.reset(Mix_LoadMUS(path->c_str()));
    if (!music || Mix_PlayMusic(music.get(), -1) != 0) assets::reportFailure(name);
}

void stopMusic() {
    music.reset();
    musicName.clear();
}

void pauseMusic() {
    if (music) Mix_PauseMusic();
}

void resumeMusic() {
    if (music) Mix_ResumeMusic();
}

const std::string& currentMusic() {
    return musicName;
}

void playEffect(const std::string& name) {
    const std::optional<std::string> path = assets::locate(name);
    if (!path || !deviceOpen) return;
    std::shared_ptr<Mix_Chunk>& effect = effects[name];
    if (!effect) effect.reset(Mix_LoadWAV(path->c_str()), Mix_FreeChunk);
    if (effect) {
        Mix_PlayChannel(-1, effect.get(), 0);
    } else {
        assets::reportFailure(name);
    }
}

}  // namespace engine::audio

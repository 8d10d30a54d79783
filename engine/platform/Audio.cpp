#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

/// What the sound library says as it looks for a device, which it would otherwise print to
/// standard error: on a machine without sound that is eight lines at every start. The verbose log
/// keeps them, and reports the outcome below.
void logAlsaComplaint(const char* file, int line, const char* function, int error,
                      const char* pattern, ...) {
    if (!log::verbose()) return;
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(message.data(), message.size(), pattern, arguments);
    va_end(arguments);
    log::debug("ALSA %s:%d (%s) %s%s%s", file, line, function, message.data(),
               error != 0 ? ": " : "", error != 0 ? std::strerror(std::abs(error)) : "");
}

/// SDL loads the library itself, and only when a device is asked for, so the handler goes to the
/// same copy through the loader. The library stays loaded: SDL holds it as well.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    using SetHandler = int (*)(Handler);
    if (auto* set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(logAlsaComplaint);
}

}  // namespace

void open() {
    quietenAlsa();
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

/*
 * Keeps two tables from names to mixer chunks and plays them on SDL_mixer channels, one fixed for
 * music and the rest shared by clips. PCM enters through addSound(), which wraps it as an
 * in-memory WAV for the mixer to load; the built-in track takes the same way once settleMusic()
 * has collected it from its future. A null chunk means a name that is known but has no sound,
 * which is how the service keeps answering without a device. deviceOpen_ guards the mixer calls
 * that play, halt, pause or set volume.
 */
#include "platform/audio/sound_service.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/synthesized_sounds.h"
#include "platform/audio/wav_bytes.h"
#include "platform/core/log.h"

namespace clay::audio {
namespace {

constexpr int musicChannel = 0;  // reserved: clips never take it
constexpr int mixingChannels = 16;
constexpr int deviceRate = 44100;
// At 44100 frames a second, 1024 frames are about 23 ms of sound per mixing step.
constexpr int deviceChunkFrames = 1024;

// Two stereo-only traps are caught here: one sample gives frames() == 0, and three samples give
// one frame with a remainder of 1. The last test counts bytes, two per sample, and leaves 64 for a
// header so that the WAV size still fits the int that SDL_RWFromConstMem takes.
bool validPcm(const PcmBuffer& pcm) {
    return (pcm.channels == 1 || pcm.channels == 2) && pcm.sampleRate >= 8000 &&
           pcm.sampleRate <= 192000 && pcm.frames() > 0 &&
           pcm.samples.size() % std::size_t(pcm.channels) == 0 &&
           pcm.samples.size() * 2 < std::size_t(INT32_MAX) - 64;
}

std::string quoted(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text.push_back('"');
    text.append(name);
    text.push_back('"');
    return text;
}

}  // namespace

void SoundService::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    // Mix_FreeChunk first halts every channel that still plays the chunk.
    Mix_FreeChunk(chunk);
}

// The browser build has no threads: the track is made when it is first needed.
#ifdef __EMSCRIPTEN__
constexpr auto kMusicLaunch = std::launch::deferred;
#else
constexpr auto kMusicLaunch = std::launch::async;
#endif

SoundService::SoundService(Output output) {
    if (output == Output::Device) deviceOpen_ = openDevice();
    if (deviceOpen_) {
        // Known at once; its samples come from the worker (see settleMusic).
        music_.emplace(jungleTrackName, nullptr);
        // The lambda captures nothing and hands its buffer back through the future, so the worker
        // shares no state with the service. The table itself changes only in settleMusic(), on the
        // caller's thread.
        pendingMusic_ = std::async(kMusicLaunch, [] { return synthesizeJungleTrack(deviceRate); });
        addClip(clickClipName, synthesizeClick(deviceRate));
    } else {
        // Silent: the names are known, nothing needs to be made.
        music_.emplace(jungleTrackName, nullptr);
        clips_.emplace(clickClipName, nullptr);
    }
}

SoundService::~SoundService() {
    shutdown();
}

SoundService& SoundService::instance() {
    static SoundService service(Output::Device);
    return service;
}

bool SoundService::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("Sound is off: no audio driver (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(deviceRate, AUDIO_S16SYS, 2, deviceChunkFrames) != 0) {
        log::warning(std::string("Sound is off: the audio device did not open (") + Mix_GetError() +
                     ")");
        // Undoes the successful SDL_InitSubSystem above, as shutdown() will not do it while
        // deviceOpen_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(mixingChannels);
    // Reserving the first channel keeps it out of the search that Mix_PlayChannel(-1, ...) makes,
    // which leaves 15 of the 16 for clips.
    Mix_ReserveChannels(musicChannel + 1);
    // Set here, before the constructor stores the result, because applyVolume() does nothing while
    // it is false.
    deviceOpen_ = true;
    applyVolume();
    return true;
}

// get() empties the future, so the track is added once and later calls return at the first line.
// With a deferred launch, get() computes the whole track right here on the calling thread.
void SoundService::settleMusic() {
    if (!pendingMusic_.valid()) return;
    const PcmBuffer pcm = pendingMusic_.get();
    if (deviceOpen_) addSound(music_, jungleTrackName, pcm);
}

// Can be called again: the second time the future is empty and deviceOpen_ is false, so the
// destructor does nothing after an explicit shutdown. The chunks are freed while the mixer is
// still open, since freeing one halts the channels playing it.
void SoundService::shutdown() {
    settleMusic();  // the worker is done before the device goes
    if (!deviceOpen_) return;
    // Keep the names so that later calls still know them; only the sound goes.
    for (auto& [name, chunk] : music_) chunk.reset();
    for (auto& [name, chunk] : clips_) chunk.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

// Unusable samples leave an existing entry as it was. A failed load, by contrast, still stores the
// name with a null chunk, so playing it succeeds silently instead of warning about an unknown
// name.
void SoundService::addSound(SoundTable& table, const std::string& name, const PcmBuffer& pcm) {
    if (!validPcm(pcm)) {
        log::warning("Sound " + quoted(name) + " has no usable samples; it is not added");
        return;
    }
    Chunk chunk;
    if (deviceOpen_) {
        const std::vector<std::uint8_t> wav = toWavBytes(pcm);
        // The stream only points into wav, which therefore has to live until the load below has
        // finished. The 1 passed to Mix_LoadWAV_RW makes it close the stream, whether or not the
        // load succeeds.
        SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), int(wav.size()));
        if (stream == nullptr) {
            log::warning("Sound " + quoted(name) + " could not be read: " + SDL_GetError());
        } else {
            chunk.reset(Mix_LoadWAV_RW(stream, 1));
            if (!chunk) {
                log::warning("Sound " + quoted(name) + " could not be loaded: " + Mix_GetError());
            }
        }
    }
    table.insert_or_assign(name, std::move(chunk));
}

void SoundService::addMusic(const std::string& name, const PcmBuffer& pcm) {
    settleMusic();  // the worker's track must not replace this one later
    addSound(music_, name, pcm);
    if (name == currentMusic_) {
        // The old samples went with their chunk: start the new ones in its place.
        currentMusic_.clear();
        playMusic(name);
    }
}

void SoundService::addClip(const std::string& name, const PcmBuffer& pcm) {
    addSound(clips_, name, pcm);
}

bool SoundService::playMusic(std::string_view name) {
    settleMusic();
    const auto found = music_.find(name);
    if (found == music_.end()) {
        log::warning("Unknown music track " + quoted(name) + "; nothing plays");
        return false;
    }
    // Without a device the name alone decides. With one, the channel must also still be busy, so a
    // track whose channel has stopped is started again.
    if (currentMusic_ == name && (!deviceOpen_ || musicPlaying())) return true;
    currentMusic_ = std::string(name);
    if (deviceOpen_ && found->second) {
        // Playing on the fixed channel replaces whatever it held, and -1 loops without end.
        if (Mix_PlayChannel(musicChannel, found->second.get(), -1) < 0) {
            log::warning("Music track " + quoted(name) + " did not start: " + Mix_GetError());
        }
    }
    return true;
}

// Does not call settleMusic(), so a click during startup never waits for the music worker.
bool SoundService::playClip(std::string_view name) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        log::warning("Unknown sound clip " + quoted(name) + "; nothing plays");
        return false;
    }
    if (deviceOpen_ && found->second && Mix_PlayChannel(-1, found->second.get(), 0) < 0) {
        // Every clip channel is busy: this one is dropped, the others go on.
        log::info("Sound clip " + quoted(name) + " dropped: " + Mix_GetError());
    }
    return true;
}

void SoundService::stopMusic() {
    currentMusic_.clear();
    if (deviceOpen_) Mix_HaltChannel(musicChannel);
}

void SoundService::setMuted(bool muted) {
    muted_ = muted;
    applyVolume();
}

// The state is recorded even without a device, so paused() answers the same either way.
void SoundService::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!deviceOpen_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SoundService::applyVolume() const {
    // Volume belongs to the channel, so a clip started while muted is silent too.
    if (deviceOpen_) Mix_Volume(-1, muted_ ? 0 : MIX_MAX_VOLUME);
}

bool SoundService::musicPlaying() const {
    // Mix_Playing also counts a paused channel, so asking for the current track during a pause
    // does not restart it.
    return deviceOpen_ && !currentMusic_.empty() && Mix_Playing(musicChannel) != 0;
}

}  // namespace clay::audio

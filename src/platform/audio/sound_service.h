// The sound service: music tracks and one-shot clips played by name through
// SDL2_mixer, with a mute switch.
//
// instance() is the shared service; it opens the audio device on first use and
// synthesises the game's own sounds then ("deep-in-the-jungle", "click";
// synthesized_sounds.h). The music track, the longer of the two, is computed on
// a worker thread while the game goes on starting; the first call that needs it
// (playing it, replacing it, shutting down) waits for it. The session makes the
// service before it opens the window, so the track is ready by the time the game
// scene asks for it. Call shutdown() before SDL_Quit(); it closes the device
// and frees the sounds, after which the service carries on silently.
//
// Music loops until stopped or replaced; asking for the track that is already
// playing keeps it going rather than restarting it. A track plays on a channel
// of its own, so clips never cut it off. Muting silences music and clips at
// once and keeps them running, so unmuting resumes where the music is.
//
// Without a sound device (none present, or the device fails to open) the service
// is silent: one warning when it opens, then every call behaves as usual and
// keeps its state (current track, mute) without making sound. SDL's "dummy"
// audio driver opens a real, inaudible device; tests and CI use it.
// Unknown names log a warning and play nothing; the current music goes on.
// Main thread only.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/pcm_buffer.h"

struct Mix_Chunk;

namespace clay::audio {

class SoundService {
public:
    enum class Output { Device, Silent };

    // Device: opens the default audio device (SDL_AUDIODRIVER decides the driver).
    // Silent: never touches SDL; for tools and tests.
    explicit SoundService(Output output = Output::Device);
    ~SoundService();
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    static SoundService& instance();

    // Adds or replaces a sound under a name.
    void addMusic(const std::string& name, const PcmBuffer& pcm);
    void addClip(const std::string& name, const PcmBuffer& pcm);

    // True when the name is known (whether or not anything is audible).
    bool playMusic(std::string_view name);
    bool playClip(std::string_view name);
    void stopMusic();

    void setMuted(bool muted);
    bool muted() const { return muted_; }
    // Holds every sound where it is (the game in the background) and lets it go on.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // The track asked for last and not stopped since; empty when none.
    const std::string& currentMusic() const { return currentMusic_; }
    // The mixer is playing the current track (always false without a device).
    bool musicPlaying() const;
    bool hasDevice() const { return deviceOpen_; }

    void shutdown();

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using SoundTable = std::map<std::string, Chunk, std::less<>>;

    bool openDevice();
    // Adds the music track the worker was computing, waiting for it if need be.
    void settleMusic();
    void addSound(SoundTable& table, const std::string& name, const PcmBuffer& pcm);
    void applyVolume() const;

    bool deviceOpen_ = false;
    bool muted_ = false;
    bool paused_ = false;
    std::string currentMusic_;
    SoundTable music_;
    SoundTable clips_;
    std::future<PcmBuffer> pendingMusic_;  // the game's track, being synthesised
};

}  // namespace clay::audio

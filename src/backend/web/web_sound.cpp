// Web Audio behind the sound device. Clips are decoded by the browser in the background; a clip started
// before its samples arrive starts when they do. The page resumes audio on the player's first touch, as
// browsers require.
#include <memory>

#include "backend/sound.h"
#include "backend/web/web_calls.h"

namespace backend::web {
namespace {

class WebSamples final : public SoundSamples {
public:
    explicit WebSamples(int id) : id_(id) {}
    ~WebSamples() override { sdweb_audio_free(id_); }
    WebSamples(const WebSamples&) = delete;
    WebSamples& operator=(const WebSamples&) = delete;
    int Id() const { return id_; }

private:
    int id_;
};

class WebAudioDevice final : public SoundDevice {
public:
    std::shared_ptr<const SoundSamples> Decode(std::span<const std::uint8_t> bytes, std::string& error) override {
        const int id = sdweb_audio_decode(bytes.data(), static_cast<int>(bytes.size()));
        if (id == 0) {
            error = "the browser cannot take the sound";
            return nullptr;
        }
        return std::make_shared<const WebSamples>(id);
    }

    bool Play(int channel, const std::shared_ptr<const SoundSamples>& samples, bool loop, std::string& error) override {
        if (!sdweb_audio_play(channel, static_cast<const WebSamples&>(*samples).Id(), loop ? 1 : 0)) {
            error = "the browser cannot play it";
            return false;
        }
        return true;
    }

    void Halt(int channel) override { sdweb_audio_halt(channel); }
    void SetVolume(int channel, float volume) override { sdweb_audio_volume(channel, volume); }
    void SetMasterVolume(float volume) override { sdweb_audio_master(volume); }
    void Pause(int channel) override { sdweb_audio_pause(channel); }
    void PauseAll() override { sdweb_audio_pause_all(); }
    void ResumeAll() override { sdweb_audio_resume_all(); }
    bool IsPlaying(int channel) const override { return sdweb_audio_playing(channel) != 0; }
};

}  // namespace
}  // namespace backend::web

namespace backend {

std::unique_ptr<SoundDevice> OpenSoundDevice(int channels, std::string& error) {
    if (!sdweb_audio_open(channels)) {
        error = "no Web Audio in this browser";
        return nullptr;
    }
    return std::make_unique<web::WebAudioDevice>();
}

}  // namespace backend

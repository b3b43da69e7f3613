#pragma once
// While alive, keeps libasound from printing its own diagnostics to standard error. On a machine
// without a sound card, SDL probing ALSA makes the library print a dozen lines of configuration
// errors; the audio system reports the outcome in one line of its own instead. Does nothing where
// ALSA is not present.
namespace engine {

class AlsaErrorSilencer {
  public:
    AlsaErrorSilencer();
    ~AlsaErrorSilencer();
    AlsaErrorSilencer(const AlsaErrorSilencer&) = delete;
    AlsaErrorSilencer& operator=(const AlsaErrorSilencer&) = delete;

  private:
    void* library_ = nullptr;
    void* setHandler_ = nullptr;
};

}  // namespace engine

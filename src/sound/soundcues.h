#pragma once

#include <QString>

// The eight sound cues, numbered as the program has always numbered them.
enum class Cue {
    Clicar = 1,
    Zapt,
    Rot2,
    Stop,
    Abaixo,
    Happy,
    Abretrena,
    Gaveta,
};

// Plays a wave file asynchronously; starting one stops the one playing. Never reports.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString &path) = 0;
    // False when the machine has no way to sound at all (no audio device).
    virtual bool available() const { return true; }
};

// The cue procedures shared by every window, with the public sound flags.
class SoundCues
{
public:
    SoundCues(SoundOutput &output, QString directory);

    // The switchable cues (rolling sounds and pattern found) stay silent while muted: the
    // sound option is off, or no count runs.
    void setSwitchableMuted(bool muted) { m_switchableMuted = muted; }
    bool switchableMuted() const { return m_switchableMuted; }
    void play(Cue cue);

    void playClick() { play(Cue::Clicar); }
    void playZap() { play(Cue::Zapt); }
    void playRoll() { play(Cue::Rot2); }
    void playStop() { play(Cue::Stop); }
    void playRefusal() { play(Cue::Abaixo); }
    void playFound() { play(Cue::Happy); }
    void playOpening() { play(Cue::Abretrena); }
    void playDrawer() { play(Cue::Gaveta); }

    // Whether the cues can be heard on this machine at all.
    bool outputAvailable() const { return m_output.available(); }

    static QString fileName(Cue cue);
    static bool isSwitchable(Cue cue);
    QString directory() const { return m_directory; }

private:
    SoundOutput &m_output;
    QString m_directory;
    bool m_switchableMuted = true;
};

// A sound output that plays nothing (for tools and benchmarks without sound).
class SilentSoundOutput final : public SoundOutput
{
public:
    void play(const QString &) override {}
};

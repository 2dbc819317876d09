/*
 * Maps each cue to its wave file in the sound directory and hands that path to the output. The
 * switchable cues are skipped while muted.
 */
#include "sound/soundcues.h"

#include <QDir>

SoundCues::SoundCues(SoundOutput &output, QString directory)
    : m_output(output), m_directory(std::move(directory))
{
}

QString SoundCues::fileName(Cue cue)
{
    switch (cue) {
    case Cue::Clicar:
        return QStringLiteral("Clicar.wav");
    case Cue::Zapt:
        return QStringLiteral("zapt.wav");
    case Cue::Rot2:
        return QStringLiteral("rot2.wav");
    case Cue::Stop:
        return QStringLiteral("stop.wav");
    case Cue::Abaixo:
        return QStringLiteral("abaixo.wav");
    case Cue::Happy:
        return QStringLiteral("happy.wav");
    case Cue::Abretrena:
        return QStringLiteral("abretrena.wav");
    case Cue::Gaveta:
        return QStringLiteral("gaveta.wav");
    }
    // Reached only for a value outside the enum's eight.
    return {};
}

bool SoundCues::isSwitchable(Cue cue)
{
    return cue == Cue::Rot2 || cue == Cue::Stop || cue == Cue::Gaveta;
}

void SoundCues::play(Cue cue)
{
    // The flag starts true, so the switchable cues stay silent until a caller unmutes them.
    if (isSwitchable(cue) && m_switchableMuted)
        return;
    m_output.play(QDir(m_directory).filePath(fileName(cue)));
}

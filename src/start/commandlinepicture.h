#pragma once

#include "plumbing/commandline.h"

#include <QString>

class Clock;
class DataCatalog;

// The outcome of a picture made from the command line: the exit status (0 written, 1 the file
// could not be written, 2 the choice cannot be counted) and, unless 0, the whole text for
// standard error.
struct PictureRun
{
    int exitStatus = 0;
    QString message;
    // What the wheels read in the picture, e.g. "6355,0421"; for a comparison every count,
    // in order, separated by blanks.
    QString count;
    // The sentence the picture of one count says (its title, or what is counted), and its
    // source line (for a typed figure under a title, the figure it counts from).
    QString sentence;
    QString source;
};

// Exit status of a picture that could not be written.
inline constexpr int kPictureWriteErrorStatus = 1;

// --imagem: the presentation view of the choice on the command line, counted at the clock's
// present instant with the wheels at rest, drawn at --tamanho and written to the file whole
// or not at all. No window is shown and no sound is played: a counter is given the choice and
// the view drawn from it, with the title of --titulo.
PictureRun writeStartPicture(const StartOptions &options, Clock &clock, const DataCatalog &files);

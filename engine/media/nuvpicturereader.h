#pragma once
#include "nuvengine_global.h"

#include "nuvpicture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

// Decodes a picture in the picture reader program (nuvpicturereader, beside
// this one) as NuvPicture reads it in this process, for the decodes whose
// cost the picture's data decides rather than its size: large pictures in
// formats the toolkit's plugins decode whole, and drawings. The reader runs
// within a limit of processor time and one of memory and is killed past
// either; its answer is checked before it is used. At most one reads at a
// time, in the turn of large decodes (NuvLargeDecodes), so their memory
// together stays within one limit.
class NUVENGINE_EXPORT NuvPictureReader
{
    Q_DECLARE_TR_FUNCTIONS(NuvPictureReader)
public:
    // Address space of the reader: a picture within the pixel budget
    // decodes in well under it.
    static constexpr int kMemoryMb = 1536;
    // What the reader's answer begins with: then 'I' and a picture, 'E'
    // and the reason a picture is refused, or 'N' for a file that does not
    // read.
    static constexpr char kAnswerMark[] = "NUVPIC2\n";

    // The picture in the file at path, or in data when path is empty
    // (formatHint names its format when its bytes do not), scaled to fit
    // within bound as NuvPicture::read gives it, with the size it claims;
    // null when it does not read, with the reason when it passed a limit
    // (pastLimitMessage()) or the budget, or the reader is not installed
    // (missingMessage()). Waits in the calling thread, any thread; an
    // ending program (NuvShutdown) stops the reader within a tenth of a
    // second.
    static NuvPicture::Decoded read(const QString& path, const QByteArray& data, const QByteArray& formatHint,
                                    const QSize& bound);
    // Why a picture whose decoding passed a limit is not shown.
    static QString pastLimitMessage();
    // Why a picture only the reader decodes is not shown without it.
    static QString missingMessage();
    // The processor time the reader may take, in seconds (tests shorten it).
    static void setTimeLimit(int seconds);
    static int timeLimit();
    // The reader program's path; empty when it is not installed.
    static QString program();
};

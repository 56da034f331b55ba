// Decodes one picture as the program reads it (NuvPicture) and writes it to
// its standard output, scaled to fit within a bound, in the form
// NuvPictureReader takes. It runs apart from the program so that a picture
// whose decoding would take minutes or gigabytes costs only this process,
// which the program kills past its limits. Its address space and processor
// time are limited here.
//
//   nuvpicturereader [--memory-limit MEGABYTES] [--time-limit SECONDS]
//                    --bound WIDTHxHEIGHT [--format FORMAT] FILE|-
//
// With "-" the picture's bytes come on the standard input. Past its
// processor time the system signals it (SIGXCPU) and a second later ends
// it.
//
// Exit codes: 0 an answer was written (a picture, the reason it is refused,
// or that it does not read); 2 wrong arguments; 3 the memory limit was
// reached.
#include "nuvfilegate.h"
#include "nuvpicture.h"
#include "nuvpicturereader.h"
#include "nuvhelpermain.h"
#include "nuvwriteall.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Far past any picture file a document uses.
const qint64 kLargestInput = qint64(1) << 30;

// The standard input to its end, a pipe read as it comes.
QByteArray readInput()
{
    QByteArray input;
    char block[1 << 16];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || input.size() + n > kLargestInput)
            return input;
        input.append(block, int(n));
    }
}

bool answerWith(int fd, char kind, const QByteArray& body)
{
    const QByteArray head = QByteArray(NuvPictureReader::kAnswerMark) + kind;
    return nuvWriteAll(fd, head.constData(), size_t(head.size())) && nuvWriteAll(fd, body.constData(), size_t(body.size()));
}

bool answerPicture(int fd, const NuvPicture::Decoded& decoded)
{
    const QImage image = decoded.image.convertToFormat(decoded.image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                                       : QImage::Format_RGB32);
    if (image.isNull())
        return false;
    QByteArray head(24, '\0');
    qToLittleEndian<qint32>(image.width(), head.data());
    qToLittleEndian<qint32>(image.height(), head.data() + 4);
    qToLittleEndian<qint32>(qint32(image.format()), head.data() + 8);
    qToLittleEndian<qint32>(decoded.claimed.width(), head.data() + 12);
    qToLittleEndian<qint32>(decoded.claimed.height(), head.data() + 16);
    qToLittleEndian<qint32>(decoded.outsideLeftOut ? 1 : 0, head.data() + 20);
    if (!answerWith(fd, 'I', head))
        return false;
    for (int y = 0; y < image.height(); ++y)
        if (!nuvWriteAll(fd, reinterpret_cast<const char*>(image.constScanLine(y)), size_t(image.width()) * 4))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QSize bound;
    QByteArray format;
    NuvHelperCommand command;
    command.usage = "--bound WIDTHxHEIGHT [--format FORMAT] FILE|-";
    command.option = [&](const char* name, const char* value) {
        if (std::strcmp(name, "--bound") == 0) {
            int w = 0, h = 0;
            if (std::sscanf(value, "%dx%d", &w, &h) == 2)
                bound = QSize(w, h);
        } else if (std::strcmp(name, "--format") == 0) {
            format = value;
        } else {
            return false;
        }
        return true;
    };
    command.complete = [&] { return !bound.isEmpty(); };
    return nuvHelperMain(argc, argv, command, [&](int answer, const char* file) {
        // Drawings may hold text, which needs the fonts of a GUI application;
        // no window is ever shown.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QFile input;
        QBuffer buffer;
        QIODevice* device = &input;
        const QString path = QFile::decodeName(file);
        if (path == "-") {
            buffer.setData(readInput());
            device = &buffer;
        } else if (NuvFileGate::open(path, kLargestInput, input) != NuvFileGate::Opened) {
            return answerWith(answer, 'N', QByteArray()) ? 0 : 1;
        }
        errno = 0;
        // The format by the content; the one given or the file's suffix
        // for formats without a signature.
        const QByteArray hint = !format.isEmpty() || path == "-" ? format : QFileInfo(path).suffix().toLatin1();
        const NuvPicture::Decoded decoded = NuvPicture::decodeHere(device, hint, bound);
        // The toolkit gives a null picture when its memory runs out.
        if (decoded.image.isNull() && errno == ENOMEM)
            return kNuvHelperOutOfMemory;
        if (decoded.image.isNull())
            return answerWith(answer, decoded.error.isEmpty() ? 'N' : 'E', decoded.error.toUtf8()) ? 0 : 1;
        return answerPicture(answer, decoded) ? 0 : 1;
    });
}

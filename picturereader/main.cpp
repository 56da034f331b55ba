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
#include "nuvpicture.h"
#include "nuvhelperlimits.h"
#include "nuvwriteall.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtEndian>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const int kBadArguments = 2;
const int kOutOfMemory = 3;
const char kMark[] = "NUVPIC1\n";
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
    const QByteArray head = QByteArray(kMark) + kind;
    return nuvWriteAll(fd, head.constData(), size_t(head.size())) && nuvWriteAll(fd, body.constData(), size_t(body.size()));
}

bool answerPicture(int fd, const QImage& decoded)
{
    const QImage image = decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32);
    if (image.isNull())
        return false;
    QByteArray head(12, '\0');
    qToLittleEndian<qint32>(image.width(), head.data());
    qToLittleEndian<qint32>(image.height(), head.data() + 4);
    qToLittleEndian<qint32>(qint32(image.format()), head.data() + 8);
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
    // Gone with the program that started it, whatever the decoder is doing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    unsigned long megabytes = 0, seconds = 0;
    QSize bound;
    QByteArray format;
    int at = 1;
    for (; at + 1 < argc; at += 2) {
        if (std::strcmp(argv[at], "--memory-limit") == 0) {
            megabytes = std::strtoul(argv[at + 1], nullptr, 10);
        } else if (std::strcmp(argv[at], "--time-limit") == 0) {
            seconds = std::strtoul(argv[at + 1], nullptr, 10);
        } else if (std::strcmp(argv[at], "--bound") == 0) {
            int w = 0, h = 0;
            if (std::sscanf(argv[at + 1], "%dx%d", &w, &h) == 2)
                bound = QSize(w, h);
        } else if (std::strcmp(argv[at], "--format") == 0) {
            format = argv[at + 1];
        } else {
            break;
        }
    }
    if (at != argc - 1 || bound.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--memory-limit MB] [--time-limit S] --bound WxH [--format F] FILE|-\n",
                     argv[0]);
        return kBadArguments;
    }
    // The answer goes out on a channel of its own; anything a decoder
    // prints lands on the error channel instead of in the answer.
    const int answer = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    nuvLimitHelper(megabytes, seconds);
    // Drawings may hold text, which needs the fonts of a GUI application;
    // no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        QFile file;
        QBuffer buffer;
        QIODevice* device = &file;
        const QString path = QFile::decodeName(argv[at]);
        if (path == "-") {
            buffer.setData(readInput());
            device = &buffer;
        } else {
            file.setFileName(path);
        }
        QString error;
        errno = 0;
        // The format by the content; the one given or the file's suffix
        // for formats without a signature.
        const QByteArray hint = !format.isEmpty() || path == "-" ? format : QFileInfo(path).suffix().toLatin1();
        const QImage image = NuvPicture::decodeHere(device, hint, bound, &error);
        // The toolkit gives a null picture when its memory runs out.
        if (image.isNull() && errno == ENOMEM)
            return kOutOfMemory;
        if (image.isNull())
            return answerWith(answer, error.isEmpty() ? 'N' : 'E', error.toUtf8()) ? 0 : 1;
        return answerPicture(answer, image) ? 0 : 1;
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
}

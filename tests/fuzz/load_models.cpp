// Driver of the model mutation run (scripts/fuzz_models.py): loads every
// model file named on standard input, one a line, through the program's own
// model path (NuvModel::load) in this one process, and prints a line for
// each: the file, "ok" and its triangle count, or "refused" and the reason.
// With --pictures it reads each file as the program reads a model's texture
// (QImage, in this process) and prints "ok" and the picture's size instead.
// That the process lives to print the last line is what the run checks.
//
//   load_models SECONDS [--pictures] < list
#include "nuvmodel.h"
#include "nuvmodelreader.h"

#include <QCoreApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QString(argv[1]).toInt() : 30;
    const bool pictures = argc > 2 && QString(argv[2]) == "--pictures";
    NuvModelReader::setTimeLimit(seconds);
    QTextStream in(stdin), out(stdout);
    QString file;
    while (in.readLineInto(&file)) {
        if (file.isEmpty())
            continue;
        if (pictures) {
            const QImage image(file);
            out << file << '\t' << (image.isNull() ? "refused" : "ok") << '\t' << image.width() << 'x'
                << image.height() << Qt::endl;
            continue;
        }
        QString reason;
        std::shared_ptr<const NuvModel> model = NuvModel::load(file, &reason);
        int triangles = 0;
        if (model)
            for (const NuvModel::Part& part : model->parts())
                triangles += part.mesh.triangleCount();
        out << file << '\t' << (model ? "ok" : "refused") << '\t'
            << (model ? QString::number(triangles) : reason.simplified()) << Qt::endl;
    }
    out << "done" << Qt::endl;
    return 0;
}

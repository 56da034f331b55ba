// libFuzzer target for the document reader: every input is read as a
// *.kvt file would be (inflate with its cap, the XML gate, DOM, model), once
// more as the XML text itself, so the fuzzer reaches the model without
// having to find a valid zlib stream, and as the bytes of an XML file such
// as the stored themes (decoded by its declaration). The sanitizers report
// any fault; a refused input is the expected outcome for most.
#include "nuvpresentation.h"
#include "nuvxmlutil.h"

#include <QApplication>
#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_document";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    return 0;
}

static void readDocument(const QString& text)
{
    NuvPresentation doc(nullptr);
    if (doc.initialize(text))
        doc.getPresentationDefine(true, true, true);
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    readDocument(unpackXmlFrame(bytes));
    readDocument(QString::fromUtf8(bytes));
    QDomDocument file;
    parseXmlData(bytes, file);
    return 0;
}

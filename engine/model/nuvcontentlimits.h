#pragma once
#include "nuvengine_global.h"

#include <QCoreApplication>
#include <QString>

class QDomDocument;

// How much one document may hold. Each object, slide and letter costs
// meshes, scene nodes and time when the document is shown, so a small file
// can ask for more than the machine has; these bounds keep the largest
// document within them to about a second of work and a few hundred
// megabytes, and are far above any document made by hand.
class NUVENGINE_EXPORT NuvContentLimits
{
    Q_DECLARE_TR_FUNCTIONS(NuvContentLimits)
public:
    static constexpr int kMaxLettersPerText = 20000;
    static constexpr int kMaxLetters = 50000;
    static constexpr int kMaxObjects = 10000;
    static constexpr int kMaxSlides = 2000;

    // Why a document's text, as the program writes it, would not open
    // again: the limit it passes in words that follow "it" ("it has more
    // than 2,000 objects, …"); "" when it would open.
    static QString overALimit(const QString& xml);
    // Counts what a document's text would build, as far as the first limit
    // it passes, before any tree is built from it, then parses it. The
    // message naming the limit it passes, the count's or the XML gate's,
    // with doc left null; "" when it is within them, with doc the tree, or
    // null when the text is no XML.
    static QString parse(const QString& xml, QDomDocument& doc);

    static QString lettersPerTextMessage();
    static QString lettersMessage();
    static QString objectsMessage();
    static QString slidesMessage();
    // A document whose text inflates past what a document file may hold.
    static QString textMessage();
    // A document with more elements and attributes than the XML gate lets
    // any text build.
    static QString markupMessage();
};

#pragma once
#include "nuvengine_global.h"

#include "nuvdocumentcost.h"

#include <QString>

class QDomDocument;

// How much one document may hold, counted on its text: what the document
// reader would build from it is fed, element by element in document order,
// to the document's cost (NuvDocumentCost) as the text streams by, so a
// text far over a budget costs no more than reading to where it passes it.
class NUVENGINE_EXPORT NuvContentLimits
{
public:
    static constexpr int kMaxLettersPerText = NuvDocumentCost::kMaxLettersPerText;
    static constexpr int kMaxLetters = NuvDocumentCost::kMaxLetters;
    static constexpr int kMaxObjects = NuvDocumentCost::kMaxObjects;
    static constexpr int kMaxSlides = NuvDocumentCost::kMaxSlides;

    // Why a document's text, as the program writes it, would not open
    // again: the budget it passes in words that follow "it" ("it has
    // 12,400 objects, more than 10,000: …"); "" when it would open. Its media paths
    // resolve beside documentFile.
    static QString overALimit(const QString& xml, const QString& documentFile = QString());
    // Counts what a document's text would build, before any tree is built
    // from it, then parses it. The message naming the first budget it
    // passes, the count's or the XML gate's, and how much the text holds,
    // with doc left null; "" when it is within them, with doc the tree, or
    // null when the text is no XML.
    static QString parse(const QString& xml, QDomDocument& doc, const QString& documentFile = QString());
    // Adds to cost what the nodes of xml would build, added to a slide:
    // "<nodes>" holding nodes, or one "<node>". The budget cost passes
    // then; text that is no XML adds nothing.
    static NuvDocumentCost::Budget addNodes(NuvDocumentCost& cost, const QString& xml);
    // A document whose text inflates past what a document file may hold.
    static QString textMessage();
    // A document with more elements and attributes than the XML gate lets
    // any text build.
    static QString markupMessage();
};

#pragma once
#include "nuvengine_global.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class NuvAttribute;
class NuvNode;
class NuvPresentation;

// What a document makes when it is shown, in total, against one budget for
// each kind of work no reduction can hold: objects, letters, the points and
// crossings of drawn outlines, key frames, fonts. Each item alone may be
// small while a document names it thousands of times; so the whole is
// counted before anything is built, from the document's text as it is read
// and from the model before an edit, item by item through the same calls.
// Pictures and drawings count once per file, however their paths are
// spelled; pictures are shown smaller where memory runs short, so they are
// not counted against a budget. Beside each kind's budget, the items of all
// kinds add up, at what each was measured to cost, against one budget of
// the whole document's work; a refusal says how much the document holds,
// and for the work which kinds cost the most of it.
class NUVENGINE_EXPORT NuvDocumentCost
{
    Q_DECLARE_TR_FUNCTIONS(NuvDocumentCost)
public:
    // Each budget lets a document at it open in a few seconds and within a
    // gigabyte, measured through the window; far above what documents made
    // by hand hold.
    static constexpr int kMaxSlides = 2000;
    static constexpr int kMaxObjects = 10000;
    // One text is built as one mesh, in the background: 20,000 bevelled
    // letters take a few seconds and over half a gigabyte.
    static constexpr int kMaxLettersPerText = 20000;
    static constexpr int kMaxLetters = 50000;
    // Points of the letters' outlines in all texts (a curve counts its
    // control points): what building the texts works through, where "I"
    // has 5 and a symbol of a thousand points costs as much as 200 of them.
    // The letters' budget of ordinary letters (some 40 points each) stays
    // within it.
    static constexpr qint64 kMaxGlyphPoints = 3000000;
    // Points of designed polygons, profiles and drawings, each shape that
    // shows them counted.
    static constexpr qint64 kMaxOutlinePoints = 200000;
    // Where drawings cross themselves, each shape showing them counted: a
    // shape of 10,000 crossings takes about a second to build.
    static constexpr qint64 kMaxCrossings = 40000;
    static constexpr int kMaxKeyFrames = 50000;
    // Distinct font families: each one missing is looked for among all
    // fonts of the system, one family at a time, by the texts and again by
    // their count. 1,000 texts of as many missing fonts open in about 4 s,
    // 2,000 in about 9 s.
    static constexpr int kMaxFonts = 1000;
    // Attributes of the root, slides, objects, their elements and key
    // frames together: each is built into the model on the window's thread.
    static constexpr int kMaxAttributesInAll = 500000;

    // The work of the whole document, summed over all it is made of, each
    // item at what it was measured to cost the window to read and build:
    // the time to open, and the memory held above the empty window's. Each
    // budget above holds alone within it (10,000 objects take 3.5 s), and
    // 10,000 objects half of them short texts come to about 5 s: it bounds
    // what mixes several kinds near their budgets, as a document at 95 % of
    // every budget (over 9 s).
    static constexpr qint64 kMaxWorkMs = 7000;
    static constexpr qint64 kMaxWorkBytes = qint64(800) << 20;

    // The budget a document passes first; Within while it passes none.
    // Attributes: an element with more than NuvXmlGate::kMaxAttributes;
    // AllAttributes: more than kMaxAttributesInAll;
    // Text: a text larger than a document file inflates to; Markup: more
    // elements and attributes than the XML gate lets any text build;
    // Work: the whole document's work past kMaxWorkMs or kMaxWorkBytes.
    enum Budget {
        Within,
        Slides,
        Objects,
        LettersPerText,
        Letters,
        GlyphPoints,
        OutlinePoints,
        Crossings,
        KeyFrames,
        Fonts,
        Attributes,
        AllAttributes,
        Text,
        Markup,
        Work
    };
    // What a document is made of, each counted into its work.
    enum Item {
        SlideItem,
        ObjectItem,
        LetterItem,
        GlyphPointItem,
        OutlinePointItem,
        CrossingItem,
        KeyFrameItem,
        FontItem,
        AttributeItem,
        MarkupItem,   // an element or attribute of the document's text
        TextByteItem, // a byte of the document's text
        ItemKinds
    };
    // The edit that a budget stops.
    enum Edit { Paste, Add, Typing, Change, KeyFrame };

    // One value of an item by its key: a null string when the item has no
    // such key, an empty one when its value is empty.
    using Values = std::function<QString(const QString& key)>;

    // What one shape or text element makes, read from its values.
    struct Element
    {
        int letters = 0;
        qint64 glyphPoints = 0;
        QStringList fonts;
        qint64 outlinePoints = 0;
        QString drawing;      // an SVG file, resolved
        QStringList pictures; // resolved
    };

    // Media paths resolve as the renderer resolves them for this document.
    explicit NuvDocumentCost(const QString& documentFile = QString());

    // Each adds one item and returns the first budget passed so far.
    Budget addSlide();
    // A node: one object, and the picture or video of a media node.
    Budget addNode(const Values& node);
    // A node's shape or text element, as read by element().
    Budget addElement(const Element& element);
    // The letters of one text (or text shape).
    Budget addText(int letters);
    Budget addKeyFrames(int count);
    // The document's background define.
    Budget addBackground(const Values& background);
    // An item of the document (the root, a slide, an object, an element or a
    // key frame) with count attributes.
    Budget addAttributes(int count);
    // The elements and attributes of a document's text, counted as it is
    // read, and its size in bytes.
    Budget addMarkup(qint64 nodes);
    Budget addTextBytes(qint64 bytes);
    // Marks a budget passed that the count alone cannot see (the size of
    // the text, the crowded markup), with the amount that passed it when
    // known.
    void pass(Budget budget, qint64 amount = 0);
    // Said when the count stopped before the end of a document it refuses:
    // its amounts are then the least it holds.
    void countedInPart() { m_bInPart = true; }
    Budget passed() const { return m_passed; }

    // What an element of that kind ("shape" or "text") makes.
    Element element(const QString& kind, const Values& values) const;

    // What an edit is about to change, to count the document as it would
    // be after it: all the values an item (a node, an element, a key frame,
    // the background, the root) will have, by its attribute map, and nodes
    // it takes out with their subtrees.
    struct Pending
    {
        QHash<const NuvAttribute*, QMap<QString, QString>> values;
        QSet<const NuvNode*> removed;
    };
    // The cost of a document's model as it stands, or as it would be with
    // the pending changes made. A walk of the model: files already counted
    // once are not read again.
    static NuvDocumentCost of(const NuvPresentation& doc, const Pending& pending = Pending());

    // The size a picture file's header claims, read once per file identity
    // (a document's are read as it is counted); invalid when it is no
    // picture.
    static QSize pictureSize(const QString& path);

    int objects() const { return int(m_counts[ObjectItem]); }
    qint64 letters() const { return m_counts[LetterItem]; }

    // With the amount the document holds: "The document was not opened:
    // it has 12,400 objects, more than 10,000: remove objects or split the
    // document."; "" while within every budget.
    QString refusal() const;
    // The same in words that follow "it" ("it has 12,400 objects, …").
    QString reason() const;
    // Why an edit changed nothing, with the amount the document would
    // hold after it: "Nothing was pasted: the document would have …".
    QString editRefusal(Edit edit) const;

    // The same where only the budget is known: its limit and the way out
    // ("it has more than 10,000 objects: …").
    static QString refusal(Budget budget);
    static QString reason(Budget budget);

private:
    Budget check(Budget budget, bool over);
    void addItems(Item item, qint64 count);
    Budget checkWork();
    // The whole document's work: milliseconds of the window's and bytes
    // held, summed over its items.
    qint64 workMs() const;
    qint64 workBytes() const;
    Budget addPicture(const QString& path);
    Budget addFont(const QString& family);
    QString describe(bool after) const;
    // Each budget's words, limit, amount and way out.
    struct BudgetKind;
    static const BudgetKind& kindOf(Budget budget);
    static QString countPassed(Budget budget, qint64 amount, bool after, bool inPart);

    QString m_szDocumentFile;
    Budget m_passed = Within;
    qint64 m_counts[ItemKinds] = {};
    qint64 m_nMostLetters = 0;    // in one text
    qint64 m_nMostAttributes = 0; // of one element
    qint64 m_nPassedAmount = 0;   // given with pass()
    bool m_bInPart = false;
    double m_workUs = 0;
    double m_workBytes = 0;
    QSet<QString> m_pictures;     // file identities
    QSet<QString> m_fonts;        // families, case folded
};

#pragma once
#include "nuvscenenode.h"

#include <QDomNode>
#include <QMap>
#include <QString>
#include <QVector>

class NuvAttribute;
class NuvElement;
class NuvKeyFrame;
class NuvShapeElement;
class NuvSlide;
class NuvTextElement;
class QDomElement;
class QOgreGLWidget;

// Offsets that playback lays over a node at the current time; stored
// attributes are never touched by animation.
struct NUVENGINE_EXPORT NuvAnimState
{
    Ogre::Vector3 offset = Ogre::Vector3::ZERO;
    Ogre::Quaternion rotation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
    float alpha = 1.0f;
    float textReveal = 1.0f; // share of the text's letters shown
    // Slide time for animations played letter by letter, which the renderer
    // lays over each letter itself; negative when the node is at rest.
    float letterTime = -1.0f;
    // What the node's key frames give at the current time, by node key
    // ("pos", "fillcolor_shape" …); keys absent here show the stored values.
    QMap<QString, QString> keyed;
    void reset() { *this = NuvAnimState(); }
    // Back to rest for the preset animation only; key-frame values stay.
    void resetPreset()
    {
        QMap<QString, QString> values;
        values.swap(keyed);
        reset();
        keyed.swap(values);
    }
};

// One scene object: a transform, an attribute map, an optional shape and text
// element, key frames and ordered children.
class NUVENGINE_EXPORT NuvNode : public NuvSceneNode
{
public:
    NuvNode(NuvSlide* slide, QOgreGLWidget* widget);
    ~NuvNode() override;

    // Reads attributes, elements, key frames and children of a "node" element.
    // Node ids are claimed from the document, so duplicates get fresh ones.
    void loadDefine(const QDomElement& e);
    // Fills the given "node" element with this node's full define.
    virtual QDomNode getNodeDefine(QDomNode& elem, bool withChildren);
    QString getNodeXml(bool withChildren);

    NuvElement* getNuvElement(const QString& kind) const;
    // The document file the node belongs to, beside which its media may lie
    // (a moved package); "" for a node of no saved document.
    QString documentFile() const;
    // A copy of what the node's meshes are built from (its attributes, its
    // elements' and the values key frames show now, and its document file),
    // standing apart from any slide and view, so that another thread can
    // build from it while this node is edited. The caller owns it.
    NuvNode* detachedCopy() const;
    int nodeId() const;
    QString type() const;
    bool isGroup() const;

    void processVideo(bool fixedStep, bool recursive);
    float getAlpha() const;

    virtual void setStyleDefine(const QString& style, int idx = -1, bool update = true);
    // The element a style fragment's part ("shape", "text") sets.
    NuvElement* elementForStyleTag(const QString& tag) const;
    virtual void fillStyleDefine(QString& style, int idx = -1);
    // Adds the node's values of the keys of shape and text to them: a value
    // not there yet is appended after a '|'.
    virtual void getStyleAttrs(QMap<QString, QString>& shape, QMap<QString, QString>& text);
    // The same for each node in turn, in time linear in the nodes.
    static void collectStyleAttrs(const QVector<NuvNode*>& nodes, QMap<QString, QString>& shape,
                                  QMap<QString, QString>& text);
    // The value an element's style key is drawn with where none is stored.
    QString styleDefault(const NuvElement* element, const QString& key) const;
    // How deep 3D text without a depth of its own is extruded: a share of
    // the node's smaller side, so it never lies flat by accident.
    double defaultTextDepth() const;
    void beginEndStyleHistory(QDomNode& history, const QString& style);
    void beginEndStyleHistory(QDomNode& history, const QString& oldStyle, const QString& newStyle);
    void beginHistory(QMap<QString, QString>& keys);
    const QMap<QString, QString>& historySnapshot() const { return m_historySnapshot; }

    virtual void updateAttribute(const QString& key);
    virtual void applySize();
    void updateReflection();
    void beginUpdateSize(float w, float h, float d);
    void endUpdateSize();

    // Key frames, kept in ascending "keypos". An empty type means every node
    // key; adding captures what is shown now and replaces a key at the same
    // time. Each change marks the document modified and shows the node's
    // state at the slide's time at once.
    void addKeyFrame(float t, const QString& type);
    // Shows the key frames' values at the slide's time again.
    void refreshAniType();
    bool removeKeyFrame(float t);
    NuvKeyFrame* getBeforeKeyFrame(float t, const QString& type, bool loop);
    NuvKeyFrame* getNextKeyFrame(float t, const QString& type, bool loop);
    NuvKeyFrame* getKeyFrame(float t);
    void removeKeyFrameAttr(const QString& key);
    void removeAllKeyFrame();

    // Where a node goes in a move: under parent, at row (its final place).
    struct Place
    {
        NuvNode* node;
        NuvNode* parent;
        int row;
    };
    // Moves nodes to their final places, as a tree shows them after a drop:
    // every node is taken out first, then inserted in ascending row order, so
    // the rows hold whatever the order of the list. Callers make sure no node
    // goes under itself.
    static void placeNodes(QVector<Place> places);

    // Tree edits; callers keep ids and history.
    void insertChild(NuvNode* child, int row = -1);
    int takeChild(NuvNode* child);
    // The node's index among its siblings (-1 without a parent); constant
    // time while the siblings before it stay as they are.
    int row() const;
    bool isAncestorOf(const NuvNode* other) const;
    NuvNode* findNode(int id);
    // The slide whose tree holds this node, or null while it stands apart.
    NuvSlide* treeSlide() const;

    // Called by the attribute hooks.
    void elementChanged(NuvElement* element, const QString& key);
    void geometryChanged();
    void requestRedraw();
    quint64 geometryRevision() const { return m_nGeometryRevision; }

    QVector<NuvNode*> m_children;
    NuvNode* m_pParentNode = nullptr;
    NuvSlide* m_pSlide;
    QOgreGLWidget* m_pOgreWidget;
    NuvAttribute* m_pAttribute;
    NuvShapeElement* m_pShape = nullptr;
    NuvTextElement* m_pText = nullptr;
    QVector<NuvKeyFrame*> m_keyFrames;
    NuvAnimState m_anim;

    NuvAttribute* attribute() const { return m_pAttribute; }

protected:
    void transformChanged() override;

private:
    void keyFramesChanged();
    // An edit of a keyed value shows at once, until the slide's time moves.
    void showEditOverKeys(const QString& key);
    void nodeAttributeChanged(const QString& key);
    void applyTransformFromAttributes();
    void ensureElements();
    void readElement(const QDomElement& e, const QString& kind);

    QMap<QString, QString> m_historySnapshot;
    // Where the node last stood among its siblings; row() checks it first.
    mutable int m_nRowHint = -1;
    quint64 m_nGeometryRevision;
    bool m_bSyncingTransform = false;
    bool m_bSizeBatch = false;
    QString m_szDetachedDocument; // a detached copy's document file
};

#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <QVector>

class NuvAttribute;
class NuvKeyFrame;
class NuvNode;
class NuvPresentation;
class QDomElement;
class QDomDocument;

// One slide: a root node with the scene objects, a thumbnail, the slide keys
// and playback of the node animations.
class NUVENGINE_EXPORT NuvSlide : public QObject
{
    Q_OBJECT
public:
    explicit NuvSlide(NuvPresentation* doc);
    ~NuvSlide() override;

    void loadDefine(const QDomElement& e);
    // The size thumbnails are made and shown at.
    static constexpr QSize kThumbnailSize{220, 140};
    // The thumbnail a slide element holds, decoded at no more than bound;
    // null when it has none or it does not decode.
    static QImage thumbnailOf(const QDomElement& slide, const QSize& bound = kThumbnailSize);
    QDomElement getSlideDefine(QDomDocument& doc, bool withIcons, bool withView, bool compressIcons);

    void calcFixedAniLen(bool notify);
    float getAnimateLength();
    // Puts the key frames (nodes, camera, lights, scene) and the preset
    // animations at time t; fixedAnimate the preset animations only.
    // resetFixedAnimate brings the presets to rest and the key frames to 0.
    void animate(float t);
    void fixedAnimate(float t);
    void resetFixedAnimate(bool redraw);
    void play();
    void stop(bool pause, bool redraw = true);

    NuvNode* addNode(const QString& xml, NuvNode* parent, const QString& style, bool notifyTree);
    void removeNode(NuvNode* node);
    void setModified();
    // The node of the slide's tree with that id, or null; constant time.
    NuvNode* findNode(int id) const;
    // The nodes keep the id index in step: a node joined or left the tree
    // with its subtree, or a node of the tree took another id.
    void nodesJoined(NuvNode* node);
    void nodesLeft(NuvNode* node);
    void nodeIdChanged() { m_bIdsStale = true; }
    int slideId() const;

    // Key frames of the camera (type 0), lights 1 to 3 (types 1 to 3) and the
    // scene (type 4), kept in ascending "keypos". Adding captures what is
    // shown now and replaces a key at the same time; before and next skip a
    // key at t itself and, with loop, wrap round. Each change marks the
    // document modified and emits keyframeChanged().
    float calcKeyframeLen();
    void scaleKeyFrame(float factor);
    void addKeyFrame(float t, int type);
    bool removeKeyFrame(float t, int type);
    NuvKeyFrame* getBeforeKeyFrame(float t, int type, bool loop);
    NuvKeyFrame* getNextKeyFrame(float t, int type, bool loop);
    void removeKeyFrameAttr(const QString& key, int type);
    void removeAllKeyFrame(int type);

    // A timeline key of a key-frame target as the slide stores it: the key
    // with the target's suffix ("speedcurvetype" of type 0 is
    // "speedcurvetype_cam").
    static QString targetKey(const QString& key, int type);

    NuvAttribute* attribute() const { return m_pAttribute; }

    NuvPresentation* m_pPresentation;
    NuvNode* m_pRoot;
    QIcon m_icon;
    NuvAttribute* m_pAttribute;
    bool m_bPlaying = false;
    bool m_bPlayFlag = false;
    float m_fCurPos = 0;
    float m_fAniLen = 0;
    float m_fFixedAniLen = 0;
    QVector<NuvKeyFrame*> m_keyFrameLists[5];

signals:
    void curposChanged(float t);
    void keyframeChanged();
    void animatePlay();
    void fixedAniLenChange();
    void animateStop();

private slots:
    void onPlayTick();

private:
    int targetCurve(int type) const;
    int targetLoops(int type) const;
    QMap<QString, QString> keyValuesAt(int type, float t) const;
    QMap<QString, QString> shownTargetValues(int type) const;
    // Whether the view shows this slide (its camera is then the slide's).
    bool isInView() const;
    void applyPresets(float t);
    void applyKeyFrames(float t);
    void keyFramesChanged();
    void redraw();
    QByteArray iconImageBytes();

    QTimer m_playTimer;
    QElapsedTimer m_playClock;
    float m_fPlayStart = 0;
    // The thumbnail as read, kept byte for byte while the icon is unchanged.
    QByteArray m_iconBytes;
    qint64 m_iconKey = 0;
    // The nodes of the tree by id; rebuilt in one walk when stale (after a
    // node took another id, or two nodes shared one).
    void indexIds() const;
    mutable QHash<int, NuvNode*> m_nodesById;
    mutable bool m_bIdsStale = false;
};

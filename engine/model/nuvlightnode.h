#pragma once
#include "nuvengine_global.h"

#include <QColor>
#include <QString>

class NuvPresentation;

// One of the document's three lights; not part of the scene tree.
class NUVENGINE_EXPORT NuvLightNode
{
public:
    NuvLightNode(NuvPresentation* doc, int index);

    void setAngle(float x, float y, bool commit);
    void setColor(const QColor& c, bool commit);
    void setSpecColor(const QColor& c, bool commit);
    void updateLight();
    void showEditor(bool show);
    bool isEditorShown() const { return m_bEditor; }

    // "<light name='light1' color='255,255,255' speccolor='…' anglex='135.0' angley='45.0' enabled='1'/>"
    QString getDefine() const;
    // Reads a define; a define without "enabled" is enabled. False for text that is not a light.
    bool setDefine(const QString& define);
    void setDefaults();

    bool m_bEnabled = true;
    float m_fAngleX = 135.0f;
    float m_fAngleY = 45.0f;
    QColor m_diffuse = Qt::white;
    QColor m_specular = Qt::white;
    QColor m_diffuseSet = Qt::white;
    QColor m_specularSet = Qt::white;
    QColor& m_color = m_diffuse;
    QColor& m_specColor = m_specular;
    QString m_szName;

private:
    NuvPresentation* m_pDoc;
    int m_nIndex;
    bool m_bEditor = false;
};

#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QImage;
class QToolButton;

// Popup grid of the media folder's further textures (every JPEG and PNG in
// "textures" but the picker's built-in ones); a click reports the file name.
class NUVUI_EXPORT NuvTextureSelector : public QWidget
{
    Q_OBJECT
public:
    explicit NuvTextureSelector(QWidget* parent);
    ~NuvTextureSelector() override;

    // Redraws the thumbnails tinted like the picker's; costs nothing when
    // neither the colour nor the blend state changed.
    void refreshIcon(const QColor& color, bool blend);
    // Icon of the first listed image whose base name is name.
    QIcon getTextureIcon(const QString& name, int size, const QColor& color, bool blend);

signals:
    void textureChange(QString szTexture);

public slots:
    void on_Texture_click();

private:
    QIcon textureIcon(int index, int size, const QColor& color, bool blend);

    QStringList m_names;
    QStringList m_files;
    QVector<QToolButton*> m_buttons;
    QVector<QImage*> m_images;
    int m_nIconSize = 40;
    QColor m_tintColor;
    bool m_bTintBlend = true;
};

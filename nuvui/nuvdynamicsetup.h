#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QMap>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class Ui_NuvDynamicSetup;

// Sets up a skybox (sky and floor image) or a dynamic background (two
// images) from a background node define, and builds a new define on OK.
class NUVUI_EXPORT NuvDynamicSetup : public QDialog
{
    Q_OBJECT
public:
    explicit NuvDynamicSetup(QWidget* parent);
    ~NuvDynamicSetup() override;

    // type 0: skybox; any other value: dynamic background.
    void setDefine(int type, const QString& define);
    // The define built by the last successful OK.
    QString getDefine() const;

public slots:
    // Closes only when at least one group with an image is in use.
    void accept() override;

private slots:
    void on_btn_seltexture1image_clicked();
    void on_btn_seltexture2image_clicked();
    void on_groupTexture1_clicked();
    void on_groupTexture2_clicked();
    void on_btn_texture1transform_clicked();
    void on_btn_texture2transform_clicked();
    void on_btn_texture1animation_clicked();
    void on_btn_texture2animation_clicked();

private:
    struct Group
    {
        QGroupBox* box;
        QLineEdit* image;
        QCheckBox* reflection;
        QCheckBox* mirror;
        QList<QWidget*> controls;
        QString* transform;
        QString* animation;
    };

    Group group(int index);
    void fillGroup(int index, const QMap<QString, QString>& material, const QString& suffix);
    void fillSkyboxGroup(int index, const QString& material);
    void enableGroup(int index);
    // The group's image, flags and defines, in material template order.
    QStringList materialValues(int index, const QString& image);
    void selectImage(int index);
    template <class Editor>
    void editDefine(QString& define);

    QString m_szTransform1;
    QString m_szTransform2;
    QString m_szAnimation1;
    QString m_szAnimation2;
    QString m_szDefine;
    Ui_NuvDynamicSetup* ui;
    int m_nType = 0;
};

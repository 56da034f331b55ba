#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

class NuvAttribute;
class Ui_NuvResolutionSetup;

// The "Render Size Setup" dialog: width and height in a size unit, a
// resolution, a pixel aspect and the "correct aspect ratio" flag, with preset
// profiles. It reads the starting size from an attribute object and, on OK,
// writes "size", "direction" and "correctaspectratio" back into it.
//
// A size text is six fields joined by ":": width, height, size unit,
// resolution, resolution unit, pixel aspect ("210:297:MM:300:Pixel/Inch:1").
class NUVUI_EXPORT NuvResolutionSetup : public QDialog
{
    Q_OBJECT
public:
    NuvResolutionSetup(NuvAttribute* attribute, bool fromLastSize, QWidget* parent = nullptr);
    ~NuvResolutionSetup() override;

    void accept() override;

    // The size text the form shows.
    QString getSize();
    // Shows a size text; missing or unknown fields take their defaults.
    void setSize(const QString& text);
    // Converts width and height to the size unit with this code.
    void changeSizeType(int unit);

private slots:
    void on_cmb_profiletype_currentIndexChanged(const QString& type);
    void on_cmb_profile_currentIndexChanged(int row);
    void on_cmb_sizetype_currentIndexChanged(int unit);
    void on_cmb_sizetype2_currentIndexChanged(int unit);
    void on_cmb_dpitype_currentIndexChanged(int unit);
    void on_ed_width_valueChanged(double value);
    void on_ed_height_valueChanged(double value);
    void on_ed_dpi_valueChanged(double value);
    void on_cmb_pixelAspectration_currentIndexChanged(const QString& name);

private:
    struct SizeFields
    {
        float width = 1024;
        float height = 576;
        int sizeUnit = 0;
        float dpi = 300;
        int dpiUnit = 0;
        int aspectRow = 0;
    };

    SizeFields parseSize(const QString& text) const;
    void fillUnits();
    void fillProfileTypes();
    void fillPixelAspects();
    void fillPresets();
    QString startingSize(bool fromLastSize) const;
    void showStartingSize();
    void fillProfileCombo(const QString& type);
    void markCustom();

    QString m_szSize;
    QStringList m_sizeTypes;
    QStringList m_dpiTypes;
    NuvAttribute* m_pAttribute;
    QMap<QString, QStringList> m_profileNames;
    QMap<QString, QStringList> m_profileValues;
    QStringList m_pixelAspects;
    Ui_NuvResolutionSetup* ui;
    bool m_bUpdating;
};

#pragma once
#include "nuvengine_global.h"

#include <QBrush>
#include <QDialog>
#include <QVector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class NuvIntSpinBox;

// Editor of a gradient define:
//   <custome type='0|1' angle='90' stops='0:r,g,b,a;1:r,g,b,a'/>
// type 0 is linear, 1 radial; the angle (degrees, linear only) runs
// clockwise on screen from left-to-right, so 90 is top to bottom; 2 to 8
// stops with position and colour channels as fractions from 0 to 1.
// An empty, unreadable or overlong define starts as white to grey, top to
// bottom.
class NUVENGINE_EXPORT NuvGradient : public QDialog
{
    Q_OBJECT
public:
    enum { MinStops = 2, MaxStops = 8 };
    // Entries of a stops text read at most, empty and unreadable ones too.
    static constexpr int kMaxEntries = 64;
    // The editor writes a few hundred characters at most: a longer define
    // is not parsed and reads as the default.
    static constexpr int kMaxDefineChars = 4096;

    explicit NuvGradient(QWidget* parent = nullptr);

    void setInfo(const QString& define);
    QString getInfo() const;
    // Runs the editor modally; true when the user accepted it. A cancelled
    // run keeps the define given before.
    bool setup(QWidget* parent);

    // The brush a define paints over rect.
    static QBrush toBrush(const QString& define, const QRectF& rect);
    // A define that paints as the given one does: itself, or the short
    // default for one too long to be read.
    static QString shownDefine(const QString& define);

private slots:
    void on_cmb_Type_currentIndexChanged(int index);
    void on_edAngle_valueChanged(int angle);
    void on_btn_AddStop_clicked();
    void on_btn_RemoveStop_clicked();
    void onPositionChanged(double position);
    void onColorClicked();

private:
    struct Stop
    {
        double position = 0;
        double rgba[4] = {1, 1, 1, 1};
        QColor color() const;
    };
    struct Define
    {
        int type = 0;
        int angle = 90;
        QVector<Stop> stops;
    };

    static Define parse(const QString& define);
    static QVector<Stop> parseStops(const QString& text);
    static QVector<Stop> sortedByPosition(QVector<Stop> stops);
    static QGradientStops gradientStops(const QVector<Stop>& sorted);
    static QString format(const Define& define);
    static Define defaultDefine();

    void buildForm();
    void showDefine();
    void fillStopRow(int row);
    void updatePreview();
    int rowOfSender(int column) const;

    Define m_define;
    bool m_bUpdating = false;
    QComboBox* m_type = nullptr;
    NuvIntSpinBox* m_angle = nullptr;
    QTableWidget* m_stops = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_preview = nullptr;
};

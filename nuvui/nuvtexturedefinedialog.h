#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QPushButton;

// Common behaviour of the texture transform and texture animation editors:
// five numbers (scroll x, scroll y, rotation, scale x, scale y) joined by ","
// into a define, six templates, reset buttons, and a live mode that reports
// every change and offers a single Close button.
class NUVUI_EXPORT NuvTextureDefineDialog : public QDialog
{
    Q_OBJECT
public:
    enum { FieldCount = 5 };

    // What tells the two editors apart.
    struct Kind
    {
        const char* context; // translation context of the template names
        double rotateRange;  // rotation field runs from -rotateRange to rotateRange
        double rotateStep;
        double scale;        // initial and reset value of the scale fields
        const char* names[6];
        const char* defines[6];
    };
    struct Form
    {
        QDoubleSpinBox* fields[FieldCount];
        QComboBox* templet;
        QDialogButtonBox* buttonBox;
    };
    // The controls of either editor's generated form.
    template <class Ui>
    static Form formOf(Ui* ui)
    {
        return {{ui->spinbox_scrollx, ui->spinbox_scrolly, ui->spinbox_rotate, ui->spinbox_scalex, ui->spinbox_scaley},
                ui->cmb_templet,
                ui->buttonBox};
    }

    // Reads a define into five numbers; false for fewer than five parts.
    static bool parseDefine(const QString& define, double values[FieldCount]);
    static QString formatDefine(const double values[FieldCount]);

    // Shows a usable define in the fields without reporting it.
    void setDefine(const QString& define);
    // Formats the fields into m_szDefine and reports it.
    void on_changedefine();

    // The define to keep after an accepted exec().
    QString m_szDefine;

signals:
    void changedefine(QString define);

public slots:
    void on_cmb_templet_currentIndexChanged(int row);
    void on_btn_resetscroll_clicked();
    void on_btn_resetrotate_clicked();
    void on_btn_resetscale_clicked();

protected:
    explicit NuvTextureDefineDialog(QWidget* parent);
    // Wires a built form; the define, when usable, is shown and kept as given.
    void init(const Form& form, const Kind& kind, const QString& define, bool live);

private:
    void on_change_value();
    void setFields(int first, int count, double value);

    QStringList m_templets;
    Form m_form {};
    double m_scale = 1;
    bool m_bUpdating = false;
};

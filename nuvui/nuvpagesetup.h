#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QSize>
#include <QStringList>

class NuvPresentation;
class Ui_NuvPageSetup;

// The page size and direction of a document: one of three full-screen
// proportions or a custom width and height, vertical or horizontal. OK
// writes the document's "size" and "direction"; Cancel writes nothing.
//
// "size" always holds the horizontal form (for a vertical page the height
// field comes first); a longer render-size text keeps every field after the
// first two.
class NUVUI_EXPORT NuvPageSetup : public QDialog
{
    Q_OBJECT
public:
    // The bool only picks the title: "Presentation Design" or "Render Size Setup".
    NuvPageSetup(NuvPresentation* presentation, bool presentationTitle, QWidget* parent = nullptr);
    ~NuvPageSetup() override;

    // Splits a "a:b" text and gives its first two numbers as width and
    // height, swapped while Vertical is checked; out stays as it was when the
    // text has fewer than two fields.
    void getSize(const QString& ratio, QSize& out);

    void accept() override;

    int m_nDirection = 0;           // the direction the two fields follow, 0 horizontal
    QStringList m_sizeRatios;       // the presets' ratios; an index past the end is Custom
    NuvPresentation* m_pPresentation;

    // Swaps the fields when the other direction gets checked. Connected in
    // the constructor (a slot of this name would find no object to match).
    void on_direction_clicked();

public slots:
    void on_cmb_Size_currentIndexChanged(int index);

private:
    void fillSizeEntries();
    void showDocumentSize();
    int presetIndex();
    bool keepsStoredSize(const QSize& stored) const;

    Ui_NuvPageSetup* m_pUi;
    // The stored size as the fields first showed it (horizontal form).
    QSize m_shownSize{-1, -1};
};

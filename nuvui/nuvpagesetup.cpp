#include "nuvpagesetup.h"
#include "ui_nuvpagesetup.h"

#include "nuvattribute.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"

#include <QPushButton>

namespace {

// A stored size field as the whole number the fields show; render sizes in
// inches or millimetres may hold fractions.
int fieldNumber(const QString& text)
{
    return qRound(qBound(0.0f, Str2Float(text), 1.0e8f));
}

} // namespace

NuvPageSetup::NuvPageSetup(NuvPresentation* presentation, bool presentationTitle, QWidget* parent)
    : QDialog(parent), m_pPresentation(presentation), m_pUi(new Ui_NuvPageSetup)
{
    m_pUi->setupUi(this);
    if (!presentationTitle)
        setWindowTitle(tr("Render Size Setup"));
    m_pUi->ed_width->setRange(1, 10000);
    m_pUi->ed_height->setRange(1, 10000);
    fillSizeEntries();

    m_nDirection = 0;
    m_pUi->rad_horizen->setChecked(true);
    m_pUi->cmb_Size->setCurrentIndex(0);
    on_cmb_Size_currentIndexChanged(0);
    connect(m_pUi->rad_horizen, &QRadioButton::clicked, this, &NuvPageSetup::on_direction_clicked);
    connect(m_pUi->rad_vertical, &QRadioButton::clicked, this, &NuvPageSetup::on_direction_clicked);

    if (m_pPresentation)
        showDocumentSize();
    else
        // There is nothing to write the size into.
        m_pUi->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

NuvPageSetup::~NuvPageSetup()
{
    delete m_pUi;
}

void NuvPageSetup::fillSizeEntries()
{
    // m_sizeRatios stays empty meanwhile, so the index changes do nothing.
    const QString fullScreen = tr("FullScreen");
    m_pUi->cmb_Size->addItem(fullScreen + "(16:9)");
    m_pUi->cmb_Size->addItem(fullScreen + "(16:10)");
    m_pUi->cmb_Size->addItem(fullScreen + "(4:3)");
    m_pUi->cmb_Size->addItem(tr("Custom"));
    m_sizeRatios = QStringList{"16:9", "16:10", "4:3"};
}

void NuvPageSetup::showDocumentSize()
{
    const NuvAttribute* attribute = m_pPresentation->m_attribute;
    const QStringList fields = attribute->attrValue("size", "16:9", false).split(':');
    m_nDirection = attribute->attrValue("direction", 0, false) != 0 ? 1 : 0;
    if (m_nDirection != 0)
        m_pUi->rad_vertical->setChecked(true);

    // A size that cannot be read shows 16 x 9, which OK then stores.
    if (fields.size() >= 2)
        m_shownSize = QSize(fieldNumber(fields[0]), fieldNumber(fields[1]));
    const QSize read = fields.size() >= 2 ? m_shownSize : QSize(16, 9);
    const QSize shown = m_nDirection == 0 ? read : read.transposed();
    m_pUi->ed_width->setValue(shown.width());
    m_pUi->ed_height->setValue(shown.height());

    const int index = presetIndex();
    m_pUi->cmb_Size->setCurrentIndex(index);
    on_cmb_Size_currentIndexChanged(index);
}

int NuvPageSetup::presetIndex()
{
    const QSize fields(m_pUi->ed_width->value(), m_pUi->ed_height->value());
    for (int i = 0; i < m_sizeRatios.size(); ++i) {
        QSize preset(-1, -1);
        getSize(m_sizeRatios[i], preset);
        if (preset == fields)
            return i;
    }
    return m_sizeRatios.size();
}

void NuvPageSetup::getSize(const QString& ratio, QSize& out)
{
    const QStringList fields = ratio.split(':');
    if (fields.size() < 2)
        return;
    const int a = Str2Int(fields[0]);
    const int b = Str2Int(fields[1]);
    out = m_pUi->rad_vertical->isChecked() ? QSize(b, a) : QSize(a, b);
}

void NuvPageSetup::on_cmb_Size_currentIndexChanged(int index)
{
    if (m_sizeRatios.isEmpty())
        return;
    const bool custom = index >= m_sizeRatios.size();
    m_pUi->ed_width->setEnabled(custom);
    m_pUi->ed_height->setEnabled(custom);
    if (custom || index < 0)
        return;
    QSize size(-1, -1);
    getSize(m_sizeRatios[index], size);
    m_pUi->ed_width->setValue(size.width());
    m_pUi->ed_height->setValue(size.height());
}

void NuvPageSetup::on_direction_clicked()
{
    const int direction = m_pUi->rad_vertical->isChecked() ? 1 : 0;
    // A click on the button that was already checked leaves the fields alone:
    // they must keep following the checked direction.
    if (direction == m_nDirection)
        return;
    m_nDirection = direction;
    const int width = m_pUi->ed_width->value();
    m_pUi->ed_width->setValue(m_pUi->ed_height->value());
    m_pUi->ed_height->setValue(width);
}

// A size in inches, centimetres or millimetres that the user left as shown
// stays as stored: the fields show it only as whole numbers, and written
// back as "w:h" it would read as that many pixels.
bool NuvPageSetup::keepsStoredSize(const QSize& stored) const
{
    const QStringList fields = m_pPresentation->m_attribute->attrValue("size", "16:9", false).split(':');
    return stored == m_shownSize && fields.size() > 2 && fields[2] != QLatin1String("Pixel");
}

void NuvPageSetup::accept()
{
    if (!m_pPresentation)
        return;
    const bool vertical = m_pUi->rad_vertical->isChecked();
    const int width = m_pUi->ed_width->value();
    const int height = m_pUi->ed_height->value();
    const QSize stored = vertical ? QSize(height, width) : QSize(width, height);
    NuvAttribute* attribute = m_pPresentation->m_attribute;
    if (!keepsStoredSize(stored))
        attribute->setAttrValue("size", QString("%1:%2").arg(stored.width()).arg(stored.height()));
    attribute->setIntValue("direction", vertical ? 1 : 0);
    QDialog::accept();
}

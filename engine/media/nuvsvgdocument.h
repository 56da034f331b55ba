#pragma once
#include "nuvengine_global.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

// The filled outline of an SVG drawing: every path, rect, circle, ellipse,
// line, polyline and polygon, with the group and element transforms and the
// fill rules applied, in the drawing's own pixels (y down). Colours, strokes
// and other styles are not read; an element hidden with display none is left
// out.
class NUVENGINE_EXPORT NuvSvgDocument
{
    Q_DECLARE_TR_FUNCTIONS(NuvSvgDocument)

public:
    // Null when the file cannot be read or is not an SVG drawing, or when the
    // drawing is more than an import can merge in a few seconds (too many
    // shapes, points or crossings of their outlines); then why
    // tells the limit it passed (and stays empty for a file that does not
    // read). The caller deletes the result.
    static NuvSvgDocument* load(const QString& path, QString* why = nullptr);
    // The same, read once per file however its path is spelled and shared
    // by every shape that draws it, on any thread; a file changed on disk is
    // read again.
    static std::shared_ptr<const NuvSvgDocument> shared(const QString& path, QString* why = nullptr);

    // Adds the drawing's outline to out. An empty out takes the outline's
    // fill rule.
    void appendOutline(QPainterPath& out) const;
    const QPainterPath& outline() const { return m_outline; }
    // The declared size, else the view box's size, else the outline's bounds.
    QSizeF size() const;
    // How often the edges of the drawing's shapes cross each other.
    qint64 crossings() const { return m_nCrossings; }

private:
    NuvSvgDocument() = default;

    QPainterPath m_outline;
    QSizeF m_declaredSize;
    QRectF m_viewBox;
    qint64 m_nCrossings = 0;
};

// Size of the drawn outline of an SVG file in the drawing's pixels; a
// relative path is taken inside the media tree. Empty when the file does not
// load or draws nothing; why as for NuvSvgDocument::load.
NUVENGINE_EXPORT QSizeF getSVGBound(const QString& file, QString* why = nullptr);

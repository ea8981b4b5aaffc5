// SPDX-License-Identifier: GPL-3.0-or-later
// A picture for print: its SVG source drawn as vectors, with its labels drawn as text. Qt's SVG
// renderer writes every letter of a label as its outline, some fifty path segments a glyph, which
// made a page of the PDF four times the size of its text and its compression most of the time it
// takes; drawn here as text, a label is a few bytes, stays searchable, and prints the same.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

class PrintDrawing {
public:
    PrintDrawing();
    ~PrintDrawing();
    // Reads an SVG source; false when Qt's renderer cannot read it.
    bool Load(const QByteArray& source);

    const QRectF& ViewBox() const { return fViewBox; }
    // Draws the picture into `target` (its view box scaled to it, the proportions kept).
    void Paint(QPainter& painter, const QRectF& target) const;

private:
    struct Label {
        QString text;
        QPointF at;  // the start of its baseline, in the view box
        QFont font;  // its size in view box units, as a pixel size
        qreal size;
        QColor color;
        enum Anchor { Start, Middle, End } anchor;
    };
    std::unique_ptr<QSvgRenderer> fShapes;
    std::vector<Label> fLabels;
    // The labels' fonts as last drawn, for that scale and device: the same picture drawn again at
    // the same size finds its fonts' engines without looking them up again.
    mutable std::vector<QFont> fDrawnFonts;
    mutable qreal fDrawnScale = 0;
    mutable const void* fDrawnDevice = nullptr;
    QRectF fViewBox;
};

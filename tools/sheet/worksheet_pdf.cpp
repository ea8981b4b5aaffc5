// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheets as an A4 PDF, painted through Qt's PDF writer: each part's blocks are laid out
// line by line with QTextLayout, cut into pages (a question or a key entry never split unless
// taller than a page, a heading never left alone at a page's foot), then painted with their
// page's identity, "page x / y" counted within the part. The pictures are drawn from their SVG
// sources, as vectors; the text stays text, in embedded fonts.
#include "tools/sheet/worksheet.h"

#include "tools/sheet/drawing.h"
#include "tools/sheet/output_file.h"
#include "tools/sheet/pdf_date.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Paints the worksheets' parts as PDF pages. The blocks of a part are laid out as they arrive into
// rows that cannot be split, and wait in memory; only the part's end cuts them into pages, when
// their number is known for "page x / y", and paints them. Grids skip the blocks and are painted
// at once. Rows name their texts by index in a list that lives as long as the part, while a cache
// of laid out texts outlives it. The worksheet writer sends each part to one of two such outputs
// and collects their errors; the other document uses a single one. Finishing comes last and
// completes the PDF.
constexpr qreal Dpi = 720;  // device units: a tenth of a point
// Lengths are written as a number times Pt or Mm: 5 * Pt is 50 device units and 15 * Mm about 425.
constexpr qreal Pt = Dpi / 72;
constexpr qreal Mm = Dpi / 25.4;

// The portrait page: margins, the header and footer bands, the text area between them.
constexpr qreal PageWidth = 210 * Mm, PageHeight = 297 * Mm;
// Leaves 180 mm for the text, the width that Add, AddText and PaintRow each work out again.
constexpr qreal SideMargin = 15 * Mm;
constexpr qreal HeaderLine = 13 * Mm;  // the rule under the header
// A page holds 263 mm of rows, the height EndPart cuts by.
constexpr qreal AreaTop = 17 * Mm, AreaBottom = 280 * Mm;
// The top of the footer's text, 11 mm above the foot of the portrait page; Header keeps that
// distance on a landscape one.
constexpr qreal FooterLine = 286 * Mm;
// The landscape page of the grid.
constexpr qreal GridMargin = 10 * Mm;

// The colours of the HTML style sheet, so that both outputs look alike.
const QColor Grey(0x55, 0x55, 0x55);
const QColor NoteBlue(0x1f, 0x3f, 0x99);

QFont Font(const QString& family, qreal points, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // Ligatures would reach a text reader as their own characters ("ﬂ" for "fl"); plain glyphs keep
    // the words searchable.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

const QString Sans = u"DejaVu Sans"_s;
const QString Mono = u"DejaVu Sans Mono"_s;

// Qt's writer set as the sheets draw: A4 without margins, a device unit a tenth of a point, from
// before the first font is resolved for it.
class SheetPdf : public QPdfWriter {
public:
    explicit SheetPdf(QIODevice& out) : QPdfWriter(&out)
    {
        // The resolution fixes the device unit, so it must agree with Dpi, from which Pt and Mm
        // are made.
        setResolution(int(Dpi));
        // With no margins the painter's origin is the corner of the paper, and the page constants
        // above serve directly as coordinates.
        setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    }
};

}  // namespace

// One output file's pages.
class PdfPages {
public:
    PdfPages(QIODevice& out, const QString& title, SheetPictures& pictures, const SheetLook& look);
    ~PdfPages();
    // A part is BeginPart, then Add for each block or Grid for each group, then EndPart. Errors
    // are not returned here: they show in Error().
    void BeginPart(const PartIdentity& identity);
    void Add(const SheetBlock& block);
    void EndPart();
    // Paints its pages during the call, unlike Add, which waits for EndPart.
    void Grid(const GridGroup& group, const PartIdentity& identity);
    bool Finish();
    const QString& Error() const { return fError; }

private:
    // One line of a laid out text. `layout` is an index in fLayouts, so a piece is void once that
    // list is cleared.
    struct Piece {
        int layout;
        int line;
        qreal x, dy = 0;  // from the row's left and top
    };
    // Measured from the row's left and top, like the pieces.
    struct AnswerLine {
        qreal from, to, y;  // a line to write on
    };
    // The smallest thing that the cutting moves: a row is never split between two pages. The Text
    // and Values kinds are drawn from their pieces and blanks alone.
    struct Row {
        enum Kind { Text, Rule, Picture, Values, Work } kind = Text;
        qreal height = 0;
        qreal gap = 0;  // space above, dropped at the top of a page
        std::vector<Piece> pieces;
        int exercise = 0;
        std::vector<AnswerLine> blanks;
    };
    // A block after layout, waiting in fBlocks for EndPart.
    struct Laid {
        std::vector<Row> rows;
        bool keep = true, withNext = false;
        QString code;
        qreal Height() const;
    };
    // Points into a block of fBlocks, which must therefore stay unchanged from the cutting to the
    // painting. `y` counts from the top of the text area.
    struct Placed {
        const Row* row;
        qreal y;
    };
    struct Page {
        std::vector<Placed> rows;
        // The codes of the questions with a row on this page, each once, for its foot.
        QStringList codes;
    };

    // Lays `text` out in lines of `width` and returns its layout's index.
    int Layout(const RichText& text, const QFont& font, qreal width, QColor color = Qt::black);
    // Appends a row per line of the text.
    void AddText(
        Laid& laid, const RichText& text, const QFont& font, qreal gap, qreal indent = 0, QColor color = Qt::black);
    qreal LineHeight(int layout, int line) const;
    // The given values (caption, value, unit) on the left, the answer lines on the right, in one row.
    void AddValues(Laid& laid, const SheetItem* given, const SheetItem* answers);
    qreal NaturalWidth(int layout) const;
    // False, with fError set, when the painter could not start.
    bool StartPage(bool landscape);
    void Header(const PartIdentity& identity, int page, int pages, const QStringList& codes, qreal width, qreal height,
        qreal margin);
    void PaintRow(const Row& row, qreal y);
    void Blank();

    // The writer writes into this device and the painter paints on the writer, so the three must
    // stay declared in this order: they are built one on the other and destroyed the other way
    // round.
    SourceDated fDated;
    SheetPdf fWriter;
    QPainter fPainter;
    SheetPictures& fPictures;
    SheetLook fLook;
    QString fError;
    // Counts the blank pages too, since Blank needs the true parity. Zero also means that the
    // painter has not started.
    int fFilePages = 0;
    // The orientation of the last page started, which a blank page after it takes over.
    bool fLandscape = false;
    PartIdentity fIdentity;
    // A grid part may have several groups; only the first may need a blank page before it.
    bool fGridStarted = false;
    // The texts of the current part, found by index. Shared with the cache, so that clearing this
    // list does not destroy a layout that later parts can use again.
    std::vector<std::shared_ptr<const QTextLayout>> fLayouts;
    // Every text laid out so far, by its text, font and width, up to a bound.
    static constexpr qsizetype MostLaidOut = 4096;
    QHash<QString, std::shared_ptr<const QTextLayout>> fLaidOut;
    // Only added to: a font's place here is part of the cache's keys, and removing one would make
    // old keys mean another font.
    std::vector<QFont> fFonts;  // those texts were laid out in
    // Goes in step with fLayouts, one colour per entry. It stands apart from the layout so that
    // the same text in two colours is laid out once.
    std::vector<QColor> fColors;
    std::vector<Laid> fBlocks;
    // The fonts as the pages' device resolves them, once: a text laid out or measured in them finds
    // their engines without a new look-up.
    const QFont fBody = QFont(Font(Sans, 9.5), &fWriter), fBold = QFont(Font(Sans, 9.5, true), &fWriter),
                fItalic = QFont(Font(Sans, 9.5, false, true), &fWriter), fTitle = QFont(Font(Sans, 15, true), &fWriter),
                fHeading = QFont(Font(Sans, 12, true), &fWriter), fSmall = QFont(Font(Sans, 8.5), &fWriter),
                fBand = QFont(Font(Sans, 7.5), &fWriter);
};

// The first row's gap is left out, because it counts only when something stands above the block;
// callers add it then. Two rows of 10 and 12 with gaps of 5 and 3 give 10 + 3 + 12 = 25.
qreal PdfPages::Laid::Height() const
{
    qreal h = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        h += rows[i].height + (i > 0 ? rows[i].gap : 0);
    return h;
}

// The painter is not started here: the first page's orientation has to be set before that, and
// StartPage knows it.
PdfPages::PdfPages(QIODevice& out, const QString& title, SheetPictures& pictures, const SheetLook& look)
    : fDated(out), fWriter(fDated), fPictures(pictures), fLook(look)
{
    fWriter.setTitle(title);
    fWriter.setCreator(u"rivulon2-sheet"_s);
}

// Without a Finish the painter is still active; it is ended while the writer and its device exist.
PdfPages::~PdfPages()
{
    if (fPainter.isActive())
        fPainter.end();
}

// Each call adds an entry to fLayouts and one to fColors, even when the text comes from the cache,
// so the index returned belongs to this use alone. It holds until the lists are cleared.
int PdfPages::Layout(const RichText& text, const QFont& font, qreal width, QColor color)
{
    // The same text in the same font and width is laid out once: captions, units, headings and the
    // statements that copies share.
    QString key = text.text;
    // Six units for the separator, the font and the four of the width, then six per span, two for
    // each of its three numbers: 10 characters with two spans make a key of 28.
    key.reserve(key.size() + 6 + 6 * text.spans.size());
    // Parts the text from the numbers that follow it.
    key += QChar(0);
    // The font by its place among those met so far, the width by its bits.
    auto font_ = std::find(fFonts.begin(), fFonts.end(), font);
    // The insertion may move the list's memory, so the iterator it returns replaces the old one.
    if (font_ == fFonts.end())
        font_ = fFonts.insert(fFonts.end(), font);
    key += QChar(char16_t(font_ - fFonts.begin()));
    // The exact bits, not a rounded number: two widths that differ at all could break the lines
    // differently, and must not share a layout.
    quint64 bits = 0;
    std::memcpy(&bits, &width, sizeof bits);
    for (int i = 0; i < 4; ++i)
        key += QChar(char16_t(bits >> (16 * i)));
    // The styles belong to the key because bold or monospaced letters have other widths, and so
    // other line breaks.
    for (const RichText::Span& span : text.spans)
        for (const quint32 n : {quint32(span.start), quint32(span.length), quint32(span.style)}) {
            key += QChar(char16_t(n));
            key += QChar(char16_t(n >> 16));
        }
    // The found layout is shared as it is; only the colour is new.
    if (const auto found = fLaidOut.constFind(key); found != fLaidOut.constEnd()) {
        fLayouts.push_back(*found);
        fColors.push_back(color);
        return int(fLayouts.size()) - 1;
    }
    // Given the writer as its device, the layout measures in the page's units and not in the
    // screen's.
    auto layout = std::make_shared<QTextLayout>(text.text, font, &fWriter);
    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Span& span : text.spans) {
        QTextCharFormat format;
        if (span.style & RichText::Bold)
            format.setFontWeight(QFont::Bold);
        if (span.style & RichText::Italic)
            format.setFontItalic(true);
        if (span.style & RichText::Mono) {
            format.setFontFamilies(QStringList{Mono});
            // The monospaced letters are set a little smaller than the text around them: 8.55
            // points in a text of 9.5.
            format.setFontPointSize(font.pointSizeF() * 0.9);
        }
        if (span.style & RichText::Sub)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        formats.append({span.start, span.length, format});
    }
    layout->setFormats(formats);
    QTextOption option;
    // Breaks between words where it can, and inside a word too long for the line, which would
    // otherwise run out of its width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    // The glyphs found while laying out are kept for painting, not shaped a second time.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width comes before the height is read, since it decides which text the line takes
        // and so how tall it is.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    // Once the cache is full, new texts are still laid out and used, but not kept; nothing is
    // taken out for them.
    if (fLaidOut.size() < MostLaidOut)
        fLaidOut.insert(key, layout);
    fLayouts.push_back(std::move(layout));
    fColors.push_back(color);
    return int(fLayouts.size()) - 1;
}

qreal PdfPages::LineHeight(int layout, int line) const
{
    return fLayouts[std::size_t(layout)]->lineAt(line).height() * 1.12;
}

// The widest line as its text really runs, not the width it was laid out in; columns and right
// alignment depend on it.
qreal PdfPages::NaturalWidth(int layout) const
{
    const QTextLayout& l = *fLayouts[std::size_t(layout)];
    qreal w = 0;
    for (int i = 0; i < l.lineCount(); ++i)
        w = std::max(w, l.lineAt(i).naturalTextWidth());
    return w;
}

// One row per line lets EndPart cut a long text between two lines. The indent is taken off the
// width, so that the right edge stays the same.
void PdfPages::AddText(Laid& laid, const RichText& text, const QFont& font, qreal gap, qreal indent, QColor color)
{
    const qreal width = PageWidth - 2 * SideMargin - indent;
    const int layout = Layout(text, font, width, color);
    // Layout has just added its entry at the end of the list.
    const int lines = fLayouts.back()->lineCount();
    for (int i = 0; i < lines; ++i) {
        Row row;
        row.height = LineHeight(layout, i);
        // Only the first line is set apart from what precedes; the others follow closely.
        row.gap = i == 0 ? gap : 0;
        row.pieces.push_back({layout, i, indent});
        laid.rows.push_back(std::move(row));
    }
}

// Blocks and layouts are cleared together, because the rows of the first point into the second by
// index.
void PdfPages::BeginPart(const PartIdentity& identity)
{
    fIdentity = identity;
    fGridStarted = false;
    fBlocks.clear();
    fLayouts.clear();
    fColors.clear();
}

void PdfPages::Add(const SheetBlock& block)
{
    // The reference stays good through the whole call, since nothing below adds another block.
    Laid& laid = fBlocks.emplace_back();
    laid.keep = block.keep;
    laid.withNext = block.withNext;
    laid.code = block.code;
    const qreal width = PageWidth - 2 * SideMargin;
    for (std::size_t i = 0; i < block.items.size(); ++i) {
        const SheetItem& item = block.items[i];
        // The given values and the answer lines side by side.
        if (item.kind == SheetItem::Given && i + 1 < block.items.size()
            && block.items[i + 1].kind == SheetItem::Answers) {
            // Takes the answers along with the given values and moves past them, so that they are
            // not laid out again on the next turn.
            AddValues(laid, &item, &block.items[++i]);
            continue;
        }
        switch (item.kind) {
        case SheetItem::Title: AddText(laid, item.text, fTitle, 0); break;
        case SheetItem::Heading: AddText(laid, item.text, fHeading, 10 * Pt); break;
        case SheetItem::Line: AddText(laid, item.text, fBody, 3 * Pt); break;
        case SheetItem::Note: AddText(laid, item.text, fItalic, 3 * Pt, 0, NoteBlue); break;
        // The line above a question is a row of 4 points with the stroke in its middle, so the
        // heading needs no gap of its own.
        case SheetItem::QuestionHead: {
            Row rule;
            rule.kind = Row::Rule;
            rule.height = 4 * Pt;
            rule.gap = 6 * Pt;
            laid.rows.push_back(rule);
            AddText(laid, item.text, fBody, 0);
            break;
        }
        case SheetItem::Statement: AddText(laid, item.text, fBody, 2 * Pt); break;
        case SheetItem::Picture: {
            const QRectF box = fPictures.Vector(item.exercise).viewBox;
            Row row;
            row.kind = Row::Picture;
            row.exercise = item.exercise;
            // From the full width and the drawing's proportions: a view box of 600 by 300 takes 90
            // mm under a width of 180. The box must have a width.
            row.height = width * box.height() / box.width();
            row.gap = 4 * Pt;
            laid.rows.push_back(row);
            break;
        }
        case SheetItem::Given: AddValues(laid, &item, nullptr); break;
        case SheetItem::Answers: AddValues(laid, nullptr, &item); break;
        case SheetItem::Work: {
            Row row;
            row.kind = Row::Work;
            // The height asked for; EndPart may lower it when the question would not fit a page.
            row.height = fLook.workHeight * Mm;
            row.gap = 5 * Pt;
            laid.rows.push_back(row);
            break;
        }
        case SheetItem::KeyHead: AddText(laid, item.text, fBody, 6 * Pt); break;
        case SheetItem::Solution: AddText(laid, item.text, fSmall, 1 * Pt, 14 * Pt); break;
        }
    }
}

// Puts everything into one row with pieces at free positions, so the table and the answer lines
// stay together on a page. With one of the two absent, the other starts at the left edge.
void PdfPages::AddValues(Laid& laid, const SheetItem* given, const SheetItem* answers)
{
    const qreal width = PageWidth - 2 * SideMargin;
    // With both, the answers start at 42 % of the width, 75.6 mm of 180.
    const qreal half = given && answers ? width * 0.42 : width;  // the given values' share
    Row row;
    row.kind = Row::Values;
    row.gap = 5 * Pt;
    // Places only the first line of the text, which is laid out in the full width so that a
    // caption or unit stays on one line. The index is returned for measuring.
    auto text = [&](const RichText& rich, const QFont& font, qreal x, qreal y, QColor color = Qt::black) {
        const int layout = Layout(rich, font, width, color);
        row.pieces.push_back({layout, 0, x, y});
        return layout;
    };
    const qreal line = QFontMetricsF(fBody, &fWriter).height() * 1.12;
    qreal height = 0;
    if (given) {
        text(given->text, fBold, 0, 0);
        // Columns: the captions, the values aligned on their right, the units.
        std::vector<int> captions, values;
        // All the captions and values are laid out before any is placed, as the columns' positions
        // depend on the widest.
        qreal captionWidth = 0, valueWidth = 0;
        for (const SheetItem::Row& r : given->rows) {
            captions.push_back(Layout(r.caption, fBody, width));
            captionWidth = std::max(captionWidth, NaturalWidth(captions.back()));
            values.push_back(Layout(RichText().Add(r.value), fBody, width));
            valueWidth = std::max(valueWidth, NaturalWidth(values.back()));
        }
        const qreal valueX = captionWidth + 10 * Pt;
        qreal y = line * 1.2;
        for (std::size_t i = 0; i < given->rows.size(); ++i) {
            row.pieces.push_back({captions[i], 0, 0, y});
            // Aligned on the right: a value 180 wide in a column whose widest is 300 starts 120
            // further in.
            row.pieces.push_back({values[i], 0, valueX + valueWidth - NaturalWidth(values[i]), y});
            text(RichText().AddTyped(given->rows[i].unit), fBody, valueX + valueWidth + 4 * Pt, y);
            y += line;
        }
        height = y;
    }
    if (answers) {
        const qreal x0 = given ? half : 0;
        text(answers->text, fBold, x0, 0);
        std::vector<int> captions;
        qreal captionWidth = 0;
        for (const SheetItem::Row& r : answers->rows) {
            captions.push_back(Layout(RichText(r.caption).Add(u"\u00A0="_s), fBody, width));
            captionWidth = std::max(captionWidth, NaturalWidth(captions.back()));
        }
        const qreal step = line * 1.75;  // room to write
        // With a line of 100 the first answer stands at 120 + 175 - 100 = 195: the extra room to
        // write goes above each line, not under it.
        qreal y = line * 1.2 + step - line;
        const qreal blank = 36 * Mm, shortBlank = 13 * Mm;
        for (std::size_t i = 0; i < answers->rows.size(); ++i) {
            const SheetItem::Row& r = answers->rows[i];
            row.pieces.push_back({captions[i], 0, x0, y});
            // The line to write on runs one point under the caption's baseline, so handwriting
            // stands level with the printed text.
            const qreal baseline = y + fLayouts[std::size_t(captions[i])]->lineAt(0).ascent() + 1 * Pt;
            // Measured from the widest caption, so all the blanks start at the same place.
            qreal x = x0 + captionWidth + 5 * Pt;
            // Writes a word after a blank with 3 points on either side and moves x past it, ready
            // for the next blank or the points.
            auto after = [&](const QString& word) {
                x += 3 * Pt;
                x += NaturalWidth(text(RichText().AddTyped(word), fBody, x, y)) + 3 * Pt;
            };
            if (r.time) {
                row.blanks.push_back({x, x + shortBlank, baseline});
                x += shortBlank;
                after(Tr("Unit", "h"));
                row.blanks.push_back({x, x + shortBlank, baseline});
                x += shortBlank;
                after(Tr("Unit", "min"));
            } else {
                row.blanks.push_back({x, x + blank, baseline});
                x += blank;
                if (!r.unit.isEmpty())
                    after(r.unit);
            }
            // One point lower than the other texts, to bring the smaller letters nearer to their
            // baseline.
            text(RichText().Add(SaysSingular(r.points) ? Tr("Worksheet", "(%1 pt)").arg(r.points)
                                                       : Tr("Worksheet", "(%1 pts)").arg(r.points)),
                fSmall, x + 4 * Pt, y + 1 * Pt, Grey);
            y += step;
        }
        if (answers->rows.empty())
            text(RichText().Add(u"—"_s), fBody, x0, y);
        // `y` has gone one step past the last answer. With a line of 100 and two answers it ends
        // at 545, the last answer stands at 370, and the row needs 545 - 175 + 100 = 470, unless
        // the given values are taller.
        height = std::max(height, y - step + line);
    }
    row.height = height;
    laid.rows.push_back(std::move(row));
}

bool PdfPages::StartPage(bool landscape)
{
    // Set before the page exists, because the writer applies it to the page started next.
    fWriter.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (fFilePages > 0)
        fWriter.newPage();
    fLandscape = landscape;
    // Starting the painter opens the first page by itself, so a new page is asked for only from
    // the second on.
    if (fFilePages == 0 && !fPainter.begin(&fWriter)) {
        fError = Tr("Worksheet", "impossible de peindre le PDF");
        return false;
    }
    ++fFilePages;
    return true;
}

// A page left empty so that the next part starts on an odd page.
void PdfPages::Blank()
{
    // After three pages the next part would begin on page 4, so page 4 is left blank and the part
    // begins on 5. An even count, zero included, needs nothing.
    if (!fLook.duplex || fFilePages % 2 == 0 || !StartPage(fLandscape))
        return;
    fPainter.setFont(fBand);
    fPainter.setPen(Grey);
    const qreal w = fLandscape ? PageHeight : PageWidth, h = fLandscape ? PageWidth : PageHeight;
    fPainter.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, Tr("Worksheet", "(page blanche)"));
}

// Draws both bands of a page: the part's name and details above the rule, the codes and the page's
// number at the foot. The number counts within the part or group that the caller paints, not
// within the file.
void PdfPages::Header(const PartIdentity& identity, int page, int pages, const QStringList& codes, qreal width,
    qreal height, qreal margin)
{
    fPainter.setFont(fBand);
    fPainter.setPen(Grey);
    const QFontMetricsF metrics(fBand, &fWriter);
    const qreal inner = width - 2 * margin;
    const qreal band = metrics.height();
    const QRectF top(margin, HeaderLine - band - 1 * Mm, inner, band);
    // At most half of the width, so that a long name leaves room for the details. These take what
    // the name really leaves, less 8 mm: 112 mm beside a name of 60 on a line of 180.
    const QString name = metrics.elidedText(identity.name, Qt::ElideRight, inner * 0.5);
    fPainter.drawText(top, Qt::AlignLeft | Qt::AlignBottom, name);
    const qreal room = inner - metrics.horizontalAdvance(name) - 8 * Mm;
    fPainter.drawText(
        top, Qt::AlignRight | Qt::AlignBottom, metrics.elidedText(identity.details, Qt::ElideRight, room));
    fPainter.drawLine(QPointF(margin, HeaderLine), QPointF(width - margin, HeaderLine));
    // Kept at the same distance from the foot of either orientation: 286 mm down a portrait page,
    // 199 mm down a landscape one.
    const qreal footer = height - (PageHeight - FooterLine);
    const QRectF bottom(margin, footer, inner, band);
    const QString number = Tr("Worksheet", "page %1 / %2").arg(page).arg(pages);
    fPainter.drawText(bottom, Qt::AlignRight | Qt::AlignTop, number);
    // A page without questions, such as a grid's, keeps the left of its foot empty.
    if (!codes.isEmpty()) {
        const QString text = codes.size() == 1
            ? Tr("Worksheet", "code %1", "the code of the one question of a page").arg(codes.front())
            : Tr("Worksheet", "codes %1", "the codes of the questions of a page").arg(codes.join(u", "_s));
        fPainter.drawText(bottom, Qt::AlignLeft | Qt::AlignTop,
            metrics.elidedText(text, Qt::ElideRight, inner - metrics.horizontalAdvance(number) - 8 * Mm));
    }
}

// `y` is counted from the top of the page, the text area's offset included. Uses the portrait
// margins, as grids draw themselves.
void PdfPages::PaintRow(const Row& row, qreal y)
{
    const qreal left = SideMargin, width = PageWidth - 2 * SideMargin;
    switch (row.kind) {
    case Row::Rule:
        fPainter.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.6 * Pt));
        fPainter.drawLine(QPointF(left, y + row.height / 2), QPointF(left + width, y + row.height / 2));
        break;
    case Row::Picture: fPictures.Vector(row.exercise).print->Paint(fPainter, QRectF(left, y, width, row.height)); break;
    case Row::Work: {
        const QRectF box(left, y, width, row.height);
        if (fLook.workArea == SheetWorkArea::Ruled) {
            fPainter.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 0.4 * Pt));
            // Stops 2 mm short of the frame, so that no ruled line doubles its lower edge: a room
            // of 88 mm gets ten lines, at 8 to 80 mm.
            for (qreal ruled = y + 8 * Mm; ruled < box.bottom() - 2 * Mm; ruled += 8 * Mm)
                fPainter.drawLine(QPointF(left, ruled), QPointF(left + width, ruled));
        }
        fPainter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.6 * Pt));
        fPainter.setBrush(Qt::NoBrush);
        fPainter.drawRect(box);
        break;
    }
    case Row::Values:
    case Row::Text: break;
    }
    for (const AnswerLine& blank : row.blanks) {
        fPainter.setPen(QPen(Qt::black, 0.6 * Pt));
        fPainter.drawLine(QPointF(left + blank.from, y + blank.y), QPointF(left + blank.to, y + blank.y));
    }
    for (const Piece& piece : row.pieces) {
        const QTextLine line = fLayouts[std::size_t(piece.layout)]->lineAt(piece.line);
        // The layout carries no colour of its own, and may be shared by texts of different
        // colours.
        fPainter.setPen(fColors[std::size_t(piece.layout)]);
        // Drawing adds the line's place within its layout; taking it off puts the line at its
        // row's top, even when the lines before it are on another page.
        line.draw(&fPainter, QPointF(left + piece.x, y + piece.dy - line.y()));
    }
}

// Works in three steps: shortens the room to work of questions too tall for a page, places every
// row on a page, then paints. Painting waits for the end of the cutting because each header gives
// the number of pages.
void PdfPages::EndPart()
{
    // The grid's pages were painted by Grid itself.
    if (fIdentity.kind == PartIdentity::Grid) {
        fBlocks.clear();
        return;
    }
    // Cut the blocks into pages.
    const qreal area = AreaBottom - AreaTop;
    // A question that would not fit a page with the heading that goes with it gives up some of its
    // room to work, so that neither is cut from the other.
    for (std::size_t b = 0; b < fBlocks.size(); ++b) {
        Laid& block = fBlocks[b];
        const auto work
            = std::find_if(block.rows.begin(), block.rows.end(), [](const Row& row) { return row.kind == Row::Work; });
        if (work == block.rows.end())
            continue;
        qreal need = block.Height();
        // The heading kept with this question counts too, and so does the question's own gap,
        // which applies once it no longer starts the page.
        if (b > 0 && fBlocks[b - 1].withNext && !block.rows.empty())
            need += fBlocks[b - 1].Height() + block.rows.front().gap;
        // A need of 270 mm on a page of 263 turns a room of 88 mm into 81. The room does not end
        // below 30 mm; a question still too tall is split between its rows.
        if (need > area)
            work->height = std::max(30 * Mm, work->height - (need - area));
    }
    // Starts with one page, so a part without rows still prints a page with its name.
    std::vector<Page> pages(1);
    qreal y = 0;
    auto newPage = [&] {
        pages.emplace_back();
        y = 0;
    };
    for (std::size_t b = 0; b < fBlocks.size(); ++b) {
        const Laid& block = fBlocks[b];
        if (block.rows.empty())
            continue;
        qreal need = block.Height();
        // A heading asks for room for the block after it too: all of that block if it is kept
        // whole and can fit a page, else only its first row.
        if (block.withNext && b + 1 < fBlocks.size() && !fBlocks[b + 1].rows.empty()) {
            const Laid& next = fBlocks[b + 1];
            need += next.rows.front().gap
                + (next.keep && next.Height() <= area ? next.Height() : next.rows.front().height);
        }
        const qreal gap = block.rows.front().gap;
        // Moves to a new page only what fits on one: with 200 mm used, a gap of 3 and a need of 70
        // pass 263, so the block moves. One taller than a page starts where it is and is split
        // below.
        if (y > 0 && (block.keep || block.withNext) && need <= area && y + gap + need > area)
            newPage();
        for (const Row& row : block.rows) {
            // No gap at the top of a page, as Height also supposes.
            qreal g = y > 0 ? row.gap : 0;
            // Only when the page already holds something: a row taller than the whole area stays
            // at the top of its page instead of asking for new pages in vain.
            if (y > 0 && y + g + row.height > area) {
                newPage();
                g = 0;
            }
            pages.back().rows.push_back({&row, y + g});
            // A question split over two pages has its code at the foot of both.
            if (!block.code.isEmpty() && !pages.back().codes.contains(block.code))
                pages.back().codes << block.code;
            y += g + row.height;
        }
    }
    if (pages.back().rows.empty() && pages.size() > 1)
        pages.pop_back();

    // Before the first page of the part and not after its last, so the file does not end with a
    // blank page.
    Blank();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (!StartPage(false))
            return;
        Header(fIdentity, int(p) + 1, int(pages.size()), pages[p].codes, PageWidth, PageHeight, SideMargin);
        for (const Placed& placed : pages[p].rows)
            PaintRow(*placed.row, AreaTop + placed.y);
    }
    // Only now, since the pages point into the blocks and the blocks into the layouts. The cache
    // keeps its own hold on the texts.
    fBlocks.clear();
    fLayouts.clear();
    fColors.clear();
}

// Splits the group twice, its questions into runs that fit the width and its copies into as many
// rows as fit the height, and paints one landscape page for each pair, numbered within the group.
void PdfPages::Grid(const GridGroup& group, const PartIdentity& identity)
{
    if (!fGridStarted) {
        fGridStarted = true;
        Blank();
    }
    const GridMeasure measure;
    const qreal width = PageWidth, height = PageWidth;  // landscape: 297 x 210
    const qreal pageW = PageHeight;
    Q_UNUSED(width);
    const qreal toDevice = Pt;  // the measure is in points
    const qreal lead = measure.LeadWidth(group) * toDevice;
    const QFontMetricsF valueMetrics(measure.value, &fWriter), headerMetrics(measure.header, &fWriter),
        codeMetrics(measure.code, &fWriter);
    // Half of the measure's padding on each side of a text, so the columns' widths as measured
    // already include it.
    const qreal pad = GridMeasure::Padding / 2 * toDevice;
    const qreal valueLine = valueMetrics.height(), codeLine = codeMetrics.height(), headerLine = headerMetrics.height();
    // Two lines per copy: the values, then the questions' codes in smaller letters.
    const qreal rowHeight = valueLine + codeLine + 2 * pad;
    const auto runs = measure.Runs(group);

    // Each run of questions on its pages, the rows going on as long as they fit.
    struct Sheet {
        // One page: a run of questions, and the copies from firstRow up to but not including
        // lastRow.
        std::size_t run, firstRow, lastRow;
    };
    std::vector<Sheet> sheets;
    const int captionLines = 2;  // the symbol, the unit
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // The height where the rows begin, which must stay the sum of the two head bands drawn
        // below: one line of header text, then two, each band with two pads.
        const qreal top = AreaTop - 4 * Mm + headerLine * (1 + captionLines) + 4 * pad;
        // At least one row, even if it does not fit: with none, the loop below would never
        // advance. The rows end 14 mm above the foot, clear of the footer at 11.
        const int fit = std::max(1, int((height - 14 * Mm - top) / rowHeight));
        // With 30 copies and room for 12, the pages take copies 0 to 11, 12 to 23 and 24 to 29. A
        // group without copies gets no page.
        for (std::size_t first = 0; first < group.rows.size(); first += std::size_t(fit))
            sheets.push_back({r, first, std::min(group.rows.size(), first + std::size_t(fit))});
    }

    for (std::size_t s = 0; s < sheets.size(); ++s) {
        if (!StartPage(true))
            return;
        Header(identity, int(s) + 1, int(sheets.size()), {}, pageW, height, GridMargin);
        const auto [first, last] = runs[sheets[s].run];
        // Column positions.
        std::vector<std::vector<qreal>> columnX(last - first);
        std::vector<qreal> questionX(last - first + 1);
        qreal x = GridMargin + lead;
        for (std::size_t q = first; q < last; ++q) {
            questionX[q - first] = x;
            qreal cx = x;
            for (std::size_t c = 0; c < group.questions[q].columns.size(); ++c) {
                columnX[q - first].push_back(cx);
                cx += measure.ColumnWidth(group, q, c) * toDevice;
            }
            // One position more than there are columns: the last is the right edge of the last
            // column.
            columnX[q - first].push_back(cx);
            // Moves on by the question's whole width, which its code may make larger than its
            // columns; the rest stays empty at their right.
            x += measure.QuestionWidth(group, q) * toDevice;
        }
        questionX.back() = x;
        const qreal right = x;

        // 17 - 4 = 13 mm, so the grid's head starts right at the rule under the page's header.
        qreal y = AreaTop - 4 * Mm;
        fPainter.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.4 * Pt));
        const qreal headTop = y;
        // Heads: the question over its columns, then each column's caption and unit.
        fPainter.setFont(measure.header);
        fPainter.setPen(Qt::black);
        fPainter.drawText(QRectF(GridMargin, y, lead, headerLine + 2 * pad), Qt::AlignCenter,
            Tr("Worksheet", "Copie", "the heading of the grid's column of copies"));
        for (std::size_t q = first; q < last; ++q)
            fPainter.drawText(
                QRectF(questionX[q - first], y, questionX[q - first + 1] - questionX[q - first], headerLine + 2 * pad),
                Qt::AlignCenter, GridMeasure::QuestionTitle(group.questions[q]));
        y += headerLine + 2 * pad;
        const qreal captionHeight = headerLine * captionLines + 2 * pad;
        for (std::size_t q = first; q < last; ++q)
            for (std::size_t c = 0; c < group.questions[q].columns.size(); ++c) {
                const GridColumn& column = group.questions[q].columns[c];
                const qreal cx = columnX[q - first][c], cw = columnX[q - first][c + 1] - cx;
                qreal ly = y + pad;
                // Laid out as a rich text, as symbols may have subscripts, which a plain drawText
                // cannot show; it is painted at once.
                const int layout = Layout(RichText().AddTyped(column.symbol), measure.header, cw);
                fLayouts.back()->lineAt(0).draw(&fPainter, QPointF(cx + (cw - NaturalWidth(layout)) / 2, ly));
                ly += headerLine;
                fPainter.drawText(
                    QRectF(cx, ly, cw, headerLine), Qt::AlignHCenter | Qt::AlignTop, u"("_s + column.unit + u")"_s);
            }
        y += captionHeight;
        const qreal bodyTop = y;
        for (std::size_t r = sheets[s].firstRow; r < sheets[s].lastRow; ++r) {
            const GridRow& row = group.rows[r];
            fPainter.setFont(measure.value);
            fPainter.setPen(Qt::black);
            // The copy's name and its total share this rectangle, one aligned left and the other
            // right.
            fPainter.drawText(QRectF(GridMargin + pad, y + pad, lead - 2 * pad, valueLine),
                Qt::AlignLeft | Qt::AlignTop, Tr("Worksheet", "Copie %1").arg(row.copy));
            fPainter.drawText(QRectF(GridMargin + pad, y + pad, lead - 2 * pad, valueLine),
                Qt::AlignRight | Qt::AlignTop, GridMeasure::TotalText(row.total));
            // A place without a value is simply left blank: positions come from the columns, so
            // nothing shifts.
            for (std::size_t q = first; q < last; ++q)
                for (std::size_t c = 0; c < group.questions[q].columns.size(); ++c)
                    if (const GridValue* cell = group.Cell(r, q, c)) {
                        const qreal cx = columnX[q - first][c], cw = columnX[q - first][c + 1] - cx;
                        fPainter.drawText(QRectF(cx + pad, y + pad, cw - 2 * pad, valueLine),
                            Qt::AlignRight | Qt::AlignTop, cell->text);
                    }
            fPainter.setFont(measure.code);
            fPainter.setPen(QColor(0x44, 0x44, 0x44));
            fPainter.drawText(QRectF(GridMargin + pad, y + pad + valueLine, lead - 2 * pad, codeLine),
                Qt::AlignLeft | Qt::AlignTop, GridMeasure::SeedText(row.seed));
            // The code may run across all the columns of its question, and a copy with fewer
            // entries leaves the others blank.
            for (std::size_t q = first; q < last; ++q)
                if (q < row.entries.size())
                    fPainter.drawText(QRectF(questionX[q - first] + pad, y + pad + valueLine,
                                          questionX[q - first + 1] - questionX[q - first] - 2 * pad, codeLine),
                        Qt::AlignLeft | Qt::AlignTop, row.entries[q].code);
            y += rowHeight;
            fPainter.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.4 * Pt));
            fPainter.drawLine(QPointF(GridMargin, y), QPointF(right, y));
        }
        // The grid's lines: around the heads, between copies (above), between questions and columns.
        fPainter.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.4 * Pt));
        fPainter.drawLine(QPointF(GridMargin, headTop), QPointF(right, headTop));
        fPainter.drawLine(QPointF(GridMargin, bodyTop), QPointF(right, bodyTop));
        // Starts after the first column, so that its heading spans both bands.
        fPainter.drawLine(
            QPointF(lead + GridMargin, headTop + headerLine + 2 * pad), QPointF(right, headTop + headerLine + 2 * pad));
        fPainter.drawLine(QPointF(GridMargin, headTop), QPointF(GridMargin, y));
        for (std::size_t q = first; q < last; ++q) {
            fPainter.setPen(QPen(QColor(0x44, 0x44, 0x44), 0.8 * Pt));
            fPainter.drawLine(QPointF(questionX[q - first], headTop), QPointF(questionX[q - first], y));
            // Between the columns of a question, in the heads and beside the values; the code under
            // them spans the question.
            fPainter.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 0.3 * Pt));
            for (std::size_t c = 1; c < group.questions[q].columns.size(); ++c) {
                const qreal cx = columnX[q - first][c];
                fPainter.drawLine(QPointF(cx, headTop + headerLine + 2 * pad), QPointF(cx, bodyTop));
                // The half unit absorbs the rounding of the added row heights, so that the last
                // row is not missed. Each stroke stops above the code's line.
                for (qreal rowTop = bodyTop; rowTop + rowHeight <= y + 0.5; rowTop += rowHeight)
                    fPainter.drawLine(QPointF(cx, rowTop), QPointF(cx, rowTop + pad + valueLine + pad / 2));
            }
        }
        fPainter.setPen(QPen(QColor(0x44, 0x44, 0x44), 0.8 * Pt));
        fPainter.drawLine(QPointF(right, headTop), QPointF(right, y));
        // The page is painted, so its symbols' layouts are no longer needed by index.
        fLayouts.clear();
        fColors.clear();
    }
}

// Ends the painter first, as the writer completes the PDF only then, and after it flushes the
// device that received the bytes.
bool PdfPages::Finish()
{
    if (!fError.isEmpty())
        return false;
    // Without any part the painter never started; one empty page makes a valid document that can
    // be ended.
    if (fFilePages == 0 && !StartPage(false))
        return false;
    if (!fPainter.end() || !fDated.Flush()) {
        fError = Tr("Worksheet", "impossible de terminer le PDF");
        return false;
    }
    return true;
}

// Lays out each character alone and looks at the glyphs that Qt chose, substitute fonts included.
// The result lists each missing character once, in the order of the text.
QString PdfUndrawable(const QString& text)
{
    // Without any font, Qt draws boxes of a face with no name.
    const QFont body = Font(Sans, 9.5);
    // No font at all, so nothing can be drawn and the whole text is returned.
    if (QFontInfo(body).family().isEmpty())
        return text;
    QString missing;
    for (const QChar c : text) {
        QTextLayout layout(QString(c), body);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool drawn = false;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            // Glyph 0 is a font's sign for a character it lacks. One run without it is enough for
            // the character to be drawn.
            drawn = drawn || std::none_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph == 0; });
        }
        if (!drawn && !missing.contains(c))
            missing += c;
    }
    return missing;
}

// ---- The writer -------------------------------------------------------------------------------

PdfWorksheet::PdfWorksheet(
    const SheetPlan& plan, SheetPictures& pictures, QIODevice& out, const SheetLook& look, QIODevice* keys)
    : WorksheetSink(plan, pictures, look), fOut(out), fKeyDevice(keys),
      fMain(std::make_unique<PdfPages>(
          out, Tr("Worksheet", "Fiches d’exercices — dynamique des fluides"), pictures, look))
{
    // Without a second device fKeys stays null and the grid and keys follow the copies in the main
    // PDF.
    if (keys)
        fKeys = std::make_unique<PdfPages>(*keys, Tr("Worksheet", "Corrigés — dynamique des fluides"), pictures, look);
}

// Defined where PdfPages is complete, as the unique pointers need.
PdfWorksheet::~PdfWorksheet() = default;

// The same choice as for HTML: the copies in the main PDF, the later passes in the second one
// where there is one.
PdfPages& PdfWorksheet::Target()
{
    return fKeys && CurrentPass() != Pass::Copies ? *fKeys : *fMain;
}

// The painting methods return nothing, so each call of the sink ends here, where an error becomes
// fError and a false that stops the sheet. Both devices are looked at, whichever pages are given.
bool PdfWorksheet::Check(PdfPages& pages)
{
    if (!pages.Error().isEmpty()) {
        fError = pages.Error();
        return false;
    }
    // An output that refused a write stops the sheet: its reason is its own.
    for (QIODevice* device : {&fOut, fKeyDevice})
        if (const auto* file = dynamic_cast<const OutputFile*>(device); file && !file->Error().isEmpty()) {
            fError = file->Error();
            return false;
        }
    return true;
}

bool PdfWorksheet::BeginPart(const PartIdentity& identity)
{
    Target().BeginPart(identity);
    return Check(Target());
}

// Only lays the block out; its pages are painted by EndPart.
bool PdfWorksheet::Block(const SheetBlock& block)
{
    Target().Add(block);
    return Check(Target());
}

bool PdfWorksheet::EndPart()
{
    Target().EndPart();
    return Check(Target());
}

bool PdfWorksheet::Grid(const GridGroup& group, const PartIdentity& identity)
{
    Target().Grid(group, identity);
    return Check(Target());
}

bool PdfWorksheet::Finish()
{
    // When Finish fails, Check is called for its effect as well: it copies the pages' message into
    // fError and returns false. The second file is not finished after a failure of the first.
    for (auto* pages : {fMain.get(), fKeys.get()})
        if (pages && !(pages->Finish() && Check(*pages)))
            return Check(*pages);
    return true;
}

// ---- Another document ---------------------------------------------------------------------

PdfDocument::PdfDocument(QIODevice& out, const QString& title)
    : fPictures(std::make_unique<SheetPictures>()),
      fPages(std::make_unique<PdfPages>(out, title, *fPictures, SheetLook()))
{
}

// The pages are declared after the pictures they refer to, and so are destroyed before them.
PdfDocument::~PdfDocument() = default;

void PdfDocument::BeginPart(const PartIdentity& identity)
{
    fPages->BeginPart(identity);
}

// Nothing is painted before EndPart, so a block alone leaves no trace in the file.
void PdfDocument::Add(const SheetBlock& block)
{
    fPages->Add(block);
}

// Cuts and paints the part. A failure is not reported here; Finish then returns false.
void PdfDocument::EndPart()
{
    fPages->EndPart();
}

bool PdfDocument::Finish()
{
    return fPages->Finish();
}

// Empty as long as nothing has failed. The reference is to the pages' own string, so it lasts no
// longer than this object.
const QString& PdfDocument::Error() const
{
    return fPages->Error();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheets as one self-contained HTML file, to read on screen or print from a browser: its
// print style sheet keeps each question and each key entry on one page and no heading at the
// foot of one, names every page's copy in the page's margin, and shows the pictures as vectors at
// the width of the text.
#include "tools/sheet/worksheet.h"

#include "exercises/table.h"

#include <QRegularExpression>

#include <set>

struct HtmlWorksheet::File {
    QIODevice& out;
    bool keys;  // the teacher's pack alone
    bool started = false;
    int parts = 0;
    PartIdentity::Kind kind = PartIdentity::Copy;
};

namespace {

const char* const Style = R"(
@page { size: A4; margin: 16mm 15mm 14mm;
  @top-left { content: ""; font: 7.5pt "DejaVu Sans", Arial, sans-serif; color: #555; vertical-align: bottom; }
  @top-right { content: ""; font: 7.5pt "DejaVu Sans", Arial, sans-serif; color: #555; vertical-align: bottom; }
  @bottom-right { content: "page " counter(page) " / " counter(pages); font: 7.5pt "DejaVu Sans", Arial, sans-serif;
                  color: #555; } }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 9.5pt; font-kerning: none; color: #000; margin: 0; }
h1 { font-size: 15pt; margin: 0 0 4pt; }
h2 { font-size: 12pt; margin: 10pt 0 4pt; }
h1, h2, .qhead, .keep-next { break-after: avoid; page-break-after: avoid; }
p { margin: 2pt 0; }
.part ~ .part { break-before: page; page-break-before: always; }
.given-values { display: flex; gap: 10mm; align-items: flex-start; }
.block { break-inside: avoid; page-break-inside: avoid; margin-bottom: 6pt; }
.question { border-top: 0.6pt solid #888; padding-top: 3pt; }
.note { font-style: italic; color: #1f3f99; }
.code { font-family: "DejaVu Sans Mono", monospace; font-size: 8.5pt; }
svg.picture { display: block; width: 100%; height: auto; margin: 4pt 0; }
table.given { border-collapse: collapse; margin: 2pt 0 4pt; }
table.given caption, .answers .title { text-align: left; font-weight: bold; padding: 2pt 0; }
table.given td { padding: 1pt 6pt 1pt 0; background: #fffbf0; }
table.given td.number { text-align: right; }
.answer { margin: 5pt 0; white-space: nowrap; }
.blank { display: inline-block; width: 40mm; border-bottom: 0.6pt solid #000; height: 1.1em; vertical-align: bottom; }
.blank.short { width: 14mm; }
.points { color: #555; font-size: 8pt; }
.work { border: 0.6pt solid #999; margin-top: 4pt; }
.work.ruled { background: repeating-linear-gradient(to bottom, transparent 0, transparent calc(8mm - 0.4pt),
              #bbb calc(8mm - 0.4pt), #bbb 8mm); }
.key { margin: 3pt 0; }
.solution { margin: 0 0 2pt 1.5em; font-size: 8.5pt; color: #222; }
.grid-part table { border-collapse: collapse; table-layout: fixed; margin-bottom: 8pt; font-size: 7pt; }
.grid-part th, .grid-part td { border: 0.4pt solid #888; padding: 1pt 2.8pt; text-align: right; vertical-align: top;
                               white-space: nowrap; overflow: hidden; }
.grid-part th { font-size: 6.5pt; text-align: center; }
.grid-part thead { display: table-header-group; }
.grid-part tbody { break-inside: avoid; page-break-inside: avoid; }
.grid-part td.lead { text-align: left; }
.grid-part tr.codes td { font-family: "DejaVu Sans Mono", monospace; font-size: 5.5pt; color: #444; text-align: left;
                         border-top: none; }
.grid-part tr.values td { border-bottom: none; }
.grid-part .lead .seed { font-family: "DejaVu Sans Mono", monospace; font-size: 5.5pt; color: #444; }
@media screen {
  body { max-width: 180mm; margin: 12pt auto; }
  .part ~ .part { border-top: 3px double #555; margin-top: 24pt; padding-top: 12pt; }
  .grid-part { max-width: none; }
}
)";

QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// A text for a CSS string in double quotes.
QString CssString(QString text)
{
    text.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s).replace(u'\n', u' ');
    if (text.size() > 90)
        text = text.left(89) + u'…';
    return u'"' + text + u'"';
}

QString PictureId(int exercise)
{
    return u"picture"_s + QString::number(exercise);
}

QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

// Each picture once, its drawing as a symbol that every question shows by reference.
QString PictureDefinitions(const std::vector<int>& list, SheetPictures& pictures)
{
    QString defs = u"<svg width=\"0\" height=\"0\" style=\"position:absolute\" aria-hidden=\"true\"><defs>\n"_s;
    for (int n : std::set<int>(list.begin(), list.end())) {
        const SheetPictures::Drawing& drawing = pictures.Vector(n);
        defs += HtmlSvgSymbol(PictureId(n), drawing.source, drawing.viewBox);
    }
    return defs + u"</defs></svg>\n"_s;
}

QString PointsText(int points)
{
    //: The points of an asked value, abbreviated.
    return SaysSingular(points) ? Tr("Worksheet", "(%1 pt)").arg(points) : Tr("Worksheet", "(%1 pts)").arg(points);
}

}  // namespace

QString HtmlSvgContent(const QByteArray& svg)
{
    static const QRegularExpression root(u"<svg\\b[^>]*>"_s);
    static const QRegularExpression noise(
        u"<\\?xml[^>]*\\?>|<!--.*?-->|<!DOCTYPE[^>]*>"_s, QRegularExpression::DotMatchesEverythingOption);
    QString source = QString::fromUtf8(svg);
    source.remove(noise);
    const QRegularExpressionMatch start = root.match(source);
    const qsizetype end = source.lastIndexOf(u"</svg>"_s);
    if (!start.hasMatch() || end < start.capturedEnd())
        return QString();
    return source.mid(start.capturedEnd(), end - start.capturedEnd()).trimmed();
}

QString HtmlSvgSymbol(const QString& id, const QByteArray& svg, const QRectF& box)
{
    const QString content = HtmlSvgContent(svg);
    if (content.isEmpty())
        return QString();
    return u"<symbol id=\"%1\" viewBox=\"%2 %3 %4 %5\">"_s.arg(
               id, Number(box.x()), Number(box.y()), Number(box.width()), Number(box.height()))
        + content + u"</symbol>\n"_s;
}

HtmlWorksheet::HtmlWorksheet(
    const SheetPlan& plan, SheetPictures& pictures, QIODevice& out, const SheetLook& look, QIODevice* keys)
    : WorksheetSink(plan, pictures, look), fMain(new File{out, false})
{
    if (keys)
        fKeys.reset(new File{*keys, true});
}

HtmlWorksheet::~HtmlWorksheet() = default;

HtmlWorksheet::File& HtmlWorksheet::Target()
{
    return fKeys && CurrentPass() != Pass::Copies ? *fKeys : *fMain;
}

bool HtmlWorksheet::Write(File& file, const QString& text)
{
    if (!fError.isEmpty())
        return false;
    QString all;
    if (!file.started) {
        file.started = true;
        // The page's foot as the sheet's language writes it: "page 2 / 5".
        const QString style = QString::fromUtf8(Style).replace(
            u"\"page \""_s, CssString(Tr("Worksheet", "page", "before the number of a page at its foot") + u' '));
        all = u"<!DOCTYPE html>\n<html lang=\""_s + Language() + u"\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s
            + (file.keys ? Tr("Worksheet", "Corrigés — dynamique des fluides")
                         : Tr("Worksheet", "Fiches d’exercices — dynamique des fluides"))
            + u"</title>\n<meta name=\"generator\" content=\"rivulon2-sheet\">\n<style>"_s + style
            + u"</style>\n</head>\n<body>\n"_s;
        if (!file.keys)
            all += PictureDefinitions(Plan().exercises, Pictures());
    }
    all += text;
    const QByteArray bytes = all.toUtf8();
    if (file.out.write(bytes) != bytes.size()) {
        fError = file.out.errorString();
        return false;
    }
    return true;
}

bool HtmlWorksheet::BeginPart(const PartIdentity& identity)
{
    File& file = Target();
    file.kind = identity.kind;
    const QString page = u"p%1"_s.arg(++file.parts);
    const bool grid = identity.kind == PartIdentity::Grid;
    QString text = u"<style>@page "_s + page + u" { "_s
        + (grid ? u"size: A4 landscape; margin: 12mm 10mm; "_s : QString()) + u"@top-left { content: "_s
        + CssString(identity.name) + u"; } @top-right { content: "_s + CssString(identity.details)
        + u"; } }</style>\n"_s;
    static const char16_t* const classes[] = {u"copy", u"grid-part", u"key-part"};
    text += u"<section class=\"part "_s + QString::fromUtf16(classes[identity.kind]) + u"\" style=\"page: "_s + page
        + u"\">\n"_s;
    if (grid)
        text += u"<h2>"_s + Esc(identity.name) + u"</h2>\n<p>"_s
            + Esc(Tr("Worksheet",
                "%1 — par copie, la valeur attendue de chaque grandeur demandée, telle que la fenêtre l’écrit\u00a0; "
                "sous "
                "chaque question son code.")
                      .arg(identity.details))
            + u"</p>\n"_s;
    return Write(file, text);
}

bool HtmlWorksheet::Block(const SheetBlock& block)
{
    QString& m = fMarkup;
    m.resize(0);
    const bool question = !block.items.empty()
        && std::any_of(block.items.begin(), block.items.end(),
            [](const SheetItem& item) { return item.kind == SheetItem::QuestionHead; });
    m += u"<div class=\"block"_s + (question ? u" question"_s : QString())
        + (block.withNext ? u" keep-next"_s : QString()) + (block.keep ? QString() : u"\" style=\"break-inside: auto"_s)
        + u"\">"_s;
    bool inSolution = false;
    for (const SheetItem& item : block.items) {
        if (inSolution && item.kind != SheetItem::Solution) {
            m += u"</p>"_s;
            inSolution = false;
        }
        switch (item.kind) {
        case SheetItem::Title: m += u"<h1>"_s + Html(item.text) + u"</h1>"_s; break;
        case SheetItem::Heading: m += u"<h2>"_s + Html(item.text) + u"</h2>"_s; break;
        case SheetItem::Line: m += u"<p class=\"line\">"_s + Html(item.text) + u"</p>"_s; break;
        case SheetItem::Note: m += u"<p class=\"note\">"_s + Html(item.text) + u"</p>"_s; break;
        case SheetItem::QuestionHead: m += u"<p class=\"qhead\">"_s + Html(item.text) + u"</p>"_s; break;
        case SheetItem::Statement: m += u"<p class=\"statement\">"_s + Html(item.text) + u"</p>"_s; break;
        case SheetItem::Picture: {
            const QRectF box = Pictures().Vector(item.exercise).viewBox;
            m += u"<svg class=\"picture\" viewBox=\"%1 %2 %3 %4\" role=\"img\" aria-label=\"%5\"><use href=\"#%6\"/></svg>"_s
                     .arg(Number(box.x()), Number(box.y()), Number(box.width()), Number(box.height()))
                     .arg(Esc(Tr("Worksheet", "Schéma de l’exercice %1").arg(item.exercise)))
                     .arg(PictureId(item.exercise));
            break;
        }
        case SheetItem::Given:
            m += u"<div class=\"given-values\"><table class=\"given\"><caption>"_s + Html(item.text) + u"</caption>"_s;
            for (const SheetItem::Row& row : item.rows)
                m += u"<tr><td>"_s + Html(row.caption) + u"</td><td class=\"number\">"_s + Esc(row.value)
                    + u"</td><td>"_s + Esc(row.unit) + u"</td></tr>"_s;
            m += u"</table>"_s;
            break;
        case SheetItem::Answers:
            m += u"<div class=\"answers\"><p class=\"title\">"_s + Html(item.text) + u"</p>"_s;
            for (const SheetItem::Row& row : item.rows) {
                m += u"<p class=\"answer\">"_s + Html(row.caption) + u"\u00A0=\u00A0"_s;
                if (row.time)
                    m += u"<span class=\"blank short\"></span>\u00A0"_s + Tr("Unit", "h")
                        + u"\u00A0<span class=\"blank short\"></span>\u00A0"_s + Tr("Unit", "min");
                else
                    m += u"<span class=\"blank\"></span>"_s
                        + (row.unit.isEmpty() ? QString() : u"\u00A0"_s + Html(RichText().AddTyped(row.unit)));
                m += u" <span class=\"points\">"_s + PointsText(row.points) + u"</span></p>"_s;
            }
            if (item.rows.empty())
                m += u"<p>—</p>"_s;
            m += u"</div></div>"_s;
            break;
        case SheetItem::Work:
            m += u"<div class=\"work"_s + (Look().workArea == SheetWorkArea::Ruled ? u" ruled"_s : QString())
                + u"\" style=\"height: "_s + Number(Look().workHeight) + u"mm\"></div>"_s;
            break;
        case SheetItem::KeyHead: m += u"<p class=\"key\">"_s + Html(item.text) + u"</p>"_s; break;
        case SheetItem::Solution:
            m += inSolution ? u"<br>"_s : u"<p class=\"solution\">"_s;
            m += Html(item.text);
            inSolution = true;
            break;
        }
    }
    if (inSolution)
        m += u"</p>"_s;
    m += u"</div>\n"_s;
    return Write(Target(), m);
}

bool HtmlWorksheet::EndPart()
{
    return Write(Target(), u"</section>\n"_s);
}

bool HtmlWorksheet::Grid(const GridGroup& group, const PartIdentity& identity)
{
    const GridMeasure measure;
    QString m;
    const double lead = measure.LeadWidth(group);
    for (const auto& [first, last] : measure.Runs(group)) {
        // The widths the runs were cut by, fixed, so that the browser lays the table out as the PDF
        // draws it and never needs to shrink the page to fit it; a question whose code is wider
        // than its columns gives the rest to its last column.
        QString columns = u"<col style=\"width: %1pt\">"_s.arg(Number(lead));
        double width = lead;
        for (std::size_t q = first; q < last; ++q) {
            const std::size_t count = group.questions[q].columns.size();
            const double whole = measure.QuestionWidth(group, q);
            double used = 0;
            if (count == 0)
                columns += u"<col style=\"width: %1pt\">"_s.arg(Number(whole));
            for (std::size_t c = 0; c < count; ++c) {
                const double w = c + 1 < count ? measure.ColumnWidth(group, q, c) : whole - used;
                used += w;
                columns += u"<col style=\"width: %1pt\">"_s.arg(Number(w));
            }
            width += whole;
        }
        m += u"<table class=\"grid\" style=\"width: %1pt\" aria-label=\""_s.arg(Number(width)) + Esc(identity.name)
            + u"\"><colgroup>"_s + columns + u"</colgroup><thead><tr><th rowspan=\"2\">"_s
            + Esc(Tr("Worksheet", "Copie", "the heading of the grid's column of copies")) + u"</th>"_s;
        for (std::size_t q = first; q < last; ++q)
            m += u"<th colspan=\"%1\">"_s.arg(group.questions[q].columns.size())
                + Esc(GridMeasure::QuestionTitle(group.questions[q])) + u"</th>"_s;
        m += u"</tr><tr>"_s;
        for (std::size_t q = first; q < last; ++q)
            for (const GridColumn& column : group.questions[q].columns)
                m += u"<th title=\""_s + Esc(column.caption) + u"\">"_s + Html(RichText().AddTyped(column.symbol))
                    + u"<br>("_s + Html(RichText().AddTyped(column.unit)) + u")</th>"_s;
        m += u"</tr></thead>\n"_s;
        for (std::size_t r = 0; r < group.rows.size(); ++r) {
            const GridRow& row = group.rows[r];
            m += u"<tbody><tr class=\"values\"><td class=\"lead\" rowspan=\"2\">"_s
                + Esc(Tr("Worksheet", "Copie %1").arg(row.copy))
                + u" <b>%1</b><br><span class=\"seed\">"_s.arg(Esc(GridMeasure::TotalText(row.total)))
                + Esc(GridMeasure::SeedText(row.seed)) + u"</span></td>"_s;
            for (std::size_t q = first; q < last; ++q)
                for (std::size_t c = 0; c < group.questions[q].columns.size(); ++c) {
                    const GridValue* cell = group.Cell(r, q, c);
                    m += u"<td>"_s + (cell ? Esc(cell->text) : QString()) + u"</td>"_s;
                }
            m += u"</tr><tr class=\"codes\">"_s;
            for (std::size_t q = first; q < last; ++q)
                m += u"<td colspan=\"%1\">"_s.arg(group.questions[q].columns.size())
                    + (q < row.entries.size() ? Esc(row.entries[q].code) : QString()) + u"</td>"_s;
            m += u"</tr></tbody>\n"_s;
        }
        m += u"</table>\n"_s;
    }
    return Write(Target(), m);
}

bool HtmlWorksheet::Finish()
{
    for (File* file : {fMain.get(), fKeys.get()}) {
        if (!file)
            continue;
        if (!Write(*file, u"</body>\n</html>\n"_s))
            return false;
    }
    return fError.isEmpty();
}

// The worksheet's parts, built from what the window model shows, and their two layouts: a
// self-contained HTML file and an A4 PDF painted part by part so that no question is cut by a page.
#include "tools/sheet/worksheet.h"

#include "core/slots.h"
#include "exercises/mistakes.h"
#include "exercises/table.h"
#include "platform/runtime.h"
#include "ui/main_window.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QUrl>

#include <algorithm>
#include <set>

namespace {

constexpr int PictureWidth = 300;  // CSS pixels: half the window's picture, beside the values

QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString PictureId(int exercise)
{
    return u"picture"_s + QString::number(exercise);
}

QSize PictureSize(const QSize& natural)
{
    if (natural.isEmpty())  // no picture: the room of the window's 600 x 335 box
        return {PictureWidth, PictureWidth * 335 / 600};
    return {PictureWidth, (PictureWidth * natural.height() + natural.width() / 2) / natural.width()};
}

// Each picture once, as the very file the window loads, for the questions to show by reference.
QString PictureDefinitions(const std::vector<int>& list)
{
    QString defs = u"<svg width=\"0\" height=\"0\" style=\"position:absolute\" aria-hidden=\"true\"><defs>\n"_s;
    for (int n : std::set<int>(list.begin(), list.end())) {
        QFile file(ExercisePictureName(n));
        if (!file.open(QIODevice::ReadOnly))
            continue;  // the window reports the missing picture when the exercise starts
        const QByteArray bytes = file.readAll();
        const QSize size = QImageReader(ExercisePictureName(n)).size();
        defs += u"<image id=\"%1\" width=\"%2\" height=\"%3\" href=\"data:image/jpeg;base64,"_s.arg(PictureId(n))
                    .arg(size.width())
                    .arg(size.height())
            + QString::fromLatin1(bytes.toBase64()) + u"\"/>\n"_s;
    }
    return defs + u"</defs></svg>\n"_s;
}

const char* const BrowserStyle = R"(
@page { size: A4; margin: 14mm 15mm; }
body { font-family: "DejaVu Sans", "Helvetica Neue", Arial, sans-serif; font-size: 10pt; color: #000;
       max-width: 180mm; margin: 0 auto; }
h1 { font-size: 15pt; margin: 0 0 4pt; }
h2 { font-size: 12pt; margin: 10pt 0 4pt; }
p { margin: 2pt 0; }
.version { font-size: 11pt; }
.note { font-style: italic; color: #1f3f99; }
.code { font-family: "DejaVu Sans Mono", monospace; font-size: 9pt; letter-spacing: 0.05em; }
section.copy + section.copy, section.key { break-before: page; page-break-before: always; }
@media screen { section.copy + section.copy, section.key { border-top: 3px double #555; margin-top: 24pt;
                padding-top: 12pt; } }
.question { border-top: 1px solid #888; margin-top: 6pt; padding-top: 2pt; break-inside: avoid;
            page-break-inside: avoid; }
.question table { width: 100%; border-collapse: collapse; }
.question td { vertical-align: top; padding: 4pt; }
svg.picture { display: block; }
table.values { border-collapse: collapse; margin-bottom: 4pt; min-width: 60%; }
table.values th { text-align: left; padding: 2pt 4pt; }
table.values td { padding: 1pt 4pt; border-bottom: 1px solid #ddd; }
table.values td.number { text-align: right; }
table.given td { background: #fffbf0; }
table.asked td { height: 1.9em; vertical-align: bottom; }
.key { margin: 3pt 0; }
.solution { margin: 0 0 6pt 1.5em; font-size: 9pt; color: #222; }
.mistakes { margin: 0 0 6pt 1.5em; font-size: 9pt; color: #6b2f00; }
)";

const char* const DocumentStyle = R"(
h1 { font-size: 14pt; font-weight: bold; }
h2 { font-size: 12pt; font-weight: bold; }
p { margin-top: 2px; margin-bottom: 2px; }
.version { font-size: 11pt; }
.note { font-style: italic; color: #1f3f99; }
.code { font-family: "DejaVu Sans Mono"; font-size: 8.5pt; }
.given { background-color: #fffbf0; white-space: pre-wrap; }
.asked { line-height: 160%; white-space: pre-wrap; }
.solution { margin-left: 14px; margin-bottom: 6px; font-size: 8.5pt; }
.mistakes { margin-left: 14px; margin-bottom: 6px; font-size: 8.5pt; color: #6b2f00; }
)";

// The values that a question's typical mistakes give, as the learner would write them, each
// with the mistake's name: a line per asked slot, a value once with all the mistakes it reads as.
QString MistakesMarkup(const TQuestion& question, const TSlotLayout& slots)
{
    QString m;
    for (int k = 1; k <= SlotCount; ++k) {
        QStringList texts;
        QList<QStringList> names;  // per text
        for (const TMistake& mistake : question.mistakes) {
            if (mistake.slot != k)
                continue;
            const QString text = question.MistakeText(mistake);
            qsizetype at = texts.indexOf(text);
            if (at < 0) {
                texts << text;
                names.append(QStringList());
                at = texts.size() - 1;
            }
            const QString name = MistakeName(mistake.message);
            if (!names[at].contains(name))
                names[at] << name;
        }
        if (texts.isEmpty())
            continue;
        m += u"<br>"_s + Esc(slots[std::size_t(k)].caption) + u" : "_s;
        for (qsizetype i = 0; i < texts.size(); ++i)
            m += (i > 0 ? u" ; "_s : QString()) + u"<b>"_s + Esc(texts.at(i)) + u"</b> ("_s
                + Esc(names.at(i).join(u" ; ")) + u')';
    }
    return m.isEmpty() ? QString() : u"<p class=\"mistakes\"><i>Erreurs fréquentes</i>"_s + m + u"</p>"_s;
}

}  // namespace

// ---- Parts ------------------------------------------------------------------------------------

QString WorksheetSink::VersionText() const
{
    return u"Version %1 sur %2 — germe %3"_s.arg(fCopy).arg(fPlan.copies).arg(fSeed);
}

bool WorksheetSink::BeginCopy(int copy, std::uint32_t seed)
{
    fCopy = copy;
    fSeed = seed;
    fKey.clear();
    const int count = fPlan.count;
    QString m = u"<h1>"_s + Esc(WindowTexts().title) + u"</h1>"_s;
    m += u"<p class=\"version\"><b>"_s + Esc(VersionText()) + u"</b> — g = "_s
        + Esc(FloatToStrFixed(fPlan.gravity, 2, fPlan.separator)) + u" m/s²</p>"_s;
    m += u"<p class=\"learner\">Nom : ________________________  Classe : ____________  Date : ____________</p>"_s;
    m += u"<p class=\"list\">"_s;
    for (std::size_t entry = 0; entry < fPlan.exercises.size(); ++entry) {
        const int n = fPlan.exercises[entry];
        const int first = int(entry) * count + 1;
        const QString questions
            = count == 1 ? u"question %1"_s.arg(first) : u"questions %1 à %2"_s.arg(first).arg(first + count - 1);
        m += (entry > 0 ? u"<br>Exercice "_s : u"Exercice "_s) + QString::number(n) + u" — "_s + Esc(ExerciseCaption(n))
            + u" : "_s + questions;
    }
    m += u"</p>"_s;
    // The window's own advice on rounding, which the key follows.
    m += u"<p class=\"note\">"_s + Esc(WindowTexts().roundingNote) + u"</p>"_s;
    return Emit(Part::Heading, m);
}

bool WorksheetSink::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    // The slots shown given, and those that "Réponse" grades: shown and open.
    std::array<bool, SlotCount + 1> given{}, asked{};
    for (int k = 1; k <= SlotCount; ++k) {
        const bool shown = slots[std::size_t(k)].editVisible;
        given[k] = shown && question.Given(k);
        asked[k] = shown && !question.Given(k);
    }

    fGiven.clear();
    fAsked.clear();
    const TWindowTexts& texts = WindowTexts();
    fGiven.push_back({texts.fluidCaption, question.fluid.Name, QString()});
    fGiven.push_back(
        {texts.densityCaption, FormatValue(question.fluid.Density, question.separator), texts.densityUnit});
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotState& slot = slots[std::size_t(k)];
        if (given[k])
            fGiven.push_back(
                {slot.caption, FormatValue(question.values[std::size_t(k)], question.separator), slot.ShownUnit()});
        if (asked[k])
            fAsked.push_back({slot.caption, QString(), slot.ShownUnit()});
    }

    QString& m = fMarkup;
    m.resize(0);
    if (place.index == 1)
        m += u"<h2>Exercice "_s + QString::number(place.exercise) + u" — "_s + Esc(ExerciseCaption(place.exercise))
            + u"</h2>"_s;
    const QString code = question.Code();
    m += u"<div class=\"question\"><p class=\"number\"><b>Question "_s + QString::number(place.number)
        + u"</b> <span class=\"code\">— code "_s + Esc(code) + u"</span></p><p class=\"statement\">"_s
        + Esc(question.statement) + u"</p>"_s;
    m += u"<table class=\"layout\" width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr><td class=\"picture\" width=\""_s
        + QString::number(PictureWidth + 12) + u"\" valign=\"top\">"_s
        + Picture(place.exercise, fPictures.Picture(place.exercise)) + u"</td><td valign=\"top\">"_s;
    AppendValues(m, Values::Given, fGiven);
    AppendValues(m, Values::Asked, fAsked);
    m += u"</td></tr></table></div>"_s;

    QString key = u"<p class=\"key\"><b>Question "_s + QString::number(place.number) + u"</b> (exercice "_s
        + QString::number(place.exercise) + u", code "_s + Esc(code) + u") : "_s;
    QString values;
    for (int k = 1; k <= SlotCount; ++k) {
        if (!asked[k])
            continue;
        const TSlotState& slot = slots[std::size_t(k)];
        if (!values.isEmpty())
            values += u" ; "_s;
        values += Esc(slot.caption) + u" = <b>"_s + Esc(question.ExpectedText(k)) + u"</b>"_s;
        if (!slot.ShownUnit().isEmpty())
            values += u"&nbsp;"_s + Esc(slot.ShownUnit());
    }
    key += values.isEmpty() ? u"—"_s : values;
    key += u"</p>"_s;
    if (fSolutions && !question.steps.isEmpty()) {
        key += u"<p class=\"solution\">"_s;
        for (qsizetype i = 0; i < question.steps.size(); ++i)
            key += (i > 0 ? u"<br>"_s : QString()) + Esc(question.steps.at(i).Text);
        key += u"</p>"_s;
    }
    if (fMistakes)
        key += MistakesMarkup(question, slots);
    fKey << key;
    return Emit(Part::Question, m);
}

bool WorksheetSink::EndCopy()
{
    // A few lines per part: few enough for a part to fit a page, enough to keep the parts few.
    // With its solution, a question's entry is some eight lines rather than one.
    const qsizetype LinesPerPart = fSolutions || fMistakes ? 3 : 12;
    QString m = u"<h2>Corrigé — "_s + Esc(VersionText()) + u"</h2>"_s;
    Part part = Part::KeyHeading;
    qsizetype next = 0;
    do {
        for (const qsizetype end = std::min(next + LinesPerPart, fKey.size()); next < end; ++next)
            m += fKey.at(next);
        if (!Emit(part, m))
            return false;
        part = Part::KeyLines;
        m.clear();
    } while (next < fKey.size());
    fKey.clear();
    return true;
}

// ---- HTML -------------------------------------------------------------------------------------

bool HtmlWorksheet::Write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (fOut.write(bytes) != bytes.size()) {
        fError = fOut.errorString();
        return false;
    }
    return true;
}

bool HtmlWorksheet::Emit(Part part, const QString& markup)
{
    QString text;
    switch (part) {
    case Part::Heading:
        if (!fStarted) {
            fStarted = true;
            text = u"<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s
                + u"Fiches d’exercices — dynamique des fluides"_s
                + u"</title>\n<meta name=\"generator\" content=\"rivulon2-sheet\">\n<style>"_s
                + QString::fromUtf8(BrowserStyle) + u"</style>\n</head>\n<body>\n"_s;
            text += PictureDefinitions(Plan().exercises);
        } else {
            text = u"</section>\n</section>\n"_s;
        }
        text += u"<section class=\"copy\">\n"_s + markup + u'\n';
        break;
    case Part::KeyHeading: text = u"<section class=\"key\">\n"_s + markup + u'\n'; break;
    case Part::Question:
    case Part::KeyLines: text = markup + u'\n'; break;
    }
    return Write(text);
}

QString HtmlWorksheet::Picture(int exercise, const QImage& shown)
{
    const QSize size = PictureSize(shown.size());
    return u"<svg class=\"picture\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\" role=\"img\" aria-label=\"Schéma de l’exercice %5\"><use href=\"#%6\"/></svg>"_s
        .arg(size.width())
        .arg(size.height())
        .arg(shown.width())
        .arg(shown.height())
        .arg(exercise)
        .arg(PictureId(exercise));
}

void HtmlWorksheet::AppendValues(QString& m, Values kind, const std::vector<Value>& values)
{
    const bool given = kind == Values::Given;
    m += given ? u"<table class=\"values given\"><tr><th colspan=\"3\">Données</th></tr>"_s
               : u"<table class=\"values asked\"><tr><th colspan=\"3\">À calculer</th></tr>"_s;
    for (const Value& v : values)
        m += u"<tr><td>"_s + Esc(v.caption) + u"</td><td class=\"number\">"_s
            + (given ? Esc(v.text) : u"________________"_s) + u"</td><td>"_s + Esc(v.unit) + u"</td></tr>"_s;
    if (values.empty())
        m += u"<tr><td colspan=\"3\">—</td></tr>"_s;
    m += u"</table>"_s;
}

bool HtmlWorksheet::Finish()
{
    QString text;
    if (fStarted)
        text = u"</section>\n</section>\n</body>\n</html>\n"_s;
    return Write(text);
}

// ---- PDF --------------------------------------------------------------------------------------

QVariant PdfWorksheet::Document::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        const auto found = pictures.constFind(name.toString());
        if (found != pictures.constEnd())
            return *found;
    }
    return QTextDocument::loadResource(type, name);
}

PdfWorksheet::PdfWorksheet(
    const SheetPlan& plan, SheetPictures& pictures, QIODevice& out, bool solutions, bool mistakes)
    : WorksheetSink(plan, pictures, solutions, mistakes), fOut(out), fWriter(&out)
{
    fWriter.setResolution(300);
    fWriter.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 10, 15, 12), QPageLayout::Millimeter));
    fWriter.setTitle(u"Fiches d’exercices — dynamique des fluides"_s);
    fWriter.setCreator(u"rivulon2-sheet"_s);

    QFont font(u"DejaVu Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    // Ligatures would reach a text reader as their own characters ("ﬂ" for "fl"); plain
    // glyphs keep the words searchable.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(9.5);
    fDocument.setDefaultFont(font);
    fDocument.setDefaultStyleSheet(QString::fromUtf8(DocumentStyle));
    fDocument.setDocumentMargin(0);
    fDocument.documentLayout()->setPaintDevice(&fWriter);

    const QRect paint = fWriter.pageLayout().paintRectPixels(fWriter.resolution());
    const qreal header = fWriter.resolution() * 0.35;  // inches: the running header's band
    fArea = QRectF(0, header, paint.width(), paint.height() - header);
    fDocument.setTextWidth(fArea.width());
}

PdfWorksheet::~PdfWorksheet()
{
    if (fPainter.isActive())
        fPainter.end();
}

void PdfWorksheet::StartPage(bool key)
{
    if (fPage == 0) {
        if (!fPainter.begin(&fWriter))
            return;
    } else {
        fWriter.newPage();
    }
    ++fPage;
    fY = 0;
    QFont font = fDocument.defaultFont();
    font.setPointSizeF(7.5);
    fPainter.setFont(font);
    fPainter.setPen(QColor(0x55, 0x55, 0x55));
    const QRectF band(0, 0, fArea.width(), fArea.top() * 0.6);
    const QString left = (key ? u"Corrigé — "_s : QString()) + VersionText();
    fPainter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, left);
    fPainter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, u"page "_s + QString::number(fPage));
    fPainter.drawLine(QPointF(0, band.bottom()), QPointF(fArea.width(), band.bottom()));
}

bool PdfWorksheet::Emit(Part part, const QString& markup)
{
    // The values' lines are the only text with tabs: the document's default places them.
    if (part == Part::Question) {
        QTextOption option = fDocument.defaultTextOption();
        option.setTabStopDistance(fTabStop);
        fDocument.setDefaultTextOption(option);
    }
    fDocument.setHtml(markup);
    const qreal height = fDocument.size().height();
    if (part == Part::Heading)
        fInKey = false;
    else if (part == Part::KeyHeading)
        fInKey = true;
    const bool newPage
        = fPage == 0 || part == Part::Heading || part == Part::KeyHeading || fY + height > fArea.height();
    if (newPage)
        StartPage(fInKey);
    if (!fPainter.isActive()) {
        fError = u"cannot paint the PDF"_s;
        return false;
    }
    fPainter.save();
    fPainter.translate(fArea.left(), fArea.top() + fY);
    fDocument.drawContents(&fPainter);
    fPainter.restore();
    fY += height + fWriter.resolution() * 0.06;
    return true;
}

QString PdfWorksheet::Picture(int exercise, const QImage& shown)
{
    const QString name = ExercisePictureName(exercise);
    if (!fDocument.pictures.contains(name))
        fDocument.pictures.insert(name, shown);
    const QSize size = PictureSize(fDocument.pictures.value(name).size());
    return u"<img src=\"%1\" width=\"%2\" height=\"%3\">"_s.arg(Esc(name)).arg(size.width()).arg(size.height());
}

void PdfWorksheet::AppendValues(QString& m, Values kind, const std::vector<Value>& values)
{
    const bool given = kind == Values::Given;
    m += given ? u"<p class=\"part\"><b>Données</b></p><p class=\"given\">"_s
               : u"<p class=\"part\"><b>À calculer</b></p><p class=\"asked\">"_s;
    // The given values come first and start the question's columns; the blanks share them. A
    // blank is a line under a few wide spaces: a row of underscores would be as many glyphs to lay out.
    static const QString space(6, QChar(0x2003));
    const QFontMetricsF metrics(fDocument.defaultFont(), &fWriter);
    if (given)
        fColumn = metrics.horizontalAdvance(space);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        if (i > 0)
            m += u"<br>"_s;
        m += Esc(v.caption) + u'\t' + (given ? Esc(v.text) : u"<u>"_s + space + u"</u>"_s) + u'\t' + Esc(v.unit);
        fColumn = std::max({fColumn, metrics.horizontalAdvance(v.caption), metrics.horizontalAdvance(v.text)});
    }
    if (values.empty())
        m += u"—"_s;
    m += u"</p>"_s;
    // One tab stop after the widest caption or value, the unit at the next; the layout scales a tab
    // distance from 96 dpi to the device's resolution, as it does pixel sizes.
    fTabStop = (fColumn + metrics.horizontalAdvance(u"MM"_s)) * 96 / fWriter.resolution();
}

bool PdfWorksheet::Finish()
{
    if (fPage == 0)
        StartPage(false);
    if (!fPainter.isActive() || !fPainter.end()) {
        fError = u"cannot finish the PDF"_s;
        return false;
    }
    const auto* file = qobject_cast<const QFileDevice*>(&fOut);
    if (file && file->error() != QFileDevice::NoError) {
        fError = fOut.errorString();
        return false;
    }
    return true;
}

// Writing the Moodle XML quiz: each question's text as HTML in CDATA, with its cloze fields, the
// picture as a file of the question and the worked solution as its general feedback.
#include "tools/sheet/moodle_quiz.h"

#include "core/cycle.h"
#include "core/slots.h"
#include "exercises/table.h"
#include "platform/runtime.h"
#include "ui/main_window.h"

#include <QFile>

#include <algorithm>

namespace {

QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString HalfUnit(int decimals)
{
    // 0 decimals: 0.5; 3 decimals: 0.0005.
    return u"0."_s + QString(decimals, u'0') + u'5';
}

// A feedback of a cloze field: HTML, with the characters that would end the answer escaped.
QString ClozeFeedback(const QString& text)
{
    QString escaped = Esc(text);
    for (const QChar c : {u'\\', u'}', u'~', u'#'})
        escaped.replace(c, QString(u'\\') + c);
    return escaped;
}

}  // namespace

QString MistakeAnswers(const TQuestion& question, int k, const MoodleAnswer& right)
{
    // What an answer accepts; a mistake is left out where it would accept values that the right
    // answer or a mistake before it accepts.
    struct Range {
        double low, high;
    };
    const auto range = [](const MoodleAnswer& a) {
        const double value = a.value.toDouble(), tolerance = a.tolerance.toDouble();
        return Range{value - tolerance, value + tolerance};
    };
    QList<Range> taken{range(right)};
    QString answers;
    for (const TMistake& m : question.mistakes) {
        if (m.slot != k)
            continue;
        const MoodleAnswer answer
            = k == question.timeSlot && !m.number ? TimeAnswer(m.value) : NumericalAnswer(m.value);
        const Range r = range(answer);
        // Ranges that only touch share a bound that neither answer's value reads as.
        if (std::any_of(taken.begin(), taken.end(), [&](const Range& t) { return r.low < t.high && t.low < r.high; }))
            continue;
        taken << r;
        answers += u"~%0%"_s + answer.value + u':' + answer.tolerance + u'#' + ClozeFeedback(m.message);
    }
    return answers;
}

MoodleAnswer NumericalAnswer(double expected)
{
    return {FormatValue(expected, u'.'), HalfUnit(ValueDecimals(expected))};
}

MoodleAnswer TimeAnswer(double expected)
{
    // The minutes of the time the window shows, so that both agree on its rounding.
    const QString shown = FormatTime(expected);
    const qsizetype colon = shown.indexOf(u':');
    const long long minutes = shown.left(colon).toLongLong() * 60 + shown.mid(colon + 1).toLongLong();
    return {QString::number(minutes), HalfUnit(0)};
}

QString CData(const QString& text)
{
    QString inner = text;
    inner.replace(u"]]>"_s, u"]]]]><![CDATA[>"_s);
    return u"<![CDATA["_s + inner + u"]]>"_s;
}

bool MoodleQuiz::Write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (fOut.write(bytes) != bytes.size()) {
        fError = fOut.errorString();
        return false;
    }
    return true;
}

const QByteArray& MoodleQuiz::Picture(int exercise)
{
    auto found = fPictures.find(exercise);
    if (found == fPictures.end()) {
        // The window has loaded this very file when the exercise started.
        QFile file(ExercisePictureName(exercise));
        found = fPictures.insert(exercise, file.open(QIODevice::ReadOnly) ? file.readAll().toBase64() : QByteArray());
    }
    return *found;
}

bool MoodleQuiz::BeginCopy(int, std::uint32_t)
{
    if (fStarted)
        return true;
    fStarted = true;
    return Write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"_s);
}

bool MoodleQuiz::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    const QString picture = ExercisePictureName(place.exercise);
    const QByteArray& bytes = Picture(place.exercise);
    if (bytes.isEmpty()) {
        fError = u"cannot read "_s + picture;
        return false;
    }

    const TWindowTexts& texts = WindowTexts();
    QString text = u"<p>"_s + Esc(question.statement) + u"</p>\n"_s;
    text += u"<p><img src=\"@@PLUGINFILE@@/"_s + Esc(picture) + u"\" alt=\"Schéma de l’exercice "_s
        + QString::number(place.exercise) + u"\"></p>\n"_s;
    text += u"<p><b>Données</b><br>\n"_s + Esc(texts.fluidCaption) + u" : "_s + Esc(question.fluid.Name) + u"<br>\n"_s
        + Esc(texts.densityCaption) + u" : "_s + Esc(FormatValue(question.fluid.Density, question.separator)) + u' '
        + Esc(texts.densityUnit);
    QString asked;
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotState& slot = slots[std::size_t(k)];
        if (!slot.editVisible)
            continue;
        const double value = question.values[std::size_t(k)];
        if (question.Given(k)) {
            text += u"<br>\n"_s + Esc(slot.caption) + u" : "_s + Esc(FormatValue(value, question.separator));
            if (!slot.ShownUnit().isEmpty())
                text += u' ' + Esc(slot.ShownUnit());
            continue;
        }
        // A time would be typed h:mm at the window; a numerical field takes minutes instead.
        const bool time = k == question.timeSlot;
        const MoodleAnswer answer = time ? TimeAnswer(value) : NumericalAnswer(value);
        asked += u"<br>\n"_s + Esc(slot.caption) + (time ? u" (en minutes)"_s : QString()) + u" : {1:NUMERICAL:="_s
            + answer.value + u':' + answer.tolerance + MistakeAnswers(question, k, answer) + u'}';
        const QString unit = time ? u"min"_s : slot.ShownUnit();
        if (!unit.isEmpty())
            asked += u' ' + Esc(unit);
    }
    text += u"</p>\n<p><b>À calculer</b>"_s + asked + u"</p>"_s;

    QString feedback;
    for (const TSolutionStep& step : question.steps)
        feedback += u"<p>"_s + Esc(step.Text) + u"</p>\n"_s;

    const QString name = u"Version "_s + QString::number(place.copy) + u", n° "_s + QString::number(place.number)
        + u" — exercice "_s + QString::number(place.exercise) + u", question "_s + QString::number(place.index);
    QString q = u"  <question type=\"cloze\">\n    <name><text>"_s + Esc(name) + u"</text></name>\n"_s;
    q += u"    <questiontext format=\"html\">\n      <text>"_s + CData(text) + u"</text>\n"_s;
    q += u"      <file name=\""_s + Esc(picture) + u"\" path=\"/\" encoding=\"base64\">"_s + QString::fromLatin1(bytes)
        + u"</file>\n    </questiontext>\n"_s;
    q += u"    <generalfeedback format=\"html\">\n      <text>"_s + CData(feedback)
        + u"</text>\n    </generalfeedback>\n"_s;
    q += u"    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n"_s;
    return Write(q);
}

bool MoodleQuiz::EndCopy()
{
    return true;
}

bool MoodleQuiz::Finish()
{
    if (!fStarted && !Write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"_s))
        return false;
    return Write(u"</quiz>\n"_s);
}

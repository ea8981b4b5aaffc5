// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the Moodle XML quiz: each question's text as HTML in CDATA, with its cloze fields, the
// picture as a file of the question and the worked solution as its general feedback.
#include "tools/sheet/moodle_quiz.h"

#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "exercises/table.h"
#include "exercises/window_texts.h"
#include "platform/runtime.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// A feedback of a cloze field: HTML, with the characters that would end the answer escaped.
QString ClozeFeedback(const QString& text)
{
    QString escaped = Esc(text);
    for (const QChar c : {u'\\', u'}', u'~', u'#'})
        escaped.replace(c, QString(u'\\') + c);
    return escaped;
}

// The expected value as the window writes it, with "." as separator: the answer's value.
QString ShownText(double expected)
{
    return FormatValue(expected, u'.');
}

// m × 10^exponent in plain decimals, without trailing zeros.
QString Decimal(qint64 m, int exponent)
{
    if (m < 0)
        return u'-' + Decimal(-m, exponent);
    QString digits = QString::number(m);
    if (exponent >= 0)
        return digits + QString(exponent, u'0');
    const qsizetype point = digits.size() + exponent;
    QString text
        = point <= 0 ? u"0."_s + QString(-point, u'0') + digits : digits.left(point) + u'.' + digits.mid(point);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// x with 14 significant digits, in plain decimals.
QString FourteenDigits(double x)
{
    if (x == 0)
        return u"0"_s;
    const int exponent = int(std::floor(std::log10(std::abs(x)))) - 13;
    return Decimal(qint64(std::llround(x / std::pow(10.0, exponent))), exponent);
}

// A number's text as the platform reads it: correctly rounded.
double Read(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    double x = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), x);
    return x;
}

// The platform's interval for an answer of value v and tolerance t, both as read from their texts.
MoodleInterval Interval(double v, double t)
{
    // As the platform's numerical answer computes it, in doubles, with PHP's default precision.
    const double epsilon = std::pow(10.0, -14);
    const double widened = t + epsilon * std::max({t, std::abs(v), epsilon});
    return {v - widened, v + widened};
}

// The widest tolerance of at most 14 significant digits whose interval around `value` stays within
// [low, high]. The platform adds 10⁻¹⁴ of the larger of the tolerance and the value: the first
// guess takes it off the reach, and a search in the last digits makes the fit exact.
QString FittedTolerance(const QString& value, double low, double high)
{
    const double v = Read(value);
    const double reach = std::min(high - v, v - low);
    const double epsilon = std::pow(10.0, -14);
    const double guess = reach - epsilon * std::max({reach, std::abs(v), epsilon});
    if (!(guess > 0) || !std::isfinite(guess))
        return u"0"_s;
    constexpr qint64 Digits14 = 100000000000000;
    int exponent = int(std::floor(std::log10(guess))) - 13;
    auto m = qint64(std::floor(guess / std::pow(10.0, exponent)));
    if (m >= Digits14) {  // a guess just below a power of ten
        m /= 10;
        ++exponent;
    }
    const auto fits = [&](qint64 n) {
        const MoodleInterval interval = Interval(v, Read(Decimal(n, exponent)));
        return interval.low >= low && interval.high <= high;
    };
    // A fitting count of last digits and one too many, a widening step apart, then halved. Whole
    // steps of the last digit are finer than the spacing of doubles at the interval's ends.
    qint64 in = m, out = m + 1;
    for (qint64 step = 1; in > 0 && !fits(in); step *= 2)
        out = in, in = std::max<qint64>(0, in - step);
    if (in <= 0)
        return u"0"_s;
    for (qint64 step = 1; out < Digits14 && fits(out); step *= 2)
        in = out, out = std::min(Digits14, out + step);
    while (out - in > 1) {
        const qint64 middle = in + (out - in) / 2;
        (fits(middle) ? in : out) = middle;
    }
    return Decimal(in, exponent);
}

QString Minutes(double expected)
{
    // The minutes of the time the window shows, so that both agree on its rounding.
    const QString shown = FormatTime(expected);
    const qsizetype colon = shown.indexOf(u':');
    return QString::number(shown.left(colon).toLongLong() * 60 + shown.mid(colon + 1).toLongLong());
}

}  // namespace

MoodleInterval PlatformInterval(const MoodleAnswer& answer)
{
    return Interval(Read(answer.value), std::abs(Read(answer.tolerance)));
}

WindowRange AcceptedRange(double expected)
{
    const double shown = Read(ShownText(expected));
    const auto right = [&](double x) { return SameDisplayedValue(x, expected); };
    // On each side, the last double graded right: the gap between the shown value (right) and a
    // unit of the decimals that the display rule writes there (a little beside the shown value,
    // where no value is whole to a tenth or a hundredth; wrong) halved down to two neighbours. The
    // end lies at the tie, or a hair beyond it where the rule rounds a near half away from zero.
    const auto end = [&](double direction) {
        const int decimals = ValueDecimals(shown + direction * 1e-7);
        double in = shown, out = shown + direction * std::pow(10.0, -decimals);
        for (;;) {
            const double middle = in + (out - in) / 2;
            if (middle == in || middle == out)
                return in;
            (right(middle) ? in : out) = middle;
        }
    };
    return {end(-1), end(1)};
}

QList<MoodleAnswer> NumericalAnswers(double expected)
{
    const WindowRange range = AcceptedRange(expected);
    const QString value = ShownText(expected);
    const double shown = Read(value);
    QList<MoodleAnswer> answers{{value, FittedTolerance(value, range.low, range.high)}};
    const auto reached = [&](double direction) {
        double furthest = shown;
        for (const MoodleAnswer& answer : answers) {
            const MoodleInterval interval = PlatformInterval(answer);
            furthest = direction < 0 ? std::min(furthest, interval.low) : std::max(furthest, interval.high);
        }
        return furthest;
    };
    for (const double direction : {-1.0, 1.0}) {
        const double end = direction < 0 ? range.low : range.high;
        const double scale = std::max(std::abs(end), std::abs(end - shown));
        // Where the window reaches further on this side than a centred interval: an answer halfway.
        if (std::abs(end - reached(direction)) > 1e-9 * scale) {
            const int decimals = ValueDecimals(shown + direction * 1e-7) + 2;
            const QString centre = QString::number((shown + end) / 2, 'f', decimals);
            answers.append({centre, FittedTolerance(centre, range.low, range.high)});
        }
        // Where a tolerance of 14 digits stops a hair short of the window's last double: a sliver
        // of an answer beside it, whose digits are fine enough to end on that very double.
        if (reached(direction) != end) {
            const QString centre = FourteenDigits(end - direction * 1e-6 * scale);
            answers.append({centre, FittedTolerance(centre, range.low, range.high)});
        }
    }
    return answers;
}

MoodleAnswer NumericalAnswer(double expected)
{
    const WindowRange range = AcceptedRange(expected);
    const QString value = ShownText(expected);
    return {value, FittedTolerance(value, range.low, range.high)};
}

MoodleAnswer TimeAnswer(double expected)
{
    // The window reads whole minutes only: exactly the time it shows.
    return {Minutes(expected), u"0"_s};
}

QString WrongAnswers(const TQuestion& question, int k, const QList<MoodleAnswer>& right)
{
    QList<MoodleInterval> taken;
    for (const MoodleAnswer& answer : right)
        taken << PlatformInterval(answer);
    QString answers;
    const auto add = [&](const MoodleAnswer& answer, const QString& message) {
        const MoodleInterval r = PlatformInterval(answer);
        if (std::any_of(taken.begin(), taken.end(),
                [&](const MoodleInterval& t) { return r.low <= t.high && t.low <= r.high; }))
            return;
        taken << r;
        answers += u"~%0%"_s + answer.value + u':' + answer.tolerance + u'#' + ClozeFeedback(message);
    };
    // As the field takes them: the time in minutes.
    const bool time = k == question.timeSlot;
    for (const TMistake& m : FieldMistakes(question, k, time ? TField::Minutes : TField::AsWindow)) {
        // A time typed h:mm is a whole number of minutes here, taken exactly as the right one is.
        add(time && m.typed == TTyped::HoursMinutes ? MoodleAnswer{QString::number(m.value, 'f', 0), u"0"_s}
                                                    : NumericalAnswer(m.value),
            m.message);
    }
    const double expected = question.Value(k);
    if (time) {
        // "2:58" reads as 2 there: the hours, the rest taken for a unit.
        const QString shown = FormatTime(expected);
        add({shown.left(shown.indexOf(u':')), u"0"_s},
            Tr("Moodle",
                "Ce champ attend le temps en minutes\u00A0: une durée écrite en heures et minutes, comme 1:30, n’y est "
                "lue que jusqu’aux deux-points (1). Écrivez-la en minutes\u00A0: 1\u00A0h\u00A0"
                "30\u00A0min = "
                "90\u00A0min."));
        return answers;
    }
    // In a language whose thousands separator is a comma, "3,289" reads as 3289.
    const QString shown = ShownText(expected);
    const qsizetype point = shown.indexOf(u'.');
    if (point >= 0) {
        QString whole = QString(shown).remove(u'.');
        const bool negative = whole.startsWith(u'-');
        whole.remove(u'-');
        while (whole.size() > 1 && whole.startsWith(u'0'))
            whole.remove(0, 1);
        add({(negative ? u"-"_s : QString()) + whole, u"0"_s},
            Tr("Moodle",
                "Si vous avez écrit ce nombre avec une virgule\u00A0: Moodle, dans la langue où vous le lisez, la "
                "prend pour un séparateur de milliers. Écrivez-le avec un point."));
    }
    return answers;
}

QString CData(const QString& text)
{
    QString inner = text;
    inner.replace(u"]]>"_s, u"]]]]><![CDATA[>"_s);
    return u"<![CDATA["_s + inner + u"]]>"_s;
}

namespace {

// A text an XML comment can hold: the second of two hyphens in a row written "\-".
QString CommentSafe(const QString& text)
{
    QString safe;
    for (const QChar c : text) {
        if (c == u'-' && safe.endsWith(u'-'))
            safe += u'\\';
        safe += c;
    }
    return safe;
}

}  // namespace

QString ReplayCommand(const QStringList& arguments, std::optional<std::uint32_t> seed)
{
    // Where the file goes is no setting of its questions: the command writes to standard output.
    QStringList words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"-o" || arguments[i] == u"--output")
            ++i;
        else if (!arguments[i].startsWith(u"--output="))
            words << arguments[i];
    }
    if (seed && !std::any_of(words.begin(), words.end(), [](const QString& a) {
            return a == u"--seed" || a.startsWith(u"--seed=");
        }))
        words << u"--seed"_s << QString::number(*seed);
    static const QRegularExpression plain(u"^[A-Za-z0-9_./,:=+@%-]+$"_s);
    QString command = u"rivulon2-sheet"_s;
    for (const QString& word : words) {
        command += u' ';
        if (plain.match(word).hasMatch()) {
            command += CommentSafe(word);
            continue;
        }
        // In single quotes; a hyphen after a hyphen steps out of them to be escaped.
        QString quoted = u"'"_s;
        for (const QChar c : word) {
            if (c == u'\'')
                quoted += u"'\\''"_s;
            else if (c == u'-' && quoted.endsWith(u'-'))
                quoted += u"'\\-'"_s;
            else
                quoted += c;
        }
        command += quoted + u'\'';
    }
    return command;
}

bool MoodleQuiz::Write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (fOut.write(bytes) != bytes.size()) {
        fError = fOut.errorString();
        return false;
    }
    fSize += bytes.size();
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

bool MoodleQuiz::Start()
{
    if (fStarted)
        return true;
    fStarted = true;
    //: The comment at the top of the quiz: the settings, then the command that makes it again.
    return Write(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- "_s
        + CommentSafe(Tr("Moodle",
            "rivulon2-sheet\u00a0: %1\n     La commande qui refait ce fichier, à coller dans un terminal, suivie de "
            "«\u00A0-o quiz.xml\u00A0» pour l’écrire dans un fichier (un commentaire XML ne pouvant contenir deux "
            "tirets de suite, le second y est écrit «\u00A0\\-\u00A0», que le terminal lit «\u00A0-\u00A0»)\u00A0:")
                          .arg(fSettings))
        + u"\n     "_s + fCommand + u"\n-->\n<quiz>\n"_s);
}

bool MoodleQuiz::Category(const QString& path)
{
    if (path == fCategory)
        return true;
    fCategory = path;
    return Write(u"  <question type=\"category\">\n    <category><text>"_s + Esc(path)
        + u"</text></category>\n  </question>\n"_s);
}

QString MoodleQuiz::SeriesCategory() const
{
    // Named after the series, so that the quizzes of other series imported into the same course
    // keep categories of their own.
    if (fCopies == 1)
        return u"$course$/Rivulon2/"_s + Tr("Moodle", "Série %1", "a category of the question bank").arg(fFirstSeed);
    return u"$course$/Rivulon2/"_s
        + Tr("Moodle", "Séries %1 à %2", "a category of the question bank")
              .arg(fFirstSeed)
              .arg(std::uint32_t(fFirstSeed + std::uint32_t(fCopies - 1)));
}

bool MoodleQuiz::BeginCopy(int copy, std::uint32_t seed)
{
    if (copy == 1)
        fFirstSeed = seed;
    if (!Start())
        return false;
    if (fCategories == MoodleCategories::Copies)
        return Category(fCopies == 1 ? SeriesCategory()
                                     : SeriesCategory() + u'/'
                    + Tr("Moodle", "Copie %1 (série %2)", "a category of the question bank").arg(copy).arg(seed));
    return true;
}

bool MoodleQuiz::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    const QString picture = ExercisePictureName(place.exercise);
    const QByteArray& bytes = Picture(place.exercise);
    if (bytes.isEmpty()) {
        fError = u"cannot read "_s + picture;
        return false;
    }
    if (fCategories == MoodleCategories::Exercises
        && !Category(SeriesCategory() + u'/'
            + Tr("Moodle", "Exercice %1", "a category of the question bank").arg(place.exercise)))
        return false;

    const TWindowTexts& texts = WindowTexts();
    const QString code = question.Code();
    QString text = u"<p>"_s + Esc(question.statement) + u"</p>\n"_s;
    text += u"<p><img src=\"@@PLUGINFILE@@/"_s + Esc(picture) + u"\" alt=\""_s
        + Esc(Tr("Worksheet", "Schéma de l’exercice %1").arg(place.exercise)) + u"\"></p>\n"_s;
    text += u"<p>"_s + Esc(question.Constants()) + u"</p>\n"_s;
    //: Between a caption and its value.
    const QString colon = Tr("Moodle", "\u00a0: ");
    text += u"<p><b>"_s + Esc(Tr("Worksheet", "Données")) + u"</b><br>\n"_s + Esc(texts.fluidCaption) + colon
        + Esc(question.fluid.Name) + u"<br>\n"_s + Esc(texts.densityCaption) + colon
        + Esc(FormatValue(question.fluid.Density, question.separator)) + u' ' + Esc(texts.densityUnit);
    QString asked;
    for (const TPresentedRow& row : PresentedRows(question, slots)) {
        if (row.Given()) {
            text += u"<br>\n"_s + Esc(row.caption) + colon + Esc(row.text);
            if (!row.unit.isEmpty())
                text += u' ' + Esc(row.unit);
        }
        if (!row.Asked())
            continue;
        // A time would be typed h:mm at the window; a numerical field takes minutes instead.
        const QList<MoodleAnswer> right
            = row.time ? QList<MoodleAnswer>{TimeAnswer(row.value)} : NumericalAnswers(row.value);
        QString field = u"{1:NUMERICAL:"_s;
        for (qsizetype i = 0; i < right.size(); ++i)
            field += (i == 0 ? u"="_s : u"~="_s) + right[i].value + u':' + right[i].tolerance;
        if (row.time)
            field
                += u'#' + Tr("Moodle", "%1 min (%2)", "a time in minutes, then as h:mm").arg(right[0].value, row.text);
        field += WrongAnswers(question, row.slot, right);
        asked += u"<br>\n"_s
            + Esc(row.time ? Tr("Moodle", "%1 (en minutes)", "the caption of a time typed in minutes").arg(row.caption)
                           : row.caption)
            + colon + field + u'}';
        const QString unit = row.time ? Tr("Unit", "min") : row.unit;
        if (!unit.isEmpty())
            asked += u' ' + Esc(unit);
    }
    text += u"</p>\n<p><b>"_s + Esc(Tr("Worksheet", "À calculer")) + u"</b>"_s + asked + u"</p>\n"_s;
    // The platform reads a response with the separators of the learner's own language: a point
    // always, a comma only where the language writes decimals with one.
    if (question.separator != u'.')
        text += u"<p>"_s
            + Esc(Tr("Moodle",
                "Dans les cases, le point (3.5) est toujours lu comme séparateur décimal\u00A0; la virgule ne l’est "
                "que "
                "si Moodle vous est présenté en français (en anglais, «\u00A0"
                "3,5\u00A0» se lit 35)."))
            + u"</p>\n"_s;
    text += u"<p class=\"code\">"_s + Esc(Tr("Window", "Code de la question\u00A0: %1").arg(code)) + u"</p>"_s;

    QString feedback;
    for (const TSolutionStep& step : question.steps)
        feedback += u"<p>"_s + Esc(step.Text) + u"</p>\n"_s;

    //: A question's name in the question bank: its exercise, its code, its copy and its number.
    const QString name
        = Tr("Moodle", "Exercice %1 — %2 (version %3, n° %4)")
              .arg(QString::number(place.exercise), code, QString::number(place.copy), QString::number(place.number));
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
    return Start() && Write(u"</quiz>\n"_s);
}

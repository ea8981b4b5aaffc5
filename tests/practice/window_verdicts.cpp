// SPDX-License-Identifier: GPL-3.0-or-later
// The window's verdicts on a table of typed texts, for the practice page's agreement test: draws
// the questions of a sheet as the sheet draws them, opens each by its code in the window (the
// window's model, as a learner's "Question d’une fiche…"), types each row's texts into the
// fields, grades, tries again, reveals, asks for the solution, and prints what the window then
// shows: the report of a text that cannot be read, each field's description for a screen reader
// and its tooltip, the verdict, how the last try went, whether another may be tried and whether
// the worked solution shows.
//
//   window_verdicts --seed S --count K --gravity G --decimal-separator C [--exercises LISTE] [--lang L]
//
// One JSON object per line: {"code", "actions": [{"type": "grade"|"retry"|"reveal"|"solution",
// "texts": {slot: text}}], "results": [{"report", "descriptions": {slot: text}, "hints": {slot:
// text}, "verdict", "tries", "canRetry", "solution"}]}; the last line gives the score's rates:
// {"rates": [[correct, questions, rate], …]}.
#include "exercises/code.h"
#include "exercises/mistakes.h"
#include "tests/support/fixture.h"
#include "tools/sheet/sheet_draw.h"
#include "tools/sheet/sheet_options.h"
#include "ui/diagnosis.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Drawn {
    TQuestion question;
    TPresentedRows rows;
};

// Keeps the questions of a sheet as the sheet draws them.
class Keeper : public SheetSink {
public:
    std::vector<Drawn> drawn;
    bool BeginCopy(int, std::uint32_t) override { return true; }
    bool Question(const QuestionPlace&, const TQuestion& question, const TSlotLayout& slots) override
    {
        drawn.push_back({question, PresentedRows(question, slots)});
        return true;
    }
    bool EndCopy() override { return true; }
};

struct Action {
    QString type;                  // "grade", "retry", "reveal" or "solution"
    std::map<int, QString> texts;  // typed before a grading or a try
};
using Row = std::vector<Action>;

// Adds `text` to `list` once.
void Once(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list << text;
}

// What a learner may type in slot k of a question: the right text and its neighbours, texts of
// other shapes, and the values of the typical mistakes.
QStringList Variants(const TQuestion& q, const TPresentedRow& row, QChar separator)
{
    QStringList v;
    const QChar other = separator == u'.' ? u',' : u'.';
    const double x = row.value;
    const QString right = row.text;
    Once(v, right);
    Once(v, QString());
    Once(v, u" "_s);
    Once(v, u"abc"_s);
    if (row.time) {
        const double hours = std::trunc(x);
        const int minutes = int(std::lround((x - hours) * 100));
        const auto time = [](double h, int m) {
            return QString::number(int(h)) + u':' + QString::number(m).rightJustified(2, u'0');
        };
        Once(v, time(hours, minutes + 1));
        if (minutes > 0)
            Once(v, time(hours, minutes - 1));
        Once(v, u"0"_s + right);
        Once(v, u" "_s + right);
        Once(v, right + u" "_s);
        Once(v, time(hours, 60));
        Once(v, QString::number(int(hours)) + u':' + QString::number(minutes % 10));
        Once(v, u"12:345"_s);
        Once(v, u"a:bc"_s);
        Once(v, u"1:ab"_s);
        Once(v, u"ab:30"_s);
        Once(v, u"1:2é"_s);
        Once(v, u"1:-5"_s);
        Once(v, FloatToStrFixed(x, 2, separator));
        Once(v, FloatToStrFixed(x, 2, other));
        Once(v, QString::number(int(hours * 60 + minutes)));
    } else {
        const int d = ValueDecimals(x);
        const double unit = std::pow(10.0, -d);
        Once(v, right.contains(separator) ? QString(right).replace(separator, other) : right + other + u"5"_s);
        Once(v, FloatToStrFixed(x + unit, d, separator));
        Once(v, FloatToStrFixed(x - unit, d, separator));
        Once(v, FloatToStrFixed(x, d + 2, separator));
        Once(v, FloatToStrFixed(x, d + 8, separator));
        Once(v, FloatToStrFixed(x + 0.49 * unit, d + 3, separator));
        Once(v, FloatToStrFixed(x + 0.51 * unit, d + 3, separator));
        Once(v, FloatToStrFixed(x - 0.51 * unit, d + 3, separator));
        if (d > 0)
            Once(v, FloatToStrFixed(x, d - 1, separator));
        Once(v, FloatToStrFixed(x, 0, separator));
        Once(v, u" "_s + right + u"\t"_s);
        Once(v, u"+"_s + right);
        Once(v, u"-"_s + right);
        Once(v, right + u" "_s + row.unit);
        Once(v, right + u"e0"_s);
        Once(v, FloatToStrFixed(x * 1000, 0, separator) + u"e-3"_s);
        Once(v, u"1"_s + separator + u"2"_s + separator + u"3"_s);
        Once(v, u"1e400"_s);
        Once(v, u"1e-400"_s);
        Once(v, u"-1e-310"_s);
        Once(v, separator + u"5"_s);
        Once(v, u"5"_s + separator);
        Once(v, u"1:30"_s);
        Once(v, u"\u00a0"_s + right);
        Once(v, u"１２"_s);
        Once(v, u"0x1A"_s);
        Once(v, u"∞"_s);
        Once(v, u"x"_s.repeated(45));
        Once(v, u"%2"_s);
        Once(v, u"7"_s.repeated(400));
    }
    for (const QList<TMistake>* list : {&q.mistakes, &q.indistinct})
        for (const TMistake& m : *list)
            if (m.slot == row.slot)
                Once(v, q.MistakeText(m));
    return v;
}

// What the grading reads from the text of a value: its displayed value; a time as h:mm.
double Read(double value, bool time)
{
    return time ? value : DisplayedValue(value);
}

// The text of slot k's value `v` (the time slot in seconds) as a learner writes it.
QString Written(const TQuestion& q, int k, double v, QChar separator)
{
    return k == q.timeSlot ? FormatTime(EmptyingTimeCode(v)) : FormatValue(v, separator);
}

// The rows of one question: every slot right; each slot's variants in turn with the others
// right; every slot empty; a wrong grading revealed; learners who carry rounded results; answers
// that follow from a wrong earlier one; later tries; the solution asked.
std::vector<Row> Rows(const Drawn& d, QChar separator)
{
    const TQuestion& q = d.question;
    std::map<int, QString> right;
    for (const TPresentedRow& row : d.rows)
        if (row.Asked())
            right[row.slot] = row.text;
    std::vector<Row> rows;
    rows.push_back({{u"grade"_s, right}});
    std::map<int, QString> empty;
    for (const auto& [slot, text] : right)
        empty[slot] = QString();
    rows.push_back({{u"grade"_s, empty}, {u"reveal"_s, {}}});
    rows.push_back({{u"grade"_s, empty}, {u"solution"_s, {}}, {u"retry"_s, right}});

    // Learners who carry the worked solution's results rounded, as the window writes them or
    // with three significant figures.
    if (q.chain)
        for (TRounding rounding : {TRounding::Shown, TRounding::Figures}) {
            TCarry carry(rounding);
            const TRealArray got = q.chain(carry);
            std::map<int, QString> texts = right;
            for (auto& [slot, text] : texts)
                if (std::isfinite(got[std::size_t(slot)]))
                    text = slot == q.timeSlot ? Written(q, slot, got[std::size_t(slot)], separator)
                                              : FormatValue(Rounded(got[std::size_t(slot)], rounding), separator);
            rows.push_back({{u"grade"_s, texts}, {u"retry"_s, right}});
        }

    // An earlier answer wrong, and a later one that follows from it; then the earlier one mended.
    for (const TCarriedSlot& c : q.carried) {
        if (!right.count(c.slot))
            continue;
        for (double factor : {1.1, 0.5}) {
            std::map<int, QString> texts = right;
            TRealArray answers{};
            for (const TPresentedRow& row : d.rows)
                answers[std::size_t(row.slot)] = row.Asked() ? Read(row.value, row.time) : -1.0;
            const int j = c.from.front();
            const double wrong = q.Value(j) * factor;
            texts[j] = ExpectedText(wrong, j == q.timeSlot, separator);
            answers[std::size_t(j)] = Read(wrong, j == q.timeSlot);
            const double worked = c.value(answers);
            if (!std::isfinite(worked))
                continue;
            texts[c.slot] = Written(q, c.slot, worked, separator);
            std::map<int, QString> mended = texts;
            mended[j] = right[j];
            rows.push_back({{u"grade"_s, texts}, {u"retry"_s, mended}, {u"retry"_s, right}});
        }
    }
    for (const TPresentedRow& row : d.rows) {
        if (!row.Asked())
            continue;
        const QStringList variants = Variants(d.question, row, separator);
        for (qsizetype i = 0; i < variants.size(); ++i) {
            std::map<int, QString> texts = right;
            texts[row.slot] = variants.at(i);
            Row played{{u"grade"_s, texts}};
            // Now and then a later try, right or with another variant, the solution asked, or the
            // wrong answers revealed.
            if (i % 5 == 1)
                played.push_back({u"retry"_s, right});
            if (i % 5 == 2) {
                std::map<int, QString> other = right;
                other[row.slot] = variants.at((i * 7 + 3) % variants.size());
                played.push_back({u"retry"_s, other});
                played.push_back({u"retry"_s, texts});
            }
            if (i % 7 == 3)
                played.push_back({u"reveal"_s, {}});
            if (i % 7 == 5)
                played.push_back({u"solution"_s, {}});
            rows.push_back(played);
        }
    }
    return rows;
}

QJsonObject Texts(const std::map<int, QString>& texts)
{
    QJsonObject o;
    for (const auto& [slot, text] : texts)
        o[QString::number(slot)] = text;
    return o;
}

// Plays a row in the window, on the question of `code`, and returns what the window shows after
// each action.
QJsonArray Play(WindowFixture& w, const QString& code, const Row& row)
{
    TfRivulon2& f = w.f();
    w.reports.inputs << code;
    f.mExerciseCode.Click();
    if (f.Question().Code() != code) {
        std::fprintf(stderr, "window_verdicts: the window did not open %s\n", qPrintable(code));
        std::exit(1);
    }
    QJsonArray results;
    for (const Action& action : row) {
        const qsizetype reports = w.reports.reports.size();
        if (action.type == u"grade" || action.type == u"retry") {
            for (const auto& [slot, text] : action.texts)
                f.edValues[std::size_t(slot)]->UserTyped(text);
            if (action.type == u"grade")
                f.btQuestion.Click();
            else
                f.mHelpRetry.Click();
        } else if (action.type == u"reveal") {
            f.btShow.Click();
        } else {
            f.AskSolution();
        }
        QJsonObject result;
        if (w.reports.reports.size() > reports) {
            const TErrorReport& report = w.reports.reports.last();
            result[u"report"_s] = QJsonObject{{u"title"_s, report.title}, {u"text"_s, report.text}};
        }
        QJsonObject descriptions, hints;
        for (const TPresentedRow& r : f.Rows()) {
            if (!r.shown)
                continue;
            const TEdit& edit = *f.edValues[std::size_t(r.slot)];
            descriptions[QString::number(r.slot)] = edit.AccessibleDescription();
            hints[QString::number(r.slot)] = edit.Hint();
        }
        result[u"descriptions"_s] = descriptions;
        result[u"hints"_s] = hints;
        result[u"verdict"_s] = f.imEval.AccessibleName();
        const TExplanation explanation = f.Explanation();
        result[u"tries"_s] = explanation.lastTry;
        result[u"canRetry"_s] = f.mHelpRetry.Enabled();
        result[u"solution"_s] = explanation.solutionShown;
        results.append(result);
    }
    return results;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const SheetArguments parsed = ParseSheetArguments(arguments);
    if (!parsed.error.isEmpty() || !parsed.options.decimalSeparator) {
        std::fprintf(stderr, "window_verdicts: %s\n",
            parsed.error.isEmpty() ? "--decimal-separator is needed" : qPrintable(parsed.error));
        return 2;
    }
    const SheetOptions& o = parsed.options;
    const QChar separator = *o.decimalSeparator;
    if (o.language && !SetLanguage(*o.language, TranslationFolders({QStringLiteral(RIVULON2_TRANSLATIONS)}))) {
        std::fprintf(stderr, "window_verdicts: no translation into %s\n", qPrintable(*o.language));
        return 2;
    }
    WindowFixture w(separator, u' ');
    // Opening a code over a question not graded, or in another exercise, asks first: yes, each time.
    Application.OnConfirm = [](const QString&, const QString&, const QString&) { return true; };

    Keeper keeper;
    SheetPictures pictures;
    const SheetPlan plan{
        o.seed.value_or(1), o.exercises, o.count, o.gravity, 1, separator, o.code ? o.code->position : 0, true};
    if (DrawSheet(plan, keeper, pictures).status != SheetResult::Done) {
        std::fprintf(stderr, "window_verdicts: the sheet could not be drawn\n");
        return 1;
    }
    for (const Drawn& d : keeper.drawn) {
        const QString code = d.question.Code();
        for (const Row& row : Rows(d, separator)) {
            QJsonArray actions;
            for (const Action& a : row) {
                QJsonObject action{{u"type"_s, a.type}};
                if (a.type == u"grade" || a.type == u"retry")
                    action[u"texts"_s] = Texts(a.texts);
                actions.append(action);
            }
            const QJsonObject line{{u"code"_s, code}, {u"actions"_s, actions}, {u"results"_s, Play(w, code, row)}};
            std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).constData(), stdout);
            std::fputc('\n', stdout);
        }
    }
    QJsonArray rates;
    for (int questions = 1; questions <= 40; ++questions)
        for (int correct = 0; correct <= questions; ++correct)
            rates.append(QJsonArray{correct, questions, SuccessRate(correct, questions)});
    std::fputs(QJsonDocument(QJsonObject{{u"rates"_s, rates}}).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

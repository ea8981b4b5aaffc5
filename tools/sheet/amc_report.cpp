// SPDX-License-Identifier: GPL-3.0-or-later
// The report on what a class got wrong: each copy's questions drawn again from their codes, the
// digits AMC read written back as a learner types them in the window, and judged and read by the
// window's own function (JudgeAnswers), so that the report says what the window says.
#include "tools/sheet/amc_report.h"

#include "exercises/code.h"
#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "exercises/table.h"
#include "exercises/window_texts.h"
#include "platform/runtime.h"
#include "tools/sheet/amc_project.h"
#include "tools/sheet/output_file.h"
#include "tools/sheet/worksheet.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// The value as a learner types it from the digits read, one per column (an empty column counts
// 0, as AMC counts it): no leading zeros, `point` before the last `decimals` digits.
QString TypedValue(const AmcReadValue& value, int decimals, QChar point)
{
    // One character per column, so the length of `digits` is the number of columns. Only the first
    // digit of a column is taken, so the caller must have ruled out Several() first.
    QString digits;
    for (const QList<int>& column : value.columns)
        digits += column.isEmpty() ? u'0' : QChar(u'0' + column.first());
    // Pads on the left so that at least one digit stands before the point: "5" with 2 decimals has
    // 1 character, gets 2 zeros and becomes "005", which ends as "0,05". With no columns and no
    // decimals the result is "0", so the text returned is never empty, and JudgeQuestion relies on
    // this.
    if (qsizetype(decimals) >= digits.size())
        digits = QString(decimals + 1 - digits.size(), u'0') + digits;
    QString whole = digits.left(digits.size() - decimals);
    // Stops at one character so that a zero whole part stays "0". "0123" with 1 decimal splits
    // into "012" and "3", and gives "12,3".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return decimals > 0 ? whole + point + digits.right(decimals) : whole;
}

// True when no column holds a tick, which also covers a value without columns. A value with only
// some columns empty is not blank: TypedValue writes those columns as 0.
bool Blank(const AmcReadValue& value)
{
    return std::all_of(value.columns.begin(), value.columns.end(), [](const QList<int>& c) { return c.isEmpty(); });
}

// The slots as a window shows them once it has opened the question by its code: as created, the
// exercise started, the question's own changes.
TPresentedRows WindowRows(const TQuestion& question)
{
    // The three layers are put on the same `layout` in turn, so their order counts: a later one is
    // applied over what the earlier ones left.
    TSlotLayout layout = CreatedSlotLayout();
    ApplyLayout(ExerciseStartLayout(), layout);
    ApplyLayout(question, layout);
    return PresentedRows(question, layout);
}

// Judges the values of one question of a copy. False, with `error`, when the question drawn
// again does not ask what the copy asked: a program that no longer draws the same questions.
bool JudgeQuestion(const TQuestion& question, const std::vector<const AmcAskedValue*>& asked, const AmcReadCopy& copy,
    std::vector<AmcValueVerdict>& out, QString& error)
{
    // Rows are indexed from 0 while slots count from 1, and `typed`, `answers` and the verdicts
    // judged are indexed by the slot itself. Slot 3 is therefore rows[2] but answers[3].
    const TPresentedRows rows = WindowRows(question);
    // Every asked value is checked before the first is judged, so a mismatch returns without
    // having added anything to `out`.
    for (const AmcAskedValue* a : asked) {
        // The slot comes from valeurs.csv, so its range is checked before it becomes an index; out
        // of range, `row` stays null and the value counts as not asked.
        const bool slot = a->slot >= 1 && a->slot <= SlotCount;
        const TPresentedRow* row = slot ? &rows[std::size_t(a->slot - 1)] : nullptr;
        // The expected value is compared as text, character for character. "12,5" and "12.5"
        // differ, so the question must have been drawn with the decimal separator the project was
        // made with.
        if (!row || !row->Asked() || row->text != a->expected) {
            const QString now = row && row->Asked() ? Tr("AmcReport", "y donne «\u00a0%1\u00a0»").arg(row->text)
                                                    : Tr("AmcReport", "ne la demande pas");
            // The texts are handed over in one call to arg, which replaces all the places in one
            // pass; a % inside a code or an expected value is then not taken for a place to fill.
            error = Tr("AmcReport",
                "la question %1 de la copie %2 (code %3) n’est plus celle du projet\u00a0: valeurs.csv y attend "
                "«\u00a0%4\u00a0» en case %5, ce programme %6\u00a0; faites le rapport avec la version du programme "
                "qui a fait le projet")
                        .arg(QString::number(a->question), QString::number(a->copy), a->code, a->expected,
                            QString::number(a->slot), now);
            return false;
        }
    }
    // The fields as the window has them: each open one read, a given one left at 0, and what
    // AMC could not read left empty, as a learner who wrote nothing there.
    TTypedTexts typed;
    // Index 0 goes unused, slots starting at 1. An open slot starts at -1, and only a value with
    // digits read has its element passed to ReadAnswer below; blank and unread ones stay at -1.
    TRealArray answers{};
    for (int k = 1; k <= SlotCount; ++k)
        answers[std::size_t(k)] = question.Given(k) ? 0.0 : -1.0;
    // Verdicts wait here, in the order of `asked`, until the whole question can be judged.
    std::vector<AmcValueVerdict> verdicts;
    for (const AmcAskedValue* a : asked) {
        AmcValueVerdict v;
        v.asked = *a;
        // Values are matched by the AMC id, not by position, so the order in which AMC lists them
        // does not matter.
        const auto read = std::find_if(
            copy.values.begin(), copy.values.end(), [&](const AmcReadValue& r) { return r.id == a->id; });
        // The order of these tests matters. An absent value has nothing to look into, and an
        // unscanned one without ticks would otherwise pass for a value the learner left blank.
        if (read == copy.values.end()) {
            v.state = AmcValueVerdict::Unread;
            v.reading.kind = AmcValueReading::Absent;
        } else if (read->unscanned) {
            v.state = AmcValueVerdict::Unread;
            v.reading.kind = AmcValueReading::Unscanned;
            v.message = Tr("AmcReport", "Sa page n’a pas été scannée\u00a0: la valeur n’est pas lue.");
        } else if (read->Several()) {
            // Must come before TypedValue, which would silently keep the first of the digits
            // ticked together.
            v.state = AmcValueVerdict::Unread;
            v.reading.kind = AmcValueReading::Several;
            v.message = Tr("AmcReport",
                "Plusieurs cases cochées dans une même colonne (%1)\u00a0: AMC ne peut pas lire la valeur.")
                            .arg(read->TickedTogether());
        } else if (Blank(*read)) {
            v.state = AmcValueVerdict::Blank;
        } else {
            // The index is valid because the first loop returned on any slot out of range.
            const TPresentedRow& row = rows[std::size_t(a->slot - 1)];
            const AmcNumber coded = AmcAnswer(row.value, row.time);
            // Columns ticked 1, 2 and 5 with one decimal give "12,5" when the question's separator
            // is a comma. A time takes a colon instead, whatever the separator.
            v.read = TypedValue(*read, coded.decimals, row.time ? u':' : question.separator);
            // The same reading is stored twice, as text and as a number, since JudgeAnswers takes
            // both.
            typed[std::size_t(a->slot)] = v.read;
            ReadAnswer(v.read, row.time, answers[std::size_t(a->slot)]);
        }
        verdicts.push_back(std::move(v));
    }
    // One call for the question, made once all its fields are filled: a wrong value can be read as
    // carried over from another wrong answer, which needs the answers side by side.
    const TAnswerVerdicts judged = JudgeAnswers(question, rows, typed, answers);
    for (AmcValueVerdict& v : verdicts) {
        // A non-empty `read` marks the values that had digits to judge. The others keep the Blank
        // or Unread state set above, so a value AMC could not read never turns into a wrong one.
        if (!v.read.isEmpty()) {
            const TAnswerVerdict& j = judged[std::size_t(v.asked.slot)];
            v.state = j.wrong ? AmcValueVerdict::Wrong : AmcValueVerdict::Right;
            v.message = j.message;
            // The reading is recorded for a wrong value only; a right one keeps the default
            // reading, though it still takes the message.
            if (j.wrong)
                switch (j.reading.kind) {
                // The mistake is dereferenced in this case only, and its name is stored as text,
                // so the report can be written later without the question.
                case TReading::Mistake: v.reading = {AmcValueReading::Mistake, MistakeName(*j.reading.mistake)}; break;
                case TReading::Rounding: v.reading.kind = AmcValueReading::Rounding; break;
                case TReading::Carried: v.reading.kind = AmcValueReading::Carried; break;
                case TReading::Unknown: v.reading.kind = AmcValueReading::Unknown; break;
                }
        }
        out.push_back(std::move(v));
    }
    return true;
}

// A count with its noun: `one` for 1, `many` (with %1) otherwise; the counts told are never 0.
QString Plural(int n, const QString& one, const QString& many)
{
    // `one` is returned as it stands, without a call to arg, so it must spell out its "1" itself.
    return n == 1 ? one : many.arg(n);
}

// "20 justes, 3 fausses, 1 sans réponse, 2 non lues": the counts that are not 0.
QString CountsText(int right, int wrong, int blank, int unread)
{
    // Joins only the parts that were added, so four zero counts give an empty string.
    QStringList parts;
    if (right > 0)
        parts << Plural(right, Tr("AmcReport", "1\u00a0juste"), Tr("AmcReport", "%1\u00a0justes"));
    if (wrong > 0)
        parts << Plural(wrong,
            Tr("AmcReport",
                "1\u00a0"
                "fausse"),
            Tr("AmcReport",
                "%1\u00a0"
                "fausses"));
    // No call to Plural here, because "sans réponse" reads the same for one value and for several.
    if (blank > 0)
        parts << Tr("AmcReport", "%1\u00a0sans réponse").arg(blank);
    if (unread > 0)
        parts << Plural(unread, Tr("AmcReport", "1\u00a0non lue"), Tr("AmcReport", "%1\u00a0non lues"));
    return parts.join(u", "_s);
}

QString CopyCount(int n)
{
    return Plural(n,
        Tr("AmcReport",
            "1\u00a0"
            "copie"),
        Tr("AmcReport",
            "%1\u00a0"
            "copies"));
}

QString ValuesAsked(int n)
{
    return Plural(n, Tr("AmcReport", "1\u00a0valeur demandée"), Tr("AmcReport", "%1\u00a0valeurs demandées"));
}

// Both CSV files and the PDF take their verdict words from here, so a word changed here changes in
// all three.
QString Verdict(AmcValueVerdict::State state)
{
    switch (state) {
    case AmcValueVerdict::Right: return Tr("AmcReport", "juste", "a value's verdict");
    case AmcValueVerdict::Wrong: return Tr("AmcReport", "faux", "a value's verdict");
    case AmcValueVerdict::Blank: return Tr("AmcReport", "sans réponse", "a value's verdict");
    case AmcValueVerdict::Unread: return Tr("AmcReport", "non lue", "a value's verdict");
    }
    // Reached only with a value outside the four states, each of which returns above.
    return QString();
}

// A field of a line separated by `separator`, quoted where it holds it, a quote, a line break or
// an outer blank.
QString CsvField(const QString& text, QChar separator)
{
    // Comparing with the trimmed text catches a blank at either end, which a program reading the
    // file might drop if the field were not quoted.
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')
        && text.trimmed() == text)
        return text;
    // Quotes inside the field are doubled: a"b becomes "a""b". The work is done on a copy because
    // replace changes the string it is called on.
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

// The lines of a CSV file; `decimal`, the separator of the numbers in it.
QByteArray Csv(const QList<QStringList>& lines, QChar decimal)
{
    // With a decimal comma the fields are parted by semicolons, so "12,5" needs no quotes and a
    // spreadsheet set to decimal commas splits the columns properly.
    const QChar separator = decimal == u',' ? u';' : u',';
    QString text;
    for (const QStringList& fields : lines) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << CsvField(f, separator);
        text += quoted.join(separator) + u"\r\n"_s;
    }
    // The UTF-8 byte order mark lets spreadsheets such as Excel recognise the encoding; without it
    // the accents may come out wrong.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

RichText Typed(const QString& text, unsigned style = RichText::Plain)
{
    return RichText().AddTyped(text, style);
}

SheetItem Item(SheetItem::Kind kind, RichText text)
{
    SheetItem item{kind, std::move(text), 0, {}};
    return item;
}

// Used both for the part's identity and for the title on the page, so the two agree. A copy with
// no student has its number alone.
QString CopyTitle(const AmcCopyVerdicts& copy)
{
    return copy.student.isEmpty() ? Tr("AmcReport", "Copie %1").arg(copy.copy)
                                  : Tr("AmcReport", "Copie %1 — %2").arg(QString::number(copy.copy), copy.student);
}

QString QuestionTitle(int question, int exercise)
{
    return Tr("AmcReport", "Question %1 — exercice %2\u00a0: %3")
        .arg(QString::number(question), QString::number(exercise), ExerciseCaption(exercise));
}

// How a wrong value's reading is told in the class's count.
QString WrongLine(const AmcValueReading& reading)
{
    // Gives the longer wording of the class pages, where the CSV files take the short one of
    // Text(). Readings that do not belong to a wrong value fall back on Text().
    switch (reading.kind) {
    case AmcValueReading::Mistake: return Tr("AmcReport", "la valeur qu’on obtient %1").arg(reading.mistake);
    case AmcValueReading::Rounding: return Tr("AmcReport", "le calcul juste avec des valeurs intermédiaires arrondies");
    case AmcValueReading::Carried:
        return Tr("AmcReport", "une erreur en amont (valeur cohérente avec une réponse fausse plus haut)");
    case AmcValueReading::Unknown: return Tr("AmcReport", "une erreur non reconnue");
    default: return reading.Text();
    }
}

}  // namespace

QString AmcValueReading::Text() const
{
    // Fills the "lecture" column of both CSV files, and the unread lines of the class pages. None
    // gives an empty field, as for a right or a blank value.
    switch (kind) {
    case None: return QString();
    case Mistake: return mistake;
    case Rounding: return Tr("AmcReport", "valeurs intermédiaires arrondies");
    case Carried: return Tr("AmcReport", "erreur en amont");
    case Unknown: return Tr("AmcReport", "erreur non reconnue");
    case Unscanned: return Tr("AmcReport", "page non scannée");
    case Several: return Tr("AmcReport", "plusieurs cases cochées dans une colonne");
    case Absent: return Tr("AmcReport", "absente des données d’AMC");
    }
    return QString();
}

// Finds the separator from the expected values themselves: the first character that is neither a
// digit nor a minus sign. "-12,5" gives the comma.
QChar AmcProjectSeparator(const AmcReading& reading)
{
    for (const AmcAskedValue& a : reading.asked) {
        // A time such as "1:30" is passed over, or its colon would be taken for the decimal
        // separator.
        if (a.expected.contains(u':'))
            continue;
        for (QChar c : a.expected)
            if (!c.isDigit() && c != u'-')
                return c;
    }
    // Reached when the expected values are all whole numbers or times, or when there are none.
    return DefaultFormatSettings.DecimalSeparator;
}

// Works in two stages: each copy is judged question by question and its verdicts counted per
// value, then the counts are sorted for the class. The first question that cannot be drawn again
// as it was ends the whole report, with no partial result.
std::optional<AmcClassReport> JudgeAmcCopies(const AmcReading& reading, const QString& project, QString& error)
{
    AmcClassReport report;
    report.project = project;
    // Taken from the global setting, which the questions are drawn with below as well; a caller
    // must set it to the project's separator before the call.
    report.separator = DefaultFormatSettings.DecimalSeparator;
    // The pointers go into `reading.asked`, which stays unchanged for the whole call.
    std::map<int, std::vector<const AmcAskedValue*>> askedOf;  // per copy, in valeurs.csv's order
    for (const AmcAskedValue& a : reading.asked)
        askedOf[a.copy].push_back(&a);

    std::map<QString, AmcValueSummary> summaries;
    // Counts by value id, then by reading. Readings that compare equal share a count, which is how
    // the same mistake made in several copies adds up.
    std::map<QString, std::map<AmcValueReading, int>> wrongs, unreads;
    for (const AmcReadCopy& copy : reading.copies) {
        AmcCopyVerdicts verdicts;
        verdicts.copy = copy.copy;
        if (!copy.student.isEmpty())
            verdicts.student = AmcStudentName(reading, copy.student);
        // Question by question, each drawn again once from its code.
        const std::vector<const AmcAskedValue*>& asked = askedOf[copy.copy];
        // Gathers a run of neighbouring entries with the same question number, so valeurs.csv must
        // keep a question's values together. For questions 1, 1, 2 the first turn takes entries 0
        // and 1, and the next starts at 2.
        for (std::size_t i = 0; i < asked.size();) {
            std::size_t end = i;
            std::vector<const AmcAskedValue*> question;
            for (; end < asked.size() && asked[end]->question == asked[i]->question; ++end)
                question.push_back(asked[end]);
            const TCodeReading code = ReadQuestionCode(asked[i]->code);
            // Beyond being readable, the code must lead to the exercise that valeurs.csv names, so
            // that a code altered into another exercise's is refused before anything is drawn.
            if (!code.origin || code.origin->exercise != asked[i]->exercise) {
                error = Tr("AmcReport",
                    "valeurs.csv\u00a0: la question %1 de la copie %2 n’a pas de code lisible (« %3 »)\u00a0; refaites "
                    "le projet avec rivulon2-sheet --format amc")
                            .arg(QString::number(asked[i]->question), QString::number(copy.copy), asked[i]->code);
                return std::nullopt;
            }
            const TQuestion drawn = DrawCodedQuestion(*code.origin, DefaultFormatSettings.DecimalSeparator);
            // Appends to `verdicts.values`, which therefore keeps the order of valeurs.csv; the
            // PDF counts on it to put each question's values under one heading.
            if (!JudgeQuestion(drawn, question, copy, verdicts.values, error))
                return std::nullopt;
            i = end;
        }
        for (const AmcValueVerdict& v : verdicts.values) {
            AmcValueSummary& s = summaries[v.asked.id];
            // These fields are written again for each copy, so the last copy with this id decides
            // the question number, exercise and label kept.
            s.id = v.asked.id;
            s.question = v.asked.question;
            s.exercise = v.asked.exercise;
            s.label = v.asked.label;
            switch (v.state) {
            case AmcValueVerdict::Right: ++s.right; break;
            case AmcValueVerdict::Wrong:
                // The total and the count per reading go up together, so the counts in `wrongs`
                // add up to `wrong`; the unread ones below work the same way.
                ++s.wrong;
                ++wrongs[s.id][v.reading];
                break;
            case AmcValueVerdict::Blank: ++s.blank; break;
            case AmcValueVerdict::Unread:
                ++s.unread;
                ++unreads[s.id][v.reading];
                break;
            }
        }
        // A copy for which valeurs.csv lists no value is added too, with an empty list of
        // verdicts.
        report.copies.push_back(std::move(verdicts));
    }

    // Turns the counts into a list with the most frequent first. The sort is stable, so equal
    // counts stay in the map's order and the same input gives the same report.
    auto most = [](const std::map<AmcValueReading, int>& counts) {
        std::vector<std::pair<AmcValueReading, int>> list(counts.begin(), counts.end());
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        return list;
    };
    for (auto& [id, s] : summaries) {
        // Indexing makes an empty entry for a value nobody got wrong, which gives an empty list.
        s.wrongs = most(wrongs[id]);
        s.unreads = most(unreads[id]);
        // The summary is moved out of the map, so both lists must be filled before this line.
        report.values.push_back(std::move(s));
    }
    // In the order of the test: by question, then by the copies' order of the values.
    std::map<QString, std::size_t> firstSeen;
    // An id comes back for each copy, and emplace leaves an existing entry alone, so the index
    // kept is that of its first appearance.
    for (std::size_t i = 0; i < reading.asked.size(); ++i)
        firstSeen.emplace(reading.asked[i].id, i);
    // The map hands the values over in the order of their ids as text, where "Q10" comes before
    // "Q2"; this puts them back in the order of the test.
    std::stable_sort(report.values.begin(), report.values.end(), [&](const auto& a, const auto& b) {
        return a.question != b.question ? a.question < b.question : firstSeen[a.id] < firstSeen[b.id];
    });
    return report;
}

QByteArray AmcVerdictsCsv(const AmcClassReport& report)
{
    //: The column heads of a CSV file, one word each, for a spreadsheet.
    QList<QStringList> lines{
        {Tr("AmcReport", "copie"), Tr("AmcReport", "élève"), Tr("AmcReport", "question"), Tr("AmcReport", "exercice"),
            Tr("AmcReport", "code"), Tr("AmcReport", "id"), Tr("AmcReport", "valeur"), Tr("AmcReport", "attendu"),
            Tr("AmcReport", "lu"), Tr("AmcReport", "verdict"), Tr("AmcReport", "lecture"), Tr("AmcReport", "message")}};
    // The fields must follow the order of the heads above, as nothing but their position ties them
    // together.
    for (const AmcCopyVerdicts& copy : report.copies)
        for (const AmcValueVerdict& v : copy.values)
            lines.append({QString::number(copy.copy), copy.student, QString::number(v.asked.question),
                QString::number(v.asked.exercise), v.asked.code, v.asked.id, v.asked.label, v.asked.expected, v.read,
                Verdict(v.state), v.reading.Text(), v.message});
    // The separator that the values were typed with also decides how the fields are parted.
    return Csv(lines, report.separator);
}

QByteArray AmcSummaryCsv(const AmcClassReport& report)
{
    QList<QStringList> lines{{Tr("AmcReport", "question"), Tr("AmcReport", "exercice"), Tr("AmcReport", "id"),
        Tr("AmcReport", "valeur"), Tr("AmcReport", "verdict"), Tr("AmcReport", "lecture"), Tr("AmcReport", "copies")}};
    for (const AmcValueSummary& s : report.values) {
        const QStringList head{QString::number(s.question), QString::number(s.exercise), s.id, s.label};
        // Written even when the count is 0, so that each value has at least one line in the file.
        // The other verdicts get lines only where there is something to count.
        lines.append(head + QStringList{Verdict(AmcValueVerdict::Right), QString(), QString::number(s.right)});
        for (const auto& [reading, n] : s.wrongs)
            lines.append(head + QStringList{Verdict(AmcValueVerdict::Wrong), reading.Text(), QString::number(n)});
        if (s.blank > 0)
            lines.append(head + QStringList{Verdict(AmcValueVerdict::Blank), QString(), QString::number(s.blank)});
        for (const auto& [reading, n] : s.unreads)
            lines.append(head + QStringList{Verdict(AmcValueVerdict::Unread), reading.Text(), QString::number(n)});
    }
    return Csv(lines, report.separator);
}

// The document starts with one part for the class, then has one part per copy. Errors are looked
// at once, at Finish.
bool WriteAmcReportPdf(const AmcClassReport& report, QIODevice& out, QString& error)
{
    PdfDocument pdf(out, Tr("AmcReport", "Erreurs de la classe — dynamique des fluides"));
    const int read = int(report.copies.size());
    const QString details = read == 1 ? Tr("AmcReport",
                                "Projet AMC «\u00a0%1\u00a0» — 1\u00a0"
                                "copie lue")
                                            .arg(report.project)
                                      : Tr("AmcReport",
                                          "Projet AMC «\u00a0%1\u00a0» — %2\u00a0"
                                          "copies lues")
                                            .arg(report.project, QString::number(read));

    // The class: the totals, then each value of the test with its counts and readings.
    const QString title = Tr("AmcReport", "Erreurs de la classe");
    pdf.BeginPart({PartIdentity::Copy, title, details});
    int right = 0, wrong = 0, blank = 0, unread = 0;
    // Each value of each copy falls into exactly one of the four counts, so their sum is the
    // number of values asked over the class: 2 copies of 10 values make 20.
    for (const AmcValueSummary& s : report.values) {
        right += s.right;
        wrong += s.wrong;
        blank += s.blank;
        unread += s.unread;
    }
    SheetBlock heading;
    heading.keep = false;
    heading.items.push_back(Item(SheetItem::Title, RichText().Add(UnbrokenTitle(title))));
    heading.items.push_back(Item(SheetItem::Line,
        Typed(
            Tr("AmcReport", "%1\u00a0; %2\u00a0: %3.")
                .arg(details, ValuesAsked(right + wrong + blank + unread), CountsText(right, wrong, blank, unread)))));
    heading.items.push_back(Item(SheetItem::Note,
        Typed(Tr("AmcReport",
            "Chaque valeur lue par AMC est jugée comme la fenêtre du programme la juge, et une valeur fausse est lue "
            "comme la fenêtre la lit\u00a0: la valeur d’une erreur typique, le calcul juste avec des valeurs "
            "intermédiaires arrondies, ou une erreur en amont. Une valeur qu’AMC n’a pu lire (page non scannée, "
            "plusieurs cases cochées dans une colonne) n’est jamais comptée comme une erreur."))));
    pdf.Add(heading);
    // Questions count from 1, so 0 makes the first value open a heading. A heading comes with each
    // change of number, which needs `report.values` sorted by question.
    int question = 0;
    for (const AmcValueSummary& s : report.values) {
        if (s.question != question) {
            question = s.question;
            SheetBlock head;
            head.withNext = true;
            head.items.push_back(
                Item(SheetItem::QuestionHead, Typed(QuestionTitle(s.question, s.exercise), RichText::Bold)));
            pdf.Add(head);
        }
        SheetBlock block;
        // The four counts of one value add up to the number of copies it was judged in.
        block.items.push_back(Item(SheetItem::Line,
            Typed(s.label, RichText::Bold)
                .Add(Tr("AmcReport", " (%1)\u00a0: %2, %3.")
                         .arg(s.id, CopyCount(s.right + s.wrong + s.blank + s.unread),
                             CountsText(s.right, s.wrong, s.blank, s.unread)))));
        for (const auto& [reading, n] : s.wrongs)
            block.items.push_back(Item(
                SheetItem::Solution, Typed(Tr("AmcReport", "%1\u00a0: %2").arg(CopyCount(n), WrongLine(reading)))));
        for (const auto& [reading, n] : s.unreads)
            block.items.push_back(Item(SheetItem::Solution,
                Typed(n == 1 ? Tr("AmcReport",
                          "1\u00a0"
                          "copie non lue\u00a0: %1")
                                   .arg(reading.Text())
                             : Tr("AmcReport",
                                 "%1\u00a0"
                                 "copies non lues\u00a0: %2")
                                   .arg(QString::number(n), reading.Text()))));
        pdf.Add(block);
    }
    pdf.EndPart();

    // Each copy on its own pages, for its learner: what was read, the verdict, the window's message.
    for (const AmcCopyVerdicts& copy : report.copies) {
        pdf.BeginPart({PartIdentity::Copy, CopyTitle(copy), details});
        int r = 0, w = 0, b = 0, u = 0;
        for (const AmcValueVerdict& v : copy.values) {
            // Each comparison adds 1 when true and 0 when false.
            r += v.state == AmcValueVerdict::Right;
            w += v.state == AmcValueVerdict::Wrong;
            b += v.state == AmcValueVerdict::Blank;
            u += v.state == AmcValueVerdict::Unread;
        }
        SheetBlock top;
        top.keep = false;
        top.items.push_back(Item(SheetItem::Title, RichText().Add(UnbrokenTitle(CopyTitle(copy)))));
        top.items.push_back(Item(SheetItem::Line,
            Typed(Tr("AmcReport", "%1\u00a0: %2.").arg(ValuesAsked(int(copy.values.size())), CountsText(r, w, b, u)))));
        pdf.Add(top);
        SheetBlock block;
        // Adds the question gathered so far and starts a new block. The test keeps the first
        // heading, which has nothing before it, from adding an empty block.
        auto flush = [&] {
            if (!block.items.empty())
                pdf.Add(block);
            block = SheetBlock();
        };
        int number = 0;
        for (const AmcValueVerdict& v : copy.values) {
            const bool unscanned = v.reading.kind == AmcValueReading::Unscanned;
            if (v.asked.question != number) {
                flush();
                number = v.asked.question;
                block.items.push_back(
                    Item(SheetItem::QuestionHead, Typed(QuestionTitle(number, v.asked.exercise), RichText::Bold)));
                // A page not scanned is said once, for the question it holds.
                if (unscanned)
                    block.items.push_back(Item(SheetItem::Note,
                        Typed(Tr("AmcReport",
                            "La page de cette question n’a pas été scannée\u00a0: ses valeurs ne sont pas lues."))));
            }
            RichText line = Typed(v.asked.label, RichText::Bold).Add(u"\u00a0: "_s);
            // Blank and unread values have no text read, so they show the label and the verdict
            // alone; a value read shows as "12,5 — juste" after its label.
            if (!v.read.isEmpty())
                line.Add(v.read, RichText::Mono).Add(u" — "_s);
            line.Add(Verdict(v.state), v.state == AmcValueVerdict::Right ? RichText::Plain : RichText::Bold);
            block.items.push_back(Item(SheetItem::Line, line));
            // An unscanned value has a message of its own, left out here because the note under
            // the question's heading already says it.
            if (!v.message.isEmpty() && !unscanned)
                block.items.push_back(Item(SheetItem::Solution, Typed(v.message)));
        }
        // The loop adds a question only when the next one begins, so the last one is added here.
        flush();
        pdf.EndPart();
    }
    if (!pdf.Finish()) {
        error = pdf.Error();
        return false;
    }
    return true;
}

bool WriteAmcReport(const QString& folder, QString& said, QString& error)
{
    const std::optional<AmcReading> reading = ReadAmcProject(folder, error);
    if (!reading)
        return false;
    // Without this test the copies would be judged against nothing, and the report would come out
    // empty instead of failing.
    if (reading->asked.empty()) {
        error = Tr(
            "AmcReport", "pas de valeurs.csv lisible dans %1\u00a0: le rapport y lit les questions de chaque copie")
                    .arg(QDir::cleanPath(folder));
        return false;
    }
    if (reading->copies.empty()) {
        error = Tr(
            "AmcReport", "AMC n’a lu aucune copie de %1\u00a0: scannez les copies et lisez-les (étape 2 de README.txt)")
                    .arg(QDir::cleanPath(folder));
        return false;
    }
    // The values read are typed, read and written with the project's separator.
    DefaultFormatSettings.DecimalSeparator = AmcProjectSeparator(*reading);
    // Goes through the absolute path so that "." or a path ending in a slash still gives the
    // folder's name.
    const QString project = QFileInfo(QDir(folder).absolutePath()).fileName();
    // Must come after the separator is set: the judging draws the questions with it and compares
    // their values as text.
    const std::optional<AmcClassReport> report = JudgeAmcCopies(*reading, project, error);
    if (!report)
        return false;

    const QDir exports(QDir(folder).filePath(u"exports"_s));
    // mkpath also succeeds when the folder is already there, so a second run passes.
    if (!QDir().mkpath(exports.path())) {
        error = Tr("AmcReport", "impossible de créer le dossier %1").arg(QDir::cleanPath(exports.path()));
        return false;
    }
    // `name` is the short path told to the user at the end, while `file` does the writing.
    struct Written {
        QString name;
        std::unique_ptr<OutputFile> file;
    };
    std::vector<Written> files;
    // The order is relied on below: files[0] is the PDF, files[1] the values copy by copy,
    // files[2] the class.
    for (const QString& name : {u"erreurs.pdf"_s, u"erreurs-copies.csv"_s, u"erreurs-classe.csv"_s}) {
        const QString path = QFileInfo(exports.filePath(name)).absoluteFilePath();
        files.push_back({u"exports/"_s + name, std::make_unique<OutputFile>(path, path)});
    }
    // Sets the error and returns false, so that each failure can leave in a single return.
    auto failed = [&](const Written& w, const QString& reason) {
        error = Tr("AmcReport", "impossible d’écrire %1\u00a0: %2").arg(w.file->Name(), reason);
        return false;
    };
    // All three are opened before anything is produced, so one that cannot be opened ends the run
    // before the PDF is drawn.
    for (Written& w : files)
        if (!w.file->Open())
            return failed(w, w.file->Error());
    QString pdfError;
    // The file's own error is preferred when it has one, as it is the cause behind what the PDF
    // writer reports.
    if (!WriteAmcReportPdf(*report, *files[0].file, pdfError))
        return failed(files[0], files[0].file->Error().isEmpty() ? pdfError : files[0].file->Error());
    // The results of these two writes are not tested here; the loop below looks at each file's
    // Error() before preparing it.
    files[1].file->write(AmcVerdictsCsv(*report));
    files[2].file->write(AmcSummaryCsv(*report));
    // Every file whole on the disk, then each takes its name.
    for (Written& w : files)
        if (!w.file->Error().isEmpty() || !w.file->Prepare())
            return failed(w, w.file->Error());
    // A separate loop, so that no file is committed until all three have been prepared.
    for (Written& w : files)
        if (!w.file->Commit())
            return failed(w, w.file->Error());

    int right = 0, wrong = 0, blank = 0, unread = 0, mistakes = 0;
    for (const AmcValueSummary& s : report->values) {
        right += s.right;
        wrong += s.wrong;
        blank += s.blank;
        unread += s.unread;
        // Adds up the wrong values and not the kinds of mistake: one mistake found in 3 copies
        // counts 3.
        for (const auto& [r, n] : s.wrongs)
            mistakes += r.kind == AmcValueReading::Mistake ? n : 0;
    }
    const int copies = int(report->copies.size());
    // The last three places take the names in the order of `files`, so the description after each
    // one must stay in step with it. No mistakes at all has a sentence of its own, since Plural
    // would write "0".
    said = Tr("AmcReport",
        "%1, %2\u00a0: %3\u00a0; %4.\nÉcrit\u00a0: %5 (à imprimer), %6 (chaque valeur de chaque "
        "copie), %7 (la classe, valeur par valeur).\n")
               .arg(Plural(copies,
                        Tr("AmcReport",
                            "1\u00a0"
                            "copie lue"),
                        Tr("AmcReport",
                            "%1\u00a0"
                            "copies lues")),
                   ValuesAsked(right + wrong + blank + unread), CountsText(right, wrong, blank, unread),
                   mistakes == 0
                       ? Tr("AmcReport", "aucune valeur fausse reconnue comme une erreur typique")
                       : Plural(mistakes, Tr("AmcReport", "1\u00a0valeur fausse reconnue comme une erreur typique"),
                           Tr("AmcReport", "%1\u00a0valeurs fausses reconnues comme des erreurs typiques")),
                   files[0].name, files[1].name, files[2].name);
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The report on what a class got wrong: each copy's questions drawn again from their codes, the
// digits AMC read written back as a learner types them in the window, and judged and read by the
// window's own functions (JudgeAnswers), so that the report says what the window says.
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

namespace {

constexpr QChar Nbsp = u'\u00a0';

// What the class's count and the files name each reading by.
const QString RoundingName = u"valeurs intermédiaires arrondies"_s;
const QString CarriedName = u"erreur en amont"_s;
const QString UnknownName = u"erreur non reconnue"_s;
const QString UnscannedName = u"page non scannée"_s;
const QString SeveralName = u"plusieurs cases cochées dans une colonne"_s;
const QString MissingName = u"absente des données d’AMC"_s;

// The value as a learner types it from the digits read, one per column (an empty column counts
// 0, as AMC counts it): no leading zeros, `point` before the last `decimals` digits.
QString TypedValue(const AmcReadValue& value, int decimals, QChar point)
{
    QString digits;
    for (const QList<int>& column : value.columns)
        digits += column.isEmpty() ? u'0' : QChar(u'0' + column.first());
    if (qsizetype(decimals) >= digits.size())
        digits = QString(decimals + 1 - digits.size(), u'0') + digits;
    QString whole = digits.left(digits.size() - decimals);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return decimals > 0 ? whole + point + digits.right(decimals) : whole;
}

bool Blank(const AmcReadValue& value)
{
    return std::all_of(value.columns.begin(), value.columns.end(), [](const QList<int>& c) { return c.isEmpty(); });
}

// The slots as a window shows them once it has opened the question by its code: as created, the
// exercise started, the question's own changes.
TPresentedRows WindowRows(const TQuestion& question)
{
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
    const TPresentedRows rows = WindowRows(question);
    for (const AmcAskedValue* a : asked) {
        const bool slot = a->slot >= 1 && a->slot <= SlotCount;
        const TPresentedRow* row = slot ? &rows[std::size_t(a->slot - 1)] : nullptr;
        if (!row || !row->Asked() || row->text != a->expected) {
            const QString now
                = row && row->Asked() ? u"y donne «\u00a0"_s + row->text + u"\u00a0»"_s : u"ne la demande pas"_s;
            error = u"la question %1 de la copie %2 (code %3) n’est plus celle du projet\u00a0: valeurs.csv y attend "_s
                    u"«\u00a0%4\u00a0» en case %5, ce programme %6\u00a0; faites le rapport avec la version du "_s
                    u"programme qui a fait le projet"_s.arg(QString::number(a->question), QString::number(a->copy),
                        a->code, a->expected, QString::number(a->slot), now);
            return false;
        }
    }
    // The fields as the window has them: each open one read, a given one left at 0, and what
    // AMC could not read left empty, as a learner who wrote nothing there.
    TTypedTexts typed;
    TRealArray answers{};
    for (int k = 1; k <= SlotCount; ++k)
        answers[std::size_t(k)] = question.Given(k) ? 0.0 : -1.0;
    std::vector<AmcValueVerdict> verdicts;
    for (const AmcAskedValue* a : asked) {
        AmcValueVerdict v;
        v.asked = *a;
        const auto read = std::find_if(
            copy.values.begin(), copy.values.end(), [&](const AmcReadValue& r) { return r.id == a->id; });
        if (read == copy.values.end()) {
            v.state = AmcValueVerdict::Unreadable;
            v.reading = MissingName;
        } else if (read->unscanned) {
            v.state = AmcValueVerdict::Unscanned;
            v.reading = UnscannedName;
            v.message = u"Sa page n’a pas été scannée\u00a0: la valeur n’est pas lue."_s;
        } else if (read->Several()) {
            v.state = AmcValueVerdict::Unreadable;
            v.reading = SeveralName;
            v.message
                = u"Plusieurs cases cochées dans une même colonne (%1)\u00a0: AMC ne peut pas lire la valeur."_s.arg(
                    read->TickedTogether());
        } else if (Blank(*read)) {
            v.state = AmcValueVerdict::Blank;
        } else {
            const TPresentedRow& row = rows[std::size_t(a->slot - 1)];
            const AmcNumber coded = AmcAnswer(row.value, row.time);
            v.read = TypedValue(*read, coded.decimals, row.time ? u':' : question.separator);
            typed[std::size_t(a->slot)] = v.read;
            ReadAnswer(v.read, row.time, answers[std::size_t(a->slot)]);
        }
        verdicts.push_back(std::move(v));
    }
    const TAnswerVerdicts judged = JudgeAnswers(question, rows, typed, answers);
    for (AmcValueVerdict& v : verdicts) {
        if (!v.read.isEmpty()) {
            const TAnswerVerdict& j = judged[std::size_t(v.asked.slot)];
            v.state = j.wrong ? AmcValueVerdict::Wrong : AmcValueVerdict::Right;
            v.message = j.message;
            if (j.wrong)
                switch (j.reading.kind) {
                case TReading::Mistake: v.reading = MistakeName(*j.reading.mistake); break;
                case TReading::Rounding: v.reading = RoundingName; break;
                case TReading::Carried: v.reading = CarriedName; break;
                case TReading::Unknown: v.reading = UnknownName; break;
                }
        }
        out.push_back(std::move(v));
    }
    return true;
}

QString Count(int n, const QString& one, const QString& many)
{
    return QString::number(n) + Nbsp + (n == 1 ? one : many);
}

// "20 justes, 3 fausses, 1 sans réponse, 2 non lues": the counts that are not 0.
QString CountsText(int right, int wrong, int blank, int unread)
{
    QStringList parts;
    parts << Count(right, u"juste"_s, u"justes"_s);
    if (wrong > 0)
        parts << Count(wrong, u"fausse"_s, u"fausses"_s);
    if (blank > 0)
        parts << QString::number(blank) + Nbsp + u"sans réponse"_s;
    if (unread > 0)
        parts << Count(unread, u"non lue"_s, u"non lues"_s);
    return parts.join(u", "_s);
}

QString Verdict(AmcValueVerdict::State state)
{
    switch (state) {
    case AmcValueVerdict::Right: return u"juste"_s;
    case AmcValueVerdict::Wrong: return u"faux"_s;
    case AmcValueVerdict::Blank: return u"sans réponse"_s;
    case AmcValueVerdict::Unscanned:
    case AmcValueVerdict::Unreadable: return u"non lue"_s;
    }
    return QString();
}

// A field of a line separated by ";", quoted where it holds one, a quote, a line break or an
// outer blank.
QString CsvField(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')
        && text.trimmed() == text)
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

QByteArray Csv(const QList<QStringList>& lines)
{
    QString text;
    for (const QStringList& fields : lines) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << CsvField(f);
        text += quoted.join(u';') + u"\r\n"_s;
    }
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

QString CopyTitle(const AmcCopyVerdicts& copy)
{
    return u"Copie "_s + QString::number(copy.copy) + (copy.student.isEmpty() ? QString() : u" — "_s + copy.student);
}

// How a wrong value's reading is told in the class's count.
QString WrongLine(const QString& reading)
{
    if (reading == RoundingName)
        return u"le calcul juste avec des valeurs intermédiaires arrondies"_s;
    if (reading == CarriedName)
        return u"une erreur en amont (valeur cohérente avec une réponse fausse plus haut)"_s;
    if (reading == UnknownName)
        return u"une erreur non reconnue"_s;
    return u"la valeur qu’on obtient "_s + reading;
}

}  // namespace

QChar AmcProjectSeparator(const AmcReading& reading)
{
    for (const AmcAskedValue& a : reading.asked) {
        if (a.expected.contains(u':'))
            continue;
        for (QChar c : a.expected)
            if (!c.isDigit() && c != u'-')
                return c;
    }
    return DefaultFormatSettings.DecimalSeparator;
}

std::optional<AmcClassReport> JudgeAmcCopies(const AmcReading& reading, const QString& project, QString& error)
{
    AmcClassReport report;
    report.project = project;
    report.separator = DefaultFormatSettings.DecimalSeparator;
    std::map<int, std::vector<const AmcAskedValue*>> askedOf;  // per copy, in valeurs.csv's order
    for (const AmcAskedValue& a : reading.asked)
        askedOf[a.copy].push_back(&a);

    std::map<QString, AmcValueSummary> summaries;
    std::map<QString, std::map<QString, int>> wrongs, unreads;
    for (const AmcReadCopy& copy : reading.copies) {
        AmcCopyVerdicts verdicts;
        verdicts.copy = copy.copy;
        if (!copy.student.isEmpty())
            verdicts.student = AmcStudentName(reading, copy.student);
        // Question by question, each drawn again once from its code.
        const std::vector<const AmcAskedValue*>& asked = askedOf[copy.copy];
        for (std::size_t i = 0; i < asked.size();) {
            std::size_t end = i;
            std::vector<const AmcAskedValue*> question;
            for (; end < asked.size() && asked[end]->question == asked[i]->question; ++end)
                question.push_back(asked[end]);
            const TCodeReading code = ReadQuestionCode(asked[i]->code);
            if (!code.origin || code.origin->exercise != asked[i]->exercise) {
                error = u"valeurs.csv\u00a0: la question %1 de la copie %2 n’a pas de code lisible "_s
                        u"(«\u00a0%3\u00a0»)\u00a0; refaites le projet avec rivulon2-sheet --format amc"_s
                            .arg(asked[i]->question)
                            .arg(copy.copy)
                            .arg(asked[i]->code);
                return std::nullopt;
            }
            if (!JudgeQuestion(
                    DrawCodedQuestion(*code.origin, report.separator), question, copy, verdicts.values, error))
                return std::nullopt;
            i = end;
        }
        for (const AmcValueVerdict& v : verdicts.values) {
            AmcValueSummary& s = summaries[v.asked.id];
            s.id = v.asked.id;
            s.question = v.asked.question;
            s.exercise = v.asked.exercise;
            s.label = v.asked.label;
            switch (v.state) {
            case AmcValueVerdict::Right: ++s.right; break;
            case AmcValueVerdict::Wrong:
                ++s.wrong;
                ++wrongs[s.id][v.reading];
                break;
            case AmcValueVerdict::Blank: ++s.blank; break;
            case AmcValueVerdict::Unscanned:
            case AmcValueVerdict::Unreadable:
                ++s.unread;
                ++unreads[s.id][v.reading];
                break;
            }
        }
        report.copies.push_back(std::move(verdicts));
    }

    auto most = [](const std::map<QString, int>& counts) {
        std::vector<std::pair<QString, int>> list(counts.begin(), counts.end());
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        return list;
    };
    for (auto& [id, s] : summaries) {
        s.wrongs = most(wrongs[id]);
        s.unreads = most(unreads[id]);
        report.values.push_back(std::move(s));
    }
    // In the order of the test: by question, then by the copies' order of the values.
    std::map<QString, std::size_t> firstSeen;
    for (std::size_t i = 0; i < reading.asked.size(); ++i)
        firstSeen.emplace(reading.asked[i].id, i);
    std::stable_sort(report.values.begin(), report.values.end(), [&](const auto& a, const auto& b) {
        return a.question != b.question ? a.question < b.question : firstSeen[a.id] < firstSeen[b.id];
    });
    return report;
}

QByteArray AmcVerdictsCsv(const AmcClassReport& report)
{
    QList<QStringList> lines{{u"copie"_s, u"élève"_s, u"question"_s, u"exercice"_s, u"code"_s, u"id"_s, u"valeur"_s,
        u"attendu"_s, u"lu"_s, u"verdict"_s, u"lecture"_s, u"message"_s}};
    for (const AmcCopyVerdicts& copy : report.copies)
        for (const AmcValueVerdict& v : copy.values)
            lines.append({QString::number(copy.copy), copy.student, QString::number(v.asked.question),
                QString::number(v.asked.exercise), v.asked.code, v.asked.id, v.asked.label, v.asked.expected, v.read,
                Verdict(v.state), v.reading, v.message});
    return Csv(lines);
}

QByteArray AmcSummaryCsv(const AmcClassReport& report)
{
    QList<QStringList> lines{
        {u"question"_s, u"exercice"_s, u"id"_s, u"valeur"_s, u"verdict"_s, u"lecture"_s, u"copies"_s}};
    for (const AmcValueSummary& s : report.values) {
        const QStringList head{QString::number(s.question), QString::number(s.exercise), s.id, s.label};
        lines.append(head + QStringList{u"juste"_s, QString(), QString::number(s.right)});
        for (const auto& [reading, n] : s.wrongs)
            lines.append(head + QStringList{u"faux"_s, reading, QString::number(n)});
        if (s.blank > 0)
            lines.append(head + QStringList{u"sans réponse"_s, QString(), QString::number(s.blank)});
        for (const auto& [reading, n] : s.unreads)
            lines.append(head + QStringList{u"non lue"_s, reading, QString::number(n)});
    }
    return Csv(lines);
}

bool WriteAmcReportPdf(const AmcClassReport& report, QIODevice& out, QString& error)
{
    PdfDocument pdf(out, u"Erreurs de la classe — dynamique des fluides"_s);
    const QString copiesRead = Count(int(report.copies.size()), u"copie lue"_s, u"copies lues"_s);
    const QString details = u"Projet AMC «\u00a0"_s + report.project + u"\u00a0» — "_s + copiesRead;

    // The class: the totals, then each value of the test with its counts and readings.
    pdf.BeginPart({PartIdentity::Copy, u"Erreurs de la classe"_s, details});
    int right = 0, wrong = 0, blank = 0, unread = 0;
    for (const AmcValueSummary& s : report.values) {
        right += s.right;
        wrong += s.wrong;
        blank += s.blank;
        unread += s.unread;
    }
    SheetBlock heading;
    heading.keep = false;
    heading.items.push_back(Item(SheetItem::Title, RichText().Add(UnbrokenTitle(u"Erreurs de la classe"_s))));
    heading.items.push_back(Item(SheetItem::Line,
        Typed(details + u"\u00a0; "_s
            + Count(right + wrong + blank + unread, u"valeur demandée"_s, u"valeurs demandées"_s) + u"\u00a0: "_s
            + CountsText(right, wrong, blank, unread) + u'.')));
    heading.items.push_back(Item(SheetItem::Note,
        Typed(u"Chaque valeur lue par AMC est jugée comme la fenêtre du programme la juge, et une valeur fausse est "_s
              u"lue comme la fenêtre la lit\u00a0: la valeur d’une erreur typique, le calcul juste avec des valeurs "_s
              u"intermédiaires arrondies, ou une erreur en amont. Une valeur qu’AMC n’a pu lire (page non scannée, "_s
              u"plusieurs cases cochées dans une colonne) n’est jamais comptée comme une erreur."_s)));
    pdf.Add(heading);
    int question = 0;
    for (const AmcValueSummary& s : report.values) {
        if (s.question != question) {
            question = s.question;
            SheetBlock head;
            head.withNext = true;
            head.items.push_back(Item(SheetItem::QuestionHead,
                Typed(u"Question "_s + QString::number(s.question) + u" — exercice "_s + QString::number(s.exercise)
                        + u"\u00a0: "_s + ExerciseCaption(s.exercise),
                    RichText::Bold)));
            pdf.Add(head);
        }
        SheetBlock block;
        const int copies = s.right + s.wrong + s.blank + s.unread;
        block.items.push_back(Item(SheetItem::Line,
            Typed(s.label, RichText::Bold)
                .Add(u" ("_s + s.id + u")\u00a0: "_s + Count(copies, u"copie"_s, u"copies"_s) + u", "_s
                    + CountsText(s.right, s.wrong, s.blank, s.unread) + u'.')));
        for (const auto& [reading, n] : s.wrongs)
            block.items.push_back(Item(
                SheetItem::Solution, Typed(Count(n, u"copie"_s, u"copies"_s) + u"\u00a0: "_s + WrongLine(reading))));
        for (const auto& [reading, n] : s.unreads)
            block.items.push_back(Item(SheetItem::Solution,
                Typed(Count(n, u"copie non lue"_s, u"copies non lues"_s) + u"\u00a0: "_s + reading)));
        pdf.Add(block);
    }
    pdf.EndPart();

    // Each copy on its own pages, for its learner: what was read, the verdict, the window's message.
    for (const AmcCopyVerdicts& copy : report.copies) {
        pdf.BeginPart({PartIdentity::Copy, CopyTitle(copy), details});
        int r = 0, w = 0, b = 0, u = 0;
        for (const AmcValueVerdict& v : copy.values) {
            r += v.state == AmcValueVerdict::Right;
            w += v.state == AmcValueVerdict::Wrong;
            b += v.state == AmcValueVerdict::Blank;
            u += v.Unread();
        }
        SheetBlock title;
        title.keep = false;
        title.items.push_back(Item(SheetItem::Title, RichText().Add(UnbrokenTitle(CopyTitle(copy)))));
        title.items.push_back(Item(SheetItem::Line,
            Typed(Count(int(copy.values.size()), u"valeur demandée"_s, u"valeurs demandées"_s) + u"\u00a0: "_s
                + CountsText(r, w, b, u) + u'.')));
        pdf.Add(title);
        SheetBlock block;
        auto flush = [&] {
            if (!block.items.empty())
                pdf.Add(block);
            block = SheetBlock();
        };
        int number = 0;
        for (const AmcValueVerdict& v : copy.values) {
            if (v.asked.question != number) {
                flush();
                number = v.asked.question;
                block.items.push_back(Item(SheetItem::QuestionHead,
                    Typed(u"Question "_s + QString::number(number) + u" — exercice "_s
                            + QString::number(v.asked.exercise) + u"\u00a0: "_s + ExerciseCaption(v.asked.exercise),
                        RichText::Bold)));
                // A page not scanned is said once, for the question it holds.
                if (v.state == AmcValueVerdict::Unscanned)
                    block.items.push_back(Item(SheetItem::Note,
                        Typed(
                            u"La page de cette question n’a pas été scannée\u00a0: ses valeurs ne sont pas lues."_s)));
            }
            RichText line = Typed(v.asked.label, RichText::Bold).Add(u"\u00a0: "_s);
            if (!v.read.isEmpty())
                line.Add(v.read, RichText::Mono).Add(u" — "_s);
            line.Add(Verdict(v.state), v.state == AmcValueVerdict::Right ? RichText::Plain : RichText::Bold);
            block.items.push_back(Item(SheetItem::Line, line));
            if (!v.message.isEmpty() && v.state != AmcValueVerdict::Unscanned)
                block.items.push_back(Item(SheetItem::Solution, Typed(v.message)));
        }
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
    if (reading->asked.empty()) {
        error = u"pas de valeurs.csv lisible dans "_s + QDir::cleanPath(folder)
            + u"\u00a0: le rapport tire de lui les questions de chaque copie"_s;
        return false;
    }
    // The values read are typed, read and written with the project's separator.
    DefaultFormatSettings.DecimalSeparator = AmcProjectSeparator(*reading);
    const QString project = QFileInfo(QDir(folder).absolutePath()).fileName();
    const std::optional<AmcClassReport> report = JudgeAmcCopies(*reading, project, error);
    if (!report)
        return false;

    const QDir exports(QDir(folder).filePath(u"exports"_s));
    if (!QDir().mkpath(exports.path())) {
        error = u"impossible de créer le dossier "_s + QDir::cleanPath(exports.path());
        return false;
    }
    struct Written {
        QString name;
        std::unique_ptr<OutputFile> file;
    };
    std::vector<Written> files;
    for (const QString& name : {u"erreurs.pdf"_s, u"erreurs-copies.csv"_s, u"erreurs-classe.csv"_s}) {
        const QString path = QFileInfo(exports.filePath(name)).absoluteFilePath();
        auto file = std::make_unique<OutputFile>(path, path);
        if (!file->Open()) {
            error = u"impossible d’écrire "_s + file->Name() + u"\u00a0: "_s + file->Error();
            return false;
        }
        files.push_back({u"exports/"_s + name, std::move(file)});
    }
    QString pdfError;
    const bool pdf = WriteAmcReportPdf(*report, *files[0].file, pdfError);
    files[1].file->write(AmcVerdictsCsv(*report));
    files[2].file->write(AmcSummaryCsv(*report));
    for (Written& w : files)
        if (!w.file->Error().isEmpty() || (&w == &files[0] && !pdf)) {
            error = u"impossible d’écrire "_s + w.file->Name() + u"\u00a0: "_s
                + (w.file->Error().isEmpty() ? pdfError : w.file->Error());
            return false;
        }
    // Every file whole on the disk, then each takes its name.
    for (Written& w : files)
        if (!w.file->Prepare()) {
            error = u"impossible d’écrire "_s + w.file->Name() + u"\u00a0: "_s + w.file->Error();
            return false;
        }
    for (Written& w : files)
        if (!w.file->Commit()) {
            error = u"impossible d’écrire "_s + w.file->Name() + u"\u00a0: "_s + w.file->Error();
            return false;
        }

    int right = 0, wrong = 0, blank = 0, unread = 0, mistakes = 0;
    for (const AmcValueSummary& s : report->values) {
        right += s.right;
        wrong += s.wrong;
        blank += s.blank;
        unread += s.unread;
        for (const auto& [name, n] : s.wrongs)
            if (name != RoundingName && name != CarriedName && name != UnknownName)
                mistakes += n;
    }
    said = Count(int(report->copies.size()), u"copie lue"_s, u"copies lues"_s) + u", "_s
        + Count(right + wrong + blank + unread, u"valeur"_s, u"valeurs"_s) + u"\u00a0: "_s
        + CountsText(right, wrong, blank, unread) + u"\u00a0; "_s
        + Count(mistakes, u"valeur fausse reconnue comme une erreur typique"_s,
            u"valeurs fausses reconnues comme des erreurs typiques"_s)
        + u".\nÉcrit\u00a0: "_s + files[0].name + u" (à imprimer), "_s + files[1].name
        + u" (chaque valeur de chaque copie), "_s + files[2].name + u" (la classe, valeur par valeur).\n"_s;
    return true;
}

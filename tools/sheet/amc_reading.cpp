// SPDX-License-Identifier: GPL-3.0-or-later
// Reading AMC's databases of a project: which pages of each copy were scanned, which boxes it
// takes as ticked (by its own rule and thresholds), the student each copy is associated with; and
// the teacher's check made from them.
#include "tools/sheet/amc_reading.h"

#include "tools/sheet/amc_project.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <set>

namespace {

// One of AMC's databases, opened read-only under a name of its own, closed when done.
class AmcDatabase {
public:
    AmcDatabase(const QString& path, const QString& name) : fName(u"rivulon2-amc-"_s + name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, fName);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        fOpen = QFileInfo(path).isFile() && db.open();
    }
    ~AmcDatabase()
    {
        QSqlDatabase::database(fName, false).close();
        QSqlDatabase::removeDatabase(fName);
    }
    bool Open() const { return fOpen; }
    // The rows of `sql`; an error (a table missing) leaves `fFailed` set and gives no row.
    QSqlQuery Query(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(fName, false));
        query.setForwardOnly(true);
        if (!query.exec(sql))
            fFailed = query.lastError().text();
        return query;
    }
    const QString& Failed() const { return fFailed; }

private:
    QString fName;
    bool fOpen = false;
    QString fFailed;
};

// The fields of a CSV line: separated by `separator`, a field in double quotes holding it.
QStringList CsvFields(const QString& line, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    return fields;
}

// A CSV file as AMC reads a list: lines starting with "#" left out, the separator the one of
// ",;:\t" that the header holds most of, the header naming the columns. Empty when unreadable.
std::vector<std::map<QString, QString>> CsvRows(const QString& path)
{
    std::vector<std::map<QString, QString>> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeIf([](const QString& line) { return line.startsWith(u'#') || line.trimmed().isEmpty(); });
    if (lines.isEmpty())
        return rows;
    QChar separator = u',';
    qsizetype most = -1;
    for (QChar c : {u',', u';', u':', u'\t'})
        if (const qsizetype n = lines.first().count(c); n > most) {
            most = n;
            separator = c;
        }
    const QStringList header = CsvFields(lines.first().remove(u'\r'), separator);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = CsvFields(QString(lines.at(i)).remove(u'\r'), separator);
        std::map<QString, QString> row;
        for (qsizetype k = 0; k < header.size() && k < fields.size(); ++k)
            row[header.at(k).toLower()] = fields.at(k);
        rows.push_back(std::move(row));
    }
    return rows;
}

// A key of the list as AMC compares it with a number read: without its leading zeros.
QString CleanKey(QString key)
{
    while (key.size() > 1 && key.startsWith(u'0'))
        key.remove(0, 1);
    return key;
}

QString Joined(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return Tr("AmcCheck", "%1 et %2", "the last two items of a list")
        .arg(QStringList(items.mid(0, items.size() - 1)).join(u", "_s), items.last());
}

QString CodeText(const AmcReadValue& code)
{
    QString text;
    for (const QList<int>& column : code.columns)
        text += column.size() == 1 ? QString::number(column.first()) : u"?"_s;
    return text;
}

}  // namespace

bool AmcReadValue::Several() const
{
    return std::any_of(columns.begin(), columns.end(), [](const QList<int>& c) { return c.size() > 1; });
}

QString AmcReadValue::TickedTogether() const
{
    for (const QList<int>& column : columns)
        if (column.size() > 1) {
            QStringList digits;
            for (int d : column)
                digits << QString::number(d);
            return Joined(digits);
        }
    return QString();
}

std::optional<AmcReading> ReadAmcProject(const QString& folder, QString& error)
{
    const QDir project(folder);
    const QDir data(project.filePath(u"data"_s));
    for (const char* name : {"layout", "capture", "scoring"})
        if (!QFileInfo(data.filePath(QLatin1StringView(name) + u".sqlite"_s)).isFile()) {
            error = Tr("AmcCheck", "pas de données d’AMC dans %1\u00a0: faites d’abord les étapes 1 à 3 de README.txt")
                        .arg(QDir::cleanPath(data.path()));
            return std::nullopt;
        }
    if (!QSqlDatabase::isDriverAvailable(u"QSQLITE"_s)) {
        error = Tr("AmcCheck", "le pilote SQLite de Qt manque (paquet Debian libqt6sql6-sqlite)");
        return std::nullopt;
    }
    AmcDatabase layout(data.filePath(u"layout.sqlite"_s), u"layout"_s);
    AmcDatabase capture(data.filePath(u"capture.sqlite"_s), u"capture"_s);
    AmcDatabase scoring(data.filePath(u"scoring.sqlite"_s), u"scoring"_s);
    if (!layout.Open() || !capture.Open() || !scoring.Open()) {
        error = Tr("AmcCheck", "impossible de lire les bases d’AMC dans %1").arg(QDir::cleanPath(data.path()));
        return std::nullopt;
    }

    // The thresholds that the command note used: the boxes it takes as ticked.
    std::map<QString, double> variables;
    for (QSqlQuery q = scoring.Query(u"SELECT name, value FROM scoring_variables"_s); q.next();)
        variables[q.value(0).toString()] = q.value(1).toDouble();
    if (!variables.count(u"darkness_threshold"_s) || !variables.count(u"darkness_threshold_up"_s)) {
        error = Tr("AmcCheck",
            "AMC n’a pas encore noté les copies\u00a0: lancez d’abord la commande note (étape 3 de README.txt)");
        return std::nullopt;
    }
    const double ticked = variables[u"darkness_threshold"_s], cancelled = variables[u"darkness_threshold_up"_s];

    std::map<int, QString> titles;
    for (QSqlQuery q = scoring.Query(u"SELECT question, title FROM scoring_title"_s); q.next();)
        titles[q.value(0).toInt()] = q.value(1).toString();
    // The student's number: a question per digit, "etu[1]" the last one.
    const QRegularExpression codeDigit(
        u"^"_s + QRegularExpression::escape(QString::fromUtf16(AmcStudentCode)) + u"\\[(\\d+)\\]$"_s);
    int codeDigits = 0;
    for (const auto& [question, title] : titles)
        if (codeDigit.match(title).hasMatch())
            ++codeDigits;

    // What each box stands for: its value's column (a letter, A for the last) and its digit; the
    // digit of a box of the student's number.
    struct Box {
        int column = 0;  // from the left
        int digit = 0;
    };
    std::map<int, std::map<std::pair<int, int>, Box>> boxes;  // copy: (question, answer)
    std::map<int, std::map<int, int>> columnsOf;              // copy: question's columns
    static const QRegularExpression digit(u"set\\.digit([A-Z])=(\\d+)"_s);
    {
        std::map<int, std::map<std::pair<int, int>, std::pair<int, int>>> letters;
        for (QSqlQuery q = scoring.Query(u"SELECT student, question, answer, strategy FROM scoring_answer"_s);
             q.next();) {
            const QRegularExpressionMatch m = digit.match(q.value(3).toString());
            if (!m.hasMatch())
                continue;
            const int copy = q.value(0).toInt(), question = q.value(1).toInt();
            const int letter = m.captured(1).at(0).unicode() - u'A';
            letters[copy][{question, q.value(2).toInt()}] = {letter, m.captured(2).toInt()};
            columnsOf[copy][question] = std::max(columnsOf[copy][question], letter + 1);
        }
        for (const auto& [copy, answers] : letters)
            for (const auto& [where, set] : answers)
                boxes[copy][where] = {columnsOf[copy][where.first] - 1 - set.first, set.second};
    }
    for (QSqlQuery q = layout.Query(u"SELECT student, question, answer, char FROM layout_box WHERE role = 1"_s);
         q.next();) {
        const int question = q.value(1).toInt();
        const QRegularExpressionMatch m = codeDigit.match(titles[question]);
        if (m.hasMatch())
            boxes[q.value(0).toInt()][{question, q.value(2).toInt()}]
                = {codeDigits - m.captured(1).toInt(), q.value(3).toString().toInt()};
    }

    // The pages of each copy, and those that hold boxes.
    std::map<int, int> pagesOf;
    std::map<int, std::set<int>> boxPages;
    std::map<int, std::map<int, std::set<int>>> questionsOf;  // copy: question: its pages
    for (QSqlQuery q = layout.Query(u"SELECT student, page FROM layout_page"_s); q.next();)
        pagesOf[q.value(0).toInt()] = std::max(pagesOf[q.value(0).toInt()], q.value(1).toInt());
    for (QSqlQuery q = layout.Query(u"SELECT student, page, question FROM layout_box WHERE role = 1"_s); q.next();) {
        boxPages[q.value(0).toInt()].insert(q.value(1).toInt());
        questionsOf[q.value(0).toInt()][q.value(2).toInt()].insert(q.value(1).toInt());
    }

    AmcReading reading;
    std::map<int, std::set<int>> scanned;
    for (QSqlQuery q = capture.Query(u"SELECT student, page FROM capture_page"_s); q.next();)
        scanned[q.value(0).toInt()].insert(q.value(1).toInt());
    for (QSqlQuery q = capture.Query(u"SELECT filename FROM capture_failed ORDER BY filename"_s); q.next();)
        reading.unread << q.value(0).toString();

    // The boxes ticked, by AMC's rule: a mark set by hand, else a darkness between the thresholds.
    std::map<int, std::map<int, std::vector<std::pair<int, int>>>> marks;  // copy: question: (column, digit)
    for (QSqlQuery q = capture.Query(
             u"SELECT student, id_a, id_b, total, black, manual FROM capture_zone WHERE type = 4 ORDER BY id_b"_s);
         q.next();) {
        const int copy = q.value(0).toInt(), question = q.value(1).toInt(), answer = q.value(2).toInt();
        const double total = q.value(3).toDouble(), black = q.value(4).toDouble(), manual = q.value(5).toDouble();
        const bool on = manual >= 0 ? manual > 0 : total > 0 && black >= ticked * total && black <= cancelled * total;
        const auto box = boxes[copy].find({question, answer});
        if (on && box != boxes[copy].end())
            marks[copy][question].push_back({box->second.column, box->second.digit});
    }

    std::map<int, QString> students;
    if (QFileInfo(data.filePath(u"association.sqlite"_s)).isFile()) {
        AmcDatabase association(data.filePath(u"association.sqlite"_s), u"association"_s);
        for (
            QSqlQuery q = association.Query(
                u"SELECT student, CASE WHEN manual IS NOT NULL THEN manual ELSE auto END FROM association_association"_s);
            q.next();)
            if (!q.value(1).isNull() && q.value(1).toString() != u"NONE")
                students[q.value(0).toInt()] = q.value(1).toString();
    }

    for (const auto& [copy, pages] : scanned) {
        AmcReadCopy read;
        read.copy = copy;
        read.pages = pagesOf[copy];
        for (int page : boxPages[copy])
            if (!pages.count(page))
                read.missing.push_back(page);
        read.code.id = QString::fromUtf16(AmcStudentCode);
        read.code.columns.resize(std::size_t(codeDigits));
        for (const auto& [question, onPages] : questionsOf[copy]) {
            const QString& title = titles[question];
            const bool isCode = codeDigit.match(title).hasMatch();
            AmcReadValue value;
            value.id = title;
            value.unscanned = std::any_of(onPages.begin(), onPages.end(), [&](int page) { return !pages.count(page); });
            value.columns.resize(std::size_t(isCode ? 1 : columnsOf[copy][question]));
            AmcReadValue& into = isCode ? read.code : value;
            for (const auto& [column, d] : marks[copy][question])
                if (column >= 0 && std::size_t(column) < into.columns.size())
                    into.columns[std::size_t(column)] << d;
            if (!isCode)
                read.values.push_back(std::move(value));
        }
        if (const auto s = students.find(copy); s != students.end())
            read.student = s->second;
        reading.copies.push_back(std::move(read));
    }
    for (AmcDatabase* db : {&layout, &capture, &scoring})
        if (!db->Failed().isEmpty()) {
            error = Tr("AmcCheck", "les bases d’AMC dans %1 ne sont pas celles attendues\u00a0: %2")
                        .arg(QDir::cleanPath(data.path()), db->Failed());
            return std::nullopt;
        }

    for (const auto& row : CsvRows(project.filePath(u"eleves.csv"_s))) {
        const auto key = row.find(QString::fromUtf16(AmcStudentKey));
        if (key == row.end() || key->second.isEmpty())
            continue;
        QStringList name;
        for (const QString& column : {u"nom"_s, u"prenom"_s})
            if (const auto field = row.find(column); field != row.end() && !field->second.isEmpty())
                name << field->second;
        reading.students.push_back({key->second, name.join(u' ')});
    }
    for (const auto& row : CsvRows(project.filePath(u"valeurs.csv"_s))) {
        const auto id = row.find(u"id"_s), question = row.find(u"question"_s), label = row.find(u"valeur"_s);
        if (id == row.end() || question == row.end() || label == row.end())
            continue;
        reading.labels[id->second] = Tr("AmcCheck", "question %1, %2").arg(question->second, label->second);
        auto field = [&](const QString& name) {
            const auto found = row.find(name);
            return found == row.end() ? QString() : found->second;
        };
        reading.asked.push_back({field(u"copie"_s).toInt(), question->second.toInt(), field(u"exercice"_s).toInt(),
            field(u"code"_s), id->second, field(u"case"_s).toInt(), label->second, field(u"attendu"_s)});
    }
    return reading;
}

QString AmcStudentName(const AmcReading& reading, const QString& key)
{
    for (const AmcStudent& s : reading.students)
        if (CleanKey(s.key) == CleanKey(key))
            return s.name.isEmpty() ? s.key : s.name;
    return key;
}

QString AmcCheckReport(const AmcReading& reading, int& problems)
{
    problems = 0;
    std::map<QString, QString> names;  // key without its zeros: name
    for (const AmcStudent& s : reading.students)
        names[CleanKey(s.key)] = s.name.isEmpty() ? s.key : s.name;
    const bool list = !reading.students.empty();
    // The numbers read on several copies: AMC ties none of them.
    std::map<QString, QStringList> codes;
    for (const AmcReadCopy& copy : reading.copies)
        if (!copy.code.Several() && !CodeText(copy.code).contains(u'?'))
            codes[CleanKey(CodeText(copy.code))] << QString::number(copy.copy);

    QString report;
    std::set<QString> tied;
    for (const AmcReadCopy& copy : reading.copies) {
        QStringList faults;
        if (!copy.missing.empty()) {
            QStringList pages;
            for (int page : copy.missing)
                pages << QString::number(page);
            faults << (pages.size() == 1
                    ? Tr("AmcCheck", "page %1 sur %2 non scannée, ses valeurs ne sont pas lues (elles comptent 0)")
                    : Tr("AmcCheck", "pages %1 sur %2 non scannées, leurs valeurs ne sont pas lues (elles comptent 0)"))
                          .arg(Joined(pages), QString::number(copy.pages));
        }
        for (const AmcReadValue& value : copy.values)
            if (value.Several()) {
                const auto label = reading.labels.find(value.id);
                const QString column = label != reading.labels.end()
                    ? Tr("AmcCheck", "%1, colonne %2").arg(label->second, value.id)
                    : Tr("AmcCheck", "colonne %1").arg(value.id);
                faults << Tr("AmcCheck",
                    "%1\u00a0: plusieurs cases cochées dans une même colonne (%2), AMC ne peut pas lire la valeur "
                    "(elle "
                    "compte 0)")
                              .arg(column, value.TickedTogether());
            }
        if (list) {
            const QString code = CodeText(copy.code);
            if (!copy.student.isEmpty()) {
                tied.insert(CleanKey(copy.student));
            } else if (copy.code.Several()) {
                faults << Tr("AmcCheck",
                    "numéro d’élève illisible (plusieurs cases cochées dans une colonne)\u00a0: copie sans élève");
            } else if (code.contains(u'?')) {
                faults << Tr("AmcCheck", "numéro d’élève incomplet (%1)\u00a0: copie sans élève").arg(code);
            } else if (!names.count(CleanKey(code))) {
                faults << Tr("AmcCheck", "numéro d’élève %1, absent de eleves.csv\u00a0: copie sans élève").arg(code);
            } else if (codes[CleanKey(code)].size() > 1) {
                QStringList others = codes[CleanKey(code)];
                others.removeAll(QString::number(copy.copy));
                faults << Tr("AmcCheck", "numéro d’élève %1, coché aussi sur la copie %2\u00a0: copie sans élève")
                              .arg(code, Joined(others));
            } else {
                faults << Tr("AmcCheck", "numéro d’élève %1 non associé\u00a0: lancez association-auto (étape 3)")
                              .arg(code);
            }
        }
        if (faults.isEmpty())
            continue;
        ++problems;
        QString who = Tr("Worksheet", "Copie %1").arg(copy.copy);
        if (!copy.student.isEmpty())
            who = Tr("AmcCheck", "%1 (%2)", "a copy and its learner").arg(who, names[CleanKey(copy.student)]);
        //: A copy, then its faults one after the other.
        report += Tr("AmcCheck", "%1\u00a0: %2.").arg(who, faults.join(Tr("AmcCheck", "\u00a0; "))) + u'\n';
    }
    if (!reading.unread.isEmpty()) {
        ++problems;
        report += Tr("AmcCheck", "Scans où AMC n’a reconnu aucune page du sujet\u00a0: %1.")
                      .arg(reading.unread.join(u", "_s))
            + u'\n';
    }
    QStringList absent;
    for (const AmcStudent& s : reading.students)
        if (!tied.count(CleanKey(s.key)))
            absent << (s.name.isEmpty() ? s.key
                                        : Tr("AmcCheck", "%1 (%2)", "a learner and their number").arg(s.name, s.key));
    if (!absent.isEmpty())
        report += Tr("AmcCheck", "Élèves de eleves.csv sans copie lue (absents\u00a0?)\u00a0: %1.")
                      .arg(absent.join(u", "_s))
            + u'\n';

    const qsizetype count = qsizetype(reading.copies.size());
    const QString read
        = SaysSingular(count) ? Tr("AmcCheck", "%1 copie lue").arg(count) : Tr("AmcCheck", "%1 copies lues").arg(count);
    if (problems == 0)
        report += (list ? Tr("AmcCheck",
                       "Rien à signaler\u00a0: %1, chacune en entier et avec son élève\u00a0; les notes peuvent être "
                       "exportées.")
                        : Tr("AmcCheck",
                            "Rien à signaler\u00a0: %1, chacune en entier\u00a0; les notes peuvent être exportées."))
                      .arg(read)
            + u'\n';
    else
        report += Tr("AmcCheck", "%1\u00a0; %2 cas à régler avant d’exporter les notes (README.txt, étape 4).")
                      .arg(read, QString::number(problems))
            + u'\n';
    return report;
}

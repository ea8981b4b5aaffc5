// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as a Moodle XML quiz: one cloze question per question of every copy, its answers as
// numerical fields that accept what the window accepts, its worked solution as general feedback
// and the exercise's picture embedded in the question.
#pragma once

#include "tools/sheet/sheet_draw.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

// An answer of a numerical field: its value and tolerance as written in the quiz, with "." as
// separator and at most 14 significant digits, which are what the platform keeps of them.
struct MoodleAnswer {
    QString value, tolerance;
};

// What the platform accepts for an answer, worked out as it does: the value and the tolerance read
// from their texts, the tolerance widened by 10⁻¹⁴ times the larger of itself and the value, and a
// response right when it lies between value − tolerance and value + tolerance, both included.
struct MoodleInterval {
    double low, high;
    bool Contains(double x) const { return low <= x && x <= high; }
};
MoodleInterval PlatformInterval(const MoodleAnswer& answer);

// The doubles the window grades right for an expected value, from `low` to `high`, both included.
struct WindowRange {
    double low, high;
};
WindowRange AcceptedRange(double expected);

// The right answers of an asked value's field, which together accept exactly what the window
// accepts: the expected value as the window writes it, with the widest tolerance that stays inside
// the window's range on both sides, then, where the window reaches further on one side (ties,
// and the values next to 0.001 and 0.0001, written with more decimals below them), an answer
// centred on that side.
QList<MoodleAnswer> NumericalAnswers(double expected);
// The first of them: the value a mistake is listed at.
MoodleAnswer NumericalAnswer(double expected);
// A time (hours + minutes / 100) is asked in whole minutes: exactly the time the window shows.
MoodleAnswer TimeAnswer(double expected);
// The wrong answers of slot k's field: those that the question's typical mistakes give, each at
// 0 % with its message as feedback, then the reading of a time typed h:mm and of a decimal comma
// that the platform takes for a thousands separator, each with a feedback that says so
// ("~%0%value:tolerance#message..."); one whose values a right answer or an earlier wrong one
// already takes is left out.
QString WrongAnswers(const TQuestion& question, int k, const QList<MoodleAnswer>& right);

// Text for a CDATA section: any "]]>" in it is split across two sections.
QString CData(const QString& text);

// Where the questions land in the question bank.
enum class MoodleCategories {
    None,      // the course's default category
    Copies,    // $course$/Rivulon2/Séries S à T/Copie N (série S); a single copy: $course$/Rivulon2/Série S
    Exercises  // $course$/Rivulon2/Séries S à T/Exercice N
};

// The command that makes the same quiz again, for the comment at the top of the file: the
// arguments as given but the output file, each quoted for a POSIX shell where it needs to be, then the seed used when
// none was given (`seed`, unless a code names it). An XML comment cannot hold two hyphens in a
// row: the second of each pair is written "\-", which a shell reads as "-".
QString ReplayCommand(const QStringList& arguments, std::optional<std::uint32_t> seed);

// Above this size, many platforms refuse the upload.
inline constexpr qint64 MoodleUploadLimit = 2 * 1024 * 1024;

class MoodleQuiz : public SheetWriter {
public:
    // `settings`: the options and the seed, and `command` (ReplayCommand), written as a comment at
    // the top of the file.
    MoodleQuiz(QIODevice& out, const QString& settings, const QString& command, int copies, MoodleCategories categories)
        : fOut(out), fSettings(settings), fCommand(command), fCopies(copies), fCategories(categories)
    {
    }
    bool BeginCopy(int copy, std::uint32_t seed) override;
    bool Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots) override;
    bool EndCopy() override;
    bool Finish() override;
    // Bytes written so far.
    qint64 Size() const { return fSize; }

private:
    bool Write(const QString& text);
    bool Start();
    bool Category(const QString& path);
    QString SeriesCategory() const;
    // The picture file of exercise n, in base64; read once.
    const QByteArray& Picture(int exercise);
    QIODevice& fOut;
    QString fSettings, fCommand;
    int fCopies;
    std::uint32_t fFirstSeed = 0;
    MoodleCategories fCategories;
    bool fStarted = false;
    QString fCategory;
    qint64 fSize = 0;
    QHash<int, QByteArray> fPictures;
};

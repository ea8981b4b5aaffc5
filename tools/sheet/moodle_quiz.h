// The sheet as a Moodle XML quiz: one cloze question per question of every copy, its answers as
// numerical fields that accept what the window accepts, its worked solution as general feedback
// and the exercise's picture embedded in the question.
#pragma once

#include "tools/sheet/sheet_draw.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>

// The answer field of a slot: the expected value with "." as separator, and the half unit of its
// last shown decimal. Times (hours + minutes / 100) are asked in whole minutes, within half a minute.
struct MoodleAnswer {
    QString value, tolerance;
};
MoodleAnswer NumericalAnswer(double expected);
MoodleAnswer TimeAnswer(double expected);
// The wrong answers of slot k's field that the question's typical mistakes give, each at 0 % with
// its message as feedback ("~%0%value:tolerance#message..."), in the field's unit; a mistake that
// the right answer or an earlier mistake would already accept is left out.
QString MistakeAnswers(const TQuestion& question, int k, const MoodleAnswer& right);

// Text for a CDATA section: any "]]>" in it is split across two sections.
QString CData(const QString& text);

class MoodleQuiz : public SheetWriter {
public:
    explicit MoodleQuiz(QIODevice& out) : fOut(out) { }
    bool BeginCopy(int copy, std::uint32_t seed) override;
    bool Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots) override;
    bool EndCopy() override;
    bool Finish() override;

private:
    bool Write(const QString& text);
    // The picture file of exercise n, in base64; read once.
    const QByteArray& Picture(int exercise);
    QIODevice& fOut;
    bool fStarted = false;
    QHash<int, QByteArray> fPictures;
};

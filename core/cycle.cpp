// Reading, grading, scoring and revealing the answers of a question.
#include "core/cycle.h"

#include "platform/runtime.h"
#include "ui/main_window.h"

int ChooseFluid(int iExercise)
{
    switch (iExercise) {
    case 1:
    case 2:
    case 3:
    case 5: return Draw(2);
    default: return 0;
    }
}

bool IsTimeSlot(int iExercise, int k)
{
    return iExercise == 2 && k == 9;  // the emptying time of the tank
}

void ReadTimeAnswer(const QString& text, double& answer)
{
    // The shape is judged on the bytes of the UTF-8 text, as a time is typed in plain digits.
    const QByteArray bytes = text.toUtf8();
    qsizetype hourDigits = 0;
    if (bytes.size() == 4 && bytes.at(1) == ':')
        hourDigits = 1;
    else if (bytes.size() == 5 && bytes.at(2) == ':')
        hourDigits = 2;
    else
        return;
    const double minutes = StrToFloat(QString::fromUtf8(bytes.right(2)));
    const double hours = StrToFloat(QString::fromUtf8(bytes.left(hourDigits)));
    answer = minutes / 100 + hours;
}

void ReadAnswers(int iExercise, const TEditArray& edValues, TRealArray& rAnswers)
{
    for (int k = 1; k <= SlotCount; ++k) {
        const TEdit& edit = *edValues[k];
        if (edit.ReadOnly())
            continue;
        fRivulon2->SetReading(&edit);
        if (edit.Text().isEmpty())
            rAnswers[k] = -1.0;
        else if (IsTimeSlot(iExercise, k))
            ReadTimeAnswer(edit.Text(), rAnswers[k]);
        else
            rAnswers[k] = StrToFloat(edit.Text());
    }
    fRivulon2->SetReading(nullptr);
}

bool SameDisplayedValue(double answer, double expected)
{
    return StrToFloat(FormatValue(answer)) == StrToFloat(FormatValue(expected));
}

bool CompareAnswers(TEditArray& edValues, const TRealArray& rAnswers, const TRealArray& rValues)
{
    bool allRight = true;
    for (int k = 1; k <= SlotCount; ++k) {
        TEdit& edit = *edValues[k];
        if (!edit.Visible() || edit.ReadOnly())
            continue;
        if (!SameDisplayedValue(rAnswers[k], rValues[k])) {
            edit.SetColor(clRed);
            allRight = false;
        }
    }
    return allRight;
}

int SuccessRate(int iCorrect, int iQuestions)
{
    return int(RoundHalfEven(double(iCorrect) / double(iQuestions) * 100));
}

void ShowScore(int iQuestions, int iCorrect)
{
    TStringGrid& grid = fRivulon2->sgEval;
    grid.SetCell(1, 0, FormatCount(iQuestions, QString()));
    grid.SetCell(1, 1, FormatCount(iCorrect, QString()));
    grid.SetCell(1, 2, FormatCount(iQuestions - iCorrect, QString()));
    grid.SetCell(1, 3, FormatCount(SuccessRate(iCorrect, iQuestions), u"%"_s));
}

QString FormatTime(double time)
{
    // Hours and minutes around the separator of a two-decimal text: 1.5 is "1:50", 2 is "2:00".
    // Written with the point whatever the regional separator, so no separator but ":" shows.
    return QString::number(time, 'f', 2).replace(u'.', u':');
}

void RevealAnswers(int iExercise, TEditArray& edValues, const TRealArray& rValues)
{
    for (int k = 1; k <= SlotCount; ++k) {
        TEdit& edit = *edValues[k];
        if (edit.Color() != clRed)
            continue;
        edit.SetColor(clYellow);
        const bool time = IsTimeSlot(iExercise, k);
        edit.SetText(time ? FormatTime(rValues[k]) : FormatValue(rValues[k]));
    }
}

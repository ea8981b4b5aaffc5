// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test fixtures.
#include "tests/support/fixture.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <stdexcept>

PictureFolder::PictureFolder() : fPrevious(QDir::currentPath())
{
    if (!fDir.isValid())
        throw std::runtime_error("no temporary folder");
    for (const QString& name : PictureNames()) {
        const QString from = QDir(SourceDir()).filePath(name);
        if (!QFile::copy(from, fDir.filePath(name)))
            throw std::runtime_error(("missing rendered picture " + from).toStdString());
    }
    QDir::setCurrent(fDir.path());
}

PictureFolder::~PictureFolder()
{
    QDir::setCurrent(fPrevious);
}

void PictureFolder::Remove(const QString& name) const
{
    QFile::remove(fDir.filePath(name));
}

void PictureFolder::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(fDir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test picture");
}

QStringList PictureFolder::PictureNames()
{
    QStringList names;
    for (int n = 1; n <= ExerciseCount(); ++n)
        names << ExercisePictureName(n);
    names << u"correct.png"_s << u"false.png"_s;
    return names;
}

QString PictureFolder::SourceDir()
{
    return QStringLiteral(RIVULON2_DATA_DIR);
}

ReportRecorder::ReportRecorder()
{
    Application.OnErrorReport = [this](const TErrorReport& report) {
        errors << report.text;
        reports << report;
    };
    Application.OnInformation = [this](const QString& title, const QString& text) {
        titles << title;
        informations << text;
    };
    Application.OnInputQuery = [this](const QString&, const QString& prompt, QString& value) {
        prompts << prompt;
        if (inputs.isEmpty())
            return false;
        value = inputs.takeFirst();
        return true;
    };
    Application.OnConfirm = [this](const QString&, const QString& text, const QString&) {
        questions << text;
        return !confirmations.isEmpty() && confirmations.takeFirst();
    };
}

ReportRecorder::~ReportRecorder()
{
    Application.OnErrorReport = nullptr;
    Application.OnInformation = nullptr;
    Application.OnInputQuery = nullptr;
    Application.OnConfirm = nullptr;
}

QString ReportRecorder::LastMessage() const
{
    if (errors.isEmpty())
        return QString();
    return errors.last().section(u"\n"_s, 0, 0);
}

SeparatorScope::SeparatorScope(QChar decimal, QChar thousands) : fSaved(DefaultFormatSettings)
{
    DefaultFormatSettings.DecimalSeparator = decimal;
    DefaultFormatSettings.ThousandSeparator = thousands;
}

SeparatorScope::~SeparatorScope()
{
    DefaultFormatSettings = fSaved;
}

WindowFixture::WindowFixture(QChar decimal, QChar thousands) : separators(decimal, thousands), form(CreateMainWindow())
{
}

void WindowFixture::Choose(int n)
{
    form->ExerciseItem(n).Click();
}

void WindowFixture::Ask(std::uint32_t seed)
{
    RandSeed(seed);
    form->btQuestion.Click();
}

QString ExpectedText(int exercise, int k, double value)
{
    return ExpectedText(value, k == Exercise(exercise).timeSlot);
}

void WindowFixture::AnswerRight()
{
    TfRivulon2& w = *form;
    for (int k = 1; k <= SlotCount; ++k) {
        TEdit& edit = *w.edValues[k];
        if (edit.Visible() && !edit.ReadOnly())
            edit.UserTyped(ExpectedText(w.iExercise, k, w.rValues[k]));
    }
    w.btQuestion.Click();
}

TMenuItem& GravityItem(TfRivulon2& form, double g)
{
    if (g == 9.8)
        return form.mOptionsG980;
    if (g == 9.81)
        return form.mOptionsG981;
    if (g == 10.0)
        return form.mOptionsG100;
    throw std::invalid_argument("g is not one of the window's three choices");
}

void ChooseGravity(TfRivulon2& form, double g)
{
    GravityItem(form, g).Click();
    if (rGravity != g)
        QFAIL(qPrintable(u"choosing g = %1 left rGravity at %2"_s.arg(g).arg(rGravity)));
}

bool Near(double actual, double expected, double relative, double absolute)
{
    return std::abs(actual - expected) <= relative * std::abs(expected) + absolute;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page: one self-contained HTML file that asks the drawn questions in any browser,
// offline, grades and diagnoses the typed answers as the window does, and keeps the learner's
// progress on the device. The questions go into the page as data (JSON); its style, its scripts
// and its pictures (inline SVG) are written into the file, and its content security policy lets
// it load nothing else.
#pragma once

#include "tools/sheet/sheet_draw.h"

#include <QIODevice>

#include <map>
#include <string>
#include <vector>

class PracticePage : public SheetWriter {
public:
    PracticePage(const SheetPlan& plan, SheetPictures& pictures, QIODevice& out);
    bool BeginCopy(int copy, std::uint32_t seed) override;
    bool Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots) override;
    bool EndCopy() override;
    bool Finish() override;

private:
    // The index of a text in one of the page's tables of shared texts (statements, messages).
    struct Table {
        std::vector<QString> texts;
        std::map<QString, int> index;
        int Of(const QString& text);
    };
    QString Data() const;

    const SheetPlan& fPlan;
    SheetPictures& fPictures;
    QIODevice& fOut;
    std::vector<int> fExercises;  // in the order of their first question
    std::map<int, std::vector<int>> fQuestionsOf;
    std::vector<std::string> fQuestions;  // each one's JSON object
    QStringList fCodes;
    Table fStatements, fMessages, fLabels;
    std::vector<QString> fNames;  // the short name of each message's mistakes, for the summary
};

// The data of a practice page as its scripts read it: the JSON text inside its
// <script type="application/json" id="practice-data">, or empty when the page holds none.
QByteArray PracticeData(const QByteArray& page);

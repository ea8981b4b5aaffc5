// SPDX-License-Identifier: GPL-3.0-or-later
// Diagnosing the answers of a graded question, its later tries, and the explanation built from it.
#include "ui/diagnosis.h"

#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "ui/main_window.h"

namespace {

// The texts of the fields, as graded.
TTypedTexts TypedTexts(const TDiagnosis& diagnosis)
{
    TTypedTexts typed;
    for (std::size_t k = 1; k <= SlotCount; ++k)
        typed[k] = diagnosis[k].typed;
    return typed;
}

// What each slot still wrong reads as, once all are judged: the library's reading, which the
// sheet's report of a class's scanned copies makes too.
void ReadWrongSlots(
    TDiagnosis& diagnosis, const TQuestion& question, const TPresentedRows& rows, const TRealArray& rAnswers)
{
    TAnswerVerdicts verdicts{};
    for (std::size_t k = 1; k <= SlotCount; ++k) {
        verdicts[k].asked = diagnosis[k].asked;
        verdicts[k].wrong = diagnosis[k].wrong;
    }
    ReadWrongAnswers(verdicts, question, rows, TypedTexts(diagnosis), rAnswers);
    for (std::size_t k = 1; k <= SlotCount; ++k)
        if (diagnosis[k].wrong) {
            diagnosis[k].message = verdicts[k].message;
            diagnosis[k].carried = verdicts[k].carried;
        }
}

}  // namespace

TDiagnosis DiagnoseAnswers(
    const TQuestion& question, const TPresentedRows& rows, const TEditArray& edValues, const TRealArray& rAnswers)
{
    TTypedTexts typed;
    for (const TPresentedRow& row : rows)
        if (row.Asked())
            typed[std::size_t(row.slot)] = edValues[std::size_t(row.slot)]->Text();
    const TAnswerVerdicts verdicts = JudgeAnswers(question, rows, typed, rAnswers);
    TDiagnosis diagnosis{};
    for (std::size_t k = 1; k <= SlotCount; ++k) {
        TSlotDiagnosis& slot = diagnosis[k];
        const TAnswerVerdict& v = verdicts[k];
        slot.asked = v.asked;
        if (!slot.asked)
            continue;
        slot.typed = slot.firstTyped = typed[k];
        slot.wrong = slot.wrongFirst = v.wrong;
        slot.carried = v.carried;
        slot.message = v.message;
    }
    return diagnosis;
}

int DiagnoseAgain(TDiagnosis& diagnosis, const TQuestion& question, const TPresentedRows& rows,
    const TEditArray& edValues, const TRealArray& rAnswers)
{
    int corrected = 0;
    for (const TPresentedRow& row : rows) {
        const std::size_t k = std::size_t(row.slot);
        TSlotDiagnosis& slot = diagnosis[k];
        if (!slot.wrong)
            continue;
        slot.typed = edValues[k]->Text();
        if (SameDisplayedValue(rAnswers[k], row.value)) {
            slot.wrong = slot.carried = false;
            slot.message.clear();
            ++corrected;
        }
    }
    ReadWrongSlots(diagnosis, question, rows, rAnswers);
    return corrected;
}

namespace {

// The state of a graded slot in words.
QString State(const TSlotDiagnosis& slot)
{
    if (slot.revealed)
        return u"valeur attendue"_s;
    if (!slot.wrong)
        return slot.wrongFirst ? u"juste au nouvel essai"_s : u"juste"_s;
    return slot.carried ? u"faux, erreur en amont"_s : u"faux"_s;
}

}  // namespace

QString DiagnosisText(const TSlotDiagnosis& slot)
{
    if (!slot.asked)
        return QString();
    QString text = State(slot);
    text[0] = text[0].toUpper();
    if (slot.revealed)
        text += u"\u00a0; votre réponse\u00a0: "_s
            + (slot.typed.trimmed().isEmpty() ? ExplanationTexts().noAnswer : slot.typed.trimmed());
    text += u'.';
    if (slot.wrong && !slot.message.isEmpty())
        text += u' ' + slot.message;
    return text;
}

QString DiagnosisDescription(const TSlotDiagnosis& slot)
{
    if (!slot.asked)
        return QString();
    QString text = State(slot);
    if (slot.revealed)
        text += u"\u00a0; votre réponse\u00a0: "_s
            + (slot.typed.trimmed().isEmpty() ? ExplanationTexts().noAnswer : slot.typed.trimmed());
    if (slot.wrong && !slot.message.isEmpty())
        text += u"\u00a0: "_s + slot.message;
    return text;
}

const TExplanationTexts& ExplanationTexts()
{
    static const TExplanationTexts texts{u"Explication de la question"_s, u"Code\u00a0: "_s, u"Code\u00a0: —"_s,
        u"Cette question n’a pas encore été corrigée\u00a0: cliquez sur «\u00a0Réponse\u00a0»."_s,
        u"Toutes les réponses sont justes."_s, u"Vos réponses"_s, u"pas de réponse"_s, u"erreur non reconnue"_s,
        u"Solution détaillée"_s,
        u"La solution détaillée s’affiche avec «\u00a0Résultat\u00a0», ou avec «\u00a0Voir la solution\u00a0»."_s,
        u"Corrigez les réponses fausses, puis «\u00a0Réessayer\u00a0» (Ctrl+R)\u00a0: le score garde la première "
        u"correction."_s,
        u"&Réessayer"_s, u"&Voir la solution"_s};
    return texts;
}

QString TryText(int tries, int corrected, int stillWrong)
{
    const QString which = tries == 1 ? u"Nouvel essai"_s : u"Essai n°\u00a0%1"_s.arg(tries + 1);
    const QString right = corrected == 0 ? u"aucune réponse corrigée"_s
        : corrected == 1                 ? u"une réponse corrigée"_s
                                         : u"%1 réponses corrigées"_s.arg(corrected);
    const QString left = stillWrong == 0 ? u"toutes les réponses sont justes"_s
        : stillWrong == 1                ? u"une reste fausse"_s
                                         : u"%1 restent fausses"_s.arg(stillWrong);
    return u"%1\u00a0: %2, %3. Le score garde la première correction."_s.arg(which, right, left);
}

TExplanation ExplanationOf(const TfRivulon2& form)
{
    TExplanation e;
    const QString code = form.Question().Code();
    e.code = code.isEmpty() ? ExplanationTexts().noCode : ExplanationTexts().code + code;
    e.graded = form.Graded();
    if (!e.graded)
        return e;
    const TDiagnosis& diagnosis = form.Diagnosis();
    bool wrongLeft = false;
    for (const TPresentedRow& row : form.Rows()) {
        const TSlotDiagnosis& slot = diagnosis[std::size_t(row.slot)];
        if (!slot.asked)
            continue;
        TExplanation::Answer answer{
            row.caption, slot.typed, row.unit, State(slot), slot.message, slot.wrong, QString()};
        if (slot.revealed)
            answer.expected = row.text;
        wrongLeft = wrongLeft || (slot.wrong && !slot.revealed);
        e.answers.append(answer);
    }
    e.tries = form.Tries();
    e.lastTry = form.LastTry();
    e.canRetry = wrongLeft;
    e.solutionShown = form.SolutionShown();
    if (e.solutionShown)
        e.solution = form.Question().Solution();
    return e;
}

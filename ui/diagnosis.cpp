// SPDX-License-Identifier: GPL-3.0-or-later
// Diagnosing the answers of a graded question, its later tries, and the explanation built from it.
#include "ui/diagnosis.h"

#include "exercises/display.h"
#include "exercises/mistakes.h"

namespace {

// The texts of the fields, as graded.
TTypedTexts TypedTexts(const TDiagnosis& diagnosis)
{
    // Slots are numbered from 1 to SlotCount, so index 0 is left alone here and in the other loops
    // over slots.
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
    // The verdicts start empty and receive only what is already settled, asked and wrong.
    // ReadWrongAnswers therefore adds a reading to judgements made by the caller, and the texts it
    // reads are those stored in the diagnosis, not the live fields.
    TAnswerVerdicts verdicts{};
    for (std::size_t k = 1; k <= SlotCount; ++k) {
        verdicts[k].asked = diagnosis[k].asked;
        verdicts[k].wrong = diagnosis[k].wrong;
    }
    ReadWrongAnswers(verdicts, question, rows, TypedTexts(diagnosis), rAnswers);
    // Only slots still wrong take the new reading. A slot just corrected keeps the cleared message
    // and carried flag that DiagnoseAgain gave it.
    for (std::size_t k = 1; k <= SlotCount; ++k)
        if (diagnosis[k].wrong) {
            diagnosis[k].message = verdicts[k].message;
            diagnosis[k].carried = verdicts[k].carried;
        }
}

}  // namespace

// The first grading: judges all the asked fields together and builds a fresh diagnosis, which
// DiagnoseAgain then updates in place.
TDiagnosis DiagnoseAnswers(
    const TQuestion& question, const TPresentedRows& rows, const TEditArray& edValues, const TRealArray& rAnswers)
{
    TTypedTexts typed;
    // Only fields of asked rows are read; the text of any other slot stays as constructed.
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
        // The typed and wrong values change at later tries, while firstTyped and wrongFirst are
        // set here and left alone by DiagnoseAgain. State needs wrongFirst to tell an answer right
        // at once from one corrected later.
        slot.typed = slot.firstTyped = typed[k];
        slot.wrong = slot.wrongFirst = v.wrong;
        slot.carried = v.carried;
        slot.message = v.message;
    }
    return diagnosis;
}

// Grades a later try on top of an existing diagnosis and returns how many slots became right at
// this try, not the total since the first grading. With slots 1 and 2 wrong and only slot 1 put
// right, it returns 1 and slot 2 gets a new reading.
int DiagnoseAgain(TDiagnosis& diagnosis, const TQuestion& question, const TPresentedRows& rows,
    const TEditArray& edValues, const TRealArray& rAnswers)
{
    int corrected = 0;
    for (const TPresentedRow& row : rows) {
        const std::size_t k = std::size_t(row.slot);
        TSlotDiagnosis& slot = diagnosis[k];
        // A slot already right is settled: changing its field afterwards neither makes it wrong
        // again nor alters its stored text.
        if (!slot.wrong)
            continue;
        // Stored before the comparison, so that an answer still wrong is read from its new text
        // below.
        slot.typed = edValues[k]->Text();
        if (SameDisplayedValue(rAnswers[k], row.value)) {
            slot.wrong = slot.carried = false;
            slot.message.clear();
            ++corrected;
        }
    }
    // Must follow the loop: the readings are made from the whole set of wrong flags and texts,
    // which is complete only once every row has been handled.
    ReadWrongSlots(diagnosis, question, rows, rAnswers);
    return corrected;
}

namespace {

// The state of a graded slot in words.
QString State(const TSlotDiagnosis& slot)
{
    // Tested first because a revealed slot can still be marked wrong; showing the expected value
    // takes precedence over both right and wrong.
    if (slot.revealed)
        return Tr("Window", "valeur attendue", "a field's state: showing the expected value");
    if (!slot.wrong)
        return slot.wrongFirst ? Tr("Diagnosis", "juste au nouvel essai", "a field's state: right at a later try")
                               : Tr("Window", "juste", "a field's state: answered right");
    return slot.carried ? Tr("Diagnosis", "faux, erreur en amont", "a field's state: wrong from a wrong earlier answer")
                        : Tr("Window", "faux", "a field's state: answered wrongly");
}

}  // namespace

QString DiagnosisText(const TSlotDiagnosis& slot)
{
    if (!slot.asked)
        return QString();
    QString text = State(slot);
    // State gives its words in lower case, so the sentence form needs a capital. Indexing the
    // first character relies on the state text never being empty.
    text[0] = text[0].toUpper();
    // Both values go into one arg call, which replaces the markers in a single pass: a "%2" typed
    // by the user is shown as typed. Blank input is replaced by the "no answer" text.
    if (slot.revealed)
        text = Tr("Diagnosis", "%1\u00a0; votre réponse\u00a0: %2", "a field's state, then what was typed")
                   .arg(text, slot.typed.trimmed().isEmpty() ? ExplanationTexts().noAnswer : slot.typed.trimmed());
    text += u'.';
    if (slot.wrong && !slot.message.isEmpty())
        text += u' ' + slot.message;
    return text;
}

// The same content as DiagnosisText, as a phrase rather than sentences: no capital added, no final
// stop, and the message after a colon instead of after a full stop.
QString DiagnosisDescription(const TSlotDiagnosis& slot)
{
    if (!slot.asked)
        return QString();
    QString text = State(slot);
    if (slot.revealed)
        text = Tr("Diagnosis", "%1\u00a0; votre réponse\u00a0: %2", "a field's state, then what was typed")
                   .arg(text, slot.typed.trimmed().isEmpty() ? ExplanationTexts().noAnswer : slot.typed.trimmed());
    if (slot.wrong && !slot.message.isEmpty())
        text = Tr("Diagnosis", "%1\u00a0: %2", "a field's state, then what its value reads as").arg(text, slot.message);
    return text;
}

namespace {

TExplanationTexts MakeExplanationTexts()
{
    // The values are matched to the members of TExplanationTexts by position, so a text added or
    // moved here must be added or moved there too. The "%1" of the code text stays in place until
    // ExplanationOf fills it.
    return {Tr("Explanation", "Explication de la question"), Tr("Explanation", "Code\u00a0: %1"),
        Tr("Explanation", "Code\u00a0: —", "a question without a code"),
        Tr("Explanation", "Cette question n’a pas encore été corrigée\u00a0: cliquez sur «\u00a0Réponse\u00a0»."),
        Tr("Explanation", "Toutes les réponses sont justes."), Tr("Explanation", "Vos réponses"),
        Tr("Explanation", "pas de réponse"), Tr("Explanation", "erreur non reconnue"),
        Tr("Explanation", "Solution détaillée"),
        Tr("Explanation",
            "La solution détaillée s’affiche avec «\u00a0Résultat\u00a0», ou avec «\u00a0Voir la solution\u00a0»."),
        Tr("Explanation",
            "Corrigez les réponses fausses, puis «\u00a0Réessayer\u00a0» (Ctrl+R)\u00a0: le score garde la première "
            "correction."),
        //: The buttons of the explanation; & goes before the letter that Alt takes.
        Tr("Explanation", "&Réessayer"), Tr("Explanation", "&Voir la solution")};
}

}  // namespace

const TExplanationTexts& ExplanationTexts()
{
    // Each thread keeps its own texts, so the returned reference belongs to the calling thread's
    // copy.
    thread_local TPerLanguage<TExplanationTexts> texts(MakeExplanationTexts);
    return texts.Get();
}

QString TryText(int tries, int corrected, int stillWrong)
{
    // The first grading counts as try 1, hence the added one: tries = 1 gives "Nouvel essai", and
    // tries = 2 gives "Essai n° 3".
    const QString which
        = tries == 1 ? Tr("Diagnosis", "Nouvel essai") : Tr("Diagnosis", "Essai n°\u00a0%1").arg(tries + 1);
    const QString right = corrected == 0 ? Tr("Diagnosis", "aucune réponse corrigée")
        : corrected == 1                 ? Tr("Diagnosis", "une réponse corrigée")
                                         : Tr("Diagnosis", "%1 réponses corrigées").arg(corrected);
    const QString left = stillWrong == 0 ? Tr("Diagnosis", "toutes les réponses sont justes")
        : stillWrong == 1                ? Tr("Diagnosis", "une reste fausse")
                                         : Tr("Diagnosis", "%1 restent fausses").arg(stillWrong);
    //: How a later try went: "Nouvel essai : une réponse corrigée, une reste fausse. …".
    return Tr("Diagnosis", "%1\u00a0: %2, %3. Le score garde la première correction.").arg(which, right, left);
}

TExplanation ExplanationOf(const TExplanationInputs& in)
{
    TExplanation e;
    const QString code = in.question.Code();
    e.code = code.isEmpty() ? ExplanationTexts().noCode : QString(ExplanationTexts().code).arg(code);
    e.graded = in.graded;
    // An ungraded question returns with its code alone; answers, tries and solution keep their
    // initial values.
    if (!e.graded)
        return e;
    const TDiagnosis& diagnosis = in.diagnosis;
    bool wrongLeft = false;
    for (const TPresentedRow& row : in.rows) {
        const TSlotDiagnosis& slot = diagnosis[std::size_t(row.slot)];
        if (!slot.asked)
            continue;
        TExplanation::Answer answer{
            row.caption, slot.typed, row.unit, State(slot), slot.message, slot.wrong, QString()};
        // The expected value is filled in only for a revealed slot; for the others it stays empty,
        // even when the answer is wrong.
        if (slot.revealed)
            answer.expected = row.text;
        // A revealed slot no longer counts as something to retry. With two wrong slots, one of
        // them revealed, canRetry is true; with both revealed it is false.
        wrongLeft = wrongLeft || (slot.wrong && !slot.revealed);
        e.answers.append(answer);
    }
    e.tries = in.tries;
    e.lastTry = in.lastTry;
    e.canRetry = wrongLeft;
    e.solutionShown = in.solutionShown;
    // The solution text is fetched only when it is to be shown, so otherwise the result does not
    // contain it.
    if (e.solutionShown)
        e.solution = in.question.Solution();
    return e;
}

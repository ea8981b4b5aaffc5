// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page: the questions as data, the page's texts, its pictures and its scripts, in
// one HTML file.
#include "tools/sheet/practice_page.h"

#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "exercises/table.h"
#include "exercises/window_texts.h"
#include "tools/sheet/jsonl_sheet.h"
#include "tools/sheet/typeset.h"
#include "tools/sheet/worksheet.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

QString Resource(const char* name)
{
    QFile file(u":/practice/"_s + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(
            Tr("Practice", "la page d’entraînement est incomplète\u00a0: %1 manque au programme").arg(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// A text of the window, typeset for the screen as for paper: subscripts and non-breaking spaces.
QString Typed(const QString& windowText)
{
    return Html(RichText().AddTyped(windowText));
}

void Key(std::string& out, const char* key)
{
    out += '"';
    out += key;
    out += "\":";
}

void String(std::string& out, const char* key, const QString& value)
{
    Key(out, key);
    AppendJsonString(out, value);
    out += ',';
}

void Number(std::string& out, const char* key, double value)
{
    Key(out, key);
    AppendJsonNumber(out, value);
    out += ',';
}

void Strings(std::string& out, const std::vector<QString>& texts)
{
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, texts[i]);
    }
    out += ']';
}

// A relation between answers as the page's scripts evaluate it: a constant, ["a", slot] for an
// answer typed, [operation, operands…] otherwise.
void AppendRelation(std::string& out, const TRelation::TNode& n)
{
    using TOp = TRelation::TOp;
    switch (n.op) {
    case TOp::Constant: AppendJsonNumber(out, n.value); return;
    case TOp::Typed:
        out += "[\"a\",";
        AppendJsonNumber(out, n.slot);
        out += ']';
        return;
    case TOp::Sqrt:
        out += "[\"sqrt\",";
        AppendRelation(out, *n.a);
        out += ']';
        return;
    default: break;
    }
    const char* op = n.op == TOp::Add ? "[\"+\","
        : n.op == TOp::Subtract       ? "[\"-\","
        : n.op == TOp::Multiply       ? "[\"*\","
                                      : "[\"/\",";
    out += op;
    AppendRelation(out, *n.a);
    out += ',';
    AppendRelation(out, *n.b);
    out += ']';
}

// A caption as the page shows it: without the "&" before the letter that Alt takes on the window.
QString WithoutMnemonic(QString caption)
{
    return caption.remove(u'&');
}

// The texts that the page's scripts show, by name. Those that are the window's own are the
// window's words, in its contexts; the others are the page's.
std::vector<std::pair<const char*, QString>> PageTexts(QChar separator)
{
    return {
        {"question", Tr("Window", "Question", "the button that draws a new question")},
        {"answer", Tr("Window", "Réponse", "the button that grades the answers typed")},
        {"right", Tr("Window", "Juste", "what a screen reader names the verdict's picture")},
        {"wrong", Tr("Window", "Faux", "what a screen reader names the verdict's picture")},
        {"stateRight", Tr("Window", "juste", "a field's state: answered right")},
        {"stateLater", Tr("Diagnosis", "juste au nouvel essai", "a field's state: right at a later try")},
        {"stateWrong", Tr("Window", "faux", "a field's state: answered wrongly")},
        {"stateCarried",
            Tr("Diagnosis", "faux, erreur en amont", "a field's state: wrong from a wrong earlier answer")},
        {"stateRevealed", Tr("Window", "valeur attendue", "a field's state: showing the expected value")},
        {"stateGiven", Tr("Window", "donnée", "a field's state: a value given")},
        {"yourAnswer", Tr("Diagnosis", "%1\u00a0; votre réponse\u00a0: %2", "a field's state, then what was typed")},
        {"describedAs", Tr("Diagnosis", "%1\u00a0: %2", "a field's state, then what its value reads as")},
        {"rounding", Says::Rounding()},
        {"carried1", Says::Carried({u"%1"_s})},
        {"carried2", Says::Carried({u"%1"_s, u"%2"_s})},
        {"carried3", Says::Carried({u"%1"_s, u"%2"_s, u"%3"_s})},
        {"tryText", Tr("Diagnosis", "%1\u00a0: %2, %3. Le score garde la première correction.")},
        {"tryFirst", Tr("Diagnosis", "Nouvel essai")},
        {"tryNth", Tr("Diagnosis", "Essai n°\u00a0%1")},
        {"correctedNone", Tr("Diagnosis", "aucune réponse corrigée")},
        {"correctedOne", Tr("Diagnosis", "une réponse corrigée")},
        {"correctedMany", Tr("Diagnosis", "%1 réponses corrigées")},
        {"leftNone", Tr("Diagnosis", "toutes les réponses sont justes")},
        {"leftOne", Tr("Diagnosis", "une reste fausse")},
        {"leftMany", Tr("Diagnosis", "%1 restent fausses")},
        // The window's buttons, without the mark of the letter that Alt takes there.
        {"retry", WithoutMnemonic(Tr("Explanation", "&Réessayer"))},
        {"showSolution", WithoutMnemonic(Tr("Explanation", "&Voir la solution"))},
        {"solutionHidden",
            Tr("Explanation",
                "La solution détaillée s’affiche avec «\u00a0Résultat\u00a0», ou avec «\u00a0Voir la "
                "solution\u00a0».")},
        {"retryHint",
            Tr("Practice",
                "Corrigez les réponses fausses, puis «\u00a0Réessayer\u00a0» (Alt+R)\u00a0: le score garde la première "
                "correction.")},
        // A field's name, as the window's controls give it: its caption, and its unit.
        {"nameWithUnit", u"%1 (%2)"_s},
        {"unreadableTitle", Tr("Dialogs", "Valeur illisible")},
        {"unreadable",
            Tr("Dialogs", "Dans le champ %1, %2 %3.") + u"\n\n"_s
                + Tr("Dialogs", "Rien n’a été noté\u00A0: corrigez ce champ, puis validez de nouveau.")},
        {"quoted", Tr("Dialogs", "«\u00A0%1\u00A0»", "a typed text quoted")},
        {"notATime",
            Tr("Dialogs", "n’est pas une durée\u00A0: écrivez les heures et les minutes, h:mm, par exemple 1:05")},
        {"writeItWith", Tr("Dialogs", "n’est pas un nombre\u00A0: écrivez-le avec %1, %2")},
        {"onlyTheNumber",
            Tr("Dialogs",
                "n’est pas un nombre\u00A0: écrivez seulement le nombre, sans unité, avec %1 pour les "
                "décimales (par exemple %2)")},
        {"example", u"2"_s + separator + u"75"_s},
        {"comma", Tr("Dialogs", "une virgule", "the decimal separator")},
        {"point", Tr("Dialogs", "un point", "the decimal separator")},
        {"otherSeparator", Tr("Dialogs", "le séparateur «\u00A0%1\u00A0»")},
        {"code", Tr("Window", "Code de la question\u00A0: %1")},
        //: %1 the question's place among the questions of its exercise in the page, %2 how many there are.
        {"position", Tr("Practice", "Question %1 sur %2 de cet exercice")},
        {"cycled",
            Tr("Practice",
                "Toutes les questions de cet exercice ont été faites\u00a0: elles reviennent dans l’ordre.")},
        {"explanationCode", Tr("Explanation", "Code\u00a0: %1")},
        {"answersHeading", Tr("Explanation", "Vos réponses")},
        {"allRight", Tr("Explanation", "Toutes les réponses sont justes.")},
        {"noAnswer", Tr("Explanation", "pas de réponse")},
        {"notRecognised", Tr("Explanation", "erreur non reconnue")},
        {"solutionHeading", Tr("Explanation", "Solution détaillée")},
        {"done", Tr("Practice", "Questions faites\u00a0: %1 sur %2.")},
        {"firstTime", Tr("Practice", "Justes du premier coup\u00a0: %1.")},
        {"laterTry", Tr("Practice", "Justes après un nouvel essai\u00a0: %1.")},
        {"stillWrong", Tr("Practice", "Fausses\u00a0: %1.")},
        {"nothingDone", Tr("Practice", "Aucune question n’a encore été corrigée sur cet appareil.")},
        {"doneHeading", Tr("Practice", "Questions faites")},
        {"columnCode", Tr("Practice", "Code")},
        {"columnExercise", Tr("Practice", "Exercice", "the heading of the column of the exercises' numbers")},
        {"columnResult", Tr("Practice", "Résultat", "the heading of the column of how each question went")},
        {"resultFirst", Tr("Practice", "juste du premier coup")},
        {"resultLater", Tr("Practice", "juste après un nouvel essai")},
        {"resultWrong", Tr("Practice", "fausse", "a question whose answers are not all right")},
        {"mistakesHeading", Tr("Practice", "Erreurs les plus fréquentes")},
        {"noMistake", Tr("Practice", "Aucune erreur typique reconnue.")},
        //: %1 a mistake's name, met once.
        {"once", Tr("Practice", "%1 (une fois)")},
        //: %1 a mistake's name, %2 how many times it was met (2 or more).
        {"times", Tr("Practice", "%1 (%2 fois)")},
        {"showSummary", Tr("Practice", "Afficher le bilan")},
        {"hideSummary", Tr("Practice", "Masquer le bilan")},
        {"forgetAsk", Tr("Practice", "Effacer les progrès gardés sur cet appareil pour cette page\u00a0?")},
        {"forgotten", Tr("Practice", "Les progrès de cette page ont été effacés.")},
        {"noStorage",
            Tr("Practice",
                "Ce navigateur ne garde rien pour cette page\u00a0: les progrès seront perdus à sa fermeture.")},
    };
}

}  // namespace

int PracticePage::Table::Of(const QString& text)
{
    const auto [found, added] = index.emplace(text, int(texts.size()));
    if (added)
        texts.push_back(text);
    return found->second;
}

PracticePage::PracticePage(const SheetPlan& plan, SheetPictures& pictures, QIODevice& out)
    : fPlan(plan), fPictures(pictures), fOut(out)
{
}

bool PracticePage::BeginCopy(int, std::uint32_t)
{
    return true;
}

bool PracticePage::EndCopy()
{
    return true;
}

bool PracticePage::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    if (!fQuestionsOf.count(place.exercise))
        fExercises.push_back(place.exercise);
    fQuestionsOf[place.exercise].push_back(int(fQuestions.size()));
    const QString code = question.Code();
    fCodes << code;

    std::string q = "{";
    String(q, "code", code);
    Number(q, "exercise", place.exercise);
    String(q, "fluid", question.fluid.Name);
    String(q, "density", FloatToStr(question.fluid.Density));
    Number(q, "statement", fStatements.Of(Typed(question.statement)));
    Number(q, "timeSlot", question.timeSlot);
    Key(q, "rows");
    q += '[';
    bool first = true;
    for (const TPresentedRow& row : PresentedRows(question, slots)) {
        if (!row.shown)
            continue;
        q += first ? "{" : ",{";
        first = false;
        Number(q, "slot", row.slot);
        Number(q, "caption", fLabels.Of(row.caption));
        Number(q, "unit", fLabels.Of(row.unit));
        Key(q, "given");
        q += row.Given() ? "true," : "false,";
        Number(q, "value", row.value);
        Key(q, "text");
        AppendJsonString(q, row.text);
        q += '}';
    }
    q += "],";
    // Each mistake as [slot, value, typed as a plain number, message].
    Key(q, "mistakes");
    q += '[';
    for (qsizetype i = 0; i < question.mistakes.size(); ++i) {
        const TMistake& m = question.mistakes.at(i);
        q += i > 0 ? ",[" : "[";
        AppendJsonNumber(q, m.slot);
        q += ',';
        AppendJsonNumber(q, m.value);
        q += m.number ? ",1," : ",0,";
        const int message = fMessages.Of(m.message);
        if (std::size_t(message) >= fNames.size())
            fNames.push_back(MistakeName(m));
        AppendJsonNumber(q, message);
        q += ']';
    }
    q += "],";
    // How far rounded intermediate values can take each slot, and the time's own value in seconds.
    Key(q, "spread");
    q += '[';
    for (int k = 0; k <= SlotCount; ++k) {
        if (k > 0)
            q += ',';
        AppendJsonNumber(q, k == 0 ? 0.0 : question.spread[std::size_t(k)]);
    }
    q += "],";
    Number(q, "exactTime", question.timeSlot > 0 ? question.exact[std::size_t(question.timeSlot)] : 0.0);
    // The slots worked out from others, each as [slot, [from…], relation].
    Key(q, "carried");
    q += '[';
    for (qsizetype i = 0; i < question.carried.size(); ++i) {
        const TCarriedSlot& c = question.carried.at(i);
        q += i > 0 ? ",[" : "[";
        AppendJsonNumber(q, c.slot);
        q += ",[";
        for (qsizetype j = 0; j < c.from.size(); ++j) {
            if (j > 0)
                q += ',';
            AppendJsonNumber(q, c.from.at(j));
        }
        q += "],";
        AppendRelation(q, c.value.Root());
        q += ']';
    }
    q += "],";
    Key(q, "solution");
    std::vector<QString> lines;
    for (const QString& line : question.Solution())
        lines.push_back(Typed(line));
    Strings(q, lines);
    q += '}';
    fQuestions.push_back(std::move(q));
    return true;
}

QString PracticePage::Data() const
{
    std::string d = "{";
    Number(d, "format", 1);
    // The page's progress is kept under this name: the same questions, the same name.
    const QByteArray fingerprint
        = QCryptographicHash::hash((fCodes.join(u' ') + u' ' + fPlan.separator).toUtf8(), QCryptographicHash::Sha256)
              .toHex()
              .left(16);
    String(d, "id", QString::fromLatin1(fingerprint));
    String(d, "separator", QString(fPlan.separator));
    Number(d, "gravity", fPlan.gravity);
    Key(d, "texts");
    d += '{';
    bool first = true;
    for (const auto& [key, text] : PageTexts(fPlan.separator)) {
        if (!first)
            d += ',';
        first = false;
        Key(d, key);
        AppendJsonString(d, text);
    }
    d += "},";
    Key(d, "exercises");
    d += '[';
    for (std::size_t e = 0; e < fExercises.size(); ++e) {
        const int n = fExercises[e];
        d += e > 0 ? ",{" : "{";
        Number(d, "number", n);
        String(d, "caption", ExerciseCaption(n));
        String(d, "intro", Typed(IntroText(n)));
        // Its picture, the SVG source's drawing, put into the page when the exercise is chosen.
        const SheetPictures::Drawing& drawing = fPictures.Vector(n);
        const QRectF& box = drawing.viewBox;
        String(d, "viewBox",
            u"%1 %2 %3 %4"_s.arg(box.x(), 0, 'g', 6)
                .arg(box.y(), 0, 'g', 6)
                .arg(box.width(), 0, 'g', 6)
                .arg(box.height(), 0, 'g', 6));
        String(d, "picture", HtmlSvgContent(drawing.source));
        Key(d, "questions");
        d += '[';
        const std::vector<int>& list = fQuestionsOf.at(n);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0)
                d += ',';
            AppendJsonNumber(d, list[i]);
        }
        d += "]}";
    }
    d += "],";
    Key(d, "statements");
    Strings(d, fStatements.texts);
    d += ',';
    // Each caption and unit as the window writes it, and typeset.
    Key(d, "labels");
    d += '[';
    for (std::size_t i = 0; i < fLabels.texts.size(); ++i) {
        d += i > 0 ? ",[" : "[";
        AppendJsonString(d, fLabels.texts[i]);
        d += ',';
        AppendJsonString(d, Typed(fLabels.texts[i]));
        d += ']';
    }
    d += "],";
    Key(d, "messages");
    Strings(d, fMessages.texts);
    d += ',';
    Key(d, "names");
    Strings(d, fNames);
    d += ',';
    Key(d, "questions");
    d += '[';
    for (std::size_t i = 0; i < fQuestions.size(); ++i) {
        if (i > 0)
            d += ",\n";
        d += fQuestions[i];
    }
    d += "]}";
    // Inside a <script> element nothing may read as its end tag or as a comment's start.
    QString data = QString::fromUtf8(d);
    data.replace(u"</"_s, u"<\\/"_s).replace(u"<!--"_s, u"<\\u0021--"_s);
    return data;
}

bool PracticePage::Finish()
{
    const TWindowTexts& window = WindowTexts();
    const QString style = Resource("practice.css");
    const QString scripts[] = {Resource("grading.js"), Resource("practice.js")};
    // Nothing but what the file holds: its own style and scripts, found by their digests.
    auto digest = [](const QString& text) {
        return u"'sha256-"_s
            + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toBase64())
            + u"'"_s;
    };
    const QString policy = u"default-src 'none'; script-src "_s + digest(scripts[0]) + u' ' + digest(scripts[1])
        + u"; style-src "_s + digest(style) + u"; img-src data:; base-uri 'none'; form-action 'none'"_s;

    QString exercises;
    for (int n : fExercises)
        exercises += (exercises.isEmpty() ? QString() : u", "_s) + QString::number(n);
    const int count = fExercises.empty() ? 0 : int(fQuestionsOf.at(fExercises.front()).size());
    const QString g = FloatToStrFixed(fPlan.gravity, 2, fPlan.separator);
    //: %1 the exercises' numbers, %2 g in m/s².
    const QString details = (fExercises.size() == 1 ? Tr("Practice", "Exercice %1 — g = %2 m/s²")
                                                    : Tr("Practice", "Exercices %1 — g = %2 m/s²"))
                                .arg(exercises, g)
        + u" — "_s
        + (count == 1 ? Tr("Practice", "1 question par exercice")
                      : Tr("Practice", "%1 questions par exercice").arg(count));

    QString defs = u"<svg class=\"defs\" aria-hidden=\"true\" focusable=\"false\"><defs>\n"_s;
    for (const char* mark : {"correct", "false"})
        defs += HtmlSvgSymbol(u"mark-"_s + QString::fromLatin1(mark),
            Resource((std::string(mark) + ".svg").c_str()).toUtf8(), QRectF(0, 0, 28, 28));
    defs += u"</defs></svg>\n"_s;

    // Each "{{name}}" of the page's frame is a text, escaped, or a piece written as it is.
    std::map<QString, QString> pieces{
        {u"policy"_s, policy.toHtmlEscaped()},
        {u"style"_s, style},
        {u"pictures"_s, defs},
        {u"data"_s, Data()},
        {u"grading"_s, scripts[0]},
        {u"script"_s, scripts[1]},
    };
    const std::pair<const char16_t*, QString> texts[] = {
        {u"lang", Language()},
        {u"pageTitle", Tr("Practice", "Entraînement — dynamique des fluides")},
        {u"title", window.title},
        {u"details", details},
        {u"noScript",
            Tr("Practice",
                "Cette page d’entraînement a besoin de JavaScript\u00a0: activez-le dans le navigateur pour répondre "
                "aux questions.")},
        {u"exercise", Tr("Practice", "Exercice", "the label of the list of exercises")},
        {u"statement", Tr("Window", "Énoncé", "what a screen reader names the statement's box")},
        {u"picture", Tr("Window", "Schéma de l’exercice")},
        {u"fluid", window.fluidCaption},
        {u"density", window.densityCaption},
        {u"densityUnit", window.densityUnit},
        {u"answers", Tr("Practice", "Données et réponses")},
        {u"note", window.roundingNote},
        {u"question", Tr("Window", "Question", "the button that draws a new question")},
        {u"reveal", Tr("Window", "Résultat", "the button that writes the expected values into the wrong fields")},
        {u"score", Tr("Window", "Évaluation\u00A0:", "the heading of the score")},
        {u"scoreName", Tr("Window", "Évaluation", "what a screen reader names the score")},
        {u"questions", Tr("Window", "Questions", "the score's row of the questions asked")},
        {u"correct", Tr("Window", "Correct", "the score's row of the questions answered right")},
        {u"wrong", Tr("Window", "Faux", "the score's row of the questions answered wrongly")},
        {u"rate", Tr("Window", "Réussite", "the score's row of the success rate")},
        {u"explanation", Tr("Explanation", "Explication de la question")},
        {u"progress", Tr("Practice", "Vos progrès")},
        {u"progressNote",
            Tr("Practice",
                "Les progrès restent dans ce navigateur, sur cet appareil\u00a0: cette page n’envoie rien.")},
        {u"showSummary", Tr("Practice", "Afficher le bilan")},
        {u"forget", Tr("Practice", "Effacer les progrès")},
    };
    for (const auto& [key, value] : texts)
        pieces[QString::fromUtf16(key)] = value.toHtmlEscaped();
    const QString frame = Resource("practice.html");
    QString page;
    page.reserve(frame.size() + pieces[u"data"_s].size() + 65536);
    for (qsizetype at = 0;;) {
        const qsizetype open = frame.indexOf(u"{{"_s, at);
        const qsizetype close = open < 0 ? -1 : frame.indexOf(u"}}"_s, open);
        if (close < 0) {
            page += QStringView(frame).sliced(at);
            break;
        }
        page += QStringView(frame).sliced(at, open - at);
        const auto piece = pieces.find(frame.mid(open + 2, close - open - 2));
        if (piece == pieces.end())
            throw Exception(Tr("Practice", "la page d’entraînement nomme une pièce inconnue\u00a0: %1")
                                .arg(frame.mid(open, close + 2 - open)));
        page += piece->second;
        at = close + 2;
    }
    const QByteArray bytes = page.toUtf8();
    if (fOut.write(bytes) != bytes.size()) {
        fError = fOut.errorString();
        return false;
    }
    return true;
}

QByteArray PracticeData(const QByteArray& page)
{
    const QByteArray start = "<script type=\"application/json\" id=\"practice-data\">";
    const qsizetype from = page.indexOf(start);
    if (from < 0)
        return QByteArray();
    const qsizetype end = page.indexOf("</script>", from);
    if (end < 0)
        return QByteArray();
    return page.mid(from + start.size(), end - from - start.size());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the Auto Multiple Choice project: the LaTeX source (sujet.tex, its macros, one file per
// copy and the widths of the quantities), the pictures as vector PDF, the project options for
// AMC's window and a README.txt with the commands, all in French.
#include "tools/sheet/amc_project.h"

#include "tools/sheet/drawing.h"
#include "tools/sheet/output_file.h"
#include "tools/sheet/pdf_date.h"

#include "exercises/display.h"
#include "exercises/table.h"
#include "exercises/window_texts.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Characters that LaTeX reads as commands, and their printed forms.
QString Reserved(QChar c)
{
    switch (c.unicode()) {
    case u'\\': return u"\\textbackslash{}"_s;
    case u'{': return u"\\{"_s;
    case u'}': return u"\\}"_s;
    case u'$': return u"\\$"_s;
    case u'&': return u"\\&"_s;
    case u'%': return u"\\%"_s;
    case u'#': return u"\\#"_s;
    case u'_': return u"\\_"_s;
    case u'~': return u"\\textasciitilde{}"_s;
    case u'^': return u"\\textasciicircum{}"_s;
    case u'<': return u"\\textless{}"_s;
    case u'>': return u"\\textgreater{}"_s;
    case u'|': return u"\\textbar{}"_s;
    case u'"': return u"\\textquotedbl{}"_s;
    case u'`': return u"\\textasciigrave{}"_s;
    default: return QString();
    }
}

// The symbols of the texts, outside indices and exponents.
QString Symbol(QChar c)
{
    switch (c.unicode()) {
    case 0x00A0: return u"~"_s;
    case 0x2009:
    case 0x202F: return u"\\,"_s;
    case 0x00AB: return u"\\guillemotleft{}"_s;
    case 0x00BB: return u"\\guillemotright{}"_s;
    case 0x2018: return u"`"_s;
    case 0x2019: return u"'"_s;
    case 0x201C: return u"``"_s;
    case 0x201D: return u"''"_s;
    case 0x2013: return u"--"_s;
    case 0x2014: return u"---"_s;
    case 0x2026: return u"\\ldots{}"_s;
    case 0x00B0: return u"\\textdegree{}"_s;
    case 0x00B5: return u"\\textmu{}"_s;
    case 0x20AC: return u"\\texteuro{}"_s;
    case 0x2212: return u"\\textminus{}"_s;
    case 0x2032: return u"\\ensuremath{{}^{\\prime}}"_s;
    case 0x00B7: return u"\\ensuremath{\\cdot}"_s;
    case 0x00D7: return u"\\ensuremath{\\times}"_s;
    case 0x00F7: return u"\\ensuremath{\\div}"_s;
    case 0x00B1: return u"\\ensuremath{\\pm}"_s;
    case 0x221A: return u"\\ensuremath{\\surd}"_s;
    case 0x2248: return u"\\ensuremath{\\approx}"_s;
    case 0x2264: return u"\\ensuremath{\\leq}"_s;
    case 0x2265: return u"\\ensuremath{\\geq}"_s;
    case 0x2192: return u"\\ensuremath{\\rightarrow}"_s;
    case 0x221E: return u"\\ensuremath{\\infty}"_s;
    case 0x2206: return u"\\ensuremath{\\Delta}"_s;
    // The double brackets, as LaTeX draws them without a package of its own.
    case 0x27E6: return u"\\ensuremath{[\\![}"_s;
    case 0x27E7: return u"\\ensuremath{]\\!]}"_s;
    default: break;
    }
    static const char16_t greek[] = u"αβγδεζηθικλμνξπρστυφχψωΓΔΘΛΞΠΣΥΦΨΩ";
    static const char* const names[] = {"alpha", "beta", "gamma", "delta", "varepsilon", "zeta", "eta", "theta", "iota",
        "kappa", "lambda", "mu", "nu", "xi", "pi", "rho", "sigma", "tau", "upsilon", "varphi", "chi", "psi", "omega",
        "Gamma", "Delta", "Theta", "Lambda", "Xi", "Pi", "Sigma", "Upsilon", "Phi", "Psi", "Omega"};
    for (std::size_t i = 0; greek[i]; ++i)
        if (c.unicode() == greek[i])
            return u"\\ensuremath{\\"_s + QLatin1StringView(names[i]) + u'}';
    return QString();
}

// The character an exponent or an index stands for, or a null character.
QChar Superscript(QChar c)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    for (int i = 0; i < 10; ++i)
        if (c.unicode() == digits[i])
            return QChar(u'0' + i);
    if (c == u'⁺')
        return u'+';
    if (c == u'⁻')
        return QChar(0x2212);
    return QChar();
}

QChar Subscript(QChar c)
{
    if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
        return QChar(u'0' + (c.unicode() - 0x2080));
    if (c == u'₊')
        return u'+';
    if (c == u'₋')
        return QChar(0x2212);
    return QChar();
}

// Letters that pdflatex writes from UTF-8 in the T1 encoding as they are.
bool PlainLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x00C0 && u <= 0x00FF && u != 0x00D7 && u != 0x00F7) || u == 0x0152 || u == 0x0153 || u == 0x0178;
}

// The point of a number's boxes, as the question's texts write it.
QString PointText(QChar separator)
{
    return u"\\textbf{"_s + LatexText(QString(separator)) + u'}';
}

// The SVG source of a picture, beside the pictures.
QString PictureSource(int exercise)
{
    QString name = ExercisePictureName(exercise);
    return name.left(name.lastIndexOf(u'.')) + u".svg"_s;
}

QString PictureFile(int exercise)
{
    QString name = ExercisePictureName(exercise);
    return u"images/"_s + name.left(name.lastIndexOf(u'.')) + u".pdf"_s;
}

// The thresholds of AMC's reading of a box, as the ratio of its dark pixels: ticked from the
// first, cancelled beyond the second. A pen's cross darkens a third to a half of a box, a box
// blackened out nearly all of it.
constexpr const char* TickedFrom = "0.15";
constexpr const char* CancelledFrom = "0.7";

const char* const Preamble = R"(\documentclass[a4paper,10pt]{article}
\usepackage[utf8]{inputenc}
\usepackage[T1]{fontenc}
\usepackage[scaled=0.9]{DejaVuSans}
\renewcommand\familydefault{\sfdefault}
\usepackage{textcomp}
\usepackage{graphicx}
\usepackage{varwidth}
\usepackage[scaled=0.9]{DejaVuSansMono}
% Pas de mélange : chaque copie a déjà ses propres questions.
\usepackage[%LANGUAGE%noshuffle,noshufflegroups]{automultiplechoice}
% Un peu plus large que la page d’AMC, ses marques restant loin du bord.
\geometry{hmargin=2.4cm}
\setlength{\parindent}{0pt}

% Chaque valeur à calculer est une question numérique d’AMC : ses points quand les chiffres
% cochés sont ceux de la valeur telle que le programme l’écrit, rien sinon.
\AMCnumericOpts{scoreexact=%POINTS%,scoreapprox=0,scorewrong=0,exact=0,approx=0,strict=false,
  vertical=true,borderwidth=0.4pt,bordercol=gray,hspace=.3em,vspace=.25ex}
% Des cases de 3 mm.
\AMCboxDimensions{size=3mm}
\makeatletter
% Le libellé de chaque valeur tient lieu de titre de question ; le catalogue montre son identifiant.
\def\AMCbeginQuestion#1#2{\ifAMC@affichekeys{\footnotesize #1}\par\fi}
% Ce qui n’est imprimé que pour le professeur (corrigés), ou partout.
%TEACHER%
% Une grandeur du sujet : ses colonnes avant la virgule et sa colonne de signe, les mêmes sur
% toutes les copies (voir quantites.tex).
\newcommand\rvQuantite[3]{\@namedef{rv@entiers@#1}{#2}\@namedef{rv@signe@#1}{#3}}
\newcommand\rv@numeric[4]{%
  \edef\rv@options{digits=\the\numexpr\csname rv@entiers@#2\endcsname+#3\relax,decimals=#3,%
    sign=\csname rv@signe@#2\endcsname}%
  \expandafter\rv@numericchoices\expandafter{\rv@options}{#1}{#4}}
\newcommand\rv@numericchoices[3]{\AMCnumericChoices{#2}{#1,Tpoint={#3}}}

% Les deux façons de marquer une case, montrées en tête de copie.
\newcommand\rvCaseCochee{{\setlength{\fboxsep}{0pt}\setlength{\fboxrule}{.4pt}%
  \fbox{\makebox[3mm]{\rule{0pt}{3mm}\raisebox{.35mm}{\scalebox{1.3}{$\times$}}}}}}
\newcommand\rvCaseAnnulee{\rule[-.4pt]{3mm}{3mm}}

% En-tête d’une copie : titre, version et germe, g, barème, nom et numéro de l’élève, consignes.
\newcommand\rvEntete[4]{%
  {\large\bfseries #1}\par\smallskip
  #2\hfill #3\par\medskip
  \begin{minipage}[t]{.6\linewidth}\vspace{0pt}
  \champnom{\fbox{\begin{minipage}{.95\linewidth}%NAME%\par\vspace*{8mm}\end{minipage}}}\par\medskip
  {\small #4}\par\medskip
  {\small\itshape %TICKS%\par}
  \end{minipage}\hfill
  \begin{minipage}[t]{.36\linewidth}\vspace{0pt}
  {\small%NUMBER%}\par\smallskip
  {\AMCcodeVspace=.25ex\AMCcodeHspace=.3em\AMCcode{%CODE%}{2}}
  \end{minipage}\par\medskip
  {\small\itshape %COLUMNS%}\par\bigskip}

% Une question : numéro, exercice, code et points, énoncé, schéma presque à la largeur du texte
% (ses textes imprimés à 9 points au moins), données, valeurs à calculer.
\newcommand\rvQuestion[7]{%
  \par\noindent\begin{minipage}{\linewidth}
  \textbf{%QUESTION%} --- #2\nobreak\hfill\penalty50\hskip1em\null\nobreak\hfill\mbox{\small #3}\par\smallskip
  #5\par\smallskip
  \centerline{\includegraphics[width=.92\linewidth]{#4}}\par\smallskip
  \textbf{%GIVEN%}\par\smallskip
  \begin{tabular}{@{}*{2}{l@{\hspace{.8em}}r@{\,}l@{\hspace{2.5em}}}l@{\hspace{.8em}}r@{\,}l@{}}#6\end{tabular}\par\medskip
  \textbf{%ASKED%}\par\smallskip
  {\raggedright #7\par}
  \end{minipage}\par\medskip}
% Une valeur à calculer : son identifiant dans AMC, son libellé, la valeur attendue, sa grandeur,
% ses décimales et le séparateur imprimé.
\newcommand\rvValeur[6]{%
  \begin{varwidth}[t]{\linewidth}\begin{questionmultx}{#1}{\footnotesize\textbf{#2}}\par
  {\small\rv@numeric{#3}{#4}{#5}{#6}}%
  \end{questionmultx}\end{varwidth}\hspace{1.5em}}
\makeatother
)";

QString PointsText(int n)
{
    return SaysSingular(n) ? Tr("Worksheet", "%1 point").arg(n) : Tr("Worksheet", "%1 points").arg(n);
}

// The preamble's texts printed on the copies, in the project's language: LaTeX, as the preamble
// writes them.
QString PreambleTexts(QString preamble)
{
    //: The language option of AMC's LaTeX package: "francais," for French; none for English, AMC's own.
    const QString language = Language() == u"fr" ? u"francais,"_s : QString();
    const std::pair<const char16_t*, QString> texts[] = {
        {u"%LANGUAGE%", language},
        //: LaTeX, printed in the box where a learner writes: keep ~ (a non-breaking space) and the commands.
        {u"%NAME%", Tr("Amc", "Nom, prénom, classe~:")},
        {u"%TICKS%",
            //: LaTeX printed on each copy: keep the commands \\rvCaseCochee, \\rvCaseAnnulee, ~ and \\,.
            Tr("Amc",
                "Cochez chaque case choisie d’une croix au stylo (\\rvCaseCochee), sans la noircir. Pour\n"
                "  corriger, noircissez entièrement la case cochée par erreur (\\rvCaseAnnulee)~: elle ne compte plus "
                "et "
                "ne\n"
                "  peut plus être choisie\\,; cochez alors la bonne case.")},
        //: LaTeX after \\small: it starts with a command (or a space).
        {u"%NUMBER%",
            Tr("Amc", "\\textbf{Votre numéro} dans la liste de la classe, un chiffre par colonne (07 pour 7)~:")},
        {u"%COLUMNS%",
            Tr("Amc",
                "Pour chaque valeur à calculer, cochez dans chaque colonne la case de son chiffre\\,; une\n"
                "  colonne sans case cochée compte pour 0, mais une valeur sans aucune case cochée est sans réponse "
                "(pour\n"
                "  zéro, cochez ses 0). Arrondissez comme le programme~: 3 décimales, davantage pour les toutes "
                "petites\n"
                "  valeurs (une colonne par décimale). Un temps se code en heures et minutes (h:mm).")},
        //: LaTeX: #1 is the question's number.
        {u"%QUESTION%", Tr("Amc", "Question #1")},
        {u"%GIVEN%", LatexText(Tr("Worksheet", "Données"))},
        {u"%ASKED%", LatexText(Tr("Worksheet", "À calculer"))},
    };
    for (const auto& [marker, text] : texts)
        preamble.replace(QString::fromUtf16(marker), text);
    return preamble;
}

// A field of a CSV line, quoted where it holds the separator, a quote or a line break.
QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

// The project's README.txt: what the folder is, how to correct a box, and the commands of AMC that
// print the copies, read the scans and mark them, run from the folder, with the check before the
// marks are exported.
QString ReadmeText(int copies, const SheetLook& look)
{
    const QString scale = look.outOf > 0
        ? Tr("Amc", "la note de chaque copie est son total ramené sur %1 (arrondi au centième)").arg(look.outOf)
        : Tr("Amc", "la note de chaque copie est son total de points");
    //: In README.txt, its lines indented by three spaces.
    const QString printing = look.duplex
        ? Tr("Amc",
            "Imprimez DOC-sujet.pdf en entier, recto verso, sans mise à l’échelle\u00a0: chaque copie a un\n"
            "   nombre pair de pages (une page blanche la complète au besoin) et commence sur une\n"
            "   nouvelle feuille.")
        : Tr("Amc",
            "Imprimez DOC-sujet.pdf en entier, en recto seul, sans mise à l’échelle\u00a0; chaque copie\n"
            "   commence sur une nouvelle page. (Pour le recto verso, refaites le projet avec --duplex\u00a0:\n"
            "   chaque copie aura un nombre pair de pages.)");
    const QString copiesText
        = SaysSingular(copies) ? Tr("Amc", "%1 copie").arg(copies) : Tr("Amc", "%1 copies").arg(copies);
    //: The project's README.txt, plain text of lines of at most 100 characters; %1 the copies, %2
    //: the points of a value, %3 the scale, %4 and %5 the thresholds of a box, %6 the printing, %7
    //: the mark, %8 and %9 the names of eleves.csv's columns. Keep the commands as they are.
    return Tr("Amc", R"(Projet Auto Multiple Choice fait par rivulon2-sheet
=================================================

Ce dossier est un projet Auto Multiple Choice (AMC, paquet Debian auto-multiple-choice) : %1,
chacune avec ses propres nombres. La copie N d’AMC est la version N de la fiche que rivulon2-sheet
imprime avec les mêmes options (même germe, mêmes exercices) : mêmes questions, mêmes codes.

Chaque valeur à calculer est une question numérique d’AMC : l’élève code la valeur chiffre par
chiffre, une case cochée par colonne ; une colonne sans case cochée compte pour 0, une valeur sans
aucune case cochée est sans réponse. Elle rapporte %2 quand les chiffres lus sont ceux de la
valeur telle que le programme l’écrit (3 décimales, davantage pour les toutes petites valeurs),
0 sinon : c’est la réponse que la fenêtre du programme accepte. Le temps de l’exercice 2 se code
h:mm, comme dans la fenêtre : les heures, puis les deux chiffres des minutes. Les copies ne
demandent pas toutes autant de valeurs ; %3.

Corriger : l’élève coche d’une croix au stylo. Pour corriger, il noircit entièrement la case
cochée par erreur, qui ne compte plus, et coche la bonne. AMC lit une case comme cochée quand elle
est noire à %4 au moins, et comme annulée au-delà de %5 (les options --seuil et --seuil-up de la
commande note ci-dessous ; options.xml les donne aussi à l’interface graphique d’AMC).

Les élèves : chaque élève code sur sa copie son numéro, un chiffre par colonne (07 pour 7).
Avant de noter, remplissez eleves.csv, une ligne par élève : son numéro, celui que vous lui donnez
(par exemple son rang dans la liste de la classe), son nom et son prénom, séparés par des
virgules, sous la ligne d’en-tête « numero,nom,prenom », par exemple :
    numero,nom,prenom
    1,Martin,Léa
    2,Bernard,Hugo

Les commandes se lancent dans ce dossier (cd vers ce dossier d’abord), dans cet ordre.

1. Imprimer les copies

   auto-multiple-choice prepare --mode s --with pdflatex --prefix DOC- --data data sujet.tex
   auto-multiple-choice meptex --src DOC-calage.xy --data data
   auto-multiple-choice prepare --mode b --with pdflatex --data data sujet.tex

   %6
   DOC-corrige.pdf montre la copie 1 remplie ; DOC-corriges.pdf, toutes (pour le professeur) :
   auto-multiple-choice prepare --mode k --with pdflatex --out-corrige-indiv DOC-corriges.pdf --data data sujet.tex

2. Lire les copies scannées

   Scannez les copies (PDF ou images, 300 points par pouce conviennent) et déposez les fichiers
   dans le dossier scans-recus/ de ce projet, puis :

   auto-multiple-choice getimages --copy-to scans --list scans.txt scans-recus/*
   auto-multiple-choice analyse --projet . --data data --liste-fichiers scans.txt

3. Noter et associer les copies aux élèves (eleves.csv rempli)

   auto-multiple-choice note --data data --seuil %4 --seuil-up %5 --notemax %7 --grain 0.01 --arrondi n
   auto-multiple-choice association-auto --data data --notes-id %8 --liste eleves.csv --liste-key %9

4. Vérifier, avant d’exporter les notes

   rivulon2-sheet --amc-check .

   Cette commande liste chaque copie dont une page à cases n’a pas été scannée, chaque valeur
   qu’AMC n’a pas pu lire (deux cases cochées dans une même colonne), chaque copie sans élève
   (numéro illisible, absent de eleves.csv, ou le même sur deux copies) et les élèves de
   eleves.csv sans copie. Réglez chaque cas, puis reprenez à l’étape 3 :
   - une page manquante : scannez-la, ajoutez-la à scans-recus/ et reprenez l’étape 2 ;
   - une valeur illisible : regardez la copie et corrigez la lecture dans l’interface graphique
     d’AMC (Saisie manuelle), ou comptez la valeur vous-même ;
   - une copie sans élève : associez-la, par exemple la copie 12 à l’élève de numéro 7 :
     auto-multiple-choice association --data data --set --student 12 --id 7
   Elle finit par « Rien à signaler » quand tout est lu (code de sortie 0, sinon 1).

5. Exporter les notes

   auto-multiple-choice export --data data --module CSV --fich-noms eleves.csv --o exports/notes.csv

   exports/notes.csv a une ligne par copie : son numéro (colonne Exam), l’élève (son numéro et son
   nom), sa note et les points de chaque valeur, une colonne par valeur du sujet : Q3-5 est la
   valeur de la case 5 de la question 3, la même sur toutes les copies (Q3-5b, une autre grandeur
   à cette place) ; valeurs.csv dit, copie par copie, de quelle valeur il s’agit et la valeur
   attendue.

6. Voir ce que la classe a fait (après l’étape 4)

   rivulon2-sheet --amc-report .

   Cette commande juge chaque valeur lue comme la fenêtre du programme la juge et dit ce qu’une
   valeur fausse révèle, comme la fenêtre le dit : une erreur typique (par exemple le facteur 2
   oublié), le calcul juste avec des valeurs intermédiaires arrondies, ou une erreur en amont
   (une valeur cohérente avec une réponse fausse plus haut). Elle écrit dans exports/ :
   - erreurs.pdf, à imprimer : pour chaque valeur du sujet, combien de copies l’ont juste,
     fausse, sans réponse ou non lue, et combien ont fait chaque erreur ; puis une page par
     copie, valeur par valeur, sans la valeur attendue ni les codes (elle peut être rendue à
     l’élève) ;
   - erreurs-copies.csv, une ligne par copie et par valeur (la valeur lue, la valeur attendue,
     juste ou fausse, l’erreur et le message de la fenêtre), et erreurs-classe.csv, une ligne
     par valeur du sujet et par erreur, avec le nombre de copies : pour un tableur (UTF-8,
     champs séparés par des points-virgules quand les valeurs s’écrivent avec la virgule,
     comme l’attend un tableur réglé en français, par des virgules sinon).
   Une valeur qu’AMC n’a pas pu lire (page non scannée, deux cases cochées dans une colonne)
   y est « non lue », jamais comptée comme une erreur : réglez-la d’abord à l’étape 4.

Le sujet est sujet.tex, avec une copie par fichier dans copies/ et les schémas dans images/.
Pour l’interface graphique d’AMC, placez ce dossier dans son dossier de projets (celui que
montrent ses Préférences, par exemple ~/Projets-QCM en français, ~/MC-Projects en anglais) et
ouvrez-le : options.xml lui donne la source, le moteur (pdflatex), les seuils des cases, la note
et la liste des élèves.
)")
        .arg(copiesText, PointsText(look.points), scale, QLatin1StringView(TickedFrom),
            QLatin1StringView(CancelledFrom), printing, QString::number(look.outOf), QString::fromUtf16(AmcStudentCode),
            QString::fromUtf16(AmcStudentKey));
}

}  // namespace

bool AmcProject::Commit()
{
    fErrorFile = fTarget;
    // An empty folder left for the project gives way to it.
    if (QFileInfo(fTarget).isDir() && rmdir(QFile::encodeName(fTarget).constData()) != 0) {
        fError = Tr("Amc", "impossible de remplacer le dossier vide\u00a0: %1").arg(SystemErrorText(errno));
        return false;
    }
    if (rename(QFile::encodeName(fWork).constData(), QFile::encodeName(fTarget).constData()) != 0) {
        fError = Tr("Amc", "impossible de renommer %1\u00a0: %2").arg(fWork, SystemErrorText(errno));
        return false;
    }
    fDone = true;
    // The new name on the disk too.
    if (const int folder
        = open(QFile::encodeName(QFileInfo(fTarget).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

AmcNumber AmcAnswer(double expected, bool time)
{
    AmcNumber n;
    if (time) {
        // The window reads h:mm as hours + minutes / 100: the same number, its point shown as ":".
        QString shown = FormatTime(expected);
        n.negative = shown.startsWith(u'-');
        if (n.negative)
            shown.remove(0, 1);
        const qsizetype colon = shown.indexOf(u':');
        n.target = (n.negative ? u"-"_s : QString()) + shown.left(colon) + u'.' + shown.mid(colon + 1);
        n.integerDigits = int(colon);
        n.decimals = 2;
        return n;
    }
    QString shown = FormatValue(expected, u'.');
    const double value = shown.toDouble();
    if (value == 0)
        shown = u"0"_s;  // "-0.00000" is the same zero
    n.target = shown;
    n.negative = value < 0;
    // Never fewer than three columns: a value written with fewer decimals reads the same with
    // zeros after them. More for the small values, which the window writes with four or five.
    n.decimals = std::max(3, ValueDecimals(value));
    const qsizetype point = shown.indexOf(u'.');
    n.integerDigits = int((point < 0 ? shown.size() : point) - (n.negative ? 1 : 0));
    return n;
}

QString LatexText(const QString& text, QSet<QChar>* unknown)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A run of exponents or of indices makes one group.
        const QChar up = Superscript(c), down = Subscript(c);
        if (!up.isNull() || !down.isNull()) {
            QChar (*const map)(QChar) = up.isNull() ? &Subscript : &Superscript;
            QString run;
            for (; i < text.size() && !map(text.at(i)).isNull(); ++i)
                run += map(text.at(i));
            --i;
            out += (up.isNull() ? u"\\textsubscript{"_s : u"\\textsuperscript{"_s) + LatexText(run, unknown) + u'}';
            continue;
        }
        if (const QString reserved = Reserved(c); !reserved.isEmpty()) {
            out += reserved;
        } else if (c == u'-') {
            // "--" would print a dash.
            out += (i + 1 < text.size() && text.at(i + 1) == u'-') ? u"-{}"_s : u"-"_s;
        } else if (c == u'\n' || c == u'\t' || c == u'\r') {
            out += u' ';
        } else if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            out += c;
        } else if (PlainLetter(c)) {
            out += c;
        } else if (const QString symbol = Symbol(c); !symbol.isEmpty()) {
            out += symbol;
        } else {
            if (unknown)
                unknown->insert(c);
            out += u"\\textbf{?}"_s;
        }
    }
    return out;
}

namespace {

// The project's folder as the system names it: "projet/" (as a shell's completion writes it) is
// the folder projet, and a name ending in "." or ".." the folder it leads to, not a name inside it.
QString ProjectTarget(const QString& folder)
{
    QString path = QFileInfo(folder).isRelative() ? QDir::currentPath() + u'/' + folder : folder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const QStringView last = QStringView(path).mid(path.lastIndexOf(u'/') + 1);
    if (last == u"." || last == u"..") {
        char real[PATH_MAX];
        if (realpath(QFile::encodeName(path).constData(), real))
            return QFile::decodeName(real);
    }
    return RealTarget(path);
}

}  // namespace

AmcProject::AmcProject(const QString& folder, const SheetPlan& plan, const SheetLook& look, const QString& settings)
    : fTarget(ProjectTarget(folder)), fPlan(plan), fLook(look), fSettings(settings)
{
}

AmcProject::~AmcProject()
{
    if (!fDone && !fWork.isEmpty())
        QDir(fWork).removeRecursively();
    if (fHeld >= 0)
        close(fHeld);
}

namespace {

// The folders of a project: AMC's own (its data, the scans, the reports and the exports), and the
// one where the teacher puts the scanner's files; the writer fills the first two.
constexpr const char* ProjectFolders[] = {"copies", "images", "data", "scans", "cr", "exports", "scans-recus"};

// Whether `folder`, left by a run that was killed, holds only what the writer makes: its files
// (each perhaps still under its work name), its folders, and nothing in those it leaves empty.
bool ProjectWork(const QString& folder)
{
    static const QRegularExpression file(
        u"^(quantites\\.tex|sujet\\.tex|options\\.xml|eleves\\.csv|valeurs\\.csv|README\\.txt|copies/"
        u"copie-[0-9]+\\.tex|"
        u"images/fluides[0-9]+\\.pdf)(%1[0-9]+)?$"_s.arg(QRegularExpression::escape(QString::fromUtf16(WorkMark))));
    const QDir root(folder);
    QDirIterator entries(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QString name = root.relativeFilePath(entry.filePath());
        const bool known = entry.isSymLink() ? false
            : entry.isDir()                  ? std::any_of(std::begin(ProjectFolders), std::end(ProjectFolders),
                                   [&](const char* sub) { return name == QLatin1StringView(sub); })
                                             : entry.isFile() && file.match(name).hasMatch();
        if (!known)
            return false;
    }
    return true;
}

}  // namespace

bool AmcProject::Start()
{
    if (fStarted)
        return !fWork.isEmpty();
    fStarted = true;
    fErrorFile = fTarget;
    const QFileInfo target(fTarget);
    if (target.exists() && !target.isDir()) {
        fError = Tr("Amc", "ce n’est pas un dossier (le format amc écrit un dossier de projet)");
        return false;
    }
    if (target.isDir()
        && !QDir(fTarget).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        fError = Tr("Amc", "le dossier existe et n’est pas vide\u00a0; choisissez un nouveau dossier pour le projet");
        return false;
    }
    // The project goes into a folder that exists: none is made on the way to it.
    if (!QFileInfo(target.absolutePath()).isDir()) {
        fError = Tr("Amc", "le dossier %1 n’existe pas").arg(target.absolutePath());
        return false;
    }
    RemoveLeftovers(fTarget, ProjectWork);
    const QString work = WorkName(fTarget);
    // This process's number, from a process long gone; anything else by that name stays.
    if (QFileInfo(work).isDir() && !QFileInfo(work).isSymLink() && ProjectWork(work))
        QDir(work).removeRecursively();
    if (mkdir(QFile::encodeName(work).constData(), 0777) != 0) {
        fError = SystemErrorText(errno);
        return false;
    }
    fWork = work;
    fHeld = open(QFile::encodeName(work).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fHeld >= 0)
        HoldWork(fHeld);
    // AMC's own folders too: its data, the scans, the reports and the exports; and the folder where
    // the teacher puts the scanner's files.
    for (const char* sub : ProjectFolders) {
        if (mkdir(QFile::encodeName(QDir(work).filePath(QLatin1StringView(sub))).constData(), 0777) != 0) {
            fError = Tr("Amc", "impossible de créer le dossier %1\u00a0: %2")
                         .arg(QLatin1StringView(sub), SystemErrorText(errno));
            return false;
        }
    }
    return true;
}

bool AmcProject::Failed(const OutputFile& file)
{
    fError = file.Error();
    fErrorFile = file.Name();
    return false;
}

bool AmcProject::WriteFile(const QString& name, const QString& text)
{
    OutputFile file(QDir(fWork).filePath(name), QDir(fTarget).filePath(name));
    const QByteArray bytes = text.toUtf8();
    if (!file.Open() || file.write(bytes) != bytes.size() || !file.Commit())
        return Failed(file);
    return true;
}

bool AmcProject::WritePicture(int exercise)
{
    if (fPictures.contains(exercise))
        return true;
    const QString source = PictureSource(exercise);
    QByteArray svg;
    PrintDrawing drawing;
    // A source that cannot be taken ends the command as it does the other formats.
    if (QString error; !ReadVectorSource(source, svg, error))
        throw EFOpenError(error);
    if (!drawing.Load(svg)) {
        fError = Tr("Amc", "schéma illisible\u00a0: %1").arg(source);
        return false;
    }
    const QString name = PictureFile(exercise);
    OutputFile file(QDir(fWork).filePath(name), QDir(fTarget).filePath(name));
    if (!file.Open())
        return Failed(file);
    {
        // One page the size of the picture, in points: LaTeX scales it to the column.
        const QSizeF size = drawing.ViewBox().size();
        // Dated from SOURCE_DATE_EPOCH where it is set, as the class PDF is.
        SourceDated dated(file);
        QPdfWriter pdf(&dated);
        pdf.setCreator(u"rivulon2-sheet"_s);
        pdf.setTitle(Tr("Worksheet", "Schéma de l’exercice %1").arg(exercise));
        pdf.setPageLayout(QPageLayout(
            QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(72);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            fError = Tr("Worksheet", "impossible de peindre le PDF");
            fErrorFile = file.Name();
            return false;
        }
        drawing.Paint(painter, QRectF(QPointF(0, 0), size));
        painter.end();
        dated.Flush();
    }
    if (!file.Commit())
        return Failed(file);
    fPictures.insert(exercise);
    return true;
}

int AmcProject::QuantityOf(int exercise, int slot, const QString& label)
{
    const QString key = QString::number(exercise) + u'/' + QString::number(slot) + u'/' + label;
    auto found = fQuantityIndex.constFind(key);
    if (found != fQuantityIndex.constEnd())
        return *found;
    fQuantities.push_back({});
    const int index = int(fQuantities.size());
    fQuantityIndex.insert(key, index);
    return index;
}

QString AmcProject::ValueId(int number, int slot, const QString& label)
{
    const QString place = QString::number(number) + u'/' + QString::number(slot);
    const QString key = place + u'/' + label;
    auto found = fIds.constFind(key);
    if (found != fIds.constEnd())
        return *found;
    // The first quantity met at this place has the plain name, any other one a letter after it.
    const int before = fIdsOfSlot.value(place);
    fIdsOfSlot.insert(place, before + 1);
    QString id = u"Q%1-%2"_s.arg(number).arg(slot);
    if (before > 0)
        id += QChar(u'a' + std::min(before, 25));
    fIds.insert(key, id);
    return id;
}

bool AmcProject::BeginCopy(int copy, std::uint32_t seed)
{
    if (!Start())
        return false;
    fCopy = copy;
    fSeed = seed;
    fCopyValues = 0;
    fCopyText.clear();
    return true;
}

bool AmcProject::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    if (!WritePicture(place.exercise))
        return false;
    const TWindowTexts& texts = WindowTexts();
    const QString code = question.Code();
    auto given = [](const QString& caption, const QString& value, const QString& unit) {
        return LatexText(caption) + u" & "_s + LatexText(value) + u" & "_s + LatexText(unit);
    };
    QStringList data{given(texts.fluidCaption, question.fluid.Name, QString()),
        given(texts.densityCaption, FormatValue(question.fluid.Density, question.separator), texts.densityUnit)};
    QString asked;
    int values = 0;
    for (const TPresentedRow& row : PresentedRows(question, slots)) {
        if (row.Given())
            data << given(row.caption, row.text, row.unit);
        if (!row.Asked())
            continue;
        const AmcNumber number = AmcAnswer(row.value, row.time);
        const QString unit = row.time ? Tr("Unit", "h:mm") : row.unit;
        //: An asked value's label: its caption and unit, "Vitesse V₂ (m/s)".
        const QString label = unit.isEmpty() ? row.caption : Tr("Amc", "%1 (%2)").arg(row.caption, unit);
        const int q = QuantityOf(place.exercise, row.slot, label);
        Quantity& quantity = fQuantities[std::size_t(q - 1)];
        quantity.integerDigits = std::max(quantity.integerDigits, number.integerDigits);
        quantity.negative = quantity.negative || number.negative;
        const QString id = ValueId(place.number, row.slot, label);
        asked += u"\\rvValeur{"_s + id + u"}{"_s + LatexText(label) + u"}{"_s + number.target + u"}{"_s
            + QString::number(q) + u"}{"_s + QString::number(number.decimals) + u"}{"_s
            + PointText(row.time ? u':' : question.separator) + u"}\n"_s;
        ++values;
        fValues
            += QStringList{QString::number(place.copy), QString::number(place.number), QString::number(place.exercise),
                   code, id, QString::number(row.slot), CsvField(label), CsvField(row.text)}
                   .join(u',')
            + u'\n';
    }
    fCopyValues += values;
    // The given values three to a row.
    QString rows;
    for (qsizetype i = 0; i < data.size(); i += 3) {
        for (qsizetype j = i; j < i + 3; ++j)
            rows += (j > i ? u" & "_s : QString()) + (j < data.size() ? data.at(j) : u"& &"_s);
        rows += u"\\\\"_s;
    }
    QString head = PointsText(values * fLook.points);
    if (!code.isEmpty())
        head = u"\\rvProf{"_s + Tr("Amc", "code %1", "a question's code; LaTeX").arg(u"\\texttt{"_s + code + u'}')
            + u" --- }"_s + head;
    const QString exercise
        = Tr("Worksheet", "Exercice %1 — %2").arg(QString::number(place.exercise), ExerciseCaption(place.exercise));
    fCopyText += u"\\rvQuestion{"_s + QString::number(place.number) + u"}{"_s + LatexText(exercise) + u"}{"_s + head
        + u"}{"_s + PictureFile(place.exercise) + u"}\n{"_s + LatexText(question.statement) + u"}\n{"_s + rows
        + u"}\n{"_s + (asked.isEmpty() ? u"---"_s : asked) + u"}\n"_s;
    return true;
}

bool AmcProject::EndCopy()
{
    // The heading comes last, once the copy's values are counted for its scale.
    const int total = fCopyValues * fLook.points;
    const QString scale = fLook.outOf > 0
        ? Tr("Amc", "Barème\u00a0: %1 par valeur demandée, %2 en tout, ramenés à une note sur %3.")
              .arg(PointsText(fLook.points), PointsText(total), QString::number(fLook.outOf))
        : Tr("Amc", "Barème\u00a0: %1 par valeur demandée, %2 en tout.")
              .arg(PointsText(fLook.points), PointsText(total));
    const QString version = Tr("Amc", "Version %1 sur %2").arg(fCopy).arg(fPlan.copies);
    const QString gravity = ConstantsText(fPlan.gravity, fPlan.separator);
    const QString heading = u"% "_s
        + Tr("Amc", "Copie %1\u00a0: la copie %1 de la fiche (germe %2).")
              .arg(QString::number(fCopy), QString::number(fSeed))
        + u"\n\\rvEntete{"_s + LatexText(WindowTexts().title) + u"}{"_s + LatexText(version) + u"\\rvProf{ --- "_s
        + LatexText(Tr("Amc", "germe %1").arg(fSeed)) + u"}}{"_s + LatexText(gravity) + u"}{"_s + LatexText(scale)
        + u"}\n"_s;
    return WriteFile(u"copies/copie-"_s + QString::number(fCopy) + u".tex"_s, heading + fCopyText);
}

bool AmcProject::Finish()
{
    if (!Start())
        return false;
    QString quantities = u"% "_s
        + Tr("Amc", "Les grandeurs du sujet\u00a0: numéro, colonnes avant la virgule, colonne de signe.") + u'\n';
    for (std::size_t i = 0; i < fQuantities.size(); ++i)
        quantities += u"\\rvQuantite{%1}{%2}{%3}\n"_s.arg(i + 1)
                          .arg(fQuantities[i].integerDigits)
                          .arg(fQuantities[i].negative ? u"true"_s : u"false"_s);

    QString source = u"% "_s
        + Tr("Amc", "rivulon2-sheet\u00a0: %1", "the settings, in a comment at the top of sujet.tex")
              .arg(QString(fSettings).replace(u'\n', u' '))
        + u"\n"_s;
    //: Comments at the top of sujet.tex: each line after "% ".
    source += u"% "_s
        + Tr("Amc", "Projet Auto Multiple Choice\u00a0: les commandes sont dans README.txt. La copie N d’AMC est la")
        + u"\n% "_s + Tr("Amc", "copie N de la fiche (copies/copie-N.tex).") + u'\n';
    // With --hide-codes the codes and the seeds, which give the answers back through the program,
    // are printed in AMC's keys only.
    const QString teacher
        = fLook.hideCodes ? u"\\newcommand\\rvProf[1]{\\ifAMC@correc#1\\fi}"_s : u"\\newcommand\\rvProf[1]{#1}"_s;
    source += PreambleTexts(QString::fromUtf8(Preamble))
                  .replace(u"%POINTS%"_s, QString::number(fLook.points))
                  .replace(u"%TEACHER%"_s, teacher)
                  .replace(u"%CODE%"_s, QString::fromUtf16(AmcStudentCode));
    // AMC's copy n inputs the sheet's copy n; a copy number beyond them (AMC's --n-copies) says so.
    // For two-sided printing, AMC's blank page makes each copy's pages even.
    const QString copies = QString::number(fPlan.copies);
    source += u"\\input{quantites}\n\n\\begin{document}\n\\onecopy{"_s + copies
        + u"}{\\IfFileExists{copies/copie-\\AMCStudentNumber.tex}{\\input{copies/copie-\\AMCStudentNumber}}%\n"
          u"  {\\GenericError{}{"_s
        + Tr("Amc", "Ce projet finit avec la copie %1, pas de copie %2", "LaTeX").arg(copies, u"\\AMCStudentNumber"_s)
        + u"}{}{}}"_s + (fLook.duplex ? u"\\AMCcleardoublepage"_s : QString()) + u"}\n\\end{document}\n"_s;

    // The same settings for AMC's window as its commands take in README.txt.
    const QString options = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<projetAMC>\n"
                            u"  <texsrc>%PROJET/sujet.tex</texsrc>\n"
                            u"  <moteur_latex_b>pdflatex</moteur_latex_b>\n"
                            u"  <nom_examen>"_s
        + Tr("Amc", "Dynamique des fluides — germe %1", "the name of the exam in AMC's window")
              .arg(fPlan.seed)
              .toHtmlEscaped()
        + u"</nom_examen>\n"
          u"  <seuil>"_s
        + QLatin1StringView(TickedFrom) + u"</seuil>\n  <seuil_up>"_s + QLatin1StringView(CancelledFrom)
        + u"</seuil_up>\n  <note_max>"_s + QString::number(fLook.outOf)
        + u"</note_max>\n  <note_grain>0.01</note_grain>\n  <note_arrondi>normal</note_arrondi>\n"
          u"  <listeetudiants>%PROJET/eleves.csv</listeetudiants>\n  <liste_key>"_s
        + QString::fromUtf16(AmcStudentKey) + u"</liste_key>\n  <assoc_code>"_s + QString::fromUtf16(AmcStudentCode)
        + u"</assoc_code>\n</projetAMC>\n"_s;

    const QString values = u"copie,question,exercice,code,id,case,valeur,attendu\n"_s + fValues;
    const QString students = u"# "_s
        + Tr("Amc", "Une ligne par élève\u00a0: son numéro, celui qu’il code sur sa copie, son nom, son prénom.")
        + u'\n' + QString::fromUtf16(AmcStudentKey) + u",nom,prenom\n"_s;
    return WriteFile(u"quantites.tex"_s, quantities) && WriteFile(u"sujet.tex"_s, source)
        && WriteFile(u"options.xml"_s, options) && WriteFile(u"eleves.csv"_s, students)
        && WriteFile(u"valeurs.csv"_s, values) && WriteFile(u"README.txt"_s, ReadmeText(fPlan.copies, fLook));
}

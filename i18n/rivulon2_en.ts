<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Amc</name>
    <message>
        <source>Nom, prénom, classe~:</source>
        <extracomment>LaTeX, printed in the box where a learner writes: keep ~ (a non-breaking space) and the commands.</extracomment>
        <translation>Name, first name, class:</translation>
    </message>
    <message>
        <source>\textbf{Votre numéro} dans la liste de la classe, un chiffre par colonne (07 pour 7)~:</source>
        <extracomment>LaTeX after \small: it starts with a command (or a space).</extracomment>
        <translation>\textbf{Your number} in the class list, one digit per column (07 for 7):</translation>
    </message>
    <message>
        <source>Pour chaque valeur à calculer, cochez dans chaque colonne la case de son chiffre\,; une
  colonne sans case cochée compte pour 0, mais une valeur sans aucune case cochée est sans réponse (pour
  zéro, cochez ses 0). Arrondissez comme le programme~: 3 décimales, davantage pour les toutes petites
  valeurs (une colonne par décimale). Un temps se code en heures et minutes (h:mm).</source>
        <translation>For each value to find, cross in each column the box of its digit; a
  column with no box crossed counts as 0, but a value with no box crossed at all is no answer (for
  zero, cross its 0s). Round as the program does: 3 decimal places, more for the very small
  values (one column per decimal place). A time is coded in hours and minutes (h:mm).</translation>
    </message>
    <message>
        <source>Question #1</source>
        <extracomment>LaTeX: #1 is the question&apos;s number.</extracomment>
        <translation>Question #1</translation>
    </message>
    <message>
        <source>la note de chaque copie est son total ramené sur %1 (arrondi au centième)</source>
        <translation>each copy&apos;s mark is its total scaled to %1 (rounded to the hundredth)</translation>
    </message>
    <message>
        <source>la note de chaque copie est son total de points</source>
        <translation>each copy&apos;s mark is its total of points</translation>
    </message>
    <message>
        <source>%1 copie</source>
        <translation>%1 copy</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 copies</translation>
    </message>
    <message>
        <source>ce n’est pas un dossier (le format amc écrit un dossier de projet)</source>
        <translation>not a folder (the amc format writes a folder of a project)</translation>
    </message>
    <message>
        <source>le dossier %1 n’existe pas</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An asked value&apos;s label: its caption and unit, &quot;Vitesse V₂ (m/s)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>code %1</source>
        <comment>a question&apos;s code; LaTeX</comment>
        <translation>code %1</translation>
    </message>
    <message>
        <source>Version %1 sur %2</source>
        <translation>Version %1 of %2</translation>
    </message>
    <message>
        <source>germe %1</source>
        <translation>seed %1</translation>
    </message>
    <message>
        <source>copie N de la fiche (copies/copie-N.tex).</source>
        <translation>copy N of the sheet (copies/copie-N.tex).</translation>
    </message>
    <message>
        <source>Dynamique des fluides — germe %1</source>
        <comment>the name of the exam in AMC&apos;s window</comment>
        <translation>Fluid dynamics — seed %1</translation>
    </message>
    <message>
        <source>Cochez chaque case choisie d’une croix au stylo (\rvCaseCochee), sans la noircir. Pour
  corriger, noircissez entièrement la case cochée par erreur (\rvCaseAnnulee)~: elle ne compte plus et ne
  peut plus être choisie\,; cochez alors la bonne case.</source>
        <extracomment>LaTeX printed on each copy: keep the commands \rvCaseCochee, \rvCaseAnnulee, ~ and \,.</extracomment>
        <translation>Cross each chosen box with a pen (
vCaseCochee), without filling it in. To
  correct, fill in completely the box crossed by mistake (
vCaseAnnulee): it no longer counts and
  can no longer be chosen; then cross the right box.</translation>
    </message>
    <message>
        <source>Imprimez DOC-sujet.pdf en entier, recto verso, sans mise à l’échelle&#xa0;: chaque copie a un
   nombre pair de pages (une page blanche la complète au besoin) et commence sur une
   nouvelle feuille.</source>
        <extracomment>In README.txt, its lines indented by three spaces.</extracomment>
        <translation>Print DOC-sujet.pdf in full, double-sided, without scaling: each copy has an
   even number of pages (a blank page completes it where needed) and starts on a
   new sheet.</translation>
    </message>
    <message>
        <source>Imprimez DOC-sujet.pdf en entier, en recto seul, sans mise à l’échelle&#xa0;; chaque copie
   commence sur une nouvelle page. (Pour le recto verso, refaites le projet avec --duplex&#xa0;:
   chaque copie aura un nombre pair de pages.)</source>
        <translation>Print DOC-sujet.pdf in full, single-sided, without scaling; each copy
   starts on a new page. (For double-sided printing, make the project again with --duplex:
   each copy will then have an even number of pages.)</translation>
    </message>
    <message>
        <source>impossible de remplacer le dossier vide&#xa0;: %1</source>
        <translation>cannot replace the empty folder: %1</translation>
    </message>
    <message>
        <source>impossible de renommer %1&#xa0;: %2</source>
        <translation>cannot rename %1: %2</translation>
    </message>
    <message>
        <source>le dossier existe et n’est pas vide&#xa0;; choisissez un nouveau dossier pour le projet</source>
        <translation>the folder exists and is not empty; choose a new folder for the project</translation>
    </message>
    <message>
        <source>schéma illisible&#xa0;: %1</source>
        <translation>unreadable diagram: %1</translation>
    </message>
    <message>
        <source>Barème&#xa0;: %1 par valeur demandée, %2 en tout, ramenés à une note sur %3.</source>
        <translation>Marking: %1 per asked value, %2 in all, scaled to a mark out of %3.</translation>
    </message>
    <message>
        <source>Barème&#xa0;: %1 par valeur demandée, %2 en tout.</source>
        <translation>Marking: %1 per asked value, %2 in all.</translation>
    </message>
    <message>
        <source>Copie %1&#xa0;: la copie %1 de la fiche (germe %2).</source>
        <translation>Copy %1: copy %1 of the sheet (seed %2).</translation>
    </message>
    <message>
        <source>Les grandeurs du sujet&#xa0;: numéro, colonnes avant la virgule, colonne de signe.</source>
        <translation>The test&apos;s quantities: number, columns before the decimal point, sign column.</translation>
    </message>
    <message>
        <source>Projet Auto Multiple Choice&#xa0;: les commandes sont dans README.txt. La copie N d’AMC est la</source>
        <extracomment>Comments at the top of sujet.tex: each line after &quot;% &quot;.</extracomment>
        <translation>Auto Multiple Choice project: the commands are in README.txt. AMC&apos;s copy N is</translation>
    </message>
    <message>
        <source>Ce projet finit avec la copie %1, pas de copie %2</source>
        <comment>LaTeX</comment>
        <translation>This project ends with copy %1, no copy %2</translation>
    </message>
    <message>
        <source>Une ligne par élève&#xa0;: son numéro, celui qu’il code sur sa copie, son nom, son prénom.</source>
        <translation>One line per learner: their number, the one they code on their copy, their surname, their first name.</translation>
    </message>
    <message>
        <source>rivulon2-sheet&#xa0;: %1</source>
        <comment>the settings, in a comment at the top of sujet.tex</comment>
        <translation>rivulon2-sheet: %1</translation>
    </message>
    <message>
        <source>impossible de créer le dossier %1&#xa0;: %2</source>
        <translation>cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>Projet Auto Multiple Choice fait par rivulon2-sheet
=================================================

Ce dossier est un projet Auto Multiple Choice (AMC, paquet Debian auto-multiple-choice)&#xa0;: %1,
chacune avec ses propres nombres. La copie N d’AMC est la version N de la fiche que rivulon2-sheet
imprime avec les mêmes options (même germe, mêmes exercices)&#xa0;: mêmes questions, mêmes codes.

Chaque valeur à calculer est une question numérique d’AMC&#xa0;: l’élève code la valeur chiffre par
chiffre, une case cochée par colonne&#xa0;; une colonne sans case cochée compte pour 0, une valeur sans
aucune case cochée est sans réponse. Elle rapporte %2 quand les chiffres lus sont ceux de la
valeur telle que le programme l’écrit (3 décimales, davantage pour les toutes petites valeurs),
0 sinon&#xa0;: c’est la réponse que la fenêtre du programme accepte. Le temps de l’exercice 2 se code
h:mm, comme dans la fenêtre&#xa0;: les heures, puis les deux chiffres des minutes. Les copies ne
demandent pas toutes autant de valeurs&#xa0;; %3.

Corriger&#xa0;: l’élève coche d’une croix au stylo. Pour corriger, il noircit entièrement la case
cochée par erreur, qui ne compte plus, et coche la bonne. AMC lit une case comme cochée quand elle
est noire à %4 au moins, et comme annulée au-delà de %5 (les options --seuil et --seuil-up de la
commande note ci-dessous&#xa0;; options.xml les donne aussi à l’interface graphique d’AMC).

Les élèves&#xa0;: chaque élève code sur sa copie son numéro, un chiffre par colonne (07 pour 7).
Avant de noter, remplissez eleves.csv, une ligne par élève&#xa0;: son numéro, celui que vous lui donnez
(par exemple son rang dans la liste de la classe), son nom et son prénom, séparés par des
virgules, sous la ligne d’en-tête «&#xa0;numero,nom,prenom&#xa0;», par exemple&#xa0;:
    numero,nom,prenom
    1,Martin,Léa
    2,Bernard,Hugo

Les commandes se lancent dans ce dossier (cd vers ce dossier d’abord), dans cet ordre.

1. Imprimer les copies

   auto-multiple-choice prepare --mode s --with pdflatex --prefix DOC- --data data sujet.tex
   auto-multiple-choice meptex --src DOC-calage.xy --data data
   auto-multiple-choice prepare --mode b --with pdflatex --data data sujet.tex

   %6
   DOC-corrige.pdf montre la copie 1 remplie&#xa0;; DOC-corriges.pdf, toutes (pour le professeur)&#xa0;:
   auto-multiple-choice prepare --mode k --with pdflatex --out-corrige-indiv DOC-corriges.pdf --data data sujet.tex

2. Lire les copies scannées

   Scannez les copies (PDF ou images, 300 points par pouce conviennent) et déposez les fichiers
   dans le dossier scans-recus/ de ce projet, puis&#xa0;:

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
   eleves.csv sans copie. Réglez chaque cas, puis reprenez à l’étape 3&#xa0;:
   - une page manquante&#xa0;: scannez-la, ajoutez-la à scans-recus/ et reprenez l’étape 2&#xa0;;
   - une valeur illisible&#xa0;: regardez la copie et corrigez la lecture dans l’interface graphique
     d’AMC (Saisie manuelle), ou comptez la valeur vous-même&#xa0;;
   - une copie sans élève&#xa0;: associez-la, par exemple la copie 12 à l’élève de numéro 7&#xa0;:
     auto-multiple-choice association --data data --set --student 12 --id 7
   Elle finit par «&#xa0;Rien à signaler&#xa0;» quand tout est lu (code de sortie 0, sinon 1).

5. Exporter les notes

   auto-multiple-choice export --data data --module CSV --fich-noms eleves.csv --o exports/notes.csv

   exports/notes.csv a une ligne par copie&#xa0;: son numéro (colonne Exam), l’élève (son numéro et son
   nom), sa note et les points de chaque valeur, une colonne par valeur du sujet&#xa0;: Q3-5 est la
   valeur de la case 5 de la question 3, la même sur toutes les copies (Q3-5b, une autre grandeur
   à cette place)&#xa0;; valeurs.csv dit, copie par copie, de quelle valeur il s’agit et la valeur
   attendue.

6. Voir ce que la classe a fait (après l’étape 4)

   rivulon2-sheet --amc-report .

   Cette commande juge chaque valeur lue comme la fenêtre du programme la juge et dit ce qu’une
   valeur fausse révèle, comme la fenêtre le dit&#xa0;: une erreur typique (par exemple le facteur 2
   oublié), le calcul juste avec des valeurs intermédiaires arrondies, ou une erreur en amont
   (une valeur cohérente avec une réponse fausse plus haut). Elle écrit dans exports/&#xa0;:
   - erreurs.pdf, à imprimer&#xa0;: pour chaque valeur du sujet, combien de copies l’ont juste,
     fausse, sans réponse ou non lue, et combien ont fait chaque erreur&#xa0;; puis une page par
     copie, valeur par valeur, sans la valeur attendue ni les codes (elle peut être rendue à
     l’élève)&#xa0;;
   - erreurs-copies.csv, une ligne par copie et par valeur (la valeur lue, la valeur attendue,
     juste ou fausse, l’erreur et le message de la fenêtre), et erreurs-classe.csv, une ligne
     par valeur du sujet et par erreur, avec le nombre de copies&#xa0;: pour un tableur (UTF-8,
     champs séparés par des points-virgules quand les valeurs s’écrivent avec la virgule,
     comme l’attend un tableur réglé en français, par des virgules sinon).
   Une valeur qu’AMC n’a pas pu lire (page non scannée, deux cases cochées dans une colonne)
   y est «&#xa0;non lue&#xa0;», jamais comptée comme une erreur&#xa0;: réglez-la d’abord à l’étape 4.

Le sujet est sujet.tex, avec une copie par fichier dans copies/ et les schémas dans images/.
Pour l’interface graphique d’AMC, placez ce dossier dans son dossier de projets (celui que
montrent ses Préférences, par exemple ~/Projets-QCM en français, ~/MC-Projects en anglais) et
ouvrez-le&#xa0;: options.xml lui donne la source, le moteur (pdflatex), les seuils des cases, la note
et la liste des élèves.
</source>
        <extracomment>The project&apos;s README.txt, plain text of lines of at most 100 characters; %1 the copies, %2 the points of a value, %3 the scale, %4 and %5 the thresholds of a box, %6 the printing, %7 the mark, %8 and %9 the names of eleves.csv&apos;s columns. Keep the commands as they are.</extracomment>
        <translation>Auto Multiple Choice project made by rivulon2-sheet
===================================================

This folder is an Auto Multiple Choice project (AMC, Debian package auto-multiple-choice): %1,
each with its own numbers. AMC&apos;s copy N is version N of the sheet that rivulon2-sheet prints
with the same options (same seed, same exercises): same questions, same codes.

Each value to find is a numerical question of AMC: the learner codes the value digit by digit,
one box crossed per column; a column with no box crossed counts as 0, a value with no box crossed
at all is no answer. It scores %2 when the digits read are those of the value as the program
writes it (3 decimal places, more for the very small values), 0 otherwise: that is the answer the
program&apos;s window accepts. The time of exercise 2 is coded h:mm, as in the window: the hours,
then the two digits of the minutes. The copies do not all ask the same number of values; %3.

Correcting: the learner crosses a box with a pen. To correct, they fill in completely the box
crossed by mistake, which then no longer counts, and cross the right one. AMC reads a box as
crossed when it is at least %4 dark, and as cancelled beyond %5 (the options --seuil and
--seuil-up of the command note below; options.xml gives them to AMC&apos;s window as well).

The learners: each learner codes their number on their copy, one digit per column (07 for 7).
Before marking, fill in eleves.csv, one line per learner: their number, the one you give them
(for example their place in the class list), their surname and their first name, separated by
commas, under the heading line &quot;numero,nom,prenom&quot; (AMC&apos;s column names, kept as they are), for
example:
    numero,nom,prenom
    1,Martin,Léa
    2,Bernard,Hugo

Run the commands in this folder (cd to it first), in this order.

1. Printing the copies

   auto-multiple-choice prepare --mode s --with pdflatex --prefix DOC- --data data sujet.tex
   auto-multiple-choice meptex --src DOC-calage.xy --data data
   auto-multiple-choice prepare --mode b --with pdflatex --data data sujet.tex

   %6
   DOC-corrige.pdf shows copy 1 filled in; DOC-corriges.pdf, all of them (for the teacher):
   auto-multiple-choice prepare --mode k --with pdflatex --out-corrige-indiv DOC-corriges.pdf --data data sujet.tex

2. Reading the scanned copies

   Scan the copies (PDF or pictures, 300 dots per inch will do) and put the files in the folder
   scans-recus/ of this project, then:

   auto-multiple-choice getimages --copy-to scans --list scans.txt scans-recus/*
   auto-multiple-choice analyse --projet . --data data --liste-fichiers scans.txt

3. Marking, and matching the copies with the learners (eleves.csv filled in)

   auto-multiple-choice note --data data --seuil %4 --seuil-up %5 --notemax %7 --grain 0.01 --arrondi n
   auto-multiple-choice association-auto --data data --notes-id %8 --liste eleves.csv --liste-key %9

4. Checking, before exporting the marks

   rivulon2-sheet --amc-check .

   This command lists each copy with a page of boxes that was not scanned, each value that AMC
   could not read (two boxes crossed in the same column), each copy without a learner (number
   unreadable, missing from eleves.csv, or the same on two copies) and the learners of
   eleves.csv without a copy. Settle each case, then go back to step 3:
   - a missing page: scan it, add it to scans-recus/ and go back to step 2;
   - an unreadable value: look at the copy and correct the reading in AMC&apos;s window (Manual
     input), or count the value yourself;
   - a copy without a learner: match it, for example copy 12 with the learner of number 7:
     auto-multiple-choice association --data data --set --student 12 --id 7
   It ends with &quot;Nothing to report&quot; once everything is read (exit status 0, else 1).

5. Exporting the marks

   auto-multiple-choice export --data data --module CSV --fich-noms eleves.csv --o exports/notes.csv

   exports/notes.csv has one line per copy: its number (column Exam), the learner (their number
   and name), their mark and the points of each value, one column per value of the test: Q3-5 is
   the value in slot 5 of question 3, the same on every copy (Q3-5b, another quantity in that
   place); valeurs.csv says, copy by copy, which value it is and the expected value.

6. Seeing what the class did (after step 4)

   rivulon2-sheet --amc-report .

   This command judges each value read as the program&apos;s window judges it and says what a wrong
   value reveals, as the window says it: a typical mistake (for example the factor 2 forgotten),
   the right method with rounded intermediate values, or an error upstream (a value consistent
   with a wrong answer further up). It writes into exports/:
   - erreurs.pdf, to print: for each value of the test, how many copies have it right, wrong,
     blank or unread, and how many made each mistake; then one page per copy, value by value,
     without the expected value or the codes (it can be handed back to the learner);
   - erreurs-copies.csv, one line per copy and value (the value read, the expected value, right
     or wrong, the mistake and the window&apos;s message), and erreurs-classe.csv, one line per value
     of the test and mistake, with the number of copies: for a spreadsheet (UTF-8, fields
     separated by semicolons when the values are written with a decimal comma, as a spreadsheet
     set for French expects, by commas otherwise).
   A value AMC could not read (page not scanned, two boxes crossed in a column) is &quot;unread&quot;
   there, never counted as a mistake: settle it at step 4 first.

The test is sujet.tex, with one copy per file in copies/ and the diagrams in images/.
For AMC&apos;s window, put this folder in its folder of projects (the one its Preferences show, for
example ~/MC-Projects in English, ~/Projets-QCM in French) and open it: options.xml gives it the
source, the engine (pdflatex), the thresholds of the boxes, the mark and the list of learners.
</translation>
    </message>
</context>
<context>
    <name>AmcCheck</name>
    <message>
        <source>%1 et %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt manque (paquet Debian libqt6sql6-sqlite)</source>
        <translation>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>impossible de lire les bases d’AMC dans %1</source>
        <translation>cannot read AMC&apos;s databases in %1</translation>
    </message>
    <message>
        <source>question %1, %2</source>
        <translation>question %1, %2</translation>
    </message>
    <message>
        <source>page %1 sur %2 non scannée, ses valeurs ne sont pas lues (elles comptent 0)</source>
        <translation>page %1 of %2 not scanned, its values are not read (they count 0)</translation>
    </message>
    <message>
        <source>pages %1 sur %2 non scannées, leurs valeurs ne sont pas lues (elles comptent 0)</source>
        <translation>pages %1 of %2 not scanned, their values are not read (they count 0)</translation>
    </message>
    <message>
        <source>%1, colonne %2</source>
        <translation>%1, column %2</translation>
    </message>
    <message>
        <source>colonne %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a copy and its learner</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a learner and their number</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 copie lue</source>
        <translation>%1 copy read</translation>
    </message>
    <message>
        <source>%1 copies lues</source>
        <translation>%1 copies read</translation>
    </message>
    <message>
        <source>pas de données d’AMC dans %1&#xa0;: faites d’abord les étapes 1 à 3 de README.txt</source>
        <translation>no AMC data in %1: carry out steps 1 to 3 of README.txt first</translation>
    </message>
    <message>
        <source>AMC n’a pas encore noté les copies&#xa0;: lancez d’abord la commande note (étape 3 de README.txt)</source>
        <translation>AMC has not marked the copies yet: run the command note first (step 3 of README.txt)</translation>
    </message>
    <message>
        <source>les bases d’AMC dans %1 ne sont pas celles attendues&#xa0;: %2</source>
        <translation>AMC&apos;s databases in %1 are not the expected ones: %2</translation>
    </message>
    <message>
        <source>%1&#xa0;: plusieurs cases cochées dans une même colonne (%2), AMC ne peut pas lire la valeur (elle compte 0)</source>
        <translation>%1: several boxes crossed in the same column (%2), AMC cannot read the value (it counts 0)</translation>
    </message>
    <message>
        <source>numéro d’élève illisible (plusieurs cases cochées dans une colonne)&#xa0;: copie sans élève</source>
        <translation>learner&apos;s number unreadable (several boxes crossed in one column): copy without a learner</translation>
    </message>
    <message>
        <source>numéro d’élève incomplet (%1)&#xa0;: copie sans élève</source>
        <translation>learner&apos;s number incomplete (%1): copy without a learner</translation>
    </message>
    <message>
        <source>numéro d’élève %1, absent de eleves.csv&#xa0;: copie sans élève</source>
        <translation>learner&apos;s number %1, missing from eleves.csv: copy without a learner</translation>
    </message>
    <message>
        <source>numéro d’élève %1, coché aussi sur la copie %2&#xa0;: copie sans élève</source>
        <translation>learner&apos;s number %1, crossed on copy %2 too: copy without a learner</translation>
    </message>
    <message>
        <source>numéro d’élève %1 non associé&#xa0;: lancez association-auto (étape 3)</source>
        <translation>learner&apos;s number %1 not matched: run association-auto (step 3)</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2.</source>
        <extracomment>A copy, then its faults one after the other.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>&#xa0;; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Scans où AMC n’a reconnu aucune page du sujet&#xa0;: %1.</source>
        <translation>Scans in which AMC recognised no page of the test: %1.</translation>
    </message>
    <message>
        <source>Élèves de eleves.csv sans copie lue (absents&#xa0;?)&#xa0;: %1.</source>
        <translation>Learners of eleves.csv with no copy read (absent?): %1.</translation>
    </message>
    <message>
        <source>Rien à signaler&#xa0;: %1, chacune en entier et avec son élève&#xa0;; les notes peuvent être exportées.</source>
        <translation>Nothing to report: %1, each one whole and with its learner; the marks can be exported.</translation>
    </message>
    <message>
        <source>Rien à signaler&#xa0;: %1, chacune en entier&#xa0;; les notes peuvent être exportées.</source>
        <translation>Nothing to report: %1, each one whole; the marks can be exported.</translation>
    </message>
    <message>
        <source>%1&#xa0;; %2 cas à régler avant d’exporter les notes (README.txt, étape 4).</source>
        <translation>%1; %2 cases to settle before exporting the marks (README.txt, step 4).</translation>
    </message>
</context>
<context>
    <name>AmcReport</name>
    <message>
        <source>y donne «&#xa0;%1&#xa0;»</source>
        <translation>gives “%1” there</translation>
    </message>
    <message>
        <source>ne la demande pas</source>
        <translation>does not ask for it</translation>
    </message>
    <message>
        <source>la question %1 de la copie %2 (code %3) n’est plus celle du projet&#xa0;: valeurs.csv y attend «&#xa0;%4&#xa0;» en case %5, ce programme %6&#xa0;; faites le rapport avec la version du programme qui a fait le projet</source>
        <translation>question %1 of copy %2 (code %3) is no longer the project’s: valeurs.csv expects “%4” in slot %5, this program %6; make the report with the version of the program that made the project</translation>
    </message>
    <message>
        <source>Sa page n’a pas été scannée&#xa0;: la valeur n’est pas lue.</source>
        <translation>Its page was not scanned: the value is not read.</translation>
    </message>
    <message>
        <source>Plusieurs cases cochées dans une même colonne (%1)&#xa0;: AMC ne peut pas lire la valeur.</source>
        <translation>Several boxes ticked in one column (%1): AMC cannot read the value.</translation>
    </message>
    <message>
        <source>1&#xa0;juste</source>
        <translation>1 right</translation>
    </message>
    <message>
        <source>%1&#xa0;justes</source>
        <translation>%1 right</translation>
    </message>
    <message>
        <source>1&#xa0;fausse</source>
        <translation>1 wrong</translation>
    </message>
    <message>
        <source>%1&#xa0;fausses</source>
        <translation>%1 wrong</translation>
    </message>
    <message>
        <source>%1&#xa0;sans réponse</source>
        <translation>%1 blank</translation>
    </message>
    <message>
        <source>1&#xa0;non lue</source>
        <translation>1 unread</translation>
    </message>
    <message>
        <source>%1&#xa0;non lues</source>
        <translation>%1 unread</translation>
    </message>
    <message>
        <source>1&#xa0;copie</source>
        <translation>1 copy</translation>
    </message>
    <message>
        <source>%1&#xa0;copies</source>
        <translation>%1 copies</translation>
    </message>
    <message>
        <source>1&#xa0;valeur demandée</source>
        <translation>1 value asked</translation>
    </message>
    <message>
        <source>%1&#xa0;valeurs demandées</source>
        <translation>%1 values asked</translation>
    </message>
    <message>
        <source>juste</source>
        <comment>a value&apos;s verdict</comment>
        <translation>right</translation>
    </message>
    <message>
        <source>faux</source>
        <comment>a value&apos;s verdict</comment>
        <translation>wrong</translation>
    </message>
    <message>
        <source>sans réponse</source>
        <comment>a value&apos;s verdict</comment>
        <translation>no answer</translation>
    </message>
    <message>
        <source>non lue</source>
        <comment>a value&apos;s verdict</comment>
        <translation>unread</translation>
    </message>
    <message>
        <source>Copie %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Copie %1 — %2</source>
        <translation>Copy %1 — %2</translation>
    </message>
    <message>
        <source>Question %1 — exercice %2&#xa0;: %3</source>
        <translation>Question %1 — exercise %2: %3</translation>
    </message>
    <message>
        <source>la valeur qu’on obtient %1</source>
        <translation>the value obtained %1</translation>
    </message>
    <message>
        <source>le calcul juste avec des valeurs intermédiaires arrondies</source>
        <translation>the right working with rounded intermediate values</translation>
    </message>
    <message>
        <source>une erreur en amont (valeur cohérente avec une réponse fausse plus haut)</source>
        <translation>an error upstream (a value consistent with a wrong answer above)</translation>
    </message>
    <message>
        <source>une erreur non reconnue</source>
        <translation>an unrecognised error</translation>
    </message>
    <message>
        <source>valeurs intermédiaires arrondies</source>
        <translation>rounded intermediate values</translation>
    </message>
    <message>
        <source>erreur en amont</source>
        <translation>error upstream</translation>
    </message>
    <message>
        <source>erreur non reconnue</source>
        <translation>unrecognised error</translation>
    </message>
    <message>
        <source>page non scannée</source>
        <translation>page not scanned</translation>
    </message>
    <message>
        <source>plusieurs cases cochées dans une colonne</source>
        <translation>several boxes ticked in a column</translation>
    </message>
    <message>
        <source>absente des données d’AMC</source>
        <translation>missing from AMC’s data</translation>
    </message>
    <message>
        <source>valeurs.csv&#xa0;: la question %1 de la copie %2 n’a pas de code lisible (« %3 »)&#xa0;; refaites le projet avec rivulon2-sheet --format amc</source>
        <translation>valeurs.csv: question %1 of copy %2 has no readable code (“%3”); make the project again with rivulon2-sheet --format amc</translation>
    </message>
    <message>
        <source>copie</source>
        <extracomment>The column heads of a CSV file, one word each, for a spreadsheet.</extracomment>
        <translation>copy</translation>
    </message>
    <message>
        <source>élève</source>
        <translation>student</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>exercice</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>valeur</source>
        <translation>value</translation>
    </message>
    <message>
        <source>attendu</source>
        <translation>expected</translation>
    </message>
    <message>
        <source>lu</source>
        <translation>read</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>lecture</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>copies</source>
        <translation>copies</translation>
    </message>
    <message>
        <source>Erreurs de la classe — dynamique des fluides</source>
        <translation>The class’s mistakes — fluid dynamics</translation>
    </message>
    <message>
        <source>Projet AMC «&#xa0;%1&#xa0;» — 1&#xa0;copie lue</source>
        <translation>AMC project “%1” — 1 copy read</translation>
    </message>
    <message>
        <source>Projet AMC «&#xa0;%1&#xa0;» — %2&#xa0;copies lues</source>
        <translation>AMC project “%1” — %2 copies read</translation>
    </message>
    <message>
        <source>Erreurs de la classe</source>
        <translation>The class’s mistakes</translation>
    </message>
    <message>
        <source>%1&#xa0;; %2&#xa0;: %3.</source>
        <translation>%1; %2: %3.</translation>
    </message>
    <message>
        <source>Chaque valeur lue par AMC est jugée comme la fenêtre du programme la juge, et une valeur fausse est lue comme la fenêtre la lit&#xa0;: la valeur d’une erreur typique, le calcul juste avec des valeurs intermédiaires arrondies, ou une erreur en amont. Une valeur qu’AMC n’a pu lire (page non scannée, plusieurs cases cochées dans une colonne) n’est jamais comptée comme une erreur.</source>
        <translation>Each value AMC read is judged as the program’s window judges it, and a wrong value is read as the window reads it: the value of a typical mistake, the right working with rounded intermediate values, or an error upstream. A value AMC could not read (a page not scanned, several boxes ticked in a column) is never counted as a mistake.</translation>
    </message>
    <message>
        <source> (%1)&#xa0;: %2, %3.</source>
        <translation> (%1): %2, %3.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1&#xa0;copie non lue&#xa0;: %1</source>
        <translation>1 copy unread: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;copies non lues&#xa0;: %2</source>
        <translation>%1 copies unread: %2</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>La page de cette question n’a pas été scannée&#xa0;: ses valeurs ne sont pas lues.</source>
        <translation>The page of this question was not scanned: its values are not read.</translation>
    </message>
    <message>
        <source>pas de valeurs.csv lisible dans %1&#xa0;: le rapport y lit les questions de chaque copie</source>
        <translation>no readable valeurs.csv in %1: the report reads each copy’s questions from it</translation>
    </message>
    <message>
        <source>AMC n’a lu aucune copie de %1&#xa0;: scannez les copies et lisez-les (étape 2 de README.txt)</source>
        <translation>AMC has read no copy of %1: scan the copies and read them (step 2 of README.txt)</translation>
    </message>
    <message>
        <source>impossible de créer le dossier %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>impossible d’écrire %1&#xa0;: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1, %2&#xa0;: %3&#xa0;; %4.
Écrit&#xa0;: %5 (à imprimer), %6 (chaque valeur de chaque copie), %7 (la classe, valeur par valeur).
</source>
        <translation>%1, %2: %3; %4.
Written: %5 (to print), %6 (each value of each copy), %7 (the class, value by value).
</translation>
    </message>
    <message>
        <source>1&#xa0;copie lue</source>
        <translation>1 copy read</translation>
    </message>
    <message>
        <source>%1&#xa0;copies lues</source>
        <translation>%1 copies read</translation>
    </message>
    <message>
        <source>aucune valeur fausse reconnue comme une erreur typique</source>
        <translation>no wrong value recognised as a typical mistake</translation>
    </message>
    <message>
        <source>1&#xa0;valeur fausse reconnue comme une erreur typique</source>
        <translation>1 wrong value recognised as a typical mistake</translation>
    </message>
    <message>
        <source>%1&#xa0;valeurs fausses reconnues comme des erreurs typiques</source>
        <translation>%1 wrong values recognised as typical mistakes</translation>
    </message>
    <message>
        <source>aucune police de caractères n’est disponible (fontconfig n’en trouve aucune)&#xa0;: le PDF n’aurait pas de texte&#xa0;; installez par exemple le paquet fonts-dejavu-core</source>
        <translation>no font is available (fontconfig finds none): the PDF would have no text; install for example the package fonts-dejavu-core</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <comment>a character of a code, quoted</comment>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>Un code n’a ni O, ni 0, ni I, ni 1&#xa0;: relisez le caractère %1.</source>
        <translation>A code has no O, no 0, no I and no 1: read the character %1 again.</translation>
    </message>
    <message>
        <source>%1 n’est pas un caractère de code (lettres et chiffres 2 à 9).</source>
        <translation>%1 is not a character of a code (letters, and digits 2 to 9).</translation>
    </message>
    <message>
        <source>Ce code est trop court&#xa0;: recopiez-le en entier, avec son dernier groupe.</source>
        <translation>This code is too short: copy it in full, with its last group.</translation>
    </message>
    <message>
        <source>Ce code est trop long&#xa0;: un code compte au plus quinze caractères.</source>
        <translation>This code is too long: a code has at most fifteen characters.</translation>
    </message>
    <message>
        <source>Ce code ne se vérifie pas&#xa0;: un caractère est mal recopié, doublé ou oublié, ou deux sont inversés.</source>
        <translation>This code does not check: a character is copied wrongly, doubled or left out, or two are swapped.</translation>
    </message>
    <message>
        <source>Ce code ne désigne aucune question de ce programme.</source>
        <translation>This code names no question of this program.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>RIVULON2_DATA ne désigne aucun dossier&#xa0;: %1</source>
        <translation>RIVULON2_DATA names no folder: %1</translation>
    </message>
    <message>
        <source>aucun dossier ne contient %1 (cherché dans %2&#xa0;; donnez dans RIVULON2_DATA le dossier des images)</source>
        <translation>no folder holds %1 (looked in %2; give the folder of the pictures in RIVULON2_DATA)</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>juste au nouvel essai</source>
        <comment>a field&apos;s state: right at a later try</comment>
        <translation>right at the next try</translation>
    </message>
    <message>
        <source>faux, erreur en amont</source>
        <comment>a field&apos;s state: wrong from a wrong earlier answer</comment>
        <translation>wrong, the mistake is earlier</translation>
    </message>
    <message>
        <source>%1&#xa0;; votre réponse&#xa0;: %2</source>
        <comment>a field&apos;s state, then what was typed</comment>
        <translation>%1; your answer: %2</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <comment>a field&apos;s state, then what its value reads as</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nouvel essai</source>
        <translation>Next try</translation>
    </message>
    <message>
        <source>Essai n°&#xa0;%1</source>
        <translation>Try %1</translation>
    </message>
    <message>
        <source>aucune réponse corrigée</source>
        <translation>no answer corrected</translation>
    </message>
    <message>
        <source>une réponse corrigée</source>
        <translation>one answer corrected</translation>
    </message>
    <message>
        <source>%1 réponses corrigées</source>
        <translation>%1 answers corrected</translation>
    </message>
    <message>
        <source>toutes les réponses sont justes</source>
        <translation>all the answers are right</translation>
    </message>
    <message>
        <source>une reste fausse</source>
        <translation>one is still wrong</translation>
    </message>
    <message>
        <source>%1 restent fausses</source>
        <translation>%1 are still wrong</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2, %3. Le score garde la première correction.</source>
        <extracomment>How a later try went: &quot;Nouvel essai : une réponse corrigée, une reste fausse. …&quot;.</extracomment>
        <translation>%1: %2, %3. The score keeps the first check.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <comment>a typed text quoted</comment>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>une virgule</source>
        <comment>the decimal separator</comment>
        <translation>a comma</translation>
    </message>
    <message>
        <source>un point</source>
        <comment>the decimal separator</comment>
        <translation>a point</translation>
    </message>
    <message>
        <source>le séparateur «&#xa0;%1&#xa0;»</source>
        <translation>the separator ‘%1’</translation>
    </message>
    <message>
        <source>n’est pas une durée&#xa0;: écrivez les heures et les minutes, h:mm, par exemple 1:05</source>
        <translation>is not a duration: write the hours and the minutes, h:mm, for example 1:05</translation>
    </message>
    <message>
        <source>n’est pas un nombre&#xa0;: écrivez-le avec %1, %2</source>
        <extracomment>%1: the decimal separator named (&quot;une virgule&quot;), %2: the typed text, mended.</extracomment>
        <translation>is not a number: write it with %1, %2</translation>
    </message>
    <message>
        <source>n’est pas un nombre&#xa0;: écrivez seulement le nombre, sans unité, avec %1 pour les décimales (par exemple %2)</source>
        <extracomment>%1: the decimal separator named (&quot;une virgule&quot;), %2: the number 2.75 written with it.</extracomment>
        <translation>is not a number: write the number alone, without a unit, with %1 for the decimals (for example %2)</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: the typed text quoted, %2: what it is not and what to type instead.</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Dans le champ %1, %2 %3.</source>
        <translation>In the field %1, %2 %3.</translation>
    </message>
    <message>
        <source>Valeur illisible</source>
        <translation>Unreadable value</translation>
    </message>
    <message>
        <source>Rien n’a été noté&#xa0;: corrigez ce champ, puis validez de nouveau.</source>
        <translation>Nothing has been marked: correct this field, then check again.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <comment>the title of an error&apos;s report</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>L’opération en cours s’est arrêtée à cette erreur&#xa0;; la fenêtre reste utilisable.</source>
        <translation>The operation under way stopped at this error; the window can still be used.</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>On prendra g = %1 m/s² et Patm = 1 bar = 10⁵ Pa.</source>
        <translation>Take g = %1 m/s² and Patm = 1 bar = 10⁵ Pa.</translation>
    </message>
    <message>
        <source>Circulation d’un fluide dans une conduite</source>
        <translation>Flow of a fluid through a pipe</translation>
    </message>
    <message>
        <source>Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite en position horizontale.</source>
        <translation>A fluid, assumed ideal and at a given pressure, is carried through a horizontal pipe.</translation>
    </message>
    <message>
        <source>Vidange d’un réservoir par un orifice</source>
        <translation>Draining a tank through an orifice</translation>
    </message>
    <message>
        <source>Un réservoir cylindrique contient un fluide, supposé parfait, qui s’écoule par un petit orifice, situé à sa base.</source>
        <translation>A cylindrical tank holds a fluid, assumed ideal, which flows out through a small orifice at its base.</translation>
    </message>
    <message>
        <source>Vidange d’un réservoir par un siphon</source>
        <translation>Draining a tank with a siphon</translation>
    </message>
    <message>
        <source>Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait.</source>
        <translation>A siphon of diameter d is fed by a tank that is large compared with d (the level of the fluid in the tank falling very slowly) and holds a fluid, assumed ideal.</translation>
    </message>
    <message>
        <source>Remplissage d’un bassin à l’aide d’une pompe</source>
        <translation>Filling a pond with a pump</translation>
    </message>
    <message>
        <source>Un bassin est rempli en pompant de l’eau (fluide supposé parfait) à travers une conduite de diamètre d à partir d’un lac.</source>
        <translation>A pond is filled by pumping water (assumed an ideal fluid) from a lake through a pipe of diameter d.</translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide (Pitot)</source>
        <translation>Measuring the flow velocity of a fluid (Pitot tube)</translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans une conduite à l’aide de deux tubes plongeant dans le liquide.</source>
        <translation>Measuring the flow velocity of a fluid, assumed ideal, in a pipe with two tubes dipping into the liquid.</translation>
    </message>
    <message>
        <source>Mesure du débit d’un fluide&#xa0;: tube de Venturi</source>
        <translation>Measuring the flow rate of a fluid: Venturi meter</translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi constitué d’une conduite principale A de diamètre D et subissant un étranglement de diamètre d en B.</source>
        <translation>Measuring the flow velocity of a fluid, assumed ideal, in a Venturi meter made of a main pipe A of diameter D with a throat of diameter d at B.</translation>
    </message>
    <message>
        <source>Mesure du débit d’un fluide&#xa0;: tube de Venturi vertical</source>
        <translation>Measuring the flow rate of a fluid: vertical Venturi meter</translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi vertical constitué d’une conduite principale A de diamètre D et subissant un étranglement de diamètre d en B.</source>
        <translation>Measuring the flow velocity of a fluid, assumed ideal, in a vertical Venturi meter made of a main pipe A of diameter D with a throat of diameter d at B.</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>Explication de la question</source>
        <translation>Explanation of the question</translation>
    </message>
    <message>
        <source>Code&#xa0;: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Code&#xa0;: —</source>
        <comment>a question without a code</comment>
        <translation>Code: —</translation>
    </message>
    <message>
        <source>Cette question n’a pas encore été corrigée&#xa0;: cliquez sur «&#xa0;Réponse&#xa0;».</source>
        <translation>This question has not been checked yet: click ‘Check’.</translation>
    </message>
    <message>
        <source>Toutes les réponses sont justes.</source>
        <translation>All the answers are right.</translation>
    </message>
    <message>
        <source>Vos réponses</source>
        <translation>Your answers</translation>
    </message>
    <message>
        <source>pas de réponse</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>erreur non reconnue</source>
        <translation>mistake not recognised</translation>
    </message>
    <message>
        <source>Solution détaillée</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>La solution détaillée s’affiche avec «&#xa0;Résultat&#xa0;», ou avec «&#xa0;Voir la solution&#xa0;».</source>
        <translation>The worked solution shows with ‘Answers’, or with ‘Show the solution’.</translation>
    </message>
    <message>
        <source>Corrigez les réponses fausses, puis «&#xa0;Réessayer&#xa0;» (Ctrl+R)&#xa0;: le score garde la première correction.</source>
        <translation>Correct the wrong answers, then ‘Retry’ (Ctrl+R): the score keeps the first check.</translation>
    </message>
    <message>
        <source>&amp;Réessayer</source>
        <extracomment>The buttons of the explanation; &amp; goes before the letter that Alt takes.</extracomment>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Voir la solution</source>
        <translation>&amp;Show the solution</translation>
    </message>
    <message>
        <source>&#xa0;: </source>
        <extracomment>Between a field&apos;s caption or state and what follows it.</extracomment>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>Fluids</name>
    <message>
        <source>eau</source>
        <translation>water</translation>
    </message>
    <message>
        <source>essence</source>
        <extracomment>Motor fuel (petrol, gasoline), the liquid of some questions.</extracomment>
        <translation>petrol</translation>
    </message>
    <message>
        <source>huile</source>
        <translation>oil</translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>en laissant le temps en secondes</source>
        <translation>by leaving the time in seconds</translation>
    </message>
    <message>
        <source>l’unité de la case, la minute (1 min = 60 s)</source>
        <translation>the box&apos;s unit, the minute (1 min = 60 s)</translation>
    </message>
    <message>
        <source>en donnant le temps en heures</source>
        <translation>by giving the time in hours</translation>
    </message>
    <message>
        <source>l’unité de la case, la minute (1 h = 60 min)</source>
        <translation>the box&apos;s unit, the minute (1 h = 60 min)</translation>
    </message>
    <message>
        <source>l’écriture demandée, h:mm (1 h = 3600 s)</source>
        <translation>the form asked for, h:mm (1 h = 3600 s)</translation>
    </message>
    <message>
        <source>en donnant le temps en minutes</source>
        <translation>by giving the time in minutes</translation>
    </message>
    <message>
        <source>l’écriture demandée, h:mm (1 h = 60 min)</source>
        <translation>the form asked for, h:mm (1 h = 60 min)</translation>
    </message>
    <message>
        <source>en écrivant le temps en heures décimales</source>
        <translation>by writing the time in decimal hours</translation>
    </message>
    <message>
        <source>l’écriture demandée, h:mm, la partie décimale convertie en minutes (1 h = 60 min)</source>
        <translation>the form asked for, h:mm, with the decimal part converted into minutes (1 h = 60 min)</translation>
    </message>
    <message>
        <source>%1, ou bien %2</source>
        <translation>%1, or else %2</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <extracomment>Joins the last two of a list of checks or answers.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Votre valeur est celle qu’on obtient %1&#xa0;: vérifiez %2.</source>
        <extracomment>%1: how the value is obtained (&quot;en oubliant la racine carrée&quot;), %2: what to check.</extracomment>
        <translation>Your value is the one obtained %1: check %2.</translation>
    </message>
    <message>
        <source>Votre valeur est celle qu’on obtient %1, ou bien %2&#xa0;: vérifiez %3.</source>
        <translation>Your value is the one obtained %1, or else %2: check %3.</translation>
    </message>
    <message>
        <source>Votre valeur s’écarte de la valeur attendue de ce que donnent des valeurs intermédiaires arrondies&#xa0;: gardez toutes les décimales dans les calculs.</source>
        <translation>Your value differs from the expected value by what rounded intermediate values give: keep every decimal in the calculations.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <comment>a caption quoted</comment>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>Votre valeur est cohérente avec votre réponse %1&#xa0;: l’erreur est en amont.</source>
        <translation>Your value agrees with your answer %1: the mistake is earlier.</translation>
    </message>
    <message>
        <source>Votre valeur est cohérente avec vos réponses %1&#xa0;: l’erreur est en amont.</source>
        <translation>Your value agrees with your answers %1: the mistake is earlier.</translation>
    </message>
    <message>
        <source>en prenant g = %1 m/s²</source>
        <translation>by taking g = %1 m/s²</translation>
    </message>
    <message>
        <source>la valeur de g que donne la question</source>
        <translation>the value of g that the question gives</translation>
    </message>
    <message>
        <source>en oubliant le facteur 2 de 2·g·%1</source>
        <translation>by forgetting the factor 2 in 2·g·%1</translation>
    </message>
    <message>
        <source>%1 = √(2·g·%2)</source>
        <translation>%1 = √(2·g·%2)</translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation>by forgetting the square root</translation>
    </message>
    <message>
        <source>en prenant Patm = %1 bar</source>
        <translation>by taking Patm = %1 bar</translation>
    </message>
    <message>
        <source>la pression atmosphérique de l’exercice, Patm = 1 bar (10⁵ Pa)</source>
        <translation>the atmospheric pressure of the exercise, Patm = 1 bar (10⁵ Pa)</translation>
    </message>
    <message>
        <source>en écrivant la pression en Pa</source>
        <translation>by writing the pressure in Pa</translation>
    </message>
    <message>
        <source>l’unité de la case, le bar (1 bar = 10⁵ Pa)</source>
        <translation>the box&apos;s unit, the bar (1 bar = 10⁵ Pa)</translation>
    </message>
    <message>
        <source>en donnant la pression relative, nulle à l’air libre</source>
        <translation>by giving the gauge pressure, zero in the open air</translation>
    </message>
    <message>
        <source>que la case attend la pression absolue, Patm à l’air libre</source>
        <translation>that the box expects the absolute pressure, Patm in the open air</translation>
    </message>
    <message>
        <source>en écrivant le débit en m³/s</source>
        <translation>by writing the flow rate in m³/s</translation>
    </message>
    <message>
        <source>l’unité de la case, le L/s (1 m³/s = 1000 L/s)</source>
        <translation>the box&apos;s unit, the L/s (1 m³/s = 1000 L/s)</translation>
    </message>
    <message>
        <source>en laissant le débit en L/s dans le calcul</source>
        <translation>by leaving the flow rate in L/s in the calculation</translation>
    </message>
    <message>
        <source>la conversion du débit en m³/s (1 L/s = 10⁻³ m³/s)</source>
        <translation>the conversion of the flow rate into m³/s (1 L/s = 10⁻³ m³/s)</translation>
    </message>
    <message>
        <source>en laissant le diamètre en mm dans le calcul</source>
        <translation>by leaving the diameter in mm in the calculation</translation>
    </message>
    <message>
        <source>la conversion du diamètre en m (1 mm = 10⁻³ m)</source>
        <translation>the conversion of the diameter into m (1 mm = 10⁻³ m)</translation>
    </message>
    <message>
        <source>en convertissant la section de mm² en m² avec 10⁻³</source>
        <translation>by converting the area from mm² into m² with 10⁻³</translation>
    </message>
    <message>
        <source>que 1 mm² = 10⁻⁶ m² (le carré de 1 mm = 10⁻³ m)</source>
        <translation>that 1 mm² = 10⁻⁶ m² (the square of 1 mm = 10⁻³ m)</translation>
    </message>
    <message>
        <source>en prenant le diamètre pour le rayon</source>
        <translation>by taking the diameter for the radius</translation>
    </message>
    <message>
        <source>S = π·d²/4</source>
        <translation>S = π·d²/4</translation>
    </message>
    <message>
        <source>avec la masse volumique de l’autre liquide</source>
        <translation>with the density of the other liquid</translation>
    </message>
    <message>
        <source>ρ, celle du liquide de la question</source>
        <translation>ρ, that of the question&apos;s liquid</translation>
    </message>
    <message>
        <source>en inversant le rapport des sections</source>
        <translation>by inverting the ratio of the areas</translation>
    </message>
    <message>
        <source>que la vitesse est la plus grande dans la section la plus petite</source>
        <translation>that the velocity is greatest in the smallest cross-section</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <source>Si vous avez écrit ce nombre avec une virgule&#xa0;: Moodle, dans la langue où vous le lisez, la prend pour un séparateur de milliers. Écrivez-le avec un point.</source>
        <translation>If you wrote this number with a comma: Moodle, in the language you read it in, takes the comma for a thousands separator. Write it with a point.</translation>
    </message>
    <message>
        <source>Série %1</source>
        <comment>a category of the question bank</comment>
        <translation>Series %1</translation>
    </message>
    <message>
        <source>Séries %1 à %2</source>
        <comment>a category of the question bank</comment>
        <translation>Series %1 to %2</translation>
    </message>
    <message>
        <source>Copie %1 (série %2)</source>
        <comment>a category of the question bank</comment>
        <translation>Copy %1 (series %2)</translation>
    </message>
    <message>
        <source>Exercice %1</source>
        <comment>a category of the question bank</comment>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>%1 min (%2)</source>
        <comment>a time in minutes, then as h:mm</comment>
        <translation>%1 min (%2)</translation>
    </message>
    <message>
        <source>%1 (en minutes)</source>
        <comment>the caption of a time typed in minutes</comment>
        <translation>%1 (in minutes)</translation>
    </message>
    <message>
        <source>Exercice %1 — %2 (version %3, n° %4)</source>
        <extracomment>A question&apos;s name in the question bank: its exercise, its code, its copy and its number.</extracomment>
        <translation>Exercise %1 — %2 (version %3, no. %4)</translation>
    </message>
    <message>
        <source>Ce champ attend le temps en minutes&#xa0;: une durée écrite en heures et minutes, comme 1:30, n’y est lue que jusqu’aux deux-points (1). Écrivez-la en minutes&#xa0;: 1&#xa0;h&#xa0;30&#xa0;min = 90&#xa0;min.</source>
        <translation>This field expects the time in minutes: a duration written in hours and minutes, such as 1:30, is read only up to the colon (1). Write it in minutes: 1&#xa0;h&#xa0;30&#xa0;min = 90&#xa0;min.</translation>
    </message>
    <message>
        <source>Dans les cases, le point (3.5) est toujours lu comme séparateur décimal&#xa0;; la virgule ne l’est que si Moodle vous est présenté en français (en anglais, «&#xa0;3,5&#xa0;» se lit 35).</source>
        <translation>In the boxes, the point (3.5) is always read as the decimal separator; the comma is read as one only when Moodle is shown to you in French (in English, ‘3,5’ reads as 35).</translation>
    </message>
    <message>
        <source>rivulon2-sheet&#xa0;: %1
     La commande qui refait ce fichier, à coller dans un terminal, suivie de «&#xa0;-o quiz.xml&#xa0;» pour l’écrire dans un fichier (un commentaire XML ne pouvant contenir deux tirets de suite, le second y est écrit «&#xa0;\-&#xa0;», que le terminal lit «&#xa0;-&#xa0;»)&#xa0;:</source>
        <extracomment>The comment at the top of the quiz: the settings, then the command that makes it again.</extracomment>
        <translation>rivulon2-sheet: %1
     The command that makes this file again, to paste into a terminal, followed by ‘-o quiz.xml’ to write it to a file (as an XML comment cannot hold two dashes in a row, the second is written ‘\-’ here, which the terminal reads ‘-’):</translation>
    </message>
    <message>
        <source>&#xa0;: </source>
        <extracomment>Between a caption and its value.</extracomment>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>Orifice</name>
    <message>
        <source>en lisant les décimales des heures comme des minutes</source>
        <translation>by reading the decimals of the hours as minutes</translation>
    </message>
    <message>
        <source>la conversion en minutes de la partie décimale (1 h = 60 min)</source>
        <translation>the conversion of the decimal part into minutes (1 h = 60 min)</translation>
    </message>
    <message>
        <source>que le jet sort à l’air libre, à la pression Patm</source>
        <translation>that the jet comes out into the open air, at the pressure Patm</translation>
    </message>
    <message>
        <source>en prenant au jet la pression du fond du réservoir, Patm + ρ·g·H</source>
        <translation>by taking for the jet the pressure at the bottom of the tank, Patm + ρ·g·H</translation>
    </message>
    <message>
        <source>en retranchant ½·ρ·V₂² de Patm au jet</source>
        <translation>by subtracting ½·ρ·V₂² from Patm at the jet</translation>
    </message>
    <message>
        <source>en prenant le diamètre d pour le rayon</source>
        <translation>by taking the diameter d for the radius</translation>
    </message>
    <message>
        <source>S = π·d²/4</source>
        <translation>S = π·d²/4</translation>
    </message>
    <message>
        <source>en prenant le diamètre D pour le rayon</source>
        <translation>by taking the diameter D for the radius</translation>
    </message>
    <message>
        <source>S = π·D²/4</source>
        <translation>S = π·D²/4</translation>
    </message>
    <message>
        <source>en oubliant le facteur 2 de 2·g·H</source>
        <translation>by forgetting the factor 2 in 2·g·H</translation>
    </message>
    <message>
        <source>H = V₂²/(2·g)</source>
        <translation>H = V₂²/(2·g)</translation>
    </message>
    <message>
        <source>en oubliant le carré de V₂</source>
        <translation>by forgetting the square of V₂</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>V₂</source>
        <translation>V₂</translation>
    </message>
    <message>
        <source>en négligeant la vitesse de la surface</source>
        <translation>by neglecting the velocity of the surface</translation>
    </message>
    <message>
        <source>V₁ = (d/D)²·V₂, que Bernoulli garde</source>
        <translation>V₁ = (d/D)²·V₂, which Bernoulli keeps</translation>
    </message>
    <message>
        <source>en n’élevant pas au carré le rapport des diamètres</source>
        <translation>by not squaring the ratio of the diameters</translation>
    </message>
    <message>
        <source>V₁ = (d/D)²·V₂</source>
        <translation>V₁ = (d/D)²·V₂</translation>
    </message>
    <message>
        <source>avec d en mm et D en m</source>
        <translation>with d in mm and D in m</translation>
    </message>
    <message>
        <source>que les deux diamètres sont dans la même unité</source>
        <translation>that the two diameters are in the same unit</translation>
    </message>
    <message>
        <source>en prenant la même vitesse à la surface et à l’orifice</source>
        <translation>by taking the same velocity at the surface and at the orifice</translation>
    </message>
    <message>
        <source>la continuité, V₁ = (d/D)²·V₂</source>
        <translation>continuity, V₁ = (d/D)²·V₂</translation>
    </message>
    <message>
        <source>en laissant le débit en L/s dans t = S·H/Q₂</source>
        <translation>by leaving the flow rate in L/s in t = S·H/Q₂</translation>
    </message>
    <message>
        <source>la conversion du débit en m³/s (1 L/s = 10⁻³ m³/s)</source>
        <translation>the conversion of the flow rate into m³/s (1 L/s = 10⁻³ m³/s)</translation>
    </message>
    <message>
        <source>en calculant le vidage réel, le niveau baissant</source>
        <translation>by working out the real draining, with the level falling</translation>
    </message>
    <message>
        <source>que la question suppose le débit constant, t = S·H/Q₂</source>
        <translation>that the question assumes a constant flow rate, t = S·H/Q₂</translation>
    </message>
    <message>
        <source>Comme D est beaucoup plus grand que d, on peut considérer que le niveau dans le réservoir ne varie que très lentement.</source>
        <translation>As D is much larger than d, the level in the tank can be taken to fall only very slowly.</translation>
    </message>
    <message>
        <source>La vitesse V₁ de descente de la surface libre n’est pas négligée.</source>
        <translation>The velocity V₁ at which the free surface falls is not neglected.</translation>
    </message>
    <message>
        <source>Surface libre et jet à l’air libre&#xa0;: P₁ = P₂ = Patm = 1 bar</source>
        <translation>Free surface and jet in the open air: P₁ = P₂ = Patm = 1 bar</translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre (1) et l’orifice (2), fluide parfait, écoulement permanent&#xa0;: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, avec z₁ − z₂ = H</source>
        <translation>Bernoulli between the free surface (1) and the orifice (2), ideal fluid, steady flow: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, with z₁ − z₂ = H</translation>
    </message>
    <message>
        <source>Niveau quasi constant&#xa0;: V₁ = 0 m/s</source>
        <translation>Level almost constant: V₁ = 0 m/s</translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>V₂ = Q₂/(π·d²/4)</source>
        <translation>V₂ = Q₂/(π·d²/4)</translation>
    </message>
    <message>
        <source>Torricelli (V₁ = 0)</source>
        <translation>Torricelli (V₁ = 0)</translation>
    </message>
    <message>
        <source>Torricelli</source>
        <translation>Torricelli</translation>
    </message>
    <message>
        <source>V₂ = √(2·g·H)</source>
        <translation>V₂ = √(2·g·H)</translation>
    </message>
    <message>
        <source>Continuité&#xa0;: S₁·V₁ = S₂·V₂, d’où V₁ = (d/D)²·V₂ et V₂² − V₁² = 2·g·H</source>
        <translation>Continuity: S₁·V₁ = S₂·V₂, hence V₁ = (d/D)²·V₂ and V₂² − V₁² = 2·g·H</translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation>Bernoulli and continuity</translation>
    </message>
    <message>
        <source>V₂ = √(2·g·H/(1 − (d/D)⁴))</source>
        <translation>V₂ = √(2·g·H/(1 − (d/D)⁴))</translation>
    </message>
    <message>
        <source>Q₂ = π·d²/4·V₂</source>
        <translation>Q₂ = π·d²/4·V₂</translation>
    </message>
    <message>
        <source>Vidange à débit constant</source>
        <translation>Draining at a constant flow rate</translation>
    </message>
    <message>
        <source>t = S·H/Q₂</source>
        <translation>t = S·H/Q₂</translation>
    </message>
    <message>
        <source>Remarque&#xa0;: le temps est calculé à débit constant, comme le suppose l’énoncé. En réalité le niveau baisse et le débit diminue avec lui&#xa0;: la vidange complète dure deux fois plus longtemps, t = 2·S·H/Q₂.</source>
        <translation>Note: the time is worked out at a constant flow rate, as the question assumes. In reality the level falls and the flow rate decreases with it: draining completely takes twice as long, t = 2·S·H/Q₂.</translation>
    </message>
    <message>
        <source>Remarque&#xa0;: la contraction du jet à la sortie de l’orifice est négligée. Pour un orifice en mince paroi, la section du jet se réduit à 60 à 65&#xa0;% environ de celle de l’orifice, et le débit réel d’autant.</source>
        <translation>Note: the contraction of the jet at the outlet of the orifice is neglected. For a sharp-edged orifice, the area of the jet shrinks to about 60 to 65&#xa0;% of that of the orifice, and the real flow rate with it.</translation>
    </message>
    <message>
        <source>Un réservoir cylindrique de diamètre D, ouvert à l’air libre, contient un fluide, supposé parfait, qui s’écoule par un petit orifice de diamètre d, situé à sa base.</source>
        <translation>A cylindrical tank of diameter D, open to the air, holds a fluid, assumed ideal, which flows out through a small orifice of diameter d at its base.</translation>
    </message>
    <message>
        <source>On veut déterminer les pressions P₁, P₂ et les vitesses V₁, V₂ aux points 1 (surface libre) et 2 (jet), le débit volumique Q₂ en sortie de l’orifice, ainsi que le temps de vidage du réservoir, en supposant ce débit constant.</source>
        <translation>Find the pressures P₁, P₂ and the velocities V₁, V₂ at the points 1 (free surface) and 2 (jet), the volume flow rate Q₂ at the outlet of the orifice, and the time taken to empty the tank, assuming this flow rate constant.</translation>
    </message>
    <message>
        <source>Connaissant le débit volumique Q₂ en sortie, on veut déterminer les pressions P₁, P₂ et les vitesses V₁, V₂ aux points 1 (surface libre) et 2 (jet), ainsi que la hauteur H de la surface libre au-dessus de l’orifice.</source>
        <translation>Knowing the volume flow rate Q₂ at the outlet, find the pressures P₁, P₂ and the velocities V₁, V₂ at the points 1 (free surface) and 2 (jet), and the height H of the free surface above the orifice.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»</source>
        <translation>Cannot open the file ‘%1’</translation>
    </message>
    <message>
        <source>Type d’image inconnu «&#xa0;%1&#xa0;» pour le fichier «&#xa0;%2&#xa0;»</source>
        <translation>Unknown type of picture ‘%1’ for the file ‘%2’</translation>
    </message>
    <message>
        <source>Impossible de lire l’image du fichier «&#xa0;%1&#xa0;»&#xa0;: fichier de %2 Mio, trop volumineux pour une image (%3 Mio au plus)</source>
        <translation>Cannot read the picture of the file ‘%1’: a file of %2 MiB, too large for a picture (%3 MiB at most)</translation>
    </message>
    <message>
        <source>Impossible de lire l’image du fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>Cannot read the picture of the file ‘%1’: %2</translation>
    </message>
</context>
<context>
    <name>Pipe</name>
    <message>
        <source>en n’élevant pas au carré le rapport des rayons</source>
        <translation>by not squaring the ratio of the radii</translation>
    </message>
    <message>
        <source>S₁/S₂ = (R₁/R₂)²</source>
        <translation>S₁/S₂ = (R₁/R₂)²</translation>
    </message>
    <message>
        <source>en laissant les pressions en bar</source>
        <translation>by leaving the pressures in bar</translation>
    </message>
    <message>
        <source>la conversion des pressions en Pa (1 bar = 10⁵ Pa)</source>
        <translation>the conversion of the pressures into Pa (1 bar = 10⁵ Pa)</translation>
    </message>
    <message>
        <source>en oubliant le ½ de ½·ρ·V²</source>
        <translation>by forgetting the ½ in ½·ρ·V²</translation>
    </message>
    <message>
        <source>que Bernoulli s’écrit P + ½·ρ·V² = constante</source>
        <translation>that Bernoulli reads P + ½·ρ·V² = constant</translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation>by forgetting the square root</translation>
    </message>
    <message>
        <source>que Bernoulli donne V₂², pas V₂</source>
        <translation>that Bernoulli gives V₂², not V₂</translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation>by forgetting the density</translation>
    </message>
    <message>
        <source>le terme ½·ρ·V² de Bernoulli</source>
        <translation>the term ½·ρ·V² of Bernoulli</translation>
    </message>
    <message>
        <source>en prenant P₂ relative (nulle) et P₁ absolue</source>
        <translation>by taking P₂ as gauge (zero) and P₁ as absolute</translation>
    </message>
    <message>
        <source>que les deux pressions sont absolues</source>
        <translation>that both pressures are absolute</translation>
    </message>
    <message>
        <source>en négligeant V₁ dans Bernoulli</source>
        <translation>by neglecting V₁ in Bernoulli</translation>
    </message>
    <message>
        <source>V₁ = V₂/r, que donne la continuité</source>
        <translation>V₁ = V₂/r, which continuity gives</translation>
    </message>
    <message>
        <source>en prenant la même vitesse dans les deux sections</source>
        <translation>by taking the same velocity in both cross-sections</translation>
    </message>
    <message>
        <source>la continuité, V₁ = V₂/r</source>
        <translation>continuity, V₁ = V₂/r</translation>
    </message>
    <message>
        <source>en divisant la vitesse par k</source>
        <translation>by dividing the velocity by k</translation>
    </message>
    <message>
        <source>que le convergent multiplie la vitesse par k</source>
        <translation>that the converging section multiplies the velocity by k</translation>
    </message>
    <message>
        <source>R₂/R₁ = √(S₂/S₁)</source>
        <translation>R₂/R₁ = √(S₂/S₁)</translation>
    </message>
    <message>
        <source>en écrivant le rayon en m</source>
        <translation>by writing the radius in m</translation>
    </message>
    <message>
        <source>l’unité de la case, le mm</source>
        <translation>the box&apos;s unit, the mm</translation>
    </message>
    <message>
        <source>en prenant les rayons pour des diamètres</source>
        <translation>by taking the radii for diameters</translation>
    </message>
    <message>
        <source>l = (R₁ − R₂)/tan α</source>
        <translation>l = (R₁ − R₂)/tan α</translation>
    </message>
    <message>
        <source>avec un carré de trop</source>
        <translation>with one square too many</translation>
    </message>
    <message>
        <source>que les sections suivent V₁/V₂ et les rayons sa racine</source>
        <translation>that the areas follow V₁/V₂ and the radii its square root</translation>
    </message>
    <message>
        <source>en écrivant la section en m²</source>
        <translation>by writing the area in m²</translation>
    </message>
    <message>
        <source>l’unité de la case, le mm² (1 mm² = 10⁻⁶ m²)</source>
        <translation>the box&apos;s unit, the mm² (1 mm² = 10⁻⁶ m²)</translation>
    </message>
    <message>
        <source>en prenant le diamètre pour le rayon</source>
        <translation>by taking the diameter for the radius</translation>
    </message>
    <message>
        <source>R = √(S/π)</source>
        <translation>R = √(S/π)</translation>
    </message>
    <message>
        <source>en prenant l’angle en radians</source>
        <translation>by taking the angle in radians</translation>
    </message>
    <message>
        <source>le réglage de la calculatrice, en degrés</source>
        <translation>the calculator&apos;s setting, in degrees</translation>
    </message>
    <message>
        <source>en écrivant la longueur en m</source>
        <translation>by writing the length in m</translation>
    </message>
    <message>
        <source>Un fluide, supposé parfait, est acheminé dans une conduite en position horizontale.</source>
        <translation>A fluid, assumed ideal, is carried through a horizontal pipe.</translation>
    </message>
    <message>
        <source>On veut accélérer le fluide de sorte que sa vitesse soit multipliée par %1. Pour cela, la conduite comporte un convergent dont la paroi fait l’angle α avec l’axe.</source>
        <translation>The fluid is to be accelerated so that its velocity is multiplied by %1. For this, the pipe has a converging section whose wall makes the angle α with the axis.</translation>
    </message>
    <message>
        <source>Calculer le rayon R₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent.</source>
        <translation>Work out the outlet radius R₂, the outlet velocity V₂ and the length l of the converging section.</translation>
    </message>
    <message>
        <source>Calculer la section S₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent.</source>
        <translation>Work out the outlet area S₂, the outlet velocity V₂ and the length l of the converging section.</translation>
    </message>
    <message>
        <source>Continuité (fluide incompressible, écoulement permanent)&#xa0;: S₁·V₁ = S₂·V₂, la vitesse multipliée par k divise la section par k</source>
        <translation>Continuity (incompressible fluid, steady flow): S₁·V₁ = S₂·V₂, so multiplying the velocity by k divides the area by k</translation>
    </message>
    <message>
        <source>V₂ = k·V₁</source>
        <translation>V₂ = k·V₁</translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>R₂ = R₁/√(V₂/V₁)</source>
        <translation>R₂ = R₁/√(V₂/V₁)</translation>
    </message>
    <message>
        <source>S₂ = S₁/(V₂/V₁)</source>
        <translation>S₂ = S₁/(V₂/V₁)</translation>
    </message>
    <message>
        <source>R₁ = √(S₁/π)</source>
        <translation>R₁ = √(S₁/π)</translation>
    </message>
    <message>
        <source>R₂ = √(S₂/π)</source>
        <translation>R₂ = √(S₂/π)</translation>
    </message>
    <message>
        <source>Tronc de cône dont la paroi fait l’angle α avec l’axe</source>
        <translation>Truncated cone whose wall makes the angle α with the axis</translation>
    </message>
    <message>
        <source>(%1 − %2) / tan %3°</source>
        <translation>(%1 − %2) / tan %3°</translation>
    </message>
    <message>
        <source>Bernoulli (fluide parfait, écoulement permanent, conduite horizontale)&#xa0;: P₁ + ½·ρ·V₁² = P₂ + ½·ρ·V₂²</source>
        <translation>Bernoulli (ideal fluid, steady flow, horizontal pipe): P₁ + ½·ρ·V₁² = P₂ + ½·ρ·V₂²</translation>
    </message>
    <message>
        <source>Continuité&#xa0;: S₁·V₁ = S₂·V₂, d’où V₁ = V₂/r</source>
        <translation>Continuity: S₁·V₁ = S₂·V₂, hence V₁ = V₂/r</translation>
    </message>
    <message>
        <source>Rapport des sections</source>
        <translation>Ratio of the areas</translation>
    </message>
    <message>
        <source>r = S₁/S₂ = (R₁/R₂)²</source>
        <translation>r = S₁/S₂ = (R₁/R₂)²</translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation>Bernoulli and continuity</translation>
    </message>
    <message>
        <source>V₂ = √((P₁ − P₂)·2·r²/((r² − 1)·ρ))</source>
        <translation>V₂ = √((P₁ − P₂)·2·r²/((r² − 1)·ρ))</translation>
    </message>
    <message>
        <source>V₁ = V₂/r</source>
        <translation>V₁ = V₂/r</translation>
    </message>
    <message>
        <source>La vitesse du fluide est augmentée par la présence d’un convergent dont les sections d’entrée et de sortie ont des rayons connus. Connaissant les pressions P₁ à l’entrée et P₂ à la sortie du convergent, calculer la vitesse du fluide à l’entrée et à la sortie du convergent.</source>
        <translation>The velocity of the fluid is increased by a converging section whose inlet and outlet cross-sections have known radii. Knowing the pressures P₁ at the inlet and P₂ at the outlet of the converging section, work out the velocity of the fluid at the inlet and at the outlet of the converging section.</translation>
    </message>
</context>
<context>
    <name>Pitot</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>en laissant h en mm</source>
        <translation>by leaving h in mm</translation>
    </message>
    <message>
        <source>la conversion de h en m (1 mm = 10⁻³ m)</source>
        <translation>the conversion of h into m (1 mm = 10⁻³ m)</translation>
    </message>
    <message>
        <source>en écrivant le débit massique en t/s</source>
        <translation>by writing the mass flow rate in t/s</translation>
    </message>
    <message>
        <source>l’unité de la case, le kg/s (1 t = 1000 kg)</source>
        <translation>the box&apos;s unit, the kg/s (1 t = 1000 kg)</translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation>by forgetting the density</translation>
    </message>
    <message>
        <source>Qm = ρ·Qv</source>
        <translation>Qm = ρ·Qv</translation>
    </message>
    <message>
        <source>Fluide parfait, écoulement permanent&#xa0;; liquide au repos dans les tubes, ouverts à l’air libre&#xa0;: P₁ = P₂ = Patm aux surfaces libres 1 et 2</source>
        <translation>Ideal fluid, steady flow; liquid at rest in the tubes, open to the air: P₁ = P₂ = Patm at the free surfaces 1 and 2</translation>
    </message>
    <message>
        <source>Bernoulli le long de la ligne de courant qui aboutit au point d’arrêt A (VA = 0)&#xa0;: P + ½·ρ·V² = PA, où P est la pression de l’écoulement, celle que mesure le tube B</source>
        <translation>Bernoulli along the streamline that ends at the stagnation point A (VA = 0): P + ½·ρ·V² = PA, where P is the pressure of the flow, the one tube B measures</translation>
    </message>
    <message>
        <source>Hydrostatique dans les tubes (liquide au repos) et dans la section droite de la conduite&#xa0;: PA − P = ρ·g·h</source>
        <translation>Hydrostatics in the tubes (liquid at rest) and across the cross-section of the pipe: PA − P = ρ·g·h</translation>
    </message>
    <message>
        <source>Pitot</source>
        <translation>Pitot</translation>
    </message>
    <message>
        <source>V = √(2·g·h)</source>
        <translation>V = √(2·g·h)</translation>
    </message>
    <message>
        <source>Débit volumique dans la conduite de diamètre d</source>
        <translation>Volume flow rate in the pipe of diameter d</translation>
    </message>
    <message>
        <source>Qv = π·d²/4·V</source>
        <translation>Qv = π·d²/4·V</translation>
    </message>
    <message>
        <source>Débit massique</source>
        <translation>Mass flow rate</translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans une conduite de diamètre d à l’aide de deux tubes ouverts à l’air libre (surfaces libres 1 et 2 du liquide à Patm). Le tube débouchant en A est orienté face au courant, celui débouchant en B le long des lignes de courant&#xa0;: c’est le principe du tube de Pitot. En supposant l’écoulement permanent, calculer la vitesse V du fluide dans la conduite, au niveau des tubes, et ses débits volumique et massique.</source>
        <translation>Measuring the flow velocity of a fluid, assumed ideal, in a pipe of diameter d with two tubes open to the air (free surfaces 1 and 2 of the liquid at Patm). The tube whose mouth is at A faces the flow, the one whose mouth is at B lies along the streamlines: this is the principle of the Pitot tube. Assuming the flow steady, work out the velocity V of the fluid in the pipe, where the tubes are, and its volume and mass flow rates.</translation>
    </message>
    <message>
        <source>en donnant la vitesse au point d’arrêt A, à l’entrée du tube face au courant</source>
        <translation>by giving the velocity at the stagnation point A, at the mouth of the tube facing the flow</translation>
    </message>
    <message>
        <source>que la case demande la vitesse V de l’écoulement dans la conduite, au niveau des tubes, V = √(2·g·h)</source>
        <translation>that the box asks for the velocity V of the flow in the pipe, where the tubes are, V = √(2·g·h)</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Corrigez les réponses fausses, puis «&#xa0;Réessayer&#xa0;» (Alt+R)&#xa0;: le score garde la première correction.</source>
        <translation>Correct the wrong answers, then “Try again” (Alt+R): the score keeps the first marking.</translation>
    </message>
    <message>
        <source>Question %1 sur %2 de cet exercice</source>
        <extracomment>%1 the question&apos;s place among the questions of its exercise in the page, %2 how many there are.</extracomment>
        <translation>Question %1 of %2 of this exercise</translation>
    </message>
    <message>
        <source>Toutes les questions de cet exercice ont été faites&#xa0;: elles reviennent dans l’ordre.</source>
        <translation>Every question of this exercise has been done: they come back in order.</translation>
    </message>
    <message>
        <source>Questions faites&#xa0;: %1 sur %2.</source>
        <translation>Questions done: %1 of %2.</translation>
    </message>
    <message>
        <source>Justes du premier coup&#xa0;: %1.</source>
        <translation>Right first time: %1.</translation>
    </message>
    <message>
        <source>Justes après un nouvel essai&#xa0;: %1.</source>
        <translation>Right after a later try: %1.</translation>
    </message>
    <message>
        <source>Fausses&#xa0;: %1.</source>
        <translation>Wrong: %1.</translation>
    </message>
    <message>
        <source>Aucune question n’a encore été corrigée sur cet appareil.</source>
        <translation>No question has been marked on this device yet.</translation>
    </message>
    <message>
        <source>Questions faites</source>
        <translation>Questions done</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Exercice</source>
        <comment>the heading of the column of the exercises&apos; numbers</comment>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Résultat</source>
        <comment>the heading of the column of how each question went</comment>
        <translation>Result</translation>
    </message>
    <message>
        <source>juste du premier coup</source>
        <translation>right first time</translation>
    </message>
    <message>
        <source>juste après un nouvel essai</source>
        <translation>right after a later try</translation>
    </message>
    <message>
        <source>fausse</source>
        <comment>a question whose answers are not all right</comment>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Erreurs les plus fréquentes</source>
        <translation>Mistakes met most often</translation>
    </message>
    <message>
        <source>Aucune erreur typique reconnue.</source>
        <translation>No typical mistake recognised.</translation>
    </message>
    <message>
        <source>%1 (une fois)</source>
        <extracomment>%1 a mistake&apos;s name, met once.</extracomment>
        <translation>%1 (once)</translation>
    </message>
    <message>
        <source>%1 (%2 fois)</source>
        <extracomment>%1 a mistake&apos;s name, %2 how many times it was met (2 or more).</extracomment>
        <translation>%1 (%2 times)</translation>
    </message>
    <message>
        <source>Afficher le bilan</source>
        <translation>Show the summary</translation>
    </message>
    <message>
        <source>Masquer le bilan</source>
        <translation>Hide the summary</translation>
    </message>
    <message>
        <source>Effacer les progrès gardés sur cet appareil pour cette page&#xa0;?</source>
        <translation>Clear the progress kept on this device for this page?</translation>
    </message>
    <message>
        <source>Les progrès de cette page ont été effacés.</source>
        <translation>This page’s progress has been cleared.</translation>
    </message>
    <message>
        <source>Ce navigateur ne garde rien pour cette page&#xa0;: les progrès seront perdus à sa fermeture.</source>
        <translation>This browser keeps nothing for this page: the progress will be lost when it is closed.</translation>
    </message>
    <message>
        <source>Exercice %1 — g = %2 m/s²</source>
        <extracomment>%1 the exercises&apos; numbers, %2 g in m/s².</extracomment>
        <translation>Exercise %1 — g = %2 m/s²</translation>
    </message>
    <message>
        <source>Exercices %1 — g = %2 m/s²</source>
        <translation>Exercises %1 — g = %2 m/s²</translation>
    </message>
    <message>
        <source>1 question par exercice</source>
        <translation>1 question per exercise</translation>
    </message>
    <message>
        <source>%1 questions par exercice</source>
        <translation>%1 questions per exercise</translation>
    </message>
    <message>
        <source>Entraînement — dynamique des fluides</source>
        <translation>Practice — fluid dynamics</translation>
    </message>
    <message>
        <source>Cette page d’entraînement a besoin de JavaScript&#xa0;: activez-le dans le navigateur pour répondre aux questions.</source>
        <translation>This practice page needs JavaScript: turn it on in the browser to answer the questions.</translation>
    </message>
    <message>
        <source>Exercice</source>
        <comment>the label of the list of exercises</comment>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Données et réponses</source>
        <translation>Data and answers</translation>
    </message>
    <message>
        <source>Vos progrès</source>
        <translation>Your progress</translation>
    </message>
    <message>
        <source>Les progrès restent dans ce navigateur, sur cet appareil&#xa0;: cette page n’envoie rien.</source>
        <translation>Your progress stays in this browser, on this device: this page sends nothing.</translation>
    </message>
    <message>
        <source>Effacer les progrès</source>
        <translation>Clear the progress</translation>
    </message>
    <message>
        <source>la page d’entraînement est incomplète&#xa0;: %1 manque au programme</source>
        <translation>the practice page is incomplete: the program lacks %1</translation>
    </message>
    <message>
        <source>la page d’entraînement nomme une pièce inconnue&#xa0;: %1</source>
        <translation>the practice page names an unknown piece: %1</translation>
    </message>
</context>
<context>
    <name>Pump</name>
    <message>
        <source>en multipliant par le rendement</source>
        <translation>by multiplying by the efficiency</translation>
    </message>
    <message>
        <source>Pe = Pu/η, plus grande que Pu</source>
        <translation>Pe = Pu/η, larger than Pu</translation>
    </message>
    <message>
        <source>en oubliant le rendement</source>
        <translation>by forgetting the efficiency</translation>
    </message>
    <message>
        <source>que la case attend la puissance électrique, Pe = Pu/η</source>
        <translation>that the box expects the electrical power, Pe = Pu/η</translation>
    </message>
    <message>
        <source>en écrivant la puissance en W</source>
        <translation>by writing the power in W</translation>
    </message>
    <message>
        <source>l’unité de la case, le kW (1 kW = 1000 W)</source>
        <translation>the box&apos;s unit, the kW (1 kW = 1000 W)</translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation>by forgetting the density</translation>
    </message>
    <message>
        <source>Pe = ρ·g·Q₂·H/η</source>
        <translation>Pe = ρ·g·Q₂·H/η</translation>
    </message>
    <message>
        <source>Pu = ρ·g·Q₂·H</source>
        <translation>Pu = ρ·g·Q₂·H</translation>
    </message>
    <message>
        <source>en perdant le signe de Z₁</source>
        <translation>by losing the sign of Z₁</translation>
    </message>
    <message>
        <source>que le lac est sous la pompe, H = Z₂ − Z₁</source>
        <translation>that the lake is below the pump, H = Z₂ − Z₁</translation>
    </message>
    <message>
        <source>en prenant pour hauteur Z₂ seul</source>
        <translation>by taking Z₂ alone as the height</translation>
    </message>
    <message>
        <source>que la pompe élève l’eau depuis le lac, H = Z₂ − Z₁</source>
        <translation>that the pump lifts the water from the lake, H = Z₂ − Z₁</translation>
    </message>
    <message>
        <source>Points 1 et 2 à l’air libre&#xa0;: P₁ = P₂ = Patm&#xa0;; vitesse d’aspiration égale à la vitesse de refoulement&#xa0;: V₁ = V₂ = V</source>
        <translation>Points 1 and 2 in the open air: P₁ = P₂ = Patm; suction velocity equal to the delivery velocity: V₁ = V₂ = V</translation>
    </message>
    <message>
        <source>Bernoulli avec la hauteur manométrique H de la pompe, fluide parfait, pertes de charge négligées&#xa0;: P₁/(ρ·g) + V₁²/(2·g) + Z₁ + H = P₂/(ρ·g) + V₂²/(2·g) + Z₂</source>
        <translation>Bernoulli with the pump head H, ideal fluid, head losses neglected: P₁/(ρ·g) + V₁²/(2·g) + Z₁ + H = P₂/(ρ·g) + V₂²/(2·g) + Z₂</translation>
    </message>
    <message>
        <source>P₁ = P₂ et V₁ = V₂</source>
        <translation>P₁ = P₂ and V₁ = V₂</translation>
    </message>
    <message>
        <source>H = Z₂ − Z₁</source>
        <translation>H = Z₂ − Z₁</translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>V₁ = V₂ = 4·Q₂/(π·d²)</source>
        <translation>V₁ = V₂ = 4·Q₂/(π·d²)</translation>
    </message>
    <message>
        <source>Puissance électrique</source>
        <translation>Electrical power</translation>
    </message>
    <message>
        <source>Vitesses égales&#xa0;: V₂ = V₁ = %1 m/s</source>
        <translation>Equal velocities: V₂ = V₁ = %1 m/s</translation>
    </message>
    <message>
        <source>Q₂ = π·d²/4·V₁</source>
        <translation>Q₂ = π·d²/4·V₁</translation>
    </message>
    <message>
        <source>Puissance utile</source>
        <translation>Useful power</translation>
    </message>
    <message>
        <source>Un bassin est rempli en pompant de l’eau (fluide supposé parfait) d’un lac à travers une conduite de diamètre d, qui va de son entrée 1, au niveau de la surface du lac, à sa sortie 2, à l’air libre au-dessus du bassin. Les niveaux Z₁ et Z₂ de ces deux points sont repérés à partir de l’axe de la pompe (Z = 0). On suppose que la vitesse d’aspiration est égale à la vitesse de refoulement.</source>
        <translation>A pond is filled by pumping water (assumed an ideal fluid) from a lake through a pipe of diameter d, which runs from its inlet 1, at the level of the surface of the lake, to its outlet 2, in the open air above the pond. The levels Z₁ and Z₂ of these two points are measured from the axis of the pump (Z = 0). The suction velocity is assumed equal to the delivery velocity.</translation>
    </message>
    <message>
        <source>On veut déterminer les vitesses d’écoulement V₁ et V₂ et, en négligeant toutes les pertes de charge, la puissance électrique de la pompe.</source>
        <translation>Find the flow velocities V₁ and V₂ and, neglecting all head losses, the electrical power of the pump.</translation>
    </message>
    <message>
        <source>On veut déterminer la vitesse d’écoulement V₂, le débit volumique Q₂ et, en négligeant toutes les pertes de charge, la puissance utile de la pompe.</source>
        <translation>Find the flow velocity V₂, the volume flow rate Q₂ and, neglecting all head losses, the useful power of the pump.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1 est resté tel quel</source>
        <comment>a file left as it was</comment>
        <translation>%1 was left as it was</translation>
    </message>
    <message>
        <source>%1 sont restés tels quels</source>
        <comment>files left as they were</comment>
        <translation>%1 were left as they were</translation>
    </message>
    <message>
        <source> et </source>
        <comment>between the names of a list of files</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>le PDF n’aurait pas de texte</source>
        <translation>the PDF would have no text</translation>
    </message>
    <message>
        <source>les schémas du projet n’auraient pas de légendes</source>
        <translation>the project&apos;s diagrams would have no labels</translation>
    </message>
    <message>
        <source>aucune police du PDF n’a ce caractère</source>
        <translation>none of the PDF&apos;s fonts has this character</translation>
    </message>
    <message>
        <source>LaTeX n’a pas de forme pour ce caractère</source>
        <translation>LaTeX has no shape for this character</translation>
    </message>
    <message>
        <source>la sortie standard</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>interrompu</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>erreur inattendue</source>
        <translation>unexpected error</translation>
    </message>
    <message>
        <source>c’est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ouverture refusée</source>
        <translation>opening refused</translation>
    </message>
    <message>
        <source>écriture interrompue</source>
        <translation>writing interrupted</translation>
    </message>
    <message>
        <source>rivulon2-sheet&#xa0;: %1</source>
        <comment>a message of the command, after its name</comment>
        <translation>rivulon2-sheet: %1</translation>
    </message>
    <message>
        <source>%1 (copies&#xa0;: germes %2 à %3)</source>
        <translation>%1 (copies: seeds %2 to %3)</translation>
    </message>
    <message>
        <source>%1 question par exercice</source>
        <translation>%1 question per exercise</translation>
    </message>
    <message>
        <source>%1 questions par exercice</source>
        <translation>%1 questions per exercise</translation>
    </message>
    <message>
        <source>options «&#xa0;%1&#xa0;»&#xa0;; germe %2, exercices %3, %4, g = %5 m/s², séparateur décimal «&#xa0;%6&#xa0;»</source>
        <extracomment>The settings a file keeps: the options as given, the seed (of each copy), the exercises, the questions per exercise, g and the decimal separator.</extracomment>
        <translation>options ‘%1’; seed %2, exercises %3, %4, g = %5 m/s², decimal separator ‘%6’</translation>
    </message>
    <message>
        <source>l’argument «&#xa0;%1&#xa0;» n’est pas du texte UTF-8 (�&#xa0;: des octets illisibles)&#xa0;; nommez les fichiers en UTF-8</source>
        <translation>the argument ‘%1’ is not UTF-8 text (�: unreadable bytes); name the files in UTF-8</translation>
    </message>
    <message>
        <source>aucune police de caractères n’est disponible (fontconfig n’en trouve aucune)&#xa0;: %1&#xa0;; installez par exemple le paquet fonts-dejavu-core</source>
        <translation>no font is available (fontconfig finds none): %1; install for example the package fonts-dejavu-core</translation>
    </message>
    <message>
        <source>le séparateur décimal «&#xa0;%1&#xa0;» ne s’imprime pas&#xa0;: %2&#xa0;; choisissez-en un autre avec --decimal-separator (par exemple , ou .)</source>
        <translation>the decimal separator ‘%1’ cannot be printed: %2; choose another one with --decimal-separator (for example , or .)</translation>
    </message>
    <message>
        <source>refuse d’écrire %1&#xa0;: c’est %2, un des fichiers que la commande lit</source>
        <translation>refusing to write %1: it is %2, one of the files the command reads</translation>
    </message>
    <message>
        <source>refuse d’écrire les corrigés dans %1&#xa0;: c’est le fichier des copies, %2 (donnez à --key-output un autre fichier)</source>
        <translation>refusing to write the keys to %1: it is the file of the copies, %2 (give --key-output another file)</translation>
    </message>
    <message>
        <source>impossible d’écrire %1&#xa0;: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>interrompu&#xa0;; %1</source>
        <translation>interrupted; %1</translation>
    </message>
    <message>
        <source>image illisible&#xa0;: %1 (dossier des images&#xa0;: %2)</source>
        <translation>unreadable picture: %1 (folder of the pictures: %2)</translation>
    </message>
    <message>
        <source>rivulon2-sheet&#xa0;: attention, le questionnaire fait %1 Mo&#xa0;; bien des plateformes refusent un fichier de plus de 2 Mo (faites-en plusieurs, de moins de copies ou d’exercices).</source>
        <translation>rivulon2-sheet: warning, the quiz is %1 MB; many platforms refuse a file of more than 2 MB (make several, with fewer copies or exercises).</translation>
    </message>
    <message>
        <source>erreur inattendue&#xa0;: %1</source>
        <translation>unexpected error: %1</translation>
    </message>
    <message>
        <source>son fichier provisoire %1 a été remplacé par un autre&#xa0;: une autre sortie de la commande va sans doute au même fichier</source>
        <translation>its temporary file %1 was replaced by another: another output of the command probably goes to the same file</translation>
    </message>
</context>
<context>
    <name>SheetOptions</name>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>un nombre entier de 0 à 4294967295</source>
        <translation>a whole number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>Série (germe) de la première copie, de 0 à 4294967295. Par défaut elle est tirée de l’horloge&#xa0;; elle est toujours écrite dans la sortie, qui peut ainsi être refaite.</source>
        <translation>Series (seed) of the first copy, from 0 to 4294967295. By default it comes from the clock; it is always written in the output, which can thus be made again.</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>une liste de numéros d’exercice de 1 à %1 séparés par des virgules, comme 1,3,3</source>
        <translation>a list of exercise numbers from 1 to %1 separated by commas, such as 1,3,3</translation>
    </message>
    <message>
        <source>Numéros d’exercice de 1 à %1, séparés par des virgules, dans l’ordre voulu, répétitions permises, comme 1,3,3 (par défaut&#xa0;: tous).</source>
        <translation>Exercise numbers from 1 to %1, separated by commas, in the order wanted, repeats allowed, such as 1,3,3 (default: all).</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>un nombre entier de questions de 1 à 100000</source>
        <translation>a whole number of questions from 1 to 100000</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>9.8, 9.81 ou 10</source>
        <translation>9.8, 9.81 or 10</translation>
    </message>
    <message>
        <source>Accélération de la pesanteur g en m/s²&#xa0;: 9.8, 9.81 ou 10 (par défaut&#xa0;: 9.8), les trois choix du menu de la fenêtre&#xa0;; la virgule est acceptée aussi.</source>
        <translation>Gravitational acceleration g in m/s²: 9.8, 9.81 or 10 (default: 9.8), the three choices of the window&apos;s menu; a comma is taken too.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>un nombre entier de copies de 1 à 500</source>
        <translation>a whole number of copies from 1 to 500</translation>
    </message>
    <message>
        <source>Nombre de copies, de 1 à 500 (par défaut&#xa0;: 1), des séries S, S+1, S+2…</source>
        <translation>Number of copies, from 1 to 500 (default: 1), of the series S, S+1, S+2…</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>fr ou en</source>
        <translation>fr or en</translation>
    </message>
    <message>
        <source>Langue des fiches et des messages&#xa0;: fr (français) ou en (anglais). Par défaut, celle des réglages régionaux (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), sinon le français. Elle choisit aussi le séparateur décimal quand --decimal-separator n’est pas donné. Un même code donne la même question dans chaque langue.</source>
        <translation>Language of the sheets and of the messages: fr (French) or en (English). By default, that of the regional settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else French. It also chooses the decimal separator when --decimal-separator is not given. The same code gives the same question in each language.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>none, answers, solutions, answers+mistakes ou solutions+mistakes</source>
        <translation>none, answers, solutions, answers+mistakes or solutions+mistakes</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>le nom du fichier des corrigés</source>
        <translation>the name of the file of the keys</translation>
    </message>
    <message>
        <source>Écrit la grille et les corrigés dans ce fichier, à part des copies («&#xa0;-&#xa0;»&#xa0;: la sortie standard).</source>
        <translation>Writes the grid and the keys to this file, apart from the copies (‘-’: standard output).</translation>
    </message>
    <message>
        <source>(pdf) Chaque copie et chaque corrigé commencent sur une page impaire, pour une impression recto verso&#xa0;; (amc) chaque copie a un nombre pair de pages.</source>
        <translation>(pdf) Each copy and each key starts on an odd page, for double-sided printing; (amc) each copy has an even number of pages.</translation>
    </message>
    <message>
        <source>(html, pdf, amc) Les codes des questions et la série ne s’impriment que dans le corrigé&#xa0;: sur la copie d’un élève, ils lui permettraient de faire redonner les réponses par le programme.</source>
        <translation>(html, pdf, amc) The questions&apos; codes and the series are printed in the key only: on a learner&apos;s copy, they would let the learner have the program give the answers back.</translation>
    </message>
    <message>
        <source>un nombre entier de points par valeur demandée, de 1 à 100</source>
        <translation>a whole number of points per asked value, from 1 to 100</translation>
    </message>
    <message>
        <source>Points par valeur demandée, de 1 à 100 (par défaut&#xa0;: 1)&#xa0;; chaque copie en donne le total.</source>
        <translation>Points per asked value, from 1 to 100 (default: 1); each copy gives their total.</translation>
    </message>
    <message>
        <source>la note sur laquelle ramener le total, un nombre entier de 1 à 1000</source>
        <translation>the mark the total is scaled to, a whole number from 1 to 1000</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>ruled, blank ou none</source>
        <translation>ruled, blank or none</translation>
    </message>
    <message>
        <source>La place pour les calculs sous chaque question&#xa0;: ruled (réglée, par défaut), blank (blanche) ou none (aucune).</source>
        <translation>The room for working under each question: ruled (the default), blank or none.</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>une hauteur en millimètres, un nombre entier de 10 à 200</source>
        <translation>a height in millimetres, a whole number from 10 to 200</translation>
    </message>
    <message>
        <source>La hauteur de cette place en millimètres, de 10 à 200 (par défaut&#xa0;: 88, un tiers de page).</source>
        <translation>The height of this room in millimetres, from 10 to 200 (default: 88, a third of a page).</translation>
    </message>
    <message>
        <source>copy, exercise ou none</source>
        <translation>copy, exercise or none</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>le code d’une question, tel qu’une fiche l’imprime à côté de la question</source>
        <translation>a question&apos;s code, as a sheet prints it beside the question</translation>
    </message>
    <message>
        <source>La seule question dont une fiche imprime ce code à côté d’elle&#xa0;: son exercice, g et sa série viennent avec le code, qui va donc sans --seed, --exercises, --count, --gravity ni --copies. Un code mal recopié est refusé (code de sortie 2), jamais lu comme une autre question.</source>
        <translation>The one question beside which a sheet prints this code: its exercise, g and series come with the code, which therefore goes without --seed, --exercises, --count, --gravity and --copies. A code copied wrongly is refused (exit status 2), never read as another question.</translation>
    </message>
    <message>
        <source>le nom du fichier à écrire</source>
        <translation>the name of the file to write</translation>
    </message>
    <message>
        <source>Le fichier à écrire, ou «&#xa0;-&#xa0;» pour la sortie standard (par défaut&#xa0;: la sortie standard, sauf pour pdf, qui demande -o, et amc, qui demande -o DOSSIER). La fiche s’écrit dans un fichier temporaire à côté, qui ne prend le nom voulu qu’une fois complet&#xa0;: une fiche interrompue laisse le fichier tel qu’il était. Un tube ou un périphérique est écrit tel quel. Un des fichiers que la commande lit (ses images, le programme), par son nom ou par un lien, est refusé.</source>
        <translation>The file to write, or ‘-’ for standard output (default: standard output, except for pdf, which asks for -o, and amc, which asks for -o FOLDER). The sheet is written to a temporary file beside it, which takes the name wanted only once complete: an interrupted sheet leaves the file as it was. A pipe or a device is written as it is. One of the files the command reads (its pictures, the program), by its name or through a link, is refused.</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>le dossier d’un projet fait par --format amc</source>
        <translation>the folder of a project made by --format amc</translation>
    </message>
    <message>
        <source>Seule&#xa0;: vérifie ce qu’Auto Multiple Choice a lu des copies scannées d’un projet fait par --format amc, une fois les copies notées, et liste chaque copie dont une page à cases n’a pas été scannée, dont une valeur ne peut être lue (deux cases cochées dans une colonne) ou qui n’est associée à aucun élève de eleves.csv, puis les élèves sans copie. Code de sortie 0 s’il n’y a rien à signaler, 1 sinon.</source>
        <translation>Alone: checks what Auto Multiple Choice has read of the scanned copies of a project made by --format amc, once the copies are marked, and lists each copy with a page of boxes that was not scanned, with a value that cannot be read (two boxes crossed in one column) or that is matched with no learner of eleves.csv, then the learners without a copy. Exit status 0 when there is nothing to report, 1 otherwise.</translation>
    </message>
    <message>
        <source>Affiche cette aide et quitte.</source>
        <translation>Shows this help and quits.</translation>
    </message>
    <message>
        <source>Affiche la version et la licence, et quitte.</source>
        <translation>Shows the version and the licence, and quits.</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>AMC fait lui-même les corrigés (DOC-corrige.pdf, voir README.txt)</source>
        <translation>AMC makes the keys itself (DOC-corrige.pdf, see README.txt)</translation>
    </message>
    <message>
        <source>elle range les questions d’un questionnaire moodle</source>
        <translation>it files the questions of a moodle quiz</translation>
    </message>
    <message>
        <source>--format pdf demande -o FICHIER (ou -o - pour la sortie standard)</source>
        <translation>--format pdf asks for -o FILE (or -o - for standard output)</translation>
    </message>
    <message>
        <source>--key-output ne vaut que pour --format html ou pdf</source>
        <translation>--key-output applies only to --format html or pdf</translation>
    </message>
    <message>
        <source>--key-output écrit les corrigés, que --key none supprime</source>
        <translation>--key-output writes the keys, which --key none leaves out</translation>
    </message>
    <message>
        <source>%1 est donnée deux fois</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>%1 ne prend pas de valeur</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 attend %2, pas %3</source>
        <translation>%1 expects %2, not %3</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: rivulon2-sheet [options]
</source>
        <translation>Usage: rivulon2-sheet [options]
</translation>
    </message>
    <message>
        <source>Imprime des fiches d’exercices de dynamique des fluides avec leurs corrigés, tirées par le code même des questions&#xa0;: la même série donne les mêmes questions que la fenêtre.</source>
        <translation>Prints worksheets of exercises on fluid dynamics with their keys, drawn by the questions&apos; own code: the same series gives the same questions as the window.</translation>
    </message>
    <message>
        <source>Une ligne jsonl donne copy, exercise, index, seed, code, gravity, fluid, statement, les onze emplacements (slots), &quot;solution&quot;&#xa0;: les lignes du calcul, en français, comme le corrigé, et avec +mistakes &quot;mistakes&quot;&#xa0;: les valeurs que donnent les erreurs typiques des valeurs demandées, avec leur message.</source>
        <translation>A jsonl line gives copy, exercise, index, seed, code, gravity, fluid, statement, the eleven slots, &quot;solution&quot;: the lines of the working, in the language of the sheet, as in the key, and with +mistakes &quot;mistakes&quot;: the values that the typical mistakes give for the asked values, with their message.</translation>
    </message>
    <message>
        <source>Code de sortie&#xa0;: 0 la fiche est écrite, 1 elle n’a pu être faite ou écrite, 2 ligne de commande erronée, 128+n arrêtée par le signal n.</source>
        <translation>Exit status: 0 the sheet is written, 1 it could not be made or written, 2 wrong command line, 128+n stopped by signal n.</translation>
    </message>
    <message>
        <source>Les images sont lues dans RIVULON2_DATA s’il est donné, sinon dans ../share/rivulon2 à côté du programme, sinon dans le dossier rivulon2 des dossiers de données XDG, sinon dans le dossier des images de la compilation.</source>
        <translation>The pictures are read in RIVULON2_DATA when it is given, else in ../share/rivulon2 beside the program, else in the rivulon2 folder of the XDG data folders, else in the build&apos;s folder of pictures.</translation>
    </message>
    <message>
        <source>Où un questionnaire moodle range ses questions dans la banque de questions, sous une catégorie nommée d’après ses séries ($course$/Rivulon2/Séries S à T, une seule copie&#xa0;: $course$/Rivulon2/Série S)&#xa0;: copy, une catégorie par copie (…/Copie N (série S), par défaut), exercise, une par exercice (…/Exercice N), ou none, la catégorie par défaut du cours.</source>
        <translation>Where a moodle quiz files its questions in the question bank, under a category named after its series ($course$/Rivulon2/Series S to T, a single copy: $course$/Rivulon2/Series S): copy, one category per copy (…/Copy N (series S), the default), exercise, one per exercise (…/Exercise N), or none, the course&apos;s default category.</translation>
    </message>
    <message>
        <source>Corrigés des fiches html et pdf&#xa0;: none (les copies seules), answers (les réponses) ou solutions (les réponses et leur calcul, par défaut)&#xa0;; answers+mistakes et solutions+mistakes y ajoutent, sous «&#xa0;Erreurs fréquentes&#xa0;», les valeurs que donnent les erreurs typiques, chacune avec le nom de l’erreur, et au jsonl son membre &quot;mistakes&quot;. Toutes les copies viennent d’abord, puis la grille de correction de la classe et les corrigés, chacun en tête avec sa copie.</source>
        <translation>Keys of the html and pdf sheets: none (the copies alone), answers (the answers) or solutions (the answers and their working, the default); answers+mistakes and solutions+mistakes add, under ‘Common mistakes’, the values that the typical mistakes give, each with the name of the mistake, and to the jsonl its member &quot;mistakes&quot;. All the copies come first, then the marking grid of the class and the keys, each headed with its copy.</translation>
    </message>
    <message>
        <source>Ramène le total de chaque copie sur N, de 1 à 1000 («&#xa0;/&#xa0;20&#xa0;»).</source>
        <translation>Scales the total of each copy to N, from 1 to 1000 (‘/ 20’).</translation>
    </message>
    <message>
        <source>Séparateur décimal des nombres&#xa0;: un caractère qui n’est ni une lettre, ni un chiffre, ni un signe, ni un blanc, ni «&#xa0;:&#xa0;» (par défaut&#xa0;: celui de --lang s’il est donné, sinon celui des réglages régionaux).</source>
        <translation>Decimal separator of the numbers: a character that is neither a letter, nor a digit, nor a sign, nor a blank, nor ‘:’ (default: that of --lang when it is given, else that of the regional settings).</translation>
    </message>
    <message>
        <source>Questions par exercice, de 1 à 100000 (par défaut&#xa0;: 5). Une copie imprimée (html, pdf) compte au plus %1&#xa0;questions (exercices × questions par exercice), une page d’entraînement (practice) au plus %2&#xa0;; le jsonl et moodle n’ont pas de limite, et leur mémoire ne croît pas avec eux.</source>
        <translation>Questions per exercise, from 1 to 100000 (default: 5). A printed copy (html, pdf) holds at most %1 questions (exercises × questions per exercise), a practice page (practice) at most %2; jsonl and moodle have no limit, and their memory does not grow with them.</translation>
    </message>
    <message>
        <source>jsonl, html, pdf, moodle, amc ou practice</source>
        <translation>jsonl, html, pdf, moodle, amc or practice</translation>
    </message>
    <message>
        <source>jsonl (par défaut), un objet JSON par ligne et par question&#xa0;; html ou pdf, les copies à imprimer, puis la grille de correction et les corrigés&#xa0;; moodle, un questionnaire Moodle XML à importer, une question cloze par question&#xa0;; amc, un projet Auto Multiple Choice (un dossier, -o DOSSIER) à imprimer, scanner et noter, dont le README.txt donne les commandes&#xa0;; practice, une page d’entraînement (un seul fichier HTML, sans réseau) qui pose les questions, corrige et explique les erreurs comme la fenêtre, dans tout navigateur, et garde les progrès de l’élève sur son appareil.</source>
        <translation>jsonl (the default), one JSON object per line and per question; html or pdf, the copies to print, then the marking grid and the keys; moodle, a Moodle XML quiz to import, one cloze question per question; amc, an Auto Multiple Choice project (a folder, -o FOLDER) to print, scan and mark, whose README.txt gives the commands; practice, a practice page (one HTML file, no network) that asks the questions, marks them and explains the mistakes as the window does, in any browser, and keeps the learner’s progress on their device.</translation>
    </message>
    <message>
        <source>--lang attend fr ou en, pas «&#xa0;%1&#xa0;»</source>
        <translation>--lang takes fr or en, not ‘%1’</translation>
    </message>
    <message>
        <source>un seul caractère qui ne soit ni une lettre, ni un chiffre, ni un signe, ni un blanc, ni «&#xa0;:&#xa0;»</source>
        <translation>a single character that is neither a letter, nor a digit, nor a sign, nor a blank, nor ‘:’</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>une copie d’AMC n’a pas de place pour les calculs&#xa0;; donnez du papier de brouillon</source>
        <translation>an AMC copy has no room for working; hand out scrap paper</translation>
    </message>
    <message>
        <source>%1 ne vaut pas pour --format amc&#xa0;: %2</source>
        <translation>%1 does not apply to --format amc: %2</translation>
    </message>
    <message>
        <source>--amc-check se donne seule&#xa0;: elle lit le projet tel qu’AMC l’a laissé</source>
        <translation>--amc-check goes alone: it reads the project as AMC left it</translation>
    </message>
    <message>
        <source>--format amc demande -o DOSSIER&#xa0;: un projet Auto Multiple Choice est un dossier</source>
        <translation>--format amc asks for -o FOLDER: an Auto Multiple Choice project is a folder</translation>
    </message>
    <message>
        <source>--key-output nomme le même fichier que -o&#xa0;: les corrigés vont dans un autre fichier</source>
        <translation>--key-output names the same file as -o: the keys go to another file</translation>
    </message>
    <message>
        <source>--hide-codes ne vaut que pour --format html, pdf ou amc&#xa0;: elle garde les codes hors des copies imprimées des élèves</source>
        <translation>--hide-codes applies only to --format html, pdf or amc: it keeps the codes off the learners&apos; printed copies</translation>
    </message>
    <message>
        <source>--duplex ne vaut que pour --format pdf ou amc&#xa0;: un navigateur n’ajoute pas de page blanche pour faire commencer une copie sur une page impaire</source>
        <translation>--duplex applies only to --format pdf or amc: a browser adds no blank page to make a copy start on an odd page</translation>
    </message>
    <message>
        <source>--copies ne vaut pas pour --format practice&#xa0;: la page d’entraînement pose les questions d’une seule série&#xa0;; faites une page par série</source>
        <translation>--copies does not apply to --format practice: a practice page asks the questions of one series; make one page per series</translation>
    </message>
    <message>
        <source>une page d’entraînement compte au plus %1 questions&#xa0;; --exercises (%2 exercices) et --count %3 en demandent %4&#xa0;: réduisez la liste ou le nombre de questions</source>
        <translation>a practice page holds at most %1 questions; --exercises (%2 exercises) and --count %3 ask for %4: shorten the list or the number of questions</translation>
    </message>
    <message>
        <source>une copie imprimée (html, pdf) compte au plus %1 questions&#xa0;; --exercises (%2 exercices) et --count %3 en demandent %4&#xa0;: réduisez la liste ou le nombre de questions, ou prenez --format jsonl</source>
        <translation>a printed copy (html, pdf) holds at most %1 questions; --exercises (%2 exercises) and --count %3 ask for %4: shorten the list or the number of questions, or take --format jsonl</translation>
    </message>
    <message>
        <source>argument inattendu %1&#xa0;; chaque valeur suit son option (voir --help)</source>
        <translation>unexpected argument %1; each value follows its option (see --help)</translation>
    </message>
    <message>
        <source>option inconnue %1&#xa0;; les options sont %2</source>
        <translation>unknown option %1; the options are %2</translation>
    </message>
    <message>
        <source>%1 attend une valeur&#xa0;: %2</source>
        <translation>%1 expects a value: %2</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <comment>a refused code and why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>--code désigne son propre exercice, g et série&#xa0;: il va sans %1</source>
        <translation>--code names its own exercise, g and series: it goes without %1</translation>
    </message>
    <message>
        <source>Seule&#xa0;: ce que la classe a fait, une fois les copies d’un projet fait par --format amc lues et notées par Auto Multiple Choice. Pour chaque copie et chaque valeur demandée, la valeur lue, juste ou fausse, et ce qu’une valeur fausse révèle (erreur typique, valeurs intermédiaires arrondies, erreur en amont), comme la fenêtre le dit&#xa0;; pour chaque valeur du sujet, combien de copies ont fait chaque erreur. Écrit, dans le dossier exports/ du projet, erreurs.pdf à imprimer (la classe, puis une page par copie), erreurs-copies.csv et erreurs-classe.csv pour un tableur (UTF-8, champs séparés par «&#xa0;;&#xa0;» quand les valeurs ont la virgule décimale, comme l’attend un tableur réglé en français, par «&#xa0;,&#xa0;» sinon). Une valeur qu’AMC n’a pu lire n’est jamais comptée comme une erreur.</source>
        <translation>Alone: what the class did, once the copies of a project made by --format amc have been read and marked by Auto Multiple Choice. For each copy and each value asked, the value read, right or wrong, and what a wrong value reveals (a typical mistake, rounded intermediate values, an error upstream), as the window says it; for each value of the test, how many copies made each mistake. Writes, into the project’s exports/ folder, erreurs.pdf to print (the class, then a page per copy), and erreurs-copies.csv and erreurs-classe.csv for a spreadsheet (UTF-8, fields separated by “;” where the values have a decimal comma, as a spreadsheet set for French expects, by “,” otherwise). A value AMC could not read is never counted as a mistake.</translation>
    </message>
    <message>
        <source>--amc-report se donne seule&#xa0;: elle lit le projet tel qu’AMC l’a laissé et écrit dans son dossier exports/</source>
        <translation>--amc-report goes alone: it reads the project as AMC left it and writes into its exports/ folder</translation>
    </message>
</context>
<context>
    <name>SheetPictures</name>
    <message>
        <source>une instruction &lt;?%1…?&gt;</source>
        <translation>an instruction &lt;?%1…?&gt;</translation>
    </message>
    <message>
        <source>une déclaration d’entité</source>
        <translation>an entity declaration</translation>
    </message>
    <message>
        <source>un élément &lt;%1&gt;</source>
        <translation>an element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>un attribut d’événement (%1)</source>
        <translation>an event attribute (%1)</translation>
    </message>
    <message>
        <source>une référence externe (%1=&quot;%2&quot;)</source>
        <translation>an external reference (%1=&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>une référence externe dans &lt;style&gt;</source>
        <translation>an external reference in &lt;style&gt;</translation>
    </message>
    <message>
        <source>impossible d’ouvrir %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>%1 est trop volumineuse pour un schéma (%2 Kio au plus)</source>
        <translation>%1 is too large for a diagram (%2 KiB at most)</translation>
    </message>
    <message>
        <source>l’image vectorielle «&#xa0;%1&#xa0;»</source>
        <translation>the vector picture ‘%1’</translation>
    </message>
    <message>
        <source>impossible d’ouvrir %1&#xa0;: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>impossible d’ouvrir %1&#xa0;: ce n’est pas un fichier ordinaire</source>
        <translation>cannot open %1: it is not a regular file</translation>
    </message>
    <message>
        <source>l’image vectorielle «&#xa0;%1&#xa0;» est illisible</source>
        <translation>the vector picture ‘%1’ is unreadable</translation>
    </message>
    <message>
        <source>un élément &lt;%1&gt;, qui n’est pas du dessin</source>
        <translation>an element &lt;%1&gt;, which is not drawing</translation>
    </message>
    <message>
        <source>un échappement CSS (%1)</source>
        <translation>a CSS escape (%1)</translation>
    </message>
    <message>
        <source>%1 contient %2&#xa0;: un schéma ne contient que du dessin, sans script, attribut d’événement ni référence externe</source>
        <translation>%1 holds %2: a diagram holds nothing but drawing, with no script, no event attribute and no external reference</translation>
    </message>
</context>
<context>
    <name>Siphon</name>
    <message>
        <source>que le jet sort à l’air libre, à la pression Patm</source>
        <translation>that the jet comes out into the open air, at the pressure Patm</translation>
    </message>
    <message>
        <source>en prenant à la sortie la pression de sa profondeur, Patm + ρ·g·H</source>
        <translation>by taking at the outlet the pressure of its depth, Patm + ρ·g·H</translation>
    </message>
    <message>
        <source>en retranchant ½·ρ·V₂² de Patm à la sortie</source>
        <translation>by subtracting ½·ρ·V₂² from Patm at the outlet</translation>
    </message>
    <message>
        <source>en prenant le diamètre d pour le rayon</source>
        <translation>by taking the diameter d for the radius</translation>
    </message>
    <message>
        <source>S = π·d²/4</source>
        <translation>S = π·d²/4</translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation>by forgetting the density</translation>
    </message>
    <message>
        <source>h max = Patm/(ρ·g) − H</source>
        <translation>h max = Patm/(ρ·g) − H</translation>
    </message>
    <message>
        <source>P₃ = Patm − ρ·g·(H + h)</source>
        <translation>P₃ = Patm − ρ·g·(H + h)</translation>
    </message>
    <message>
        <source>en oubliant l’énergie cinétique en B</source>
        <translation>by forgetting the kinetic energy at B</translation>
    </message>
    <message>
        <source>½·ρ·V₂² = ρ·g·H</source>
        <translation>½·ρ·V₂² = ρ·g·H</translation>
    </message>
    <message>
        <source>en oubliant le facteur 2 de 2·g·H</source>
        <translation>by forgetting the factor 2 in 2·g·H</translation>
    </message>
    <message>
        <source>H = V₂²/(2·g)</source>
        <translation>H = V₂²/(2·g)</translation>
    </message>
    <message>
        <source>en oubliant le carré de V₂</source>
        <translation>by forgetting the square of V₂</translation>
    </message>
    <message>
        <source>en laissant Patm en bar</source>
        <translation>by leaving Patm in bar</translation>
    </message>
    <message>
        <source>la conversion de Patm en Pa (1 bar = 10⁵ Pa)</source>
        <translation>the conversion of Patm into Pa (1 bar = 10⁵ Pa)</translation>
    </message>
    <message>
        <source>en prenant relative la pression nulle au sommet B</source>
        <translation>by taking the zero pressure at the top B as a gauge pressure</translation>
    </message>
    <message>
        <source>que la pression qui s’y annule est absolue</source>
        <translation>that the pressure which falls to zero there is absolute</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>V₂</source>
        <translation>V₂</translation>
    </message>
    <message>
        <source>que Torricelli prend la profondeur H de la sortie sous la surface</source>
        <translation>that Torricelli takes the depth H of the outlet below the surface</translation>
    </message>
    <message>
        <source>en prenant dans Torricelli la hauteur h du sommet B</source>
        <translation>by taking in Torricelli the height h of the top B</translation>
    </message>
    <message>
        <source>en prenant dans Torricelli la hauteur du sommet B au-dessus de la sortie, H + h</source>
        <translation>by taking in Torricelli the height of the top B above the outlet, H + h</translation>
    </message>
    <message>
        <source>en prenant à la surface la vitesse de la sortie</source>
        <translation>by taking at the surface the velocity of the outlet</translation>
    </message>
    <message>
        <source>la continuité, la surface du grand réservoir ne descendant qu’à peine (V₁ ≈ 0)</source>
        <translation>continuity, the surface of the large tank hardly falling (V₁ ≈ 0)</translation>
    </message>
    <message>
        <source>en donnant la pression relative</source>
        <translation>by giving the gauge pressure</translation>
    </message>
    <message>
        <source>que la case attend la pression absolue, Patm comprise</source>
        <translation>that the box expects the absolute pressure, Patm included</translation>
    </message>
    <message>
        <source>en prenant au sommet B la pression atmosphérique</source>
        <translation>by taking the atmospheric pressure at the top B</translation>
    </message>
    <message>
        <source>P₃ = Patm − ρ·g·(H + h), plus basse que Patm au-dessus de la surface</source>
        <translation>P₃ = Patm − ρ·g·(H + h), lower than Patm above the surface</translation>
    </message>
    <message>
        <source>en oubliant le ½ de ½·ρ·V₂² au sommet B</source>
        <translation>by forgetting the ½ in ½·ρ·V₂² at the top B</translation>
    </message>
    <message>
        <source>Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait. Le réservoir et le siphon sont supposés ouverts à l’atmosphère.</source>
        <translation>A siphon of diameter d is fed by a tank that is large compared with d (the level of the fluid in the tank falling very slowly) and holds a fluid, assumed ideal. The tank and the siphon are assumed open to the atmosphere.</translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre (1) et la sortie (2), fluide parfait, écoulement permanent&#xa0;: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, avec z₁ − z₂ = H</source>
        <translation>Bernoulli between the free surface (1) and the outlet (2), ideal fluid, steady flow: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, with z₁ − z₂ = H</translation>
    </message>
    <message>
        <source>Sortie à l’air libre&#xa0;: P₂ = Patm = 1 bar</source>
        <translation>Outlet in the open air: P₂ = Patm = 1 bar</translation>
    </message>
    <message>
        <source>Niveau quasi constant&#xa0;: V₁ = 0 m/s</source>
        <translation>Level almost constant: V₁ = 0 m/s</translation>
    </message>
    <message>
        <source>Torricelli</source>
        <translation>Torricelli</translation>
    </message>
    <message>
        <source>V₂ = √(2·g·H)</source>
        <translation>V₂ = √(2·g·H)</translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>Q₂ = π·d²/4·V₂</source>
        <translation>Q₂ = π·d²/4·V₂</translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre et le point B, à la hauteur h au-dessus d’elle, où la vitesse est V₂&#xa0;: Patm = P₃ + ½·ρ·V₂² + ρ·g·h, avec ½·ρ·V₂² = ρ·g·H</source>
        <translation>Bernoulli between the free surface and the point B, at the height h above it, where the velocity is V₂: Patm = P₃ + ½·ρ·V₂² + ρ·g·h, with ½·ρ·V₂² = ρ·g·H</translation>
    </message>
    <message>
        <source>Surface libre et sortie à l’air libre&#xa0;: P₁ = P₂ = Patm = 1 bar</source>
        <translation>Free surface and outlet in the open air: P₁ = P₂ = Patm = 1 bar</translation>
    </message>
    <message>
        <source>V₂ = Q₂/(π·d²/4)</source>
        <translation>V₂ = Q₂/(π·d²/4)</translation>
    </message>
    <message>
        <source>Torricelli (V₁ = 0)</source>
        <translation>Torricelli (V₁ = 0)</translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre et le point B&#xa0;: P₃ = Patm − ρ·g·(H + h), qui diminue quand h augmente&#xa0;; la pression absolue ne peut pas descendre sous zéro&#xa0;: P₃ ≥ 0</source>
        <translation>Bernoulli between the free surface and the point B: P₃ = Patm − ρ·g·(H + h), which decreases as h increases; the absolute pressure cannot fall below zero: P₃ ≥ 0</translation>
    </message>
    <message>
        <source>Pression nulle en B</source>
        <translation>Zero pressure at B</translation>
    </message>
    <message>
        <source>Remarque&#xa0;: bien avant que la pression en B ne s’annule, le liquide s’y vaporise dès qu’elle atteint sa pression de vapeur saturante, plusieurs dizaines de kPa pour l’essence, très volatile&#xa0;: le siphon se désamorce, et la hauteur h réellement possible est nettement plus faible.</source>
        <translation>Note: well before the pressure at B falls to zero, the liquid vaporises there as soon as it reaches its saturated vapour pressure, several tens of kPa for petrol, which is very volatile: the siphon stops, and the height h really possible is much lower.</translation>
    </message>
    <message>
        <source>Remarque&#xa0;: le liquide se vaporise en B dès que la pression y atteint sa pression de vapeur saturante (2,3 kPa pour l’eau à 20&#xa0;°C), un peu avant de s’annuler&#xa0;: la hauteur h réellement possible est un peu plus faible.</source>
        <translation>Note: the liquid vaporises at B as soon as the pressure there reaches its saturated vapour pressure (2.3 kPa for water at 20&#xa0;°C), a little before falling to zero: the height h really possible is a little lower.</translation>
    </message>
    <message>
        <source>La sortie 2 est à la profondeur H sous la surface libre 1, le sommet B du siphon à la hauteur h au-dessus d’elle. On veut déterminer les vitesses V₁, V₂, la pression P₂ et le débit volumique Q₂ en sortie du siphon. Quelle est la pression P₃ au sommet B&#xa0;?</source>
        <translation>The outlet 2 lies at the depth H below the free surface 1, the top B of the siphon at the height h above it. Find the velocities V₁, V₂, the pressure P₂ and the volume flow rate Q₂ at the outlet of the siphon. What is the pressure P₃ at the top B?</translation>
    </message>
    <message>
        <source>Connaissant le débit volumique Q₂ en sortie, on veut déterminer les pressions P₁, P₂ aux points 1 (surface libre) et 2 (sortie) et la profondeur H de la sortie sous la surface libre. Quelle est la hauteur maximale h du sommet B du siphon au-dessus de cette surface&#xa0;?</source>
        <translation>Knowing the volume flow rate Q₂ at the outlet, find the pressures P₁, P₂ at the points 1 (free surface) and 2 (outlet) and the depth H of the outlet below the free surface. What is the greatest height h of the top B of the siphon above this surface?</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Pression %1</source>
        <extracomment>Each caption names a quantity before its symbol %1 (&quot;Pression P₁&quot;), or the point %1 of the set-up where it is taken (&quot;Pression en A&quot;); it fits a label of about fourteen characters.</extracomment>
        <translation>Pressure %1</translation>
    </message>
    <message>
        <source>Pression en %1</source>
        <translation>Pressure at %1</translation>
    </message>
    <message>
        <source>Rayon %1</source>
        <translation>Radius %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation>Area %1</translation>
    </message>
    <message>
        <source>Diamètre %1</source>
        <translation>Diameter %1</translation>
    </message>
    <message>
        <source>Vitesse %1</source>
        <translation>Velocity %1</translation>
    </message>
    <message>
        <source>Vitesse en %1</source>
        <translation>Velocity at %1</translation>
    </message>
    <message>
        <source>Hauteur %1</source>
        <translation>Height %1</translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <extracomment>The height of a point above the reference level.</extracomment>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Débit %1</source>
        <extracomment>A flow rate: a volume flow rate in L/s, a mass flow rate in kg/s.</extracomment>
        <translation>Flow rate %1</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <translation>Angle %1</translation>
    </message>
    <message>
        <source>Longueur %1</source>
        <translation>Length %1</translation>
    </message>
    <message>
        <source>Temps %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>Rendement %1</source>
        <translation>Efficiency %1</translation>
    </message>
    <message>
        <source>Puissance %1</source>
        <translation>Power %1</translation>
    </message>
    <message>
        <source>h maximale</source>
        <extracomment>The greatest height h of the siphon&apos;s top above the free surface.</extracomment>
        <translation>Maximum h</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 h %2 min (%3)</source>
        <extracomment>A time in hours and minutes, then as h:mm: &quot;1 h 15 min (1:15)&quot;.</extracomment>
        <translation>%1 h %2 min (%3)</translation>
    </message>
    <message>
        <source>&#xa0;: </source>
        <extracomment>Between a law and the relation it gives: &quot;Torricelli : V₂ = √(2·g·H) = …&quot;.</extracomment>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>L/s</source>
        <translation>L/s</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>kg/s</source>
        <translation>kg/s</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>m³/s</source>
        <translation>m³/s</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>kg/m³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation>h:mm</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>The unit label of the efficiency, which no exercise shows.</extracomment>
        <translation>unit</translation>
    </message>
</context>
<context>
    <name>Venturi</name>
    <message>
        <source>en oubliant le facteur 2 de 2·g·h</source>
        <translation>by forgetting the factor 2 in 2·g·h</translation>
    </message>
    <message>
        <source>VB² − VA² = 2·g·h</source>
        <translation>VB² − VA² = 2·g·h</translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation>by forgetting the square root</translation>
    </message>
    <message>
        <source>que Bernoulli donne VA², pas VA</source>
        <translation>that Bernoulli gives VA², not VA</translation>
    </message>
    <message>
        <source>en laissant h en mm</source>
        <translation>by leaving h in mm</translation>
    </message>
    <message>
        <source>la conversion de h en m (1 mm = 10⁻³ m)</source>
        <translation>the conversion of h into m (1 mm = 10⁻³ m)</translation>
    </message>
    <message>
        <source>en oubliant le carré de α dans Bernoulli</source>
        <translation>by forgetting the square of α in Bernoulli</translation>
    </message>
    <message>
        <source>VB² − VA² = (α² − 1)·VA²</source>
        <translation>VB² − VA² = (α² − 1)·VA²</translation>
    </message>
    <message>
        <source>en n’élevant pas au carré le rapport des diamètres</source>
        <translation>by not squaring the ratio of the diameters</translation>
    </message>
    <message>
        <source>α = SA/SB = (D/d)²</source>
        <translation>α = SA/SB = (D/d)²</translation>
    </message>
    <message>
        <source>en prenant le diamètre D pour le rayon</source>
        <translation>by taking the diameter D for the radius</translation>
    </message>
    <message>
        <source>SA = π·D²/4</source>
        <translation>SA = π·D²/4</translation>
    </message>
    <message>
        <source>que Bernoulli entre A et B donne VA = √(2·g·h/(α² − 1))</source>
        <translation>that Bernoulli between A and B gives VA = √(2·g·h/(α² − 1))</translation>
    </message>
    <message>
        <source>en prenant pour VA la relation de Pitot, √(2·g·h)</source>
        <translation>by taking for VA the Pitot tube&apos;s relation, √(2·g·h)</translation>
    </message>
    <message>
        <source>en négligeant VA dans Bernoulli</source>
        <translation>by neglecting VA in Bernoulli</translation>
    </message>
    <message>
        <source>VB² − VA² = 2·g·h, avec VB = α·VA</source>
        <translation>VB² − VA² = 2·g·h, with VB = α·VA</translation>
    </message>
    <message>
        <source>en prenant la même vitesse en A et en B</source>
        <translation>by taking the same velocity at A and at B</translation>
    </message>
    <message>
        <source>la continuité, VB = α·VA</source>
        <translation>continuity, VB = α·VA</translation>
    </message>
    <message>
        <source>avec la section de B et la vitesse en A</source>
        <translation>with the area at B and the velocity at A</translation>
    </message>
    <message>
        <source>Q = SA·VA = SB·VB</source>
        <translation>Q = SA·VA = SB·VB</translation>
    </message>
    <message>
        <source>d = D/√α</source>
        <translation>d = D/√α</translation>
    </message>
    <message>
        <source>en inversant le rapport des sections</source>
        <translation>by inverting the ratio of the areas</translation>
    </message>
    <message>
        <source>SB = SA/α, plus petite que SA</source>
        <translation>SB = SA/α, smaller than SA</translation>
    </message>
    <message>
        <source>en écrivant le diamètre en m</source>
        <translation>by writing the diameter in m</translation>
    </message>
    <message>
        <source>l’unité de la case, le mm</source>
        <translation>the box&apos;s unit, the mm</translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi&#xa0;: conduite principale A de diamètre D, étranglement de diamètre d en B. Deux tubes ouverts à l’air libre débouchent l’un en A, l’autre en B (surfaces libres 1 et 2 du liquide à Patm).</source>
        <translation>Measuring the flow velocity of a fluid, assumed ideal, in a Venturi meter: a main pipe A of diameter D, a throat of diameter d at B. Two tubes open to the air have their mouths one at A, the other at B (free surfaces 1 and 2 of the liquid at Patm).</translation>
    </message>
    <message>
        <source>À partir de la dénivellation h entre les deux tubes, calculer la vitesse du fluide en A et en B et son débit volumique.</source>
        <translation>From the difference in level h between the two tubes, work out the velocity of the fluid at A and at B and its volume flow rate.</translation>
    </message>
    <message>
        <source>Sachant que la section de A vaut %1 fois celle de B, et à partir de la dénivellation h entre les deux tubes, calculer le diamètre d de l’étranglement, la vitesse du fluide en A et en B et son débit volumique.</source>
        <translation>Given that the area at A is %1 times that at B, and from the difference in level h between the two tubes, work out the diameter d of the throat, the velocity of the fluid at A and at B and its volume flow rate.</translation>
    </message>
    <message>
        <source>Fluide parfait, écoulement permanent, tube horizontal&#xa0;; liquide au repos dans les tubes, ouverts à l’air libre&#xa0;: P₁ = P₂ = Patm aux surfaces libres 1 et 2</source>
        <translation>Ideal fluid, steady flow, horizontal tube; liquid at rest in the tubes, open to the air: P₁ = P₂ = Patm at the free surfaces 1 and 2</translation>
    </message>
    <message>
        <source>Rapport des sections, α = SA/SB = (D/d)²</source>
        <translation>Ratio of the areas, α = SA/SB = (D/d)²</translation>
    </message>
    <message>
        <source>Rapport des sections</source>
        <translation>Ratio of the areas</translation>
    </message>
    <message>
        <source>Bernoulli entre A et B&#xa0;: PA + ½·ρ·VA² = PB + ½·ρ·VB²&#xa0;; hydrostatique dans les tubes&#xa0;: PA − PB = ρ·g·h&#xa0;; continuité&#xa0;: SA·VA = SB·VB, VB = α·VA</source>
        <translation>Bernoulli between A and B: PA + ½·ρ·VA² = PB + ½·ρ·VB²; hydrostatics in the tubes: PA − PB = ρ·g·h; continuity: SA·VA = SB·VB, VB = α·VA</translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation>Bernoulli and continuity</translation>
    </message>
    <message>
        <source>VA = √(2·g·h/(α² − 1))</source>
        <translation>VA = √(2·g·h/(α² − 1))</translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>VB = α·VA</source>
        <translation>VB = α·VA</translation>
    </message>
    <message>
        <source>Débit volumique</source>
        <translation>Volume flow rate</translation>
    </message>
    <message>
        <source>Q = π·D²/4·VA</source>
        <translation>Q = π·D²/4·VA</translation>
    </message>
    <message>
        <source>que Bernoulli donne VA², pas VA, puis VB = α·VA</source>
        <translation>that Bernoulli gives VA², not VA, then VB = α·VA</translation>
    </message>
    <message>
        <source>que Bernoulli entre A et B donne VB = α·√(2·g·h/(α² − 1))</source>
        <translation>that Bernoulli between A and B gives VB = α·√(2·g·h/(α² − 1))</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright © 2026-2027 les auteurs de Rivulon2
Licence GPLv3+&#xa0;: GNU GPL version 3 ou toute version ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
C’est un logiciel libre&#xa0;: vous pouvez le modifier et le redistribuer.
Il n’est accompagné d’aucune garantie, dans les limites permises par la loi.
</source>
        <translation>Copyright © 2026-2027 the authors of Rivulon2
Licence GPLv3+: GNU GPL version 3 or any later version &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>VerticalVenturi</name>
    <message>
        <source>en donnant la pression relative</source>
        <translation>by giving the gauge pressure</translation>
    </message>
    <message>
        <source>que la case attend la pression absolue, Patm comprise</source>
        <translation>that the box expects the absolute pressure, Patm included</translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation>by forgetting the density</translation>
    </message>
    <message>
        <source>P = Patm + ρ·g·h dans chaque tube</source>
        <translation>P = Patm + ρ·g·h in each tube</translation>
    </message>
    <message>
        <source>en prenant en A la pression atmosphérique</source>
        <translation>by taking the atmospheric pressure at A</translation>
    </message>
    <message>
        <source>en prenant en B la pression atmosphérique</source>
        <translation>by taking the atmospheric pressure at B</translation>
    </message>
    <message>
        <source>en oubliant la cote ZB</source>
        <translation>by forgetting the level ZB</translation>
    </message>
    <message>
        <source>en oubliant les hauteurs dans Bernoulli</source>
        <translation>by forgetting the heights in Bernoulli</translation>
    </message>
    <message>
        <source>le terme g·(ZA − ZB)</source>
        <translation>the term g·(ZA − ZB)</translation>
    </message>
    <message>
        <source>en oubliant le facteur 2</source>
        <translation>by forgetting the factor 2</translation>
    </message>
    <message>
        <source>VB² − VA² = 2·Δ</source>
        <translation>VB² − VA² = 2·Δ</translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation>by forgetting the square root</translation>
    </message>
    <message>
        <source>que Bernoulli donne VB², pas VB</source>
        <translation>that Bernoulli gives VB², not VB</translation>
    </message>
    <message>
        <source>en oubliant le carré de α dans Bernoulli</source>
        <translation>by forgetting the square of α in Bernoulli</translation>
    </message>
    <message>
        <source>VB² − VA² = (α² − 1)·VA²</source>
        <translation>VB² − VA² = (α² − 1)·VA²</translation>
    </message>
    <message>
        <source>en n’élevant pas au carré le rapport des diamètres</source>
        <translation>by not squaring the ratio of the diameters</translation>
    </message>
    <message>
        <source>α = (D/d)²</source>
        <translation>α = (D/d)²</translation>
    </message>
    <message>
        <source>en prenant pour VA la relation de Pitot, √(2·Δ)</source>
        <translation>by taking for VA the Pitot tube&apos;s relation, √(2·Δ)</translation>
    </message>
    <message>
        <source>que Bernoulli entre A et B donne VB = √(2·Δ·α²/(α² − 1))</source>
        <translation>that Bernoulli between A and B gives VB = √(2·Δ·α²/(α² − 1))</translation>
    </message>
    <message>
        <source>en négligeant VA dans Bernoulli</source>
        <translation>by neglecting VA in Bernoulli</translation>
    </message>
    <message>
        <source>VB² − VA² = 2·Δ, avec VA = VB/α</source>
        <translation>VB² − VA² = 2·Δ, with VA = VB/α</translation>
    </message>
    <message>
        <source>en prenant la même vitesse en A et en B</source>
        <translation>by taking the same velocity at A and at B</translation>
    </message>
    <message>
        <source>la continuité, VA = VB/α</source>
        <translation>continuity, VA = VB/α</translation>
    </message>
    <message>
        <source>Hydrostatique dans le tube au-dessus de A (liquide au repos, surface libre à Patm)</source>
        <translation>Hydrostatics in the tube above A (liquid at rest, free surface at Patm)</translation>
    </message>
    <message>
        <source>Hydrostatique dans le tube au-dessus de B</source>
        <translation>Hydrostatics in the tube above B</translation>
    </message>
    <message>
        <source>Rapport des sections</source>
        <translation>Ratio of the areas</translation>
    </message>
    <message>
        <source>α = SA/SB = (D/d)²</source>
        <translation>α = SA/SB = (D/d)²</translation>
    </message>
    <message>
        <source>Bernoulli entre A et B, fluide parfait, écoulement permanent&#xa0;: PA + ½·ρ·VA² + ρ·g·ZA = PB + ½·ρ·VB² + ρ·g·ZB</source>
        <translation>Bernoulli between A and B, ideal fluid, steady flow: PA + ½·ρ·VA² + ρ·g·ZA = PB + ½·ρ·VB² + ρ·g·ZB</translation>
    </message>
    <message>
        <source>Bernoulli</source>
        <translation>Bernoulli</translation>
    </message>
    <message>
        <source>m²/s²</source>
        <translation>m²/s²</translation>
    </message>
    <message>
        <source>Continuité&#xa0;: SA·VA = SB·VB, VB = α·VA</source>
        <translation>Continuity: SA·VA = SB·VB, VB = α·VA</translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation>Bernoulli and continuity</translation>
    </message>
    <message>
        <source>VB = √(2·Δ·α²/(α² − 1))</source>
        <translation>VB = √(2·Δ·α²/(α² − 1))</translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>VA = VB/α</source>
        <translation>VA = VB/α</translation>
    </message>
    <message>
        <source>que Patm règne à la surface libre du tube, au-dessus de A, PA = Patm + ρ·g·(ZA′ − ZA)</source>
        <translation>that Patm acts on the free surface of the tube, above A, PA = Patm + ρ·g·(ZA′ − ZA)</translation>
    </message>
    <message>
        <source>que Patm règne à la surface libre du tube, au-dessus de B, PB = Patm + ρ·g·(ZB′ − ZB)</source>
        <translation>that Patm acts on the free surface of the tube, above B, PB = Patm + ρ·g·(ZB′ − ZB)</translation>
    </message>
    <message>
        <source>que la colonne au-dessus de B mesure ZB′ − ZB</source>
        <translation>that the column above B measures ZB′ − ZB</translation>
    </message>
    <message>
        <source>PA = Patm + ρ·g·(ZA′ − ZA)</source>
        <translation>PA = Patm + ρ·g·(ZA′ − ZA)</translation>
    </message>
    <message>
        <source>PB = Patm + ρ·g·(ZB′ − ZB)</source>
        <translation>PB = Patm + ρ·g·(ZB′ − ZB)</translation>
    </message>
    <message>
        <source>Δ = (VB² − VA²)/2 = g·(ZA − ZB) + (PA − PB)/ρ = g·(ZA′ − ZB′)</source>
        <translation>Δ = (VB² − VA²)/2 = g·(ZA − ZB) + (PA − PB)/ρ = g·(ZA′ − ZB′)</translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi vertical&#xa0;: conduite principale A de diamètre D, étranglement de diamètre d en B. Deux tubes piézométriques gradués débouchent l’un en A, l’autre en B&#xa0;; la pression à leurs surfaces libres est égale à Patm. Le fluide circule de bas en haut. À partir des cotes ZA et ZB des points A et B et des niveaux ZA′ et ZB′ lus dans les tubes, calculer la pression aux points A et B, ainsi que la vitesse d’écoulement en A et en B.</source>
        <translation>Measuring the flow velocity of a fluid, assumed ideal, in a vertical Venturi meter: a main pipe A of diameter D, a throat of diameter d at B. Two graduated piezometer tubes have their mouths one at A, the other at B; the pressure at their free surfaces equals Patm. The fluid flows upwards. From the levels ZA and ZB of the points A and B and the levels ZA′ and ZB′ read in the tubes, work out the pressure at the points A and B, and the flow velocity at A and at B.</translation>
    </message>
    <message>
        <source>que Bernoulli donne VB², pas VB, puis VA = VB/α</source>
        <translation>that Bernoulli gives VB², not VB, then VA = VB/α</translation>
    </message>
    <message>
        <source>que Bernoulli entre A et B donne VA = √(2·Δ/(α² − 1))</source>
        <translation>that Bernoulli between A and B gives VA = √(2·Δ/(α² − 1))</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Physique&#xa0;: exercices de dynamique des fluides parfaits</source>
        <translation>Physics: exercises on the dynamics of ideal fluids</translation>
    </message>
    <message>
        <source>Liquide</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Masse vol.</source>
        <extracomment>The density of the liquid, abbreviated to fit beside its field.</extracomment>
        <translation>Density</translation>
    </message>
    <message>
        <source>valeur attendue</source>
        <comment>a field&apos;s state: showing the expected value</comment>
        <translation>expected value</translation>
    </message>
    <message>
        <source>juste</source>
        <comment>a field&apos;s state: answered right</comment>
        <translation>right</translation>
    </message>
    <message>
        <source>faux</source>
        <comment>a field&apos;s state: answered wrongly</comment>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Dynamique des fluides</source>
        <comment>the title of the window</comment>
        <translation>Fluid dynamics</translation>
    </message>
    <message>
        <source>Résultat</source>
        <comment>the button that writes the expected values into the wrong fields</comment>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>the score&apos;s row of the questions asked</comment>
        <extracomment>The rows of the score: the questions asked, those answered right, those answered wrongly, and the success rate. Each fits a cell of about nine characters.</extracomment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>the score&apos;s row of the questions answered right</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Faux</source>
        <comment>the score&apos;s row of the questions answered wrongly</comment>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Réussite</source>
        <comment>the score&apos;s row of the success rate</comment>
        <translation>Success</translation>
    </message>
    <message>
        <source>Évaluation&#xa0;:</source>
        <comment>the heading of the score</comment>
        <translation>Score:</translation>
    </message>
    <message>
        <source>E</source>
        <comment>the underlined letter of the menu Exercice</comment>
        <extracomment>The underlined letters of the menus (Alt with the letter opens them): each a letter of the caption it underlines, none twice in the same menu.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>O</source>
        <comment>the underlined letter of the menu Options</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>i</source>
        <comment>the underlined letter of the menu Aide</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the underlined letter of the item Acc. pesanteur (g)</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>the underlined letter of the item Quitter</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>I</source>
        <comment>the underlined letter of the item Info programme</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <comment>the underlined letter of the item Explication de la question</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>R</source>
        <comment>the underlined letter of the item Réessayer</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>9,80 m/s²</source>
        <translation>9.80 m/s²</translation>
    </message>
    <message>
        <source>9,81 m/s²</source>
        <translation>9.81 m/s²</translation>
    </message>
    <message>
        <source>10,00 m/s²</source>
        <translation>10.00 m/s²</translation>
    </message>
    <message>
        <source>Énoncé</source>
        <comment>what a screen reader names the statement&apos;s box</comment>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Évaluation</source>
        <comment>what a screen reader names the score</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Schéma de l’exercice</source>
        <translation>Diagram of the exercise</translation>
    </message>
    <message>
        <source>donnée</source>
        <comment>a field&apos;s state: a value given</comment>
        <translation>given</translation>
    </message>
    <message>
        <source>Faux</source>
        <comment>what a screen reader names the verdict&apos;s picture</comment>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Juste</source>
        <comment>what a screen reader names the verdict&apos;s picture</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Code de la question&#xa0;: %1</source>
        <translation>Question code: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;question</source>
        <translation>%1&#xa0;question</translation>
    </message>
    <message>
        <source>%1&#xa0;questions</source>
        <translation>%1&#xa0;questions</translation>
    </message>
    <message>
        <source>%1&#xa0;juste</source>
        <comment>a question answered right</comment>
        <translation>%1&#xa0;right</translation>
    </message>
    <message>
        <source>%1&#xa0;justes</source>
        <comment>questions answered right</comment>
        <translation>%1&#xa0;right</translation>
    </message>
    <message>
        <source>Question d’une fiche</source>
        <translation>Question from a sheet</translation>
    </message>
    <message>
        <source>Code de la question, tel qu’il est imprimé à côté d’elle (par exemple %1)&#xa0;:</source>
        <translation>The code of the question, as it is printed beside it (for example %1):</translation>
    </message>
    <message>
        <source>Code non reconnu</source>
        <translation>Code not recognised</translation>
    </message>
    <message>
        <source>Ce code est une question de l’exercice %1, «&#xa0;%2&#xa0;». L’ouvrir change d’exercice et remet le score à zéro (jusqu’ici&#xa0;: %3, %4).</source>
        <translation>This code is a question of exercise %1, ‘%2’. Opening it changes the exercise and resets the score to zero (so far: %3, %4).</translation>
    </message>
    <message>
        <source>La question en cours n’est pas corrigée&#xa0;: celle du code la remplace, et elle ne compte pas dans le score.</source>
        <translation>The question on screen has not been checked: the question of the code replaces it, and it does not count in the score.</translation>
    </message>
    <message>
        <source>Ouvrir la question</source>
        <translation>Open the question</translation>
    </message>
    <message>
        <source>Information &quot;Rivulon2&quot;</source>
        <translation>About &quot;Rivulon2&quot;</translation>
    </message>
    <message>
        <source>Exercice</source>
        <comment>the menu of the exercises</comment>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Question d’une fiche…</source>
        <translation>Question from a sheet…</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>the menu of the options</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Acc. pesanteur (g)</source>
        <extracomment>The item of the gravitational acceleration g, abbreviated.</extracomment>
        <translation>Gravity (g)</translation>
    </message>
    <message>
        <source>  9,80</source>
        <extracomment>The three values of g offered, right-aligned by their leading spaces.</extracomment>
        <translation>  9.80</translation>
    </message>
    <message>
        <source>  9,81</source>
        <translation>  9.81</translation>
    </message>
    <message>
        <source>10,00</source>
        <translation>10.00</translation>
    </message>
    <message>
        <source>Aide</source>
        <comment>the menu of help</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Info programme</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Explication de la question</source>
        <translation>Explanation of the question</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <comment>the item that grades the corrected answers again</comment>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>the button that draws a new question</comment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Réponse</source>
        <comment>the button that grades the answers typed</comment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Physique&#xa0;: dynamique des fluides.<byte value="xd"/>
Générateur d’exercices (niveau débutant).<byte value="xd"/>
<byte value="xd"/>
Version 1.0, Rivulon2, logiciel libre sans aucune garantie, sous licence GNU&#xa0;GPL, version&#xa0;3 ou toute version ultérieure.</source>
        <translation>Physics: fluid dynamics.<byte value="xd"/>
Exercise generator (beginner level).<byte value="xd"/>
<byte value="xd"/>
Version 1.0, Rivulon2, free software with no warranty whatsoever, under the GNU&#xa0;GPL licence, version&#xa0;3 or any later version.</translation>
    </message>
    <message>
        <source>Résultats arrondis à 3 décimales (sauf pour les</source>
        <extracomment>The note on rounding, the first of its three lines, each on a label of its own (the three read as one sentence); each line fits about 45 characters.</extracomment>
        <translation>Results rounded to 3 decimal places (except for</translation>
    </message>
    <message>
        <source>«&#xa0;toutes petites&#xa0;» valeurs). Dans les calculs,</source>
        <comment>the second line of the note on rounding</comment>
        <translation>the ‘very small’ values). In the calculations,</translation>
    </message>
    <message>
        <source>utiliser les «&#xa0;vraies&#xa0;» valeurs.</source>
        <comment>the third line of the note on rounding</comment>
        <translation>use the ‘true’ values.</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>--help et --version ne prennent pas de valeur</source>
        <translation>--help and --version take no value</translation>
    </message>
    <message>
        <source>rivulon2&#xa0;: %1
</source>
        <translation>rivulon2: %1
</translation>
    </message>
    <message>
        <source>dossier illisible&#xa0;: %1</source>
        <translation>unreadable folder: %1</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: rivulon2 [--help | --version]
Exercices de dynamique des fluides parfaits pour débutants&#xa0;: continuité, Bernoulli,
Torricelli, siphon, pompe, tubes de Pitot et de Venturi. Sans option, ouvre la fenêtre.

  -h, --help     affiche cette aide
  -v, --version  affiche la version et la licence

La fenêtre lit ses images (fluides1.jpg à %1, correct.png, false.png)
dans le dossier que donne RIVULON2_DATA, sinon dans le dossier de travail s’il en contient,
sinon là où elle est installée (../share/rivulon2 à côté du programme, puis le dossier
rivulon2 des dossiers de données XDG)&#xa0;; elle n’écrit rien. Les fiches d’exercices
s’impriment avec rivulon2-sheet.

Code de sortie&#xa0;: 0 fenêtre fermée, 1 aucun affichage utilisable, 2 ligne de commande erronée.
</source>
        <translation>Usage: rivulon2 [--help | --version]
Exercises on the dynamics of ideal fluids for beginners: continuity, Bernoulli,
Torricelli, the siphon, the pump, Pitot and Venturi tubes. Without an option, opens the window.

  -h, --help     shows this help
  -v, --version  shows the version and the licence

The window reads its pictures (fluides1.jpg to %1, correct.png, false.png)
in the folder that RIVULON2_DATA names, else in the working folder if it holds them,
else where it is installed (../share/rivulon2 beside the program, then the rivulon2
folder of the XDG data folders); it writes nothing. The worksheets are printed
with rivulon2-sheet.

Exit status: 0 window closed, 1 no usable display, 2 wrong command line.
</translation>
    </message>
    <message>
        <source>option inconnue «&#xa0;%1&#xa0;»</source>
        <translation>unknown option ‘%1’</translation>
    </message>
    <message>
        <source>argument inattendu «&#xa0;%1&#xa0;»</source>
        <translation>unexpected argument ‘%1’</translation>
    </message>
    <message>
        <source>rivulon2&#xa0;: la plateforme graphique «&#xa0;%1&#xa0;» demandée par QT_QPA_PLATFORM n’existe pas (plateformes disponibles&#xa0;: %2)
</source>
        <translation>rivulon2: the graphics platform ‘%1’ asked for by QT_QPA_PLATFORM does not exist (platforms available: %2)
</translation>
    </message>
    <message>
        <source>rivulon2&#xa0;: impossible d’ouvrir l’affichage&#xa0;: aucun serveur d’affichage n’y répond
</source>
        <translation>rivulon2: cannot open the display: no display server answers there
</translation>
    </message>
    <message>
        <source>rivulon2&#xa0;: impossible d’ouvrir l’affichage «&#xa0;%1&#xa0;»&#xa0;: aucun serveur d’affichage n’y répond
</source>
        <translation>rivulon2: cannot open the display ‘%1’: no display server answers there
</translation>
    </message>
    <message>
        <source>rivulon2&#xa0;: %1
Essayez «&#xa0;rivulon2 --help&#xa0;».
</source>
        <translation>rivulon2: %1
Try ‘rivulon2 --help’.
</translation>
    </message>
    <message>
        <source>rivulon2&#xa0;: aucun affichage&#xa0;: la fenêtre s’ouvre dans une session de bureau (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)
</source>
        <translation>rivulon2: no display: the window opens in a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)
</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>%1 point</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>À calculer</source>
        <translation>To find</translation>
    </message>
    <message>
        <source>Schéma de l’exercice %1</source>
        <translation>Diagram of exercise %1</translation>
    </message>
    <message>
        <source>impossible de peindre le PDF</source>
        <translation>cannot paint the PDF</translation>
    </message>
    <message>
        <source>Exercice %1 — %2</source>
        <translation>Exercise %1 — %2</translation>
    </message>
    <message>
        <source>Copie %1</source>
        <translation>Copy %1</translation>
    </message>
    <message>
        <source>Copie</source>
        <comment>the heading of the grid&apos;s column of copies</comment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Q%1 · ex. %2</source>
        <extracomment>A question&apos;s columns in the grid: its number and its exercise&apos;s, abbreviated.</extracomment>
        <translation>Q%1 · ex. %2</translation>
    </message>
    <message>
        <source>série %1</source>
        <comment>a copy&apos;s series: the seed of its questions</comment>
        <translation>series %1</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <source>questions %1 et %2</source>
        <translation>questions %1 and %2</translation>
    </message>
    <message>
        <source>questions %1 à %2</source>
        <translation>questions %1 to %2</translation>
    </message>
    <message>
        <source>Erreurs fréquentes</source>
        <translation>Common mistakes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A mistaken value, then the names of the mistakes that give it: &quot;2,5 (en oubliant …)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Copie %1 sur %2</source>
        <translation>Copy %1 of %2</translation>
    </message>
    <message>
        <source>Copie %1 sur %2 — série %3</source>
        <translation>Copy %1 of %2 — series %3</translation>
    </message>
    <message>
        <source>exercice %1 — g = %2 m/s²</source>
        <translation>exercise %1 — g = %2 m/s²</translation>
    </message>
    <message>
        <source>exercices %1 — g = %2 m/s²</source>
        <translation>exercises %1 — g = %2 m/s²</translation>
    </message>
    <message>
        <source>g = %1 m/s²</source>
        <translation>g = %1 m/s²</translation>
    </message>
    <message>
        <source>%1 (%2 ramenés sur %3)</source>
        <extracomment>The mark and its scale: &quot;Note : ____ / 20 (12 points ramenés sur 20)&quot;.</extracomment>
        <translation>%1 (%2 scaled to %3)</translation>
    </message>
    <message>
        <source>Corrigé — %1</source>
        <translation>Key — %1</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>%1 — code %2 — %3</source>
        <extracomment>A question&apos;s heading: &quot;Question 3 — code 2222-… — 2 points&quot;.</extracomment>
        <translation>%1 — code %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Grille de correction — copies %1 à %2 sur %3</source>
        <translation>Marking grid — copies %1 to %2 of %3</translation>
    </message>
    <message>
        <source>Grille de correction</source>
        <translation>Marking grid</translation>
    </message>
    <message>
        <source>(%1 pt)</source>
        <extracomment>The points of an asked value, abbreviated.</extracomment>
        <translation>(%1 pt)</translation>
    </message>
    <message>
        <source>(%1 pts)</source>
        <translation>(%1 pts)</translation>
    </message>
    <message>
        <source>page</source>
        <comment>before the number of a page at its foot</comment>
        <translation>page</translation>
    </message>
    <message>
        <source>Corrigés — dynamique des fluides</source>
        <translation>Keys — fluid dynamics</translation>
    </message>
    <message>
        <source>Fiches d’exercices — dynamique des fluides</source>
        <translation>Worksheets — fluid dynamics</translation>
    </message>
    <message>
        <source>(page blanche)</source>
        <translation>(blank page)</translation>
    </message>
    <message>
        <source>page %1 / %2</source>
        <translation>page %1 / %2</translation>
    </message>
    <message>
        <source>code %1</source>
        <comment>the code of the one question of a page</comment>
        <translation>code %1</translation>
    </message>
    <message>
        <source>codes %1</source>
        <comment>the codes of the questions of a page</comment>
        <translation>codes %1</translation>
    </message>
    <message>
        <source>impossible de terminer le PDF</source>
        <translation>cannot finish the PDF</translation>
    </message>
    <message>
        <source>&#xa0;: </source>
        <extracomment>Between a caption and what follows it, and between the items that follow.</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <source>&#xa0;; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Nom&#xa0;: ________________________   Classe&#xa0;: ____________   Date&#xa0;: ____________</source>
        <extracomment>The lines a learner writes on: keep the underscores.</extracomment>
        <translation>Name: ________________________   Class: ____________   Date: ____________</translation>
    </message>
    <message>
        <source>Exercice %1 — %2&#xa0;: %3</source>
        <translation>Exercise %1 — %2: %3</translation>
    </message>
    <message>
        <source>Barème&#xa0;: %1 par valeur demandée, %2 en tout.</source>
        <translation>Marking: %1 per asked value, %2 in all.</translation>
    </message>
    <message>
        <source>Note&#xa0;: ____________ / %1</source>
        <translation>Mark: ____________ / %1</translation>
    </message>
    <message>
        <source>%1 (exercice %2, code %3)&#xa0;: </source>
        <extracomment>A key&apos;s heading: &quot;Question 3 (exercice 2, code 2222-…) : &quot; and the answers.</extracomment>
        <translation>%1 (exercise %2, code %3): </translation>
    </message>
    <message>
        <source>%1 — par copie, la valeur attendue de chaque grandeur demandée, telle que la fenêtre l’écrit&#xa0;; sous chaque question son code.</source>
        <translation>%1 — for each copy, the expected value of each asked quantity, as the window writes it; under each question, its code.</translation>
    </message>
</context>
</TS>

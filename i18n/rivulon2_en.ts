<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Amc</name>
    <message>
        <source>6. Voir ce que la classe a fait (après l&apos;étape 4)

   rivulon2-sheet --amc-report .

   Cette commande juge chaque valeur lue comme la fenêtre du programme la juge et dit ce qu&apos;une
   valeur fausse révèle, comme la fenêtre le dit : une erreur typique (par exemple le facteur 2
   oublié), le calcul juste avec des valeurs intermédiaires arrondies, ou une erreur en amont
   (une valeur cohérente avec une réponse fausse plus haut). Elle écrit dans exports/ :
   - erreurs.pdf, à imprimer : pour chaque valeur du sujet, combien de copies l&apos;ont juste,
     fausse, sans réponse ou non lue, et combien ont fait chaque erreur ; puis une page par
     copie, valeur par valeur, sans la valeur attendue ni les codes (elle peut être rendue à
     l&apos;élève) ;
   - erreurs-copies.csv, une ligne par copie et par valeur (la valeur lue, la valeur attendue,
     juste ou fausse, l&apos;erreur et le message de la fenêtre), et erreurs-classe.csv, une ligne
     par valeur du sujet et par erreur, avec le nombre de copies : pour un tableur (UTF-8,
     champs séparés par des points-virgules quand les valeurs s&apos;écrivent avec la virgule,
     comme l&apos;attend un tableur réglé en français, par des virgules sinon).
   Une valeur qu&apos;AMC n&apos;a pas pu lire (page non scannée, deux cases cochées dans une colonne)
   y est « non lue », jamais comptée comme une erreur : réglez-la d&apos;abord à l&apos;étape 4.
</source>
        <translation type="unfinished"></translation>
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
    <name>Sheet</name>
    <message>
        <source>l’argument « %1 » n’est pas du texte UTF-8 (� : des octets illisibles) ; nommez les fichiers en UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetOptions</name>
    <message>
        <source>--lang attend fr ou en, pas « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre entier de 0 à 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Série (germe) de la première copie, de 0 à 4294967295. Par défaut elle est tirée de l’horloge&#xa0;; elle est toujours écrite dans la sortie, qui peut ainsi être refaite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une liste de numéros d’exercice de 1 à %1 séparés par des virgules, comme 1,3,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéros d’exercice de 1 à %1, séparés par des virgules, dans l’ordre voulu, répétitions permises, comme 1,3,3 (par défaut&#xa0;: tous).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre entier de questions de 1 à 100000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions par exercice, de 1 à 100000 (par défaut&#xa0;: 5). Une copie imprimée (html, pdf) compte au plus %1&#xa0;questions (exercices × questions par exercice)&#xa0;; le jsonl et moodle n’ont pas de limite, et leur mémoire ne croît pas avec eux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9.8, 9.81 ou 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accélération de la pesanteur g en m/s²&#xa0;: 9.8, 9.81 ou 10 (par défaut&#xa0;: 9.8), les trois choix du menu de la fenêtre&#xa0;; la virgule est acceptée aussi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre entier de copies de 1 à 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de copies, de 1 à 500 (par défaut&#xa0;: 1), des séries S, S+1, S+2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un seul caractère qui ne soit ni une lettre, ni un chiffre, ni un signe, ni un blanc, ni « : »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateur décimal des nombres&#xa0;: un caractère qui n’est ni une lettre, ni un chiffre, ni un signe, ni un blanc, ni «&#xa0;:&#xa0;» (par défaut&#xa0;: celui des réglages régionaux).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr ou en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue des fiches et des messages&#xa0;: fr (français) ou en (anglais). Par défaut, celle des réglages régionaux (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), sinon le français. Elle choisit aussi le séparateur décimal quand --decimal-separator n’est pas donné. Un même code donne la même question dans chaque langue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jsonl, html, pdf, moodle ou amc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jsonl (par défaut), un objet JSON par ligne et par question&#xa0;; html ou pdf, les copies à imprimer, puis la grille de correction et les corrigés&#xa0;; moodle, un questionnaire Moodle XML à importer, une question cloze par question&#xa0;; amc, un projet Auto Multiple Choice (un dossier, -o DOSSIER) à imprimer, scanner et noter, dont le README.txt donne les commandes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none, answers, solutions, answers+mistakes ou solutions+mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrigés des fiches html et pdf&#xa0;: none (les copies seules), answers (les réponses) ou solutions (les réponses et leur calcul, par défaut)&#xa0;; answers+mistakes et solutions+mistakes y ajoutent, sous «਎rreurs fréquentes&#xa0;», les valeurs que donnent les erreurs typiques, chacune avec le nom de l’erreur, et au jsonl son membre &quot;mistakes&quot;. Toutes les copies viennent d’abord, puis la grille de correction de la classe et les corrigés, chacun en tête avec sa copie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom du fichier des corrigés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écrit la grille et les corrigés dans ce fichier, à part des copies («&#xa0;-&#xa0;»&#xa0;: la sortie standard).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(pdf) Chaque copie et chaque corrigé commencent sur une page impaire, pour une impression recto verso&#xa0;; (amc) chaque copie a un nombre pair de pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(html, pdf, amc) Les codes des questions et la série ne s’impriment que dans le corrigé&#xa0;: sur la copie d’un élève, ils lui permettraient de faire redonner les réponses par le programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre entier de points par valeur demandée, de 1 à 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points par valeur demandée, de 1 à 100 (par défaut&#xa0;: 1)&#xa0;; chaque copie en donne le total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la note sur laquelle ramener le total, un nombre entier de 1 à 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramène le total de chaque copie sur N, de 1 à 1000 («&#xa0;/ꀠ&#xa0;»).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ruled, blank ou none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La place pour les calculs sous chaque question&#xa0;: ruled (réglée, par défaut), blank (blanche) ou none (aucune).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une hauteur en millimètres, un nombre entier de 10 à 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La hauteur de cette place en millimètres, de 10 à 200 (par défaut&#xa0;: 88, un tiers de page).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy, exercise ou none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le code d’une question, tel qu’une fiche l’imprime à côté de la question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La seule question dont une fiche imprime ce code à côté d’elle&#xa0;: son exercice, g et sa série viennent avec le code, qui va donc sans --seed, --exercises, --count, --gravity ni --copies. Un code mal recopié est refusé (code de sortie 2), jamais lu comme une autre question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom du fichier à écrire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier à écrire, ou «&#xa0;-&#xa0;» pour la sortie standard (par défaut&#xa0;: la sortie standard, sauf pour pdf, qui demande -o, et amc, qui demande -o DOSSIER). La fiche s’écrit dans un fichier temporaire à côté, qui ne prend le nom voulu qu’une fois complet&#xa0;: une fiche interrompue laisse le fichier tel qu’il était. Un tube ou un périphérique est écrit tel quel. Un des fichiers que la commande lit (ses images, le programme), par son nom ou par un lien, est refusé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier d’un projet fait par --format amc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seule&#xa0;: vérifie ce qu’Auto Multiple Choice a lu des copies scannées d’un projet fait par --format amc, une fois les copies notées, et liste chaque copie dont une page à cases n’a pas été scannée, dont une valeur ne peut être lue (deux cases cochées dans une colonne) ou qui n’est associée à aucun élève de eleves.csv, puis les élèves sans copie. Code de sortie 0 s’il n’y a rien à signaler, 1 sinon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche cette aide et quitte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche la version et la licence, et quitte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <comment>the last two items of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMC fait lui-même les corrigés (DOC-corrige.pdf, voir README.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une copie d’AMC n’a pas de place pour les calculs ; donnez du papier de brouillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elle range les questions d’un questionnaire moodle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ne vaut pas pour --format amc : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--amc-check se donne seule : elle lit le projet tel qu’AMC l’a laissé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format pdf demande -o FICHIER (ou -o - pour la sortie standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format amc demande -o DOSSIER : un projet Auto Multiple Choice est un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--key-output ne vaut que pour --format html ou pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--key-output écrit les corrigés, que --key none supprime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--key-output nomme le même fichier que -o : les corrigés vont dans un autre fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--hide-codes ne vaut que pour --format html, pdf ou amc : elle garde les codes hors des copies imprimées des élèves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--duplex ne vaut que pour --format pdf ou amc : un navigateur n’ajoute pas de page blanche pour faire commencer une copie sur une page impaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une copie imprimée (html, pdf) compte au plus %1 questions ; --exercises (%2 exercices) et --count %3 en demandent %4 : réduisez la liste ou le nombre de questions, ou prenez --format jsonl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argument inattendu %1 ; chaque valeur suit son option (voir --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option inconnue %1 ; les options sont %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 est donnée deux fois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ne prend pas de valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 attend une valeur : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 attend %2, pas %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <comment>a refused code and why</comment>
        <translation type="unfinished">%1: %2. {1 ?} {2?}</translation>
    </message>
    <message>
        <source>--code désigne son propre exercice, g et série : il va sans %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: rivulon2-sheet [options]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprime des fiches d’exercices de dynamique des fluides avec leurs corrigés, tirées par le code même des questions&#xa0;: la même série donne les mêmes questions que la fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une ligne jsonl donne copy, exercise, index, seed, code, gravity, fluid, statement, les onze emplacements (slots), &quot;solution&quot;&#xa0;: les lignes du calcul, en français, comme le corrigé, et avec +mistakes &quot;mistakes&quot;&#xa0;: les valeurs que donnent les erreurs typiques des valeurs demandées, avec leur message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code de sortie&#xa0;: 0 la fiche est écrite, 1 elle n’a pu être faite ou écrite, 2 ligne de commande erronée, 128+n arrêtée par le signal n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les images sont lues dans RIVULON2_DATA s’il est donné, sinon dans ../share/rivulon2 à côté du programme, sinon dans le dossier rivulon2 des dossiers de données XDG, sinon dans le dossier des images de la compilation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Où un questionnaire moodle range ses questions dans la banque de questions, sous une catégorie nommée d’après ses séries ($course$/Rivulon2/Séries S à T, une seule copie&#xa0;: $course$/Rivulon2/Série S)&#xa0;: copy, une catégorie par copie (…/Copie N (série S), par défaut), exercise, une par exercice (…/Exercice N), ou none, la catégorie par défaut du cours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--amc-report se donne seule&#xa0;: elle lit le projet tel qu’AMC l’a laissé et écrit dans son dossier exports/</source>
        <translation>--amc-report goes alone: it reads the project as AMC left it and writes into its exports/ folder</translation>
    </message>
    <message>
        <source>Seule&#xa0;: ce que la classe a fait, une fois les copies d’un projet fait par --format amc lues et notées par Auto Multiple Choice. Pour chaque copie et chaque valeur demandée, la valeur lue, juste ou fausse, et ce qu’une valeur fausse révèle (erreur typique, valeurs intermédiaires arrondies, erreur en amont), comme la fenêtre le dit&#xa0;; pour chaque valeur du sujet, combien de copies ont fait chaque erreur. Écrit, dans le dossier exports/ du projet, erreurs.pdf à imprimer (la classe, puis une page par copie), erreurs-copies.csv et erreurs-classe.csv pour un tableur (UTF-8, champs séparés par «&#xa0;;&#xa0;» quand les valeurs ont la virgule décimale, comme l’attend un tableur réglé en français, par «&#xa0;,&#xa0;» sinon). Une valeur qu’AMC n’a pu lire n’est jamais comptée comme une erreur.</source>
        <translation>Alone: what the class did, once the copies of a project made by --format amc have been read and marked by Auto Multiple Choice. For each copy and each value asked, the value read, right or wrong, and what a wrong value reveals (a typical mistake, rounded intermediate values, an error upstream), as the window says it; for each value of the test, how many copies made each mistake. Writes, into the project’s exports/ folder, erreurs.pdf to print (the class, then a page per copy), and erreurs-copies.csv and erreurs-classe.csv for a spreadsheet (UTF-8, fields separated by “;” where the values have a decimal comma, as a spreadsheet set for French expects, by “,” otherwise). A value AMC could not read is never counted as a mistake.</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Utilisation : rivulon2 [--help | --version]
Exercices de dynamique des fluides parfaits pour débutants : continuité, Bernoulli,
Torricelli, siphon, pompe, tubes de Pitot et de Venturi. Sans option, ouvre la fenêtre.

  -h, --help     affiche cette aide
  -v, --version  affiche la version et la licence

La fenêtre lit ses images (fluides1.jpg à %1, correct.png, false.png)
dans le dossier que donne RIVULON2_DATA, sinon dans le dossier de travail s’il en contient,
sinon là où elle est installée (../share/rivulon2 à côté du programme, puis le dossier
rivulon2 des dossiers de données XDG)&#x202f;; elle n’écrit rien. Les fiches d’exercices
s’impriment avec rivulon2-sheet.

Code de sortie : 0 fenêtre fermée, 1 aucun affichage utilisable, 2 ligne de commande erronée.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option inconnue « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--help et --version ne prennent pas de valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>argument inattendu « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rivulon2 : la plateforme graphique « %1 » demandée par QT_QPA_PLATFORM n’existe pas (plateformes disponibles : %2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rivulon2 : impossible d’ouvrir l’affichage : aucun serveur d’affichage n’y répond
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rivulon2 : impossible d’ouvrir l’affichage « %1 » : aucun serveur d’affichage n’y répond
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rivulon2 : %1
Essayez « rivulon2 --help ».
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rivulon2 : aucun affichage : la fenêtre s’ouvre dans une session de bureau (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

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
    <name>DataFolder</name>
    <message>
        <source>RIVULON2_DATA ne désigne aucun dossier&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun dossier ne contient %1 (cherché dans %2&#x202f;; donnez dans RIVULON2_DATA le dossier des images)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>juste au nouvel essai</source>
        <comment>a field&apos;s state: right at a later try</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faux, erreur en amont</source>
        <comment>a field&apos;s state: wrong from a wrong earlier answer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;; votre réponse&#xa0;: %2</source>
        <comment>a field&apos;s state, then what was typed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <comment>a field&apos;s state, then what its value reads as</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvel essai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Essai n°&#xa0;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucune réponse corrigée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une réponse corrigée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 réponses corrigées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les réponses sont justes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une reste fausse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 restent fausses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;: %2, %3. Le score garde la première correction.</source>
        <extracomment>How a later try went: &quot;Nouvel essai : une réponse corrigée, une reste fausse. …&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <comment>a typed text quoted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une virgule</source>
        <comment>the decimal separator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un point</source>
        <comment>the decimal separator</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le séparateur «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n’est pas une durée&#xa0;: écrivez les heures et les minutes, h:mm, par exemple 1:05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n’est pas un nombre&#xa0;: écrivez-le avec %1, %2</source>
        <extracomment>%1: the decimal separator named (&quot;une virgule&quot;), %2: the typed text, mended.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n’est pas un nombre&#xa0;: écrivez seulement le nombre, sans unité, avec %1 pour les décimales (par exemple %2)</source>
        <extracomment>%1: the decimal separator named (&quot;une virgule&quot;), %2: the number 2.75 written with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>%1: the typed text quoted, %2: what it is not and what to type instead.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans le champ %1, %2 %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur illisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rien n’a été noté&#xa0;: corrigez ce champ, puis validez de nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L’opération en cours s’est arrêtée à cette erreur&#x202f;; la fenêtre reste utilisable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <comment>the title of an error&apos;s report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>On prendra g = %1 m/s² et Patm = 1 bar = 10⁵ Pa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulation d’un fluide dans une conduite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite en position horizontale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vidange d’un réservoir par un orifice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un réservoir cylindrique contient un fluide, supposé parfait, qui s’écoule par un petit orifice, situé à sa base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vidange d’un réservoir par un siphon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplissage d’un bassin à l’aide d’une pompe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un bassin est rempli en pompant de l’eau (fluide supposé parfait) à travers une conduite de diamètre d à partir d’un lac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide (Pitot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans une conduite à l’aide de deux tubes plongeant dans le liquide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure du débit d’un fluide&#xa0;: tube de Venturi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi constitué d’une conduite principale A de diamètre D et subissant un étranglement de diamètre d en B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure du débit d’un fluide&#xa0;: tube de Venturi vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi vertical constitué d’une conduite principale A de diamètre D et subissant un étranglement de diamètre d en B.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>Explication de la question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code&#xa0;: —</source>
        <comment>a question without a code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette question n’a pas encore été corrigée&#xa0;: cliquez sur «&#xa0;Réponse&#xa0;».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes les réponses sont justes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vos réponses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pas de réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur non reconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution détaillée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La solution détaillée s’affiche avec «&#xa0;Résultat&#xa0;», ou avec «&#xa0;Voir la solution&#xa0;».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrigez les réponses fausses, puis «&#xa0;Réessayer&#xa0;» (Ctrl+R)&#xa0;: le score garde la première correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Réessayer</source>
        <extracomment>The buttons of the explanation; &amp; goes before the letter that Alt takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Voir la solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#xa0;: </source>
        <extracomment>Between a field&apos;s caption or state and what follows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fluids</name>
    <message>
        <source>eau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>essence</source>
        <extracomment>Motor fuel (petrol, gasoline), the liquid of some questions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>huile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>en laissant le temps en secondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, la minute (1 min = 60 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en donnant le temps en heures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, la minute (1 h = 60 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’écriture demandée, h:mm (1 h = 3600 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en donnant le temps en minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’écriture demandée, h:mm (1 h = 60 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant le temps en heures décimales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’écriture demandée, h:mm, la partie décimale convertie en minutes (1 h = 60 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ou bien %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <extracomment>Joins the last two of a list of checks or answers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre valeur est celle qu’on obtient %1&#xa0;: vérifiez %2.</source>
        <extracomment>%1: how the value is obtained (&quot;en oubliant la racine carrée&quot;), %2: what to check.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre valeur est celle qu’on obtient %1, ou bien %2&#xa0;: vérifiez %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre valeur s’écarte de la valeur attendue de ce que donnent des valeurs intermédiaires arrondies&#xa0;: gardez toutes les décimales dans les calculs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <comment>a caption quoted</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre valeur est cohérente avec votre réponse %1&#xa0;: l’erreur est en amont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre valeur est cohérente avec vos réponses %1&#xa0;: l’erreur est en amont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant g = %1 m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la valeur de g que donne la question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le facteur 2 de 2·g·%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = √(2·g·%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant Patm = %1 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la pression atmosphérique de l’exercice, Patm = 1 bar (10⁵ Pa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant la pression en Pa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, le bar (1 bar = 10⁵ Pa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en donnant la pression relative, nulle à l’air libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la case attend la pression absolue, Patm à l’air libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant le débit en m³/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, le L/s (1 m³/s = 1000 L/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en laissant le débit en L/s dans le calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion du débit en m³/s (1 L/s = 10⁻³ m³/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en laissant le diamètre en mm dans le calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion du diamètre en m (1 mm = 10⁻³ m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en convertissant la section de mm² en m² avec 10⁻³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que 1 mm² = 10⁻⁶ m² (le carré de 1 mm = 10⁻³ m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant le diamètre pour le rayon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S = π·d²/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec la masse volumique de l’autre liquide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ρ, celle du liquide de la question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en inversant le rapport des sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la vitesse est la plus grande dans la section la plus petite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Orifice</name>
    <message>
        <source>en lisant les décimales des heures comme des minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion en minutes de la partie décimale (1 h = 60 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que le jet sort à l’air libre, à la pression Patm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant au jet la pression du fond du réservoir, Patm + ρ·g·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en retranchant ½·ρ·V₂² de Patm au jet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant le diamètre d pour le rayon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S = π·d²/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant le diamètre D pour le rayon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S = π·D²/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le facteur 2 de 2·g·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H = V₂²/(2·g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le carré de V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en négligeant la vitesse de la surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₁ = (d/D)²·V₂, que Bernoulli garde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en n’élevant pas au carré le rapport des diamètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₁ = (d/D)²·V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec d en mm et D en m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que les deux diamètres sont dans la même unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant la même vitesse à la surface et à l’orifice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la continuité, V₁ = (d/D)²·V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en laissant le débit en L/s dans t = S·H/Q₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion du débit en m³/s (1 L/s = 10⁻³ m³/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en calculant le vidage réel, le niveau baissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la question suppose le débit constant, t = S·H/Q₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un réservoir cylindrique, ouvert à l’air libre, contient un fluide, supposé parfait, qui s’écoule par un petit orifice, situé à sa base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comme D est beaucoup plus grand que d, on peut considérer que le niveau dans le réservoir ne varie que très lentement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On veut déterminer la vitesse d’écoulement V₂ et le débit volumique Q₂ en sortie de l’orifice, ainsi que le temps de vidage du réservoir, en supposant ce débit constant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connaissant le débit volumique Q₂ en sortie, on veut déterminer la vitesse d’écoulement V₂ et la hauteur H de la surface libre au-dessus de l’orifice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vitesse V₁ de descente de la surface libre n’est pas négligée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface libre et jet à l’air libre&#xa0;: P₁ = P₂ = Patm = 1 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre (1) et l’orifice (2), fluide parfait, écoulement permanent&#xa0;: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, avec z₁ − z₂ = H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau quasi constant&#xa0;: V₁ = 0 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂ = Q₂/(π·d²/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torricelli (V₁ = 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torricelli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂ = √(2·g·H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité&#xa0;: S₁·V₁ = S₂·V₂, d’où V₁ = (d/D)²·V₂ et V₂² − V₁² = 2·g·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂ = √(2·g·H/(1 − (d/D)⁴))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q₂ = π·d²/4·V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vidange à débit constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = S·H/Q₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarque&#xa0;: le temps est calculé à débit constant, comme le suppose l’énoncé. En réalité le niveau baisse et le débit diminue avec lui&#xa0;: la vidange complète dure deux fois plus longtemps, t = 2·S·H/Q₂.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarque&#xa0;: la contraction du jet à la sortie de l’orifice est négligée. Pour un orifice en mince paroi, la section du jet se réduit à 60 à 65&#xa0;% environ de celle de l’orifice, et le débit réel d’autant.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d’image inconnu «&#xa0;%1&#xa0;» pour le fichier «&#xa0;%2&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire l’image du fichier «&#xa0;%1&#xa0;»&#xa0;: fichier de %2 Mio, trop volumineux pour une image (%3 Mio au plus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire l’image du fichier «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pipe</name>
    <message>
        <source>en n’élevant pas au carré le rapport des rayons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S₁/S₂ = (R₁/R₂)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en laissant les pressions en bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion des pressions en Pa (1 bar = 10⁵ Pa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le ½ de ½·ρ·V²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Bernoulli s’écrit P + ½·ρ·V² = constante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Bernoulli donne V₂², pas V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le terme ½·ρ·V² de Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant P₂ relative (nulle) et P₁ absolue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que les deux pressions sont absolues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en négligeant V₁ dans Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₁ = V₂/r, que donne la continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant la même vitesse dans les deux sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la continuité, V₁ = V₂/r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en divisant la vitesse par k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que le convergent multiplie la vitesse par k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R₂/R₁ = √(S₂/S₁)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant le rayon en m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, le mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant les rayons pour des diamètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l = (R₁ − R₂)/tan α</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec un carré de trop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que les sections suivent V₁/V₂ et les rayons sa racine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant la section en m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, le mm² (1 mm² = 10⁻⁶ m²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant le diamètre pour le rayon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R = √(S/π)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant l’angle en radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le réglage de la calculatrice, en degrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant la longueur en m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite en position horizontale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vitesse du fluide est augmentée par la présence d’un convergent dont les sections d’entrée et de sortie ont des rayons connus. Calculer la vitesse du fluide à l’entrée et à la sortie du convergent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un fluide, supposé parfait, est acheminé dans une conduite en position horizontale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On veut accélérer le fluide de sorte que sa vitesse soit multipliée par %1. Pour cela, la conduite comporte un convergent dont la paroi fait l’angle α avec l’axe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculer le rayon R₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculer la section S₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité (fluide incompressible, écoulement permanent)&#xa0;: S₁·V₁ = S₂·V₂, la vitesse multipliée par k divise la section par k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂ = k·V₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R₂ = R₁/√(V₂/V₁)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S₂ = S₁/(V₂/V₁)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R₁ = √(S₁/π)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R₂ = √(S₂/π)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tronc de cône dont la paroi fait l’angle α avec l’axe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 − %2) / tan %3°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli (fluide parfait, écoulement permanent, conduite horizontale)&#xa0;: P₁ + ½·ρ·V₁² = P₂ + ½·ρ·V₂²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité&#xa0;: S₁·V₁ = S₂·V₂, d’où V₁ = V₂/r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport des sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r = S₁/S₂ = (R₁/R₂)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂ = √((P₁ − P₂)·2·r²/((r² − 1)·ρ))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₁ = V₂/r</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pitot</name>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en laissant h en mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion de h en m (1 mm = 10⁻³ m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en donnant la vitesse au point d’arrêt, à l’entrée du tube A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la case demande la vitesse de l’écoulement en A, celle que le tube mesure, V = √(2·g·h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant le débit massique en t/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, le kg/s (1 t = 1000 kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qm = ρ·Qv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluide parfait, écoulement permanent&#xa0;; liquide au repos dans les tubes, ouverts à l’air libre&#xa0;: P₁ = P₂ = Patm aux surfaces libres 1 et 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli le long de la ligne de courant qui aboutit au point d’arrêt A (VA = 0)&#xa0;: P + ½·ρ·V² = PA, où P est la pression de l’écoulement, celle que mesure le tube B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydrostatique dans les tubes (liquide au repos) et dans la section droite de la conduite&#xa0;: PA − P = ρ·g·h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V = √(2·g·h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débit volumique dans la conduite de diamètre d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qv = π·d²/4·V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débit massique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans une conduite de diamètre d à l’aide de deux tubes ouverts à l’air libre (surfaces libres 1 et 2 du liquide à Patm). Le tube débouchant en A est orienté face au courant, celui débouchant en B le long des lignes de courant&#xa0;: c’est le principe du tube de Pitot. En supposant l’écoulement permanent, calculer la vitesse V du fluide dans la conduite, au niveau des tubes, et ses débits volumique et massique.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>la page d’entraînement est incomplète : %1 manque au programme</source>
        <translation>the practice page is incomplete: the program lacks %1</translation>
    </message>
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
        <source>la page d’entraînement nomme une pièce inconnue : %1</source>
        <translation>the practice page names an unknown piece: %1</translation>
    </message>
</context>
<context>
    <name>Pump</name>
    <message>
        <source>Un bassin est rempli en pompant de l’eau (fluide supposé parfait) d’un lac à travers une conduite de diamètre d, qui va de son entrée 1, au niveau de la surface du lac, à sa sortie 2, à l’air libre au-dessus du bassin. On suppose que la vitesse d’aspiration est égale à la vitesse de refoulement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On veut déterminer la vitesse d’écoulement V₂ et, en négligeant toutes les pertes de charge, la puissance électrique de la pompe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On veut déterminer le débit volumique Q₂ et, en négligeant toutes les pertes de charge, la puissance utile de la pompe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en multipliant par le rendement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pe = Pu/η, plus grande que Pu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le rendement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la case attend la puissance électrique, Pe = Pu/η</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant la puissance en W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, le kW (1 kW = 1000 W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pe = ρ·g·Q₂·H/η</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pu = ρ·g·Q₂·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en perdant le signe de Z₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que le lac est sous la pompe, H = Z₂ − Z₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant pour hauteur Z₂ seul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la pompe élève l’eau depuis le lac, H = Z₂ − Z₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points 1 et 2 à l’air libre&#xa0;: P₁ = P₂ = Patm&#xa0;; vitesse d’aspiration égale à la vitesse de refoulement&#xa0;: V₁ = V₂ = V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli avec la hauteur manométrique H de la pompe, fluide parfait, pertes de charge négligées&#xa0;: P₁/(ρ·g) + V₁²/(2·g) + Z₁ + H = P₂/(ρ·g) + V₂²/(2·g) + Z₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P₁ = P₂ et V₁ = V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H = Z₂ − Z₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₁ = V₂ = 4·Q₂/(π·d²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance électrique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesses égales&#xa0;: V₂ = V₁ = %1 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q₂ = π·d²/4·V₁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance utile</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <source>--copies ne vaut pas pour --format practice : la page d’entraînement pose les questions d’une seule série ; faites une page par série</source>
        <translation>--copies does not apply to --format practice: a practice page asks the questions of one series; make one page per series</translation>
    </message>
    <message>
        <source>une page d’entraînement compte au plus %1 questions ; --exercises (%2 exercices) et --count %3 en demandent %4 : réduisez la liste ou le nombre de questions</source>
        <translation>a practice page holds at most %1 questions; --exercises (%2 exercises) and --count %3 ask for %4: shorten the list or the number of questions</translation>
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
    <name>Siphon</name>
    <message>
        <source>que le jet sort à l’air libre, à la pression Patm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant à la sortie la pression de sa profondeur, Patm + ρ·g·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en retranchant ½·ρ·V₂² de Patm à la sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant le diamètre d pour le rayon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S = π·d²/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h max = Patm/(ρ·g) − H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P₃ = Patm − ρ·g·(H + h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant l’énergie cinétique en B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>½·ρ·V₂² = ρ·g·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le facteur 2 de 2·g·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H = V₂²/(2·g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le carré de V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en laissant Patm en bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion de Patm en Pa (1 bar = 10⁵ Pa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant relative la pression nulle au sommet B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la pression qui s’y annule est absolue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Torricelli prend la profondeur H de la sortie sous la surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant dans Torricelli la hauteur h du sommet B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant dans Torricelli la hauteur du sommet B au-dessus de la sortie, H + h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant à la surface la vitesse de la sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la continuité, la surface du grand réservoir ne descendant qu’à peine (V₁ ≈ 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en donnant la pression relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la case attend la pression absolue, Patm comprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant au sommet B la pression atmosphérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P₃ = Patm − ρ·g·(H + h), plus basse que Patm au-dessus de la surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le ½ de ½·ρ·V₂² au sommet B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait. Le réservoir et le siphon sont supposés ouverts à l’atmosphère.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On veut déterminer la vitesse d’écoulement V₂ et le débit volumique Q₂ en sortie du siphon. Quelle est la pression P₃ au point B&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connaissant le débit volumique Q₂ en sortie, on veut déterminer la profondeur H de la sortie sous la surface libre. Quelle est la hauteur maximale h du point B au-dessus de cette surface&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre (1) et la sortie (2), fluide parfait, écoulement permanent&#xa0;: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, avec z₁ − z₂ = H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortie à l’air libre&#xa0;: P₂ = Patm = 1 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau quasi constant&#xa0;: V₁ = 0 m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torricelli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂ = √(2·g·H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q₂ = π·d²/4·V₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre et le point B, à la hauteur h au-dessus d’elle, où la vitesse est V₂&#xa0;: Patm = P₃ + ½·ρ·V₂² + ρ·g·h, avec ½·ρ·V₂² = ρ·g·H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface libre et sortie à l’air libre&#xa0;: P₁ = P₂ = Patm = 1 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V₂ = Q₂/(π·d²/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torricelli (V₁ = 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli entre la surface libre et le point B&#xa0;: P₃ = Patm − ρ·g·(H + h), qui diminue quand h augmente&#xa0;; la pression absolue ne peut pas descendre sous zéro&#xa0;: P₃ ≥ 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pression nulle en B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarque&#xa0;: bien avant que la pression en B ne s’annule, le liquide s’y vaporise dès qu’elle atteint sa pression de vapeur saturante, plusieurs dizaines de kPa pour l’essence, très volatile&#xa0;: le siphon se désamorce, et la hauteur h réellement possible est nettement plus faible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarque&#xa0;: le liquide se vaporise en B dès que la pression y atteint sa pression de vapeur saturante (2,3 kPa pour l’eau à 20&#xa0;°C), un peu avant de s’annuler&#xa0;: la hauteur h réellement possible est un peu plus faible.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Pression %1</source>
        <extracomment>Each caption names a quantity before its symbol %1 (&quot;Pression P₁&quot;), or the point %1 of the set-up where it is taken (&quot;Pression en A&quot;); it fits a label of about fourteen characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pression en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rayon %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamètre %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauteur %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau %1</source>
        <extracomment>The height of a point above the reference level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débit %1</source>
        <extracomment>A flow rate: a volume flow rate in L/s, a mass flow rate in kg/s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longueur %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendement %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puissance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h maximale</source>
        <extracomment>The greatest height h of the siphon&apos;s top above the free surface.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 h %2 min (%3)</source>
        <extracomment>A time in hours and minutes, then as h:mm: &quot;1 h 15 min (1:15)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#xa0;: </source>
        <extracomment>Between a law and the relation it gives: &quot;Torricelli : V₂ = √(2·g·H) = …&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m³/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>The unit label of the efficiency, which no exercise shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Venturi</name>
    <message>
        <source>en oubliant le facteur 2 de 2·g·h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB² − VA² = 2·g·h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Bernoulli donne VA², pas VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en laissant h en mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la conversion de h en m (1 mm = 10⁻³ m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le carré de α dans Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB² − VA² = (α² − 1)·VA²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en n’élevant pas au carré le rapport des diamètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α = SA/SB = (D/d)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant le diamètre D pour le rayon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SA = π·D²/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Bernoulli entre A et B donne VA = √(2·g·h/(α² − 1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant pour VA la relation de Pitot, √(2·g·h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en négligeant VA dans Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB² − VA² = 2·g·h, avec VB = α·VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant la même vitesse en A et en B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la continuité, VB = α·VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec la section de B et la vitesse en A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = SA·VA = SB·VB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d = D/√α</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en inversant le rapport des sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SB = SA/α, plus petite que SA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en écrivant le diamètre en m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l’unité de la case, le mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi&#xa0;: conduite principale A de diamètre D, étranglement de diamètre d en B. Deux tubes ouverts à l’air libre débouchent l’un en A, l’autre en B (surfaces libres 1 et 2 du liquide à Patm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À partir de la dénivellation h entre les deux tubes, calculer la vitesse du fluide en A et en B et son débit volumique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sachant que la section de A vaut %1 fois celle de B, et à partir de la dénivellation h entre les deux tubes, calculer le diamètre d de l’étranglement, la vitesse du fluide en A et en B et son débit volumique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluide parfait, écoulement permanent, tube horizontal&#xa0;; liquide au repos dans les tubes, ouverts à l’air libre&#xa0;: P₁ = P₂ = Patm aux surfaces libres 1 et 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport des sections, α = SA/SB = (D/d)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport des sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli entre A et B&#xa0;: PA + ½·ρ·VA² = PB + ½·ρ·VB²&#xa0;; hydrostatique dans les tubes&#xa0;: PA − PB = ρ·g·h&#xa0;; continuité&#xa0;: SA·VA = SB·VB, VB = α·VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA = √(2·g·h/(α² − 1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB = α·VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débit volumique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = π·D²/4·VA</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerticalVenturi</name>
    <message>
        <source>en donnant la pression relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la case attend la pression absolue, Patm comprise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la masse volumique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P = Patm + ρ·g·h dans chaque tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant en A la pression atmosphérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Patm règne à la surface libre du tube, au-dessus de A, PA = Patm + ρ·g·(ZA&apos; − ZA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant en B la pression atmosphérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Patm règne à la surface libre du tube, au-dessus de B, PB = Patm + ρ·g·(ZB&apos; − ZB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la cote ZB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que la colonne au-dessus de B mesure ZB&apos; − ZB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant les hauteurs dans Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le terme g·(ZA − ZB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le facteur 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB² − VA² = 2·Δ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant la racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Bernoulli donne VB², pas VB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en oubliant le carré de α dans Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB² − VA² = (α² − 1)·VA²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en n’élevant pas au carré le rapport des diamètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α = (D/d)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant pour VA la relation de Pitot, √(2·Δ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>que Bernoulli entre A et B donne VB = √(2·Δ·α²/(α² − 1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en négligeant VA dans Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB² − VA² = 2·Δ, avec VA = VB/α</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en prenant la même vitesse en A et en B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la continuité, VA = VB/α</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydrostatique dans le tube au-dessus de A (liquide au repos, surface libre à Patm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PA = Patm + ρ·g·(ZA&apos; − ZA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydrostatique dans le tube au-dessus de B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB = Patm + ρ·g·(ZB&apos; − ZB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport des sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α = SA/SB = (D/d)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli entre A et B, fluide parfait, écoulement permanent&#xa0;: PA + ½·ρ·VA² + ρ·g·ZA = PB + ½·ρ·VB² + ρ·g·ZB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Δ = (VB² − VA²)/2 = g·(ZA − ZB) + (PA − PB)/ρ = g·(ZA&apos; − ZB&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité&#xa0;: SA·VA = SB·VB, VB = α·VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernoulli et continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VB = √(2·Δ·α²/(α² − 1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VA = VB/α</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi vertical&#xa0;: conduite principale A de diamètre D, étranglement de diamètre d en B. Deux tubes piézométriques gradués débouchent l’un en A, l’autre en B&#xa0;; la pression à leurs surfaces libres est égale à Patm. Le fluide circule de bas en haut. À partir des niveaux Z lus dans les tubes, calculer la pression aux points A et B, ainsi que la vitesse d’écoulement en A et en B.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Physique&#xa0;: exercices de dynamique des fluides parfaits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats arrondis à 3 décimales (sauf pour les
«&#xa0;toutes petites&#xa0;» valeurs). Dans les calculs,
utiliser les «&#xa0;vraies&#xa0;» valeurs.</source>
        <extracomment>Three lines, each on a label of its own under the slots: keep the two line breaks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse vol.</source>
        <extracomment>The density of the liquid, abbreviated to fit beside its field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valeur attendue</source>
        <comment>a field&apos;s state: showing the expected value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>juste</source>
        <comment>a field&apos;s state: answered right</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faux</source>
        <comment>a field&apos;s state: answered wrongly</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamique des fluides</source>
        <comment>the title of the window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat</source>
        <comment>the button that writes the expected values into the wrong fields</comment>
        <translation type="unfinished">Result</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>the score&apos;s row of the questions asked</comment>
        <extracomment>The rows of the score: the questions asked, those answered right, those answered wrongly, and the success rate. Each fits a cell of about nine characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>the score&apos;s row of the questions answered right</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faux</source>
        <comment>the score&apos;s row of the questions answered wrongly</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réussite</source>
        <comment>the score&apos;s row of the success rate</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Évaluation&#xa0;:</source>
        <comment>the heading of the score</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <comment>the underlined letter of the menu Exercice</comment>
        <extracomment>The underlined letters of the menus (Alt with the letter opens them): each a letter of the caption it underlines, none twice in the same menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O</source>
        <comment>the underlined letter of the menu Options</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i</source>
        <comment>the underlined letter of the menu Aide</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <comment>the underlined letter of the item Acc. pesanteur (g)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <comment>the underlined letter of the item Quitter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <comment>the underlined letter of the item Info programme</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <comment>the underlined letter of the item Explication de la question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <comment>the underlined letter of the item Réessayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9,80 m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9,81 m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10,00 m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Énoncé</source>
        <comment>what a screen reader names the statement&apos;s box</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Évaluation</source>
        <comment>what a screen reader names the score</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schéma de l’exercice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>donnée</source>
        <comment>a field&apos;s state: a value given</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faux</source>
        <comment>what a screen reader names the verdict&apos;s picture</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Juste</source>
        <comment>what a screen reader names the verdict&apos;s picture</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code de la question&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;juste</source>
        <comment>a question answered right</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;justes</source>
        <comment>questions answered right</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question d’une fiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code de la question, tel qu’il est imprimé à côté d’elle (par exemple %1)&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code non reconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce code est une question de l’exercice %1, «&#xa0;%2&#xa0;». L’ouvrir change d’exercice et remet le score à zéro (jusqu’ici&#xa0;: %3, %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La question en cours n’est pas corrigée&#xa0;: celle du code la remplace, et elle ne compte pas dans le score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir la question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information &quot;Rivulon2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physique&#xa0;: dynamique des fluides.<byte value="xd"/>
Générateur d’exercices (niveau débutant).<byte value="xd"/>
<byte value="xd"/>
Version 1.0, Rivulon2, logiciel libre sans aucune garantie, sous licence GNU&#xa0;GPL, versionਃ ou toute version ultérieure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercice</source>
        <comment>the menu of the exercises</comment>
        <translation type="unfinished">Exercise</translation>
    </message>
    <message>
        <source>Question d’une fiche…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <comment>the menu of the options</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acc. pesanteur (g)</source>
        <extracomment>The item of the gravitational acceleration g, abbreviated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  9,80</source>
        <extracomment>The three values of g offered, right-aligned by their leading spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  9,81</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10,00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <comment>the menu of help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explication de la question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réessayer</source>
        <comment>the item that grades the corrected answers again</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <comment>the button that draws a new question</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réponse</source>
        <comment>the button that grades the answers typed</comment>
        <translation type="unfinished"></translation>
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

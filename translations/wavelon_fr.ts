<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_GB">
<context>
    <name>ABORT dialog</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ABOUT dialog</name>
    <message>
        <source>About Wavelon</source>
        <translation>À propos de Wavelon</translation>
    </message>
    <message>
        <source>Version 1.1 Release 1.0</source>
        <translation>Version 1.1, édition 1.0</translation>
    </message>
    <message>
        <source>Wavelon: the biorhythm program</source>
        <translation>Wavelon : le programme de biorythmes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>AbortDialog</name>
    <message>
        <source>Wavelon: Print</source>
        <translation>Wavelon : Impression</translation>
    </message>
    <message>
        <source>Printing page</source>
        <translation>Impression de la page</translation>
    </message>
    <message>
        <source>Handing the job to the printer</source>
        <translation>Transmission du travail à l’imprimante</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annulation</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>the picture could not be made</source>
        <translation>l’image n’a pas pu être créée</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Days shown</source>
        <translation>Jours affichés</translation>
    </message>
    <message>
        <source>&amp;Critical days...</source>
        <translation>Jours &amp;critiques...</translation>
    </message>
    <message>
        <source>C&amp;ompare with...</source>
        <translation>C&amp;omparer avec...</translation>
    </message>
    <message>
        <source>&amp;Export chart...</source>
        <translation>&amp;Exporter le graphique...</translation>
    </message>
    <message>
        <source>&amp;About Wavelon...</source>
        <translation>À &amp;propos de Wavelon...</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation>Graphique des biorythmes</translation>
    </message>
    <message>
        <source>No people yet: press P or click People to add someone.</source>
        <translation>Personne pour l’instant : appuyez sur P ou cliquez sur Personnes pour ajouter quelqu’un.</translation>
    </message>
    <message>
        <source>Biorhythm chart of %1</source>
        <translation>Graphique des biorythmes de %1</translation>
    </message>
    <message>
        <source>%1; the interpretation is open: press F6 to read it.</source>
        <translation>%1 ; l’interprétation est ouverte : appuyez sur F6 pour la lire.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 jours sur %2</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Wavelon: Compare</source>
        <translation>Wavelon : Comparer</translation>
    </message>
    <message>
        <source>&amp;With:</source>
        <translation>&amp;Avec :</translation>
    </message>
    <message>
        <source>The share of days on which both are positive or both negative; days on which either is critical are not counted.</source>
        <translation>La part des jours où les deux sont positifs ou les deux négatifs ; les jours où l’un des deux est critique ne comptent pas.</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Comparer %1</translation>
    </message>
    <message>
        <source>Wavelon: Compare %1 with %2</source>
        <translation>Wavelon : Comparer %1 avec %2</translation>
    </message>
    <message>
        <source>Add a second person in People to compare with.</source>
        <translation>Ajoutez une deuxième personne dans Personnes pour comparer.</translation>
    </message>
</context>
<context>
    <name>CriticalDays</name>
    <message>
        <source>No critical days.</source>
        <translation>Aucun jour critique.</translation>
    </message>
    <message>
        <source>1 critical day.</source>
        <translation>1 jour critique.</translation>
    </message>
    <message>
        <source>%1 critical days.</source>
        <translation>%1 jours critiques.</translation>
    </message>
    <message>
        <source>1 critical day, %2 of them with two or more cycles (in bold).</source>
        <translation>1 jour critique, dont %2 avec deux cycles ou plus (en gras).</translation>
    </message>
    <message>
        <source>%1 critical days, %2 of them with two or more cycles (in bold).</source>
        <translation>%1 jours critiques, dont %2 avec deux cycles ou plus (en gras).</translation>
    </message>
</context>
<context>
    <name>CriticalDaysExport</name>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Critical cycles</source>
        <translation>Cycles critiques</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Critical day: %1</source>
        <translation>Jour critique : %1</translation>
    </message>
    <message>
        <source>Critical day for %1: %2</source>
        <translation>Jour critique pour %1 : %2</translation>
    </message>
    <message>
        <source>Critical cycles: %1. Two or more cycles are critical on this day.</source>
        <translation>Cycles critiques : %1. Ce jour-là, deux cycles ou plus sont critiques.</translation>
    </message>
    <message>
        <source>Critical cycles: %1.</source>
        <translation>Cycles critiques : %1.</translation>
    </message>
</context>
<context>
    <name>CriticalDaysWindow</name>
    <message>
        <source>Wavelon: Critical days</source>
        <translation>Wavelon : Jours critiques</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation>Jours critiques</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Critical cycles</source>
        <translation>Cycles critiques</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>&amp;Reminder the evening before (iCalendar)</source>
        <translation>&amp;Rappel la veille au soir (iCalendar)</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>Save as &amp;iCalendar...</source>
        <translation>Enregistrer en &amp;iCalendar...</translation>
    </message>
    <message>
        <source>Critical days of %1, born %2</source>
        <translation>Jours critiques de %1, né(e) le %2</translation>
    </message>
    <message>
        <source>The range ends before it begins.</source>
        <translation>La période finit avant de commencer.</translation>
    </message>
    <message>
        <source>Save critical days as CSV</source>
        <translation>Enregistrer les jours critiques en CSV</translation>
    </message>
    <message>
        <source>critical days</source>
        <translation>jours critiques</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save critical days as iCalendar</source>
        <translation>Enregistrer les jours critiques en iCalendar</translation>
    </message>
    <message>
        <source>iCalendar file (*.ics)</source>
        <translation>Fichier iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positif</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
</context>
<context>
    <name>ExportChartWindow</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Wavelon: Export chart</source>
        <translation>Wavelon : Exporter le graphique</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>The chart as the window shows it now: the same days, cycles, colours and legend. Choose PNG, SVG or PDF by the file type.</source>
        <translation>Le graphique tel que la fenêtre le montre : les mêmes jours, cycles, couleurs et légende. L’extension du fichier choisit le format : PNG, SVG ou PDF.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Window si&amp;ze</source>
        <translation>&amp;Taille de la fenêtre</translation>
    </message>
    <message>
        <source>Wavelon: Export chart of %1</source>
        <translation>Wavelon : Exporter le graphique de %1</translation>
    </message>
    <message>
        <source>There is no chart to export: add a person in People.</source>
        <translation>Il n’y a pas de graphique à exporter : ajoutez une personne dans Personnes.</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>graphique</translation>
    </message>
    <message>
        <source>Cannot export to %1: the file name must end in .png, .svg or .pdf.</source>
        <translation>Impossible d’exporter vers %1 : le nom du fichier doit se terminer par .png, .svg ou .pdf.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>it is too large to be a help file</source>
        <translation>il est trop grand pour être un fichier d’aide</translation>
    </message>
    <message>
        <source>the program could not tell where it is installed</source>
        <translation>le programme n’a pas pu déterminer où il est installé</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>its text is nested too deeply to be a help file</source>
        <translation>son texte est trop profondément imbriqué pour un fichier d’aide</translation>
    </message>
    <message>
        <source>Wavelon Help</source>
        <translation>Aide de Wavelon</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>&amp;About Wavelon...</source>
        <translation>À pr&amp;opos de Wavelon...</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be opened: %2.&lt;/p&gt;&lt;p&gt;Wavelon looks for its help file beside the program, under the program&apos;s own name with the extension &quot;.hlp&quot;, and then among the data files it was installed with. Installing Wavelon again puts the file back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L’aide n’est pas disponible&lt;/h2&gt;&lt;p&gt;Le fichier d’aide &lt;b&gt;%1&lt;/b&gt; n’a pas pu être ouvert : %2.&lt;/p&gt;&lt;p&gt;Wavelon cherche son fichier d’aide à côté du programme, sous le nom du programme avec l’extension « .hlp », puis parmi les fichiers de données installés avec lui. Réinstaller Wavelon remet le fichier en place.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InterpretationWindow</name>
    <message>
        <source>Interpretation</source>
        <translation>Interprétation</translation>
    </message>
    <message>
        <source>Interpretation: %1</source>
        <translation>Interprétation : %1</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>%1: red line</source>
        <translation>%1 : ligne rouge</translation>
    </message>
    <message>
        <source>%1: green line</source>
        <translation>%1 : ligne verte</translation>
    </message>
    <message>
        <source>%1: yellow line</source>
        <translation>%1 : ligne jaune</translation>
    </message>
    <message>
        <source>%1: blue line</source>
        <translation>%1 : ligne bleue</translation>
    </message>
    <message>
        <source>%1: solid line</source>
        <translation>%1 : ligne continue</translation>
    </message>
    <message>
        <source>%1: dashed line</source>
        <translation>%1 : ligne en tirets</translation>
    </message>
    <message>
        <source>%1: dotted line</source>
        <translation>%1 : ligne pointillée</translation>
    </message>
    <message>
        <source>%1: dash-dotted line</source>
        <translation>%1 : ligne en tirets et points</translation>
    </message>
</context>
<context>
    <name>Margins</name>
    <message>
        <source>Left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>bas</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The %1 margin is smaller than the minimum printer margin set by the driver. You can correct this by choosing a larger margin. The printer margins are:</source>
        <translation>La marge %1 est plus petite que la marge minimale fixée par le pilote de l’imprimante. Choisissez une marge plus grande pour corriger cela. Les marges de l’imprimante sont :</translation>
    </message>
    <message>
        <source>The combination of paper width, left margin and right margin has left no space for printing. <byte value="xd"/>
Correct this using &apos;Setup printer...&apos; and/or margin adjustments.</source>
        <translation>La largeur du papier et les marges gauche et droite ne laissent aucune place pour imprimer. <byte value="xd"/>
Corrigez cela avec « Configurer... » ou en modifiant les marges.</translation>
    </message>
    <message>
        <source>The combination of paper height, top margin and bottom margin has left no space for printing. <byte value="xd"/>
Correct this using &apos;Setup printer...&apos; and/or margin adjustments.</source>
        <translation>La hauteur du papier et les marges du haut et du bas ne laissent aucune place pour imprimer. <byte value="xd"/>
Corrigez cela avec « Configurer... » ou en modifiant les marges.</translation>
    </message>
    <message>
        <source>The %1 margin setting is incorrect. It should be in the range 0 to 100.</source>
        <translation>La valeur de la marge %1 est incorrecte. Elle doit être comprise entre 0 et 100.</translation>
    </message>
    <message>
        <source>%1 × %2 cm (portrait).</source>
        <translation>%1 × %2 cm (portrait).</translation>
    </message>
    <message>
        <source>%1 × %2 cm (landscape).</source>
        <translation>%1 × %2 cm (paysage).</translation>
    </message>
    <message>
        <source>%1 × %2 inches (portrait).</source>
        <translation>%1 × %2 pouces (portrait).</translation>
    </message>
    <message>
        <source>%1 × %2 inches (landscape).</source>
        <translation>%1 × %2 pouces (paysage).</translation>
    </message>
    <message>
        <source>Unable to open Wavelon interpretation message file: Wavelon.dat. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Impossible d’ouvrir le fichier des interprétations de Wavelon : Wavelon.dat. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>Unable to read index from interpretation message file Wavelon.dat. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Impossible de lire l’index du fichier des interprétations Wavelon.dat. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>An internal error has been detected whilst compiling the interpretation text. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Une erreur interne s’est produite pendant la composition du texte d’interprétation. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Erreur d’ouverture</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Please check the date you have specified.<byte value="xd"/>Day should be between 1 and 31 (depends on month).<byte value="xd"/>Month should be between 1 and 12.<byte value="xd"/>Year should be between 1800 and 2800.</source>
        <translation>Veuillez vérifier la date indiquée.<byte value="xd"/>Le jour doit être compris entre 1 et 31 (selon le mois).<byte value="xd"/>Le mois doit être compris entre 1 et 12.<byte value="xd"/>L’année doit être comprise entre 1800 et 2800.</translation>
    </message>
    <message>
        <source>Error in Date</source>
        <translation>Date erronée</translation>
    </message>
    <message>
        <source>Error in Date of Birth</source>
        <translation>Date de naissance erronée</translation>
    </message>
    <message>
        <source>The names database is currently full. You must remove at least one name before you can add a new one.</source>
        <translation>La liste des noms est pleine. Supprimez au moins un nom avant d’en ajouter un nouveau.</translation>
    </message>
    <message>
        <source>Database Full</source>
        <translation>Liste pleine</translation>
    </message>
    <message>
        <source>Wavelon: Print Error</source>
        <translation>Wavelon : Erreur d’impression</translation>
    </message>
    <message>
        <source>Cannot identify default printer. Use the system&apos;s printer settings to set a default printer.</source>
        <translation>Aucune imprimante par défaut. Choisissez-en une dans les réglages d’impression du système.</translation>
    </message>
    <message>
        <source>The printing system (CUPS) is not running or not answering.</source>
        <translation>Le système d’impression (CUPS) ne fonctionne pas ou ne répond pas.</translation>
    </message>
    <message>
        <source>Unable to print on %1</source>
        <translation>Impossible d’imprimer sur %1</translation>
    </message>
    <message>
        <source>Unable to load printer driver. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Impossible de charger le pilote de l’imprimante. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>The page size you have selected is too small to print the interpretation text. Correct this by reducing the margins and/or choosing a larger paper size.</source>
        <translation>Le format de papier choisi est trop petit pour le texte d’interprétation. Réduisez les marges ou choisissez un format de papier plus grand.</translation>
    </message>
    <message>
        <source>Insufficient free disk space for temporary print files.</source>
        <translation>Espace disque insuffisant pour les fichiers d’impression temporaires.</translation>
    </message>
    <message>
        <source>Insufficient free memory to complete printing.</source>
        <translation>Mémoire insuffisante pour terminer l’impression.</translation>
    </message>
    <message>
        <source>The printing system did not accept the document for %1, so nothing was printed. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Le système d’impression n’a pas accepté le document pour %1 ; rien n’a été imprimé. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>The printing system stopped while printing on %1; the document may be incomplete. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Le système d’impression s’est arrêté pendant l’impression sur %1 ; le document est peut-être incomplet. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>Wavelon could not read its settings file %1: %2. It starts with its default settings and no people, and saves no changes until it is started again with a file it can read, so that the file stays as it is. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Wavelon n’a pas pu lire son fichier de réglages %1 : %2. Il démarre avec ses réglages par défaut et sans personne, et n’enregistre aucune modification tant qu’il n’est pas relancé avec un fichier lisible, afin que le fichier reste tel quel. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>Wavelon: Settings Not Read</source>
        <translation>Wavelon : Réglages non lus</translation>
    </message>
    <message>
        <source>Wavelon could not save this change in its settings file %1: %2. The file keeps its earlier contents. Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Wavelon n’a pas pu enregistrer cette modification dans son fichier de réglages %1 : %2. Le fichier garde son contenu précédent. Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>Wavelon: Settings Not Saved</source>
        <translation>Wavelon : Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. A file that was already there under this name is left as it was.</source>
        <translation>Impossible d’écrire %1 : %2. Un fichier qui existait déjà sous ce nom reste tel quel.</translation>
    </message>
    <message>
        <source>Cannot export the chart to %1: %2. A file that was already there under this name is left as it was.</source>
        <translation>Impossible d’exporter le graphique vers %1 : %2. Un fichier qui existait déjà sous ce nom reste tel quel.</translation>
    </message>
    <message>
        <source>Wavelon: File Not Saved</source>
        <translation>Wavelon : Fichier non enregistré</translation>
    </message>
    <message>
        <source>You have specified a date before %1&apos;s date of birth. Please choose a later date.</source>
        <translation>La date indiquée précède la date de naissance de %1. Veuillez choisir une date ultérieure.</translation>
    </message>
    <message>
        <source>The printing system refused the document for %1, so nothing was printed. It said: %2 Please refer to the &apos;Troubleshooting&apos; section in your User&apos;s Guide.</source>
        <translation>Le système d’impression a refusé le document pour %1 ; rien n’a été imprimé. Son message : %2 Consultez la section « Troubleshooting » du guide de l’utilisateur.</translation>
    </message>
</context>
<context>
    <name>PEOPLE dialog</name>
    <message>
        <source>Wavelon: People</source>
        <translation>Wavelon : Personnes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>PRINT dialog</name>
    <message>
        <source>Wavelon: Print</source>
        <translation>Wavelon : Imprimer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Biorhythm chart only</source>
        <translation>&amp;Graphique seul</translation>
    </message>
    <message>
        <source>&amp;Interpretation only</source>
        <translation>&amp;Interprétation seule</translation>
    </message>
    <message>
        <source>Chart &amp;and interpretation</source>
        <translation>Graphique &amp;et interprétation</translation>
    </message>
    <message>
        <source>Chart format</source>
        <translation>Format du graphique</translation>
    </message>
    <message>
        <source>&amp;Full page</source>
        <translation>Page en&amp;tière</translation>
    </message>
    <message>
        <source>&amp;Half page</source>
        <translation>&amp;Demi-page</translation>
    </message>
    <message>
        <source>&amp;Quarter page</source>
        <translation>&amp;Quart de page</translation>
    </message>
    <message>
        <source>Paper size (w × h):</source>
        <translation>Papier (l × h) :</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>&amp;Use default margins</source>
        <translation>Marges par dé&amp;faut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>I&amp;nches</source>
        <translation>Po&amp;uces</translation>
    </message>
    <message>
        <source>c&amp;m</source>
        <translation>c&amp;m</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>C&amp;ouleur</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Configurer...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>PeopleDialog</name>
    <message>
        <source>NewName</source>
        <translation>Nouveau nom</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Wavelon biorhythms for %1</source>
        <translation>Biorythmes Wavelon de %1</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>One-sided</source>
        <translation>Recto seul</translation>
    </message>
    <message>
        <source>Two-sided, long edge</source>
        <translation>Recto verso, bord long</translation>
    </message>
    <message>
        <source>Two-sided, short edge</source>
        <translation>Recto verso, bord court</translation>
    </message>
    <message>
        <source>Wavelon: Setup Printer</source>
        <translation>Wavelon : Configurer l’imprimante</translation>
    </message>
    <message>
        <source>&amp;Paper size:</source>
        <translation>&amp;Format du papier :</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Print in &amp;colour</source>
        <translation>Imprimer en &amp;couleur</translation>
    </message>
    <message>
        <source>&amp;Two-sided:</source>
        <translation>&amp;Impression :</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>local spooler</source>
        <translation>file d’impression locale</translation>
    </message>
    <message>
        <source>%1 printer on %2</source>
        <translation>Imprimante %1 (%2)</translation>
    </message>
</context>
<context>
    <name>OutputTarget</name>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>c’est un lien vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>c’est un lien vers un fichier d’un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>SafeFileWrite</name>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file but a pipe, a device or a socket</source>
        <translation>ce n’est pas un fichier ordinaire mais un tube, un périphérique ou une socket</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <translation>il dépasse %1 Mo, bien plus que tout fichier de réglages</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its permissions do not allow reading it</source>
        <translation>ses droits d’accès n’en permettent pas la lecture</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a regular file</source>
        <translation>son fichier de verrou %1 est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a regular file</source>
        <translation>son fichier de verrou %1 est un tube, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file %1 is a link, not a regular file</source>
        <translation>son fichier de verrou %1 est un lien, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>son fichier de verrou %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another copy of Wavelon kept it in use for more than %1 seconds</source>
        <translation>un autre Wavelon en cours l’a occupé plus de %1 secondes</translation>
    </message>
    <message>
        <source>no lock against other copies of Wavelon could be made beside it (is the folder read-only or the disk full?)</source>
        <translation>aucun verrou contre d’autres Wavelon en cours n’a pu être créé à côté (le dossier est-il en lecture seule ou le disque plein ?)</translation>
    </message>
    <message>
        <source>a new copy could not be made beside it: </source>
        <translation>aucune nouvelle copie n’a pu être créée à côté : </translation>
    </message>
    <message>
        <source>its permissions could not be kept: </source>
        <translation>ses droits d’accès n’ont pas pu être conservés : </translation>
    </message>
    <message>
        <source>the new copy could not be written: </source>
        <translation>la nouvelle copie n’a pas pu être écrite : </translation>
    </message>
    <message>
        <source>it could not be replaced: </source>
        <translation>il n’a pas pu être remplacé : </translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>c’est un lien vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>it could not be read: </source>
        <translation>il n’a pas pu être lu : </translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>&amp;People</source>
        <translation>&amp;Personnes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Interpret</source>
        <translation>&amp;Interpréter</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>Imp&amp;rimer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>VIEW dialog</name>
    <message>
        <source>Wavelon: View</source>
        <translation>Wavelon : Affichage</translation>
    </message>
    <message>
        <source>Colou&amp;r</source>
        <translation>Coule&amp;ur</translation>
    </message>
    <message>
        <source>&amp;Monochrome</source>
        <translation>&amp;Monochrome</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>&amp;Intuitional biorhythm</source>
        <translation>Biorythme &amp;intuitif</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Au&amp;jourd’hui</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>31 days</source>
        <translation>31 jours</translation>
    </message>
    <message>
        <source>Period visible</source>
        <translation>Période visible</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
</context>
</TS>
